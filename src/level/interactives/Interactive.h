#pragma once
// The common base of what the figure interacts with: track pick-ups, boosters and colour schemes.

#include "core/chance/IChanceGenerated.h"
#include "effects/configs/EffectConfig.h"
#include "engine/scene/Component.h"
#include "progression/inventory/Unlockable.h"

#include <vector>

class Renderer;

namespace Level {
class LevelPlayer;
}

namespace Interactives {

/// An interactive placed by weight per slot, pooled under its template, driven by the player's interaction protocol.
class Interactive : public Component, public IChanceGenerated, public Level::IUnlockableBuyable {
public:
    static void Describe(Type<Interactive>& type);

    /// Clones `templ` (inactive) and remembers the template as the clone's pool key.
    static Interactive* Instantiate(Interactive& templ);

    virtual void Init();
    virtual void DeInit();
    virtual void InteractImmidiate(Level::LevelPlayer& player);
    virtual void StartInteract(Level::LevelPlayer* player);
    virtual void EndInteract(bool isSuccess);
    /// The weight for slot `index` at `currentSegment`.
    virtual float GetChance(int index, int currentSegment) const;
    void CheckAsGenerated(int currentSegment) override { m_lastGenerationSegment = currentSegment; }
    /// Only colour schemes are drawn by location; other kinds refuse.
    float GetChance(int currentLocationIndex) const override;
    int LastGenerationIndex() const override { return m_lastGenerationSegment; }
    virtual bool IsImmidiate() const = 0;
    virtual bool IsFinished() const { return false; }
    /// A player holds it (a picked-up booster also while it waits for its use): the player moves and returns it.
    virtual bool IsHeld() const { return m_player != nullptr; }
    /// Boosters answer for the one-at-a-time rule and the curve over their last placement.
    virtual bool IsBooster() const { return false; }
    virtual float BoosterIndexFactor(int /*currentBoosterIndex*/) const { return 1; }
    virtual void SetBoosterIndex(int /*index*/) {}

    // Unlockable and buyable: an ordinary interactive is always bought.
    bool IsOpenedByOther() const override { return true; }
    InventoryTrackers::OpenedBought* GetOpenedBought(Inventory&) const override { return nullptr; }
    const std::string& Name() const override { return Component::Name(); }
    int Number() const override { return 0; }
    int Cost() const override { return 0; }
    const Stats& StatsForOpen() const override;
    bool IsFreeForOpen() const override { return true; }

    void OnNeedTeleport(float delta);
    void SetRenderersEnabled(bool enabled);
    void MarkForReturnToPool();
    void ReturnToPool();

    bool IsInteractable = false;
    Interactive* Template() const { return m_template.Get(); }
    Level::LevelPlayer* Player() const { return m_player; }

protected:
    void PlayInteractEffect(Level::LevelPlayer& player);

    std::vector<float> m_generationChances{1, 1, 1};
    int m_minSegmentsForGenerate = 0;
    std::vector<Ref<Renderer>> m_renderers;
    Effects::Configs::EffectConfig m_interactEffect;
    bool m_markedForReturn = false;
    Level::LevelPlayer* m_player = nullptr;

private:
    void CollectRenderers();

    Ref<Interactive> m_template;
    int m_lastGenerationSegment = -1;
};

}  // namespace Interactives
