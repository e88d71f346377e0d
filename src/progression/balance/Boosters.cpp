/*
 * Registers the booster records and resolves upgrade levels, which count from 1, to table entries.
 */
#include "progression/balance/Boosters.h"

#include "engine/scene/Type.h"

void BoosterDesc::Describe(Type<BoosterDesc>& type) {
    type.Base<ConfigAsset>().Field("m_targetValue", &BoosterDesc::m_targetValue).Field("m_cost", &BoosterDesc::m_cost);
}

void BoosterWithUpgrades::Describe(Type<BoosterWithUpgrades>& type) {
    type.Field("m_booster", &BoosterWithUpgrades::m_booster).Field("m_upgrades", &BoosterWithUpgrades::m_upgrades);
}

BoosterDesc* BoosterWithUpgrades::GetByLevel(int level) const {
    // With three upgrades, level 3 gives entry 2, while levels 0 and 4 give none. The check comes
    // first because level - 1 would wrap to a huge index once cast to size_t.
    if (level <= 0 || level > static_cast<int>(m_upgrades.size())) return nullptr;
    return m_upgrades[static_cast<size_t>(level - 1)].Get();
}

void BoosterWithUpgrades::Configurate(int number, Interactives::IBooster* previous) {
    if (Interactives::IBooster* booster = m_booster.Get()) {
        booster->SetNumber(number);
        booster->SetPrevBoosterForUnlock(previous);
    }
}
