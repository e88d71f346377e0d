#pragma once
// What the level needs of the game flow and of the player: the mode, the pools of track pieces, the per-frame tick
// list and the flying figure's read-outs. The flow and the player attach their own; until then a standalone set
// stands in, so the track also runs in tools and tests.

#include "core/GameMode.h"
#include "core/pools/DictionaryPool.h"
#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

#include <vector>

class SceneObject;
class TriggerDetecter;
class Figure;
class ParticleSystem;
class PlayerLink;
class InnertiaRotator;

namespace Level {

class Decoration;
class Gate;
class GateCorner;
class VolumetricFogBase;
}  // namespace Level
namespace Interactives {
class Interactive;
}
namespace Level {

/// Something ticked once per frame by the game flow.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// The flying figure as the track sees it.
class LevelPlayer {
public:
    virtual ~LevelPlayer() = default;
    /// World position of the figure's holder.
    virtual Vec3 Position() const = 0;
    /// Current target speed over the start speed.
    virtual float CurMoveSpeedXKoefficient() const = 0;
    /// Target speed along x, in units per second.
    virtual float TargetMoveSpeedX() const = 0;
    /// Gates passed, with the passes counted by a world switch.
    virtual int GatePassCountForCheckGate() const = 0;
    /// The location index of the last figure switch.
    virtual int LastSwitchFormColumnLocationIndex() const = 0;
    virtual bool IsStopTimeInProcess() const = 0;
    virtual Figure* Forma() const = 0;
    /// The trigger ahead of the figure and the one behind it.
    virtual TriggerDetecter* CreateDetecter() const = 0;
    virtual TriggerDetecter* DestroyDetecter() const = 0;
    /// Where interaction effects play; none without one.
    virtual SceneObject* TagInteractEffect() const { return nullptr; }
    /// The fog boxes that colour schemes tint.
    virtual std::vector<VolumetricFogBase*> VolumetricFogs() const { return {}; }
    /// The figure's colour as the colour schemes set it.
    virtual Color ColorFormOverride() const { return Color(0, 0, 0, 0); }
    virtual void SetColorFormOverride(const Color& /*color*/) {}
    /// The plankton around the figure; none without it.
    virtual ParticleSystem* PlanktonSystem() const { return nullptr; }
    /// Hands the player an interactive to hold (a colour scheme to blend in).
    virtual void StartInteract(Interactives::Interactive& /*interactive*/) {}
    /// The player's callbacks: the gate-pass one is what the colour schemes follow.
    virtual PlayerLink* Link() const { return nullptr; }
    /// The gate the figure flies towards; none before the first one is placed.
    virtual Gate* NextGates() const { return nullptr; }
    /// The touch rotator that turns the figure; a player without one refuses.
    virtual ::InnertiaRotator& InnertiaRotator();
    /// Ignores touches for the rest of the frame and releases the rotator's press.
    virtual void ResetInput() {}
    /// The release check; with true the orientation counts as right without a test.
    virtual void TryCheckSuccessPass(bool /*checkedSuccess*/) {}
    /// Adds picked-up plastic to the run.
    virtual void AddPlastic(int /*delta*/) {}
    /// The current figure's plastic range per pick-up, both ends included.
    virtual int MinPlasticForFigure() const { return 0; }
    virtual int MaxPlasticForFigure() const { return 0; }
    /// The long-press speed-up is on: it owns the time scale then.
    virtual bool IsSpeedUpInProcess() const { return false; }
    /// The main fog box, which hides the track during a world switch.
    virtual VolumetricFogBase* VolumetricFog() const { return nullptr; }
    /// Counts column sections skipped by a world switch as passed gates.
    virtual void AddFakeGatePassCount(int /*n*/) {}
    /// Place-gate: where a shown gate rides with the figure, and the holders its pieces start on.
    virtual SceneObject* GateTagForAttach() const { return nullptr; }
    virtual const std::vector<Ref<SceneObject>>& SubCornerTags() const;
    /// The music's speed factor for the current figure.
    virtual float GetMusicKoefficientMultiplier() const { return 1; }

    /// Raised with the distance when the whole run is moved back along x.
    static inline Event<float> EventNeedTeleport;
};

/// The pools of the track, each keyed by the template an object was made from.
struct LevelPools {
    DictionaryPool<Decoration*, Ref<Decoration>> DecorationPool;
    DictionaryPool<Gate*, Ref<Gate>> GatePool;
    DictionaryPool<GateCorner*, Ref<GateCorner>> CornersPool;
    DictionaryPool<Interactives::Interactive*, Ref<Interactives::Interactive>> InteractivePool;
};

/// The flow-side services of the track.
class LevelServices {
public:
    using GameMode = MainManagerTypes::GameMode;

    LevelServices() = default;
    LevelServices(const LevelServices&) = delete;
    LevelServices& operator=(const LevelServices&) = delete;
    virtual ~LevelServices();

    /// The attached services, or the standalone set.
    static LevelServices& Current();
    /// Makes `services` the current ones; none returns to the standalone set.
    static void Attach(LevelServices* services);

    virtual GameMode CurrentGameMode() const = 0;
    /// The run's player, or none.
    virtual LevelPlayer* Player() const = 0;
    virtual LevelPools& Pools() = 0;
    /// False while the application shuts down: pieces are then not pooled.
    virtual bool Exists() const { return true; }
    virtual void Register(ITickable* tickable) = 0;
    virtual void DeRegister(ITickable* tickable) = 0;
    /// A new world's music, at the player's speed factor.
    virtual void PlayerNeedChangeMusic(float /*koefficient*/) {}
    /// The game flow's own object: what a booster leaving the figure is parented to; none makes it a root.
    virtual SceneObject* FlowObject() const { return nullptr; }

private:
    static inline LevelServices* s_current = nullptr;
};

/// The stand-in services: a mode and player set by hand, its own pools and a tick list ticked by `TickAll`.
class StandaloneLevelServices final : public LevelServices {
public:
    GameMode CurrentGameMode() const override { return Mode; }
    LevelPlayer* Player() const override { return PlayerLink; }
    LevelPools& Pools() override { return m_pools; }
    void Register(ITickable* tickable) override { m_ticks.push_back(tickable); }
    SceneObject* FlowObject() const override { return FlowOwner; }
    void DeRegister(ITickable* tickable) override;
    /// Ticks every registered object once, in registration order, over a snapshot.
    void TickAll();
    size_t TickCount() const { return m_ticks.size(); }
    /// Drops the pools and the tick list (between tests).
    void Reset();

    GameMode Mode = GameMode::Random;
    LevelPlayer* PlayerLink = nullptr;
    SceneObject* FlowOwner = nullptr;

private:
    LevelPools m_pools;
    std::vector<ITickable*> m_ticks;
};

/// The standalone set, for whoever drives it by hand.
StandaloneLevelServices& Standalone();

}  // namespace Level
