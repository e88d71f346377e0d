#pragma once
// Boosters with their upgrade levels, as the balance tables list them.

#include "engine/assets/ConfigAsset.h"
#include "progression/links/InterfaceRef.h"
#include "progression/links/LevelContent.h"
#include "progression/records/RecordTraits.h"

/// One upgrade level of a booster: its effect value and price.
class BoosterDesc : public ConfigAsset {
public:
    static void Describe(Type<BoosterDesc>& type);
    /// Uses, distance or seconds, by the booster's kind.
    int TargetValue() const { return m_targetValue; }
    int Cost() const { return m_cost; }

    int m_targetValue = 1;
    int m_cost = 100;
};

/// A booster of the track and its levels; level k is entry k - 1.
class BoosterWithUpgrades {
public:
    static void Describe(Type<BoosterWithUpgrades>& type);

    Interactives::IBooster* Booster() const { return m_booster.Get(); }
    const Table<Ref<BoosterDesc>>& Upgrades() const { return m_upgrades; }
    /// None for a level of 0 or less or beyond the levels.
    BoosterDesc* GetByLevel(int level) const;
    /// As GetByLevel, but only a description of kind T.
    template <typename T>
    T* GetByLevel(int level) const {
        return dynamic_cast<T*>(GetByLevel(level));
    }
    /// Numbers the booster and chains it to the one before.
    void Configurate(int number, Interactives::IBooster* previous);

    InterfaceRef<Interactives::IBooster> m_booster;
    Table<Ref<BoosterDesc>> m_upgrades;
};
