/*
 * Grows the track ahead of the figure and takes it down behind. Init gathers the locations to draw
 * from and lays the first stretch; after that, a section leaving the player's create trigger
 * brings the next one, and objects leaving the destroy trigger are retired or returned. Gates are
 * only queued there, and OnUpdate destroys them before it frees old sections. Positions are
 * counted along an unbroken track, and the sum of all teleports is subtracted when a section is
 * placed.
 */
#include "level/LevelGenerator.h"

#include "core/chance/IChanceGeneratedExt.h"
#include "core/helpers/TriggerDetecter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "level/Decoration.h"
#include "level/LevelGenExts.h"
#include "level/LevelServices.h"
#include "level/Location.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "level/gates/GateCorner.h"
#include "level/interactives/Chromaticity.h"
#include "level/interactives/Interactive.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"
#include "progression/profile/Profile.h"

#include <algorithm>

namespace Level {

void LevelGenerator::Describe(Type<LevelGenerator>& type) {
    type.Base<Component>()
        .Field("m_interactiveGenerator", &LevelGenerator::m_interactiveGenerator)
        .Field("m_chromactiesGenerator", &LevelGenerator::m_chromactiesGenerator)
        .Field("m_startPosX", &LevelGenerator::m_startPosX)
        .Field("m_endPosXonStart", &LevelGenerator::m_endPosXonStart)
        .Field("m_fadeInFogCurve", &LevelGenerator::m_fadeInFogCurve)
        .Field("m_waitAfterFadeInFogCurve", &LevelGenerator::m_waitAfterFadeInFogCurve)
        .Field("m_fadeOutFogCurve", &LevelGenerator::m_fadeOutFogCurve)
        .Method("OnValidate", &LevelGenerator::OnValidate)
        .Validation();
}

LevelGenerator::~LevelGenerator() {
    SubscribeBus(false);
    // The event is static and outlives this object, so an entry for the member generator would be
    // left pointing at freed memory.
    LevelPlayer::EventNeedTeleport.RemoveAll(&m_interactiveGenerator);
    if (s_current == this) s_current = nullptr;
}

LevelPools& LevelGenerator::Pools() const {
    return LevelServices::Current().Pools();
}

void LevelGenerator::Init() {
    s_current = this;
    BalanceManager& balance = BalanceManager::Instance();
    m_openedLocations.clear();
    Profile* profile = Profile::TryInstance();
    int selected = profile ? profile->ProfileData().SelectedLocation() : 0;
    const auto& all = balance.Locations();
    bool randomMode = LevelServices::Current().CurrentGameMode() == LevelServices::GameMode::Random;
    // A saved choice outside the table is no choice: the run draws from every bought location.
    if (randomMode && selected > 0 && selected <= static_cast<int>(all.size())) {
        // The saved choice counts from 1: 3 picks all[2], while 0 means no choice and falls to the
        // branch below.
        if (auto* location = dynamic_cast<Location*>(all[selected - 1])) m_openedLocations.push_back(location);
    } else {
        for (ILocation* item : all)
            if (auto* location = dynamic_cast<Location*>(item); location && IUnlockableExt::IsBought(*location))
                m_openedLocations.push_back(location);
    }
    for (Location* location : m_openedLocations) location->PrepareTemplates();
    // Each index starts one below the first, so the first section and the first drawn location
    // become number 0.
    CurrentSectionIndex = -1;
    CurrentColumnSectionIndex = -1;
    CurrentLocationIndex = -1;
    m_interactiveGenerator.GenerateStartChromocity();
    SubscribeDetectors(true);
    // The interactive generator listens from before the first section.
    m_interactiveGenerator.Init(*this);
    m_chromactiesGenerator.Init(*this, LevelServices::Current().Player());
    GenerateStartModules();
    m_totalTeleportCorrection = 0;
    LevelPlayer::EventNeedTeleport.Add(this, &LevelGenerator::OnNeedTeleport);
    SubscribeBus(true);
}

void LevelGenerator::SubscribeDetectors(bool subscribe) {
    LevelPlayer* player = LevelServices::Current().Player();
    // The flag makes repeated calls harmless: handlers are added once and removed only if they
    // were added.
    if (!player || subscribe == m_detectorsSubscribed) return;
    TriggerDetecter* create = player->CreateDetecter();
    TriggerDetecter* destroy = player->DestroyDetecter();
    if (subscribe) {
        if (create) create->EventTriggerExit.Add(this, &LevelGenerator::OnTriggerExitCreate);
        if (destroy) destroy->EventTriggerExit.Add(this, &LevelGenerator::OnTriggerExitDestroy);
    } else {
        if (destroy) destroy->EventTriggerExit.Remove(this, &LevelGenerator::OnTriggerExitDestroy);
        if (create) create->EventTriggerExit.Remove(this, &LevelGenerator::OnTriggerExitCreate);
    }
    m_detectorsSubscribed = subscribe;
}

void LevelGenerator::GenerateStartModules() {
    // The start location does not raise CurrentLocationIndex, so the first location drawn after it
    // still counts as 0.
    m_currentPosX = m_startPosX;
    auto* start = dynamic_cast<Location*>(BalanceManager::Instance().StartLocation());
    if (start) {
        SceneObject* object = SceneObject::Instantiate(start->Owner(), &Owner());
        object->SetName(start->Name());
        SetCurrentLocation(object->GetComponent<Location>());
    }
    // With a start of -20, an end of 100 and sections 50 wide the end of the track moves to 30, 80
    // and 130, so three sections are laid.
    while (m_currentPosX < m_endPosXonStart)
        if (!GenerateNextSection()) break;
}

void LevelGenerator::SetCurrentLocation(Location* location) {
    m_currentLocation = location;
    if (!location) return;
    // Listeners to the event get a location that is already initialised and sits at the
    // generator's origin.
    location->Init();
    LevelGenExts::SetInTag(location->Owner(), Owner(), nullptr);
    EventLocationGenerated.Invoke(location);
}

Location* LevelGenerator::GetNextLocation() {
    Location* templ = nullptr;
    // Single mode stays with the world of the player's present figure; other modes draw by weight
    // from the opened locations.
    if (LevelServices::Current().CurrentGameMode() == LevelServices::GameMode::Single) {
        LevelPlayer* player = LevelServices::Current().Player();
        WorldData* world = player ? BalanceManager::Instance().GetWorld(player->Forma()) : nullptr;
        templ = world ? dynamic_cast<Location*>(world->Location()) : nullptr;
    } else {
        templ = IChanceGeneratedExt::GetByChance(m_openedLocations, CurrentLocationIndex + 1, 2);
    }
    if (!templ) return nullptr;
    SceneObject* object = SceneObject::Instantiate(templ->Owner(), &Owner());
    object->SetName(templ->Name());
    return object->GetComponent<Location>();
}

bool LevelGenerator::GenerateNextSection() {
    Section* section = nullptr;
    // A location that yields nothing at once is skipped; a run without locations to draw from stops here.
    for (int attempts = 0; !section && attempts < 64; ++attempts) {
        if (!m_currentLocation) {
            Location* next = GetNextLocation();
            if (!next) return false;
            SetCurrentLocation(next);
            ++CurrentLocationIndex;
        }
        section = m_currentLocation->GenerateNextSection();
        if (!section) m_currentLocation = nullptr;
    }
    if (!section) return false;
    // The two lists run in parallel, the same position meaning the same section, and must grow and
    // shrink together.
    m_activeSectionObjs.emplace_back(&section->Owner());
    m_activeSections.emplace_back(section);
    LastGeneratedSection = section;
    m_currentPosX += section->Width();
    m_lastGeneratedSceneObject = &section->Owner();
    Vec3 position = section->transform().Position();
    // The position is the section's centre. If a section 30 wide moves the end from 100 to 130,
    // the centre is 115; after teleports totalling 100 it is placed at 15.
    position.x = m_currentPosX - section->Width() * 0.5f - m_totalTeleportCorrection;
    section->transform().SetPosition(position);
    // The counters rise only now, so the location built this section while they still showed the
    // one before, and the event's listeners see the new values.
    ++CurrentSectionIndex;
    if (section->WithColumns) ++CurrentColumnSectionIndex;
    EventSectionGenerated.Invoke(section);
    return true;
}

// Lets a caller extend the track without waiting for the create trigger. Returns true at once when
// the successor exists, and false as soon as no further section can be made.
bool LevelGenerator::GenerateUntilSuccessorOf(const Section& section) {
    while (!section.NextSection)
        if (!GenerateNextSection()) return false;
    return true;
}

void LevelGenerator::OnUpdate() {
    // Gates go first because a section that still holds an active gate cannot be freed.
    for (auto it = m_gatesForDestroy.rbegin(); it != m_gatesForDestroy.rend(); ++it)
        if (*it) DestroyGate(**it);
    m_gatesForDestroy.clear();
    FreeRetiredSections();
}

namespace {

// Retired sections kept whole behind the track for whatever still looks back at them (a few sections' length).
constexpr size_t kKeptRetiredSections = 4;

// Pooled objects may still be children of the section they last stood in. Moving them to the
// keeper saves them from being destroyed with it, which would leave dead entries in the pool.
template <typename Key, typename Value>
void MovePooledFrom(const DictionaryPool<Key, Ref<Value>>& pools, const SceneObject& section, SceneObject& keeper) {
    for (const auto& entry : pools.Pools())
        for (const Ref<Value>& pooled : entry.second.ObjectPool)
            if (pooled && pooled->Owner().IsChildOf(section)) pooled->Owner().SetParent(&keeper, false);
}

}  // namespace

void LevelGenerator::FreeRetiredSections() {
    // Frees from the oldest on until four are left: with six retired, two go.
    while (m_retiredSections.size() > kKeptRetiredSections) {
        SceneObject* section = m_retiredSections.front().Get();
        if (section) {
            bool holdsGate = std::any_of(m_activeGates.begin(), m_activeGates.end(),
                                         [section](const Ref<Gate>& g) { return g && g->Owner().IsChildOf(*section); });
            // Destroying the section would take the active gate with it. Stopping here also holds
            // back the newer sections, which wait until that gate is gone.
            if (holdsGate) return;
            LevelPools& pools = Pools();
            MovePooledFrom(pools.GatePool, *section, Owner());
            MovePooledFrom(pools.DecorationPool, *section, Owner());
            MovePooledFrom(pools.CornersPool, *section, Owner());
            MovePooledFrom(pools.InteractivePool, *section, Owner());
            SceneObject::Destroy(section);
        }
        m_retiredSections.pop_front();
    }
}

void LevelGenerator::RegisterGate(Gate& gate) {
    m_activeGates.emplace_back(&gate);
}

void LevelGenerator::DestroyGate(Gate& gate) {
    auto it = std::find(m_activeGates.begin(), m_activeGates.end(), Ref<Gate>(&gate));
    if (it != m_activeGates.end()) m_activeGates.erase(it);
    gate.DeInit();
    gate.Owner().SetActive(false);
    // A gate without a template has no pool key, so it just stays inactive.
    if (gate.Template()) Pools().GatePool.PutToPool(gate.Template(), &gate);
}

void LevelGenerator::DestroySection(Section& section) {
    auto it = std::find(m_activeSections.begin(), m_activeSections.end(), Ref<Section>(&section));
    // A section that is no longer active is left alone, so a second trigger exit cannot retire it
    // twice.
    if (it == m_activeSections.end()) return;
    // Must run before the next erase, while the iterator still gives the shared position in both
    // lists.
    m_activeSectionObjs.erase(m_activeSectionObjs.begin() + (it - m_activeSections.begin()));
    m_activeSections.erase(it);
    section.DeInit();
    section.Owner().SetActive(false);
    // A retired section is never drawn again; kept, the sections of a long run would pile up without end.
    m_retiredSections.emplace_back(&section.Owner());
}

void LevelGenerator::DeInit() {
    SubscribeBus(false);
    LevelPlayer::EventNeedTeleport.Remove(this, &LevelGenerator::OnNeedTeleport);
    while (!m_activeSections.empty()) {
        // A copy of the reference, because DestroySection erases the list entry. Each pass
        // shortens the list, also for a section that no longer exists, so the loop ends.
        Ref<Section> newest = m_activeSections.back();
        if (newest) {
            DestroySection(*newest);
        } else {
            m_activeSections.pop_back();
            m_activeSectionObjs.pop_back();
        }
    }
    // Emptied so that OnUpdate does not destroy again a gate that the loop below takes down.
    m_gatesForDestroy.clear();
    while (!m_activeGates.empty()) {
        Ref<Gate> last = m_activeGates.back();
        if (last) {
            DestroyGate(*last);
        } else {
            m_activeGates.pop_back();
        }
    }
    m_interactiveGenerator.DeInit();
    m_chromactiesGenerator.DeInit();
    // The detectors are reached through the services' player, so this is skipped once the services
    // are gone.
    if (LevelServices::Current().Exists()) SubscribeDetectors(false);
    if (s_current == this) s_current = nullptr;
}

void LevelGenerator::ResetCurrentLocationAnimation() {
    if (m_currentLocation) m_currentLocation->ResetCurrentLocationAnimation();
}

void LevelGenerator::UpdateOpenedLocations(Location& location) {
    // A location listed twice would enter the draw twice. Its templates are prepared in either
    // case.
    if (std::find(m_openedLocations.begin(), m_openedLocations.end(), &location) == m_openedLocations.end())
        m_openedLocations.push_back(&location);
    location.PrepareTemplates();
}

void LevelGenerator::UpdateOpenedColor(Interactives::IChromaticity& chromaticity) {
    // Any other kind of IChromaticity is ignored.
    if (auto* scheme = dynamic_cast<Interactives::Chromaticity*>(&chromaticity))
        m_chromactiesGenerator.UpdateOpenedColor(*scheme);
}

void LevelGenerator::OnTriggerExitCreate(Collider& other) {
    // Only the newest section counts, so each section leaving the trigger adds one more and other
    // colliders add nothing.
    if (&other.Owner() == m_lastGeneratedSceneObject.Get()) GenerateNextSection();
}

void LevelGenerator::OnTriggerExitDestroy(Collider& other) {
    SceneObject& object = other.Owner();
    if (object.CompareTag("Section")) {
        if (auto* section = object.GetComponent<Section>()) DestroySection(*section);
    } else if (object.CompareTag("Interactive")) {
        // The collider may sit on a child, so the search goes up through the parents; the
        // interactive is only marked here.
        if (auto* interactive = object.GetComponentInParent<Interactives::Interactive>())
            interactive->MarkForReturnToPool();
    } else if (object.CompareTag("Hole")) {
        // The tagged hole is a child of its gate, so the gate is looked for on the parent. It is
        // queued rather than destroyed inside the trigger callback.
        if (SceneObject* parent = object.Parent())
            if (auto* gate = parent->GetComponent<Gate>()) m_gatesForDestroy.emplace_back(gate);
    }
}

void LevelGenerator::OnNeedTeleport(float delta) {
    // The sum serves sections still to come, while those already standing are told the single
    // delta; m_currentPosX stays on the unbroken count.
    m_totalTeleportCorrection += delta;
    for (auto& section : m_activeSections)
        if (section) section->OnNeedTeleport(delta);
}

}  // namespace Level
