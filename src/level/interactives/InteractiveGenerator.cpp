/*
 * Places pick-ups and boosters along the track as the level generator reports new locations and
 * sections. A section with columns lays out a row of SegmentCount points; that section and those
 * after it use up one point each, with a weighted draw that may also choose nothing. Weights,
 * segment marks and booster indexes live on the templates, while pooled clones stand on the track.
 * Init resets the run's counters and subscribes to the events, OnNeedTeleport shifts points and
 * clones together, and DeInit returns what no player holds.
 */
#include "level/interactives/InteractiveGenerator.h"

#include "core/chance/IChanceGeneratedExt.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "level/LevelGenerator.h"
#include "level/LevelServices.h"
#include "level/Location.h"
#include "level/Section.h"
#include "level/interactives/Booster.h"
#include "level/interactives/Chromaticity.h"
#include "level/interactives/Interactive.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Inventory.h"
#include "progression/profile/Profile.h"

#include <algorithm>

namespace Interactives {

void InteractiveGenerator::Describe(Type<InteractiveGenerator>& type) {
    type.Field("m_interactiveObjects", &InteractiveGenerator::m_interactiveObjects)
        .Field("m_chanceNotGenerate", &InteractiveGenerator::m_chanceNotGenerate)
        .Field("m_startSegmentsNotGenerate", &InteractiveGenerator::m_startSegmentsNotGenerate);
}

void InteractiveGenerator::OnValidate() {
    // Schemes have zero weight and are chosen elsewhere, so entries for them here could not win a
    // draw.
    std::erase_if(m_interactiveObjects,
                  [](const Ref<Interactive>& templ) { return dynamic_cast<Chromaticity*>(templ.Get()) != nullptr; });
}

void InteractiveGenerator::Init(Level::LevelGenerator& levelGenerator) {
    IsBoosterGenerated = false;
    Level::LevelPlayer::EventNeedTeleport.Add(this, [this](float delta) { OnNeedTeleport(delta); });
    CurrentSegment = 0;
    CurrentBoosterIndex = 0;
    m_levelGenerator = &levelGenerator;
    levelGenerator.EventLocationGenerated.Add(this,
                                              [this](Level::Location* location) { OnLocationGenerated(location); });
    levelGenerator.EventSectionGenerated.Add(this, [this](Level::Section* section) { OnSectionGenerated(section); });
    // Templates keep their segment mark between runs; a stale high number would hold them back
    // early in the new one.
    for (auto& templ : m_interactiveObjects)
        if (templ) templ->CheckAsGenerated(-1);
    CollectAvailableBoosters();
}

void InteractiveGenerator::CollectAvailableBoosters() {
    m_availableBoosters.clear();
    std::vector<Booster*> boosters;
    for (auto& templ : m_interactiveObjects) {
        auto* booster = dynamic_cast<Booster*>(templ.Get());
        // A booster has to be both bought and above level 0 to enter the draw.
        if (booster && Level::IUnlockableExt::IsBought(static_cast<const IBooster&>(*booster)) &&
            Profile::Instance().Inventory().GetBoosterLevel(booster) > 0)
            boosters.push_back(booster);
    }
    // The booster placed earliest in earlier runs gets -1, the one placed last the lowest number, so that the
    // curve over boosters placed since then goes on from run to run; never placed stays never placed.
    std::stable_sort(boosters.begin(), boosters.end(),
                     [](const Booster* a, const Booster* b) { return a->BoosterIndex() < b->BoosterIndex(); });
    int next = -1;
    for (Booster* booster : boosters) {
        if (booster->BoosterIndex() != Booster::NeverPlaced) booster->SetBoosterIndex(next--);
        m_availableBoosters.push_back(booster);
    }
}

bool InteractiveGenerator::IsAvailable(const Interactive& templ) const {
    if (!Level::IUnlockableExt::IsBought(templ)) return false;
    // Boosters are checked against the list from CollectAvailableBoosters, so one bought later is
    // not drawn until that list is rebuilt.
    if (templ.IsBooster())
        return std::find(m_availableBoosters.begin(), m_availableBoosters.end(), &templ) != m_availableBoosters.end();
    return true;
}

void InteractiveGenerator::OnLocationGenerated(Level::Location* location) {
    // Lets the new location lay out its first row of points even from a section without columns.
    m_needGenerations = location && !location->IsStartLocation();
    // Points left over from the previous location are dropped, so nothing is placed for them.
    m_generationsX.clear();
    CurrentLocation = location;
}

void InteractiveGenerator::OnSectionGenerated(Level::Section* section) {
    Level::Location* location = CurrentLocation.Get();
    if (!section || !location || location->IsStartLocation()) return;
    // The quiet stretch at the start counts only sections with columns. The same counter then goes
    // on as the segment number for the draws.
    if (CurrentSegment < m_startSegmentsNotGenerate) {
        if (section->WithColumns) ++CurrentSegment;
        return;
    }
    float x = section->transform().Position().x;
    float width = section->Width();
    if (m_generationsX.empty()) {
        if (section->WithColumns) {
            m_needGenerations = true;
        } else if (!m_needGenerations) {
            return;
        }
        m_needGenerations = false;
        float x0 = x + width / 2;
        // The points sit in the middle of SegmentCount equal parts of the stretch between columns.
        // For a section at x 20 with width 10, 4 columns per section and a SegmentCount of 3, x0
        // is 25 and b is 10, which gives 30, 40 and 50.
        float b = width * static_cast<float>(location->ColumnEverySection() - 1) / SegmentCount;
        for (int i = 0; i < SegmentCount; ++i) m_generationsX.push_back(x0 + b * (0.5f + static_cast<float>(i)));
    }
    // A section wholly behind the origin gets no draw, and its point stays in the list for the
    // next section.
    if (x + width <= 0) return;
    ++CurrentSegment;
    // The number of points already used, so a full list means slot 0.
    int slot = SegmentCount - static_cast<int>(m_generationsX.size());
    if (Interactive* templ = GetBonusForGenerate(slot)) {
        // The marks go on the template, because the next draw reads weights from templates and not
        // from clones.
        templ->CheckAsGenerated(CurrentSegment);
        if (templ->IsBooster()) templ->SetBoosterIndex(CurrentBoosterIndex++);
        auto& pool = Level::LevelServices::Current().Pools().InteractivePool;
        Interactive* interactive =
            pool.GetFromPool(templ, [](Interactive* key) { return Ref<Interactive>(Interactive::Instantiate(*key)); })
                .Get();
        Vec3 position = interactive->transform().Position();
        position.x = m_generationsX.front();
        interactive->transform().SetPosition(position);
        // Position and state are set before activation, so a reused clone does not show up at its
        // old place.
        interactive->Init();
        interactive->Owner().SetActive(true);
        // A pooled instance placed again is listed once, so a teleport moves it once.
        Ref<Interactive> entry(interactive);
        if (std::find(m_createdIntarctives.begin(), m_createdIntarctives.end(), entry) == m_createdIntarctives.end())
            m_createdIntarctives.push_back(entry);
    }
    // The point is used up even when the draw chose nothing; this keeps the slot number in step
    // with the sections.
    m_generationsX.erase(m_generationsX.begin());
}

Interactive* InteractiveGenerator::GetBonusForGenerate(int slot) {
    int minLast = IChanceGeneratedExt::CalcMinLastIndex(m_interactiveObjects,
                                                        [this](const Interactive& item) { return IsAvailable(item); });
    m_currentChances.clear();
    float sum = 0;
    for (auto& templ : m_interactiveObjects) {
        float weight = 0;
        if (templ && IsAvailable(*templ)) {
            // While a booster is out, the others weigh nothing. DestroyInteractive or a new Init
            // lifts this.
            float factor = templ->IsBooster()
                               ? (IsBoosterGenerated ? 0.0f : templ->BoosterIndexFactor(CurrentBoosterIndex))
                               : IChanceGeneratedExt::GetChacneMultiplier(*templ, minLast, CurrentSegment, 0);
            weight = templ->GetChance(slot, CurrentSegment) * factor;
        }
        // Unavailable templates get a zero entry too, so that the indexes match
        // m_interactiveObjects in the second loop.
        m_currentChances.push_back(weight);
        sum += weight;
    }
    // The extra range past the sum is the chance of nothing. With weights 1, 0 and 2 and
    // m_chanceNotGenerate at 1, r runs from 0 to 4: 0.5 picks the first, 2.5 the third, and 3.5
    // picks none.
    float r = Random::Range(0.0f, sum + m_chanceNotGenerate);
    float total = 0;
    for (size_t i = 0; i < m_interactiveObjects.size(); ++i) {
        total += m_currentChances[i];
        // The test for a positive weight keeps a zero entry from winning when r falls exactly on
        // its bound, such as r 0 with a first weight of 0.
        if (m_currentChances[i] > 0 && r <= total) {
            Interactive* winner = m_interactiveObjects[i].Get();
            if (winner->IsBooster()) IsBoosterGenerated = true;
            return winner;
        }
    }
    return nullptr;
}

void InteractiveGenerator::GenerateStartChromocity() {
    std::vector<IChromaticity*> available = BalanceManager::Instance().GetAvailableForUseChromaticities();
    if (available.empty()) return;
    auto* scheme = dynamic_cast<Chromaticity*>(available[Random::Range(0, static_cast<int>(available.size()))]);
    if (!scheme) return;
    scheme->CheckAsGenerated(-1);
    // The colours are set straight away, with no player and no blend involved.
    scheme->ApplyColor();
}

void InteractiveGenerator::DestroyInteractive(Interactive& interactive) {
    if (interactive.IsBooster()) IsBoosterGenerated = false;
    // The base DeInit drops the player, so the return that follows is not put off. ReturnToPool
    // calls DeInit again, so overrides have to bear a repeated call.
    interactive.DeInit();
    interactive.MarkForReturnToPool();
    auto it = std::find(m_createdIntarctives.begin(), m_createdIntarctives.end(), Ref<Interactive>(&interactive));
    if (it != m_createdIntarctives.end()) m_createdIntarctives.erase(it);
}

void InteractiveGenerator::DeInit() {
    // Inactive entries are skipped because the list can still hold clones that have already gone
    // back to the pool.
    for (auto& entry : m_createdIntarctives) {
        // What a player holds goes back when the player lets it go.
        if (!entry || !entry->Owner().ActiveSelf() || entry->IsHeld()) continue;
        entry->DeInit();
        entry->MarkForReturnToPool();
    }
    m_createdIntarctives.clear();
    if (Level::LevelGenerator* generator = m_levelGenerator.Get()) {
        if (Level::LevelServices::Current().Exists()) {
            generator->EventLocationGenerated.RemoveAll(this);
            generator->EventSectionGenerated.RemoveAll(this);
        }
    }
    Level::LevelPlayer::EventNeedTeleport.RemoveAll(this);
    m_currentChances.clear();
    m_levelGenerator = nullptr;
}

void InteractiveGenerator::OnNeedTeleport(float delta) {
    // Pending points move with the track; with a delta of 100, a point at 130 becomes 30 and still
    // fits its section.
    for (float& x : m_generationsX) x -= delta;
    // What a player holds rides with the figure, which moves itself.
    for (auto& entry : m_createdIntarctives)
        if (entry && !entry->IsHeld()) entry->OnNeedTeleport(delta);
}

}  // namespace Interactives
