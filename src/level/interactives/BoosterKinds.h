#pragma once
// The three booster kinds: one that sets the passing orientation, one that slows the game, one that stops travel.

#include "engine/scene/Routine.h"
#include "level/interactives/Booster.h"

#include <vector>

class PlayerLink;
namespace Level {
class Gate;
}

namespace Interactives {

/// Turns the figure into the orientation that passes the next gate; one use per level point.
class AutoSetPlayer : public Booster {
public:
    static void Describe(Type<AutoSetPlayer>& type);

    void Init() override;
    void StartInteract(Level::LevelPlayer* player) override;
    void EndInteract(bool isSuccess) override;
    bool IsImmidiate() const override { return true; }
    bool IsFinished() const override { return m_isFinished; }

private:
    bool m_isFinished = false;
};

/// Slows the game's time over a stretch of track (its level's value, in units); left on the track at low speed, it
/// shrinks away.
class Slowdown : public Booster {
public:
    static void Describe(Type<Slowdown>& type);

    void Init() override;
    void DeInit() override;
    void StartInteract(Level::LevelPlayer* player) override;
    void EndInteract(bool isSuccess) override;
    bool IsFinished() const override;
    float GetChance(int index, int currentSegment) const override;
    void OnUpdate() override;

private:
    void OnGatePassed(Level::Gate* gate, bool isDamaged);
    Routine Shrink();
    void RestoreRendererScales();
    static float SpeedKoefficient();

    float m_minSpeedXKoefficient = 1.3f;
    float m_speedOfDestroy = 1.4f;      // shrink per second, times the speed factor
    float m_timeBeforeDestroy = 4.05f;  // seconds, divided by the speed factor
    float m_targetTimeSlowdown = 0.5f;  // the game's time scale while it runs
    float m_startInteractX = -1;
    std::vector<Vec3> m_startRenderersScales;
    /// The callbacks it follows; only unsubscribed while that player is still the run's.
    PlayerLink* m_gatesOf = nullptr;
    RoutineHandle m_shrink;
};

/// Stops the figure's travel for some seconds (its level's value).
class StopTime : public Booster {
public:
    static void Describe(Type<StopTime>& type);

    void Init() override;
    void StartInteract(Level::LevelPlayer* player) override;
    void EndInteract(bool isSuccess) override;
    bool IsFinished() const override;
    void OnUpdate() override;

private:
    double m_startInteractTime = -1;  // game seconds, pushed forward by paused time
};

}  // namespace Interactives
