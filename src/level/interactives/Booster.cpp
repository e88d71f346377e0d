/*
 * Carries a booster from the pool through pick-up and use and back again. Init resets the state
 * and finds the level description, OnPickUped hides the booster and hangs it under the figure,
 * StartInteract spends a use, and EndInteract either keeps it for another use or returns it to the
 * pool. The generator's IsBoosterGenerated flag is raised at pick-up and lowered at that return.
 */
#include "level/interactives/Booster.h"

#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "level/LevelGenerator.h"
#include "level/LevelServices.h"
#include "level/interactives/InteractiveGenerator.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/Boosters.h"
#include "progression/inventory/Inventory.h"
#include "progression/records/Stats.h"

#include <stdexcept>

namespace Interactives {

void Booster::Describe(Type<Booster>& type) {
    type.Base<Interactive>()
        .Field("m_pickupEffect", &Booster::m_pickupEffect)
        .Field("m_sprite", &Booster::m_sprite)
        .Field("m_fillImageColor", &Booster::m_fillImageColor)
        .Field("m_afterGenerationMultiplier", &Booster::m_afterGenerationMultiplier);
}

InteractiveGenerator* Booster::Generator() {
    Level::LevelGenerator* level = Level::LevelGenerator::Current();
    return level ? &level->InteractiveGenerator() : nullptr;
}

void Booster::Init() {
    Interactive::Init();
    // A booster pooled while held or running comes back as new.
    IsPickUped = false;
    IsStarted = false;
    // The tables number the template; a clone answers for it.
    if (auto* templ = dynamic_cast<Booster*>(Template())) {
        m_number = templ->m_number;
        m_prevBoosterForUnlock = templ->m_prevBoosterForUnlock;
    }
    BalanceManager* balance = BalanceManager::TryInstance();
    m_desc = balance ? balance->GetBoosterLevelDesc(*this) : nullptr;
    // A booster has one use unless a subclass reports itself as immediate and a description is
    // found; then the target value is the number of uses.
    m_leftUseCount = IsImmidiate() && m_desc ? m_desc->TargetValue() : 1;
}

void Booster::CheckAsGenerated(int currentSegment) {
    Interactive::CheckAsGenerated(currentSegment);
    // Drops an offered price on each new placement, so Cost falls back to 0.
    m_overridedCost = -1;
}

void Booster::OnPickUped(Level::LevelPlayer& player) {
    if (InteractiveGenerator* generator = Generator()) generator->IsBoosterGenerated = true;
    if (SceneObject* anchor = player.TagInteractEffect()) {
        m_pickupEffect.m_parent = anchor;
        m_pickupEffect.PlayEffect();
    }
    // Moving under the figure needs a scene object, so a player that is not also a component
    // leaves the booster's parent unchanged.
    if (auto* holder = dynamic_cast<Component*>(&player)) Owner().SetParent(&holder->Owner(), true);
    IsPickUped = true;
    IsInteractable = false;
    SetRenderersEnabled(false);
}

void Booster::InteractImmidiate(Level::LevelPlayer& /*player*/) {
    throw std::logic_error(Name() + " is picked up, not used on contact");
}

void Booster::StartInteract(Level::LevelPlayer* player) {
    Interactive::StartInteract(player);
    IsStarted = true;
    --m_leftUseCount;
}

void Booster::EndInteract(bool isSuccess) {
    // With two uses, the first successful end finds one left and the booster stays held. An
    // unsuccessful end gives up the uses that remain.
    if (isSuccess && m_leftUseCount > 0) {
        IsStarted = false;
        return;
    }
    if (InteractiveGenerator* generator = Generator()) generator->IsBoosterGenerated = false;
    Owner().SetParent(Level::LevelServices::Current().FlowObject(), true);
    IsPickUped = false;
    IsStarted = false;
    m_markedForReturn = true;
    m_player = nullptr;
    ReturnToPool();
}

float Booster::GetExtMultiplierChanceForBoosterIndex(int index) const {
    // This also guards the subtraction below: NeverPlaced is INT_MIN, and subtracting it from an
    // index of 0 or more would overflow. A booster placed at 3 and asked about at 5 reads the
    // curve at 2.
    if (m_boosterIndex == NeverPlaced) return 1;
    return m_afterGenerationMultiplier.Evaluate(static_cast<float>(index - m_boosterIndex));
}

void Booster::SetPrevBoosterForUnlock(IBooster* previous) {
    m_prevBoosterForUnlock = previous;
}

InventoryTrackers::OpenedBought* Booster::GetOpenedBought(Inventory& inventory) const {
    return &inventory.Boosters();
}

bool Booster::IsOpenedByOther() const {
    // A booster with no predecessor counts as opened.
    return !m_prevBoosterForUnlock || Level::IUnlockableExt::IsBought(*m_prevBoosterForUnlock);
}

const Stats& Booster::StatsForOpen() const {
    return Stats::Empty();
}

}  // namespace Interactives
