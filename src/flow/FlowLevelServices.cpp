/*
 * Answers the level by forwarding to the flow manager, which is held by reference and so must
 * outlive this object. The pools come from the pool controller's single instance instead.
 */
#include "flow/FlowLevelServices.h"

#include "flow/GamePoolController.h"
#include "flow/MainManager.h"

FlowLevelServices::GameMode FlowLevelServices::CurrentGameMode() const {
    return m_flow.CurrentGameMode();
}

// Looked up afresh on each call; the result is null without a player object or without the
// component on it.
Level::LevelPlayer* FlowLevelServices::Player() const {
    SceneObject* player = m_flow.PlayerObject();
    return player ? player->GetComponent<Level::LevelPlayer>() : nullptr;
}

Level::LevelPools& FlowLevelServices::Pools() {
    return GamePoolController::Instance().LevelPools;
}

bool FlowLevelServices::Exists() const {
    return !m_flow.Quitting();
}

void FlowLevelServices::Register(Level::ITickable* tickable) {
    m_flow.Register(tickable);
}

void FlowLevelServices::DeRegister(Level::ITickable* tickable) {
    m_flow.DeRegister(tickable);
}

void FlowLevelServices::PlayerNeedChangeMusic(float koefficient) {
    m_flow.PlayerNeedChangeMusic(koefficient);
}

SceneObject* FlowLevelServices::FlowObject() const {
    return &m_flow.Owner();
}
