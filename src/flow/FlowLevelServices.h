#pragma once
// The game flow's side of the track.

#include "level/LevelServices.h"

class MainManager;

/// What the level asks of the game flow, answered by the flow manager that owns it: the mode, the run's player, the
/// pools of track pieces and the per-frame tick list. Attached while the manager exists.
class FlowLevelServices final : public Level::LevelServices {
public:
    explicit FlowLevelServices(MainManager& flow) : m_flow(flow) {}

    GameMode CurrentGameMode() const override;
    Level::LevelPlayer* Player() const override;
    Level::LevelPools& Pools() override;
    /// False from the program's quit on: pieces taken down then are not pooled.
    bool Exists() const override;
    void Register(Level::ITickable* tickable) override;
    void DeRegister(Level::ITickable* tickable) override;
    void PlayerNeedChangeMusic(float koefficient) override;
    SceneObject* FlowObject() const override;

private:
    MainManager& m_flow;
};
