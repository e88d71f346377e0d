#pragma once
// The base of the track's boosters: picked up on the track, used later from the heads-up display.

#include "effects/configs/EffectConfig.h"
#include "engine/math/Curve.h"
#include "level/interactives/Interactive.h"
#include "progression/links/LevelContent.h"

#include <climits>

class BoosterDesc;
class Texture;

namespace Interactives {

class InteractiveGenerator;

/// A bought and upgraded booster kind: its upgrade level's description chooses the strength of its effect. Picked
/// up, it rides hidden with the figure until the player uses it.
class Booster : public Interactive, public IBooster {
public:
    static void Describe(Type<Booster>& type);
    static constexpr int NeverPlaced = INT_MIN;

    void Init() override;
    void CheckAsGenerated(int currentSegment) override;
    /// The figure touched it: it is held from now on.
    void OnPickUped(Level::LevelPlayer& player);
    void InteractImmidiate(Level::LevelPlayer& player) override;
    void StartInteract(Level::LevelPlayer* player) override;
    void EndInteract(bool isSuccess) override;
    bool IsImmidiate() const override { return false; }
    bool IsHeld() const override { return IsPickUped || Interactive::IsHeld(); }

    // The generator's draw.
    bool IsBooster() const override { return true; }
    float BoosterIndexFactor(int currentBoosterIndex) const override {
        return GetExtMultiplierChanceForBoosterIndex(currentBoosterIndex);
    }
    void SetBoosterIndex(int index) override { m_boosterIndex = index; }
    /// 1 when it was never placed; else the curve over the boosters placed since it.
    float GetExtMultiplierChanceForBoosterIndex(int index) const;
    void CheckAsGeneratedBooster(int index) { m_boosterIndex = index; }
    int BoosterIndex() const { return m_boosterIndex; }

    // Unlockable and buyable content.
    const std::string& Name() const override { return Interactive::Name(); }
    int Number() const override { return m_number; }
    void SetNumber(int number) override { m_number = number; }
    void SetPrevBoosterForUnlock(IBooster* previous) override;
    IBooster* PrevBoosterForUnlock() const { return m_prevBoosterForUnlock; }
    InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const override;
    bool IsOpenedByOther() const override;
    const Stats& StatsForOpen() const override;
    bool IsFreeForOpen() const override { return false; }
    int Cost() const override { return m_overridedCost >= 0 ? m_overridedCost : 0; }

    int LeftUseCount() const override { return m_leftUseCount; }
    BoosterDesc* Desc() const override { return m_desc.Get(); }
    Texture* Sprite() const override { return m_sprite.Get(); }
    Color FillImageColor() const override { return m_fillImageColor; }
    /// A price offered by a tip; -1 is none.
    int OverridedCost() const override { return m_overridedCost; }
    void SetOverridedCost(int cost) override { m_overridedCost = cost; }

    bool IsPickUped = false;
    bool IsStarted = false;

protected:
    /// The run's interactive generator, or none outside a run.
    static InteractiveGenerator* Generator();

    Effects::Configs::EffectConfig m_pickupEffect;
    Ref<Texture> m_sprite;
    Color m_fillImageColor{1, 1, 1, 1};
    Curve m_afterGenerationMultiplier = Curve::Polyline({{0, 1}, {1, 1}});
    int m_number = 0;
    IBooster* m_prevBoosterForUnlock = nullptr;
    int m_boosterIndex = NeverPlaced;
    int m_leftUseCount = 1;
    int m_overridedCost = -1;
    Ref<BoosterDesc> m_desc;
};

}  // namespace Interactives
