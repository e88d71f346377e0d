/*
 * Shows or hides a group of renderers by comparing the player's x with the object's own. OnCreate
 * gathers the renderers, OnEnable registers for ticks and teleports, and each Tick compares the
 * two positions, reading the object's own x once and caching it until a teleport or a new enable.
 */
#include "level/fog/EnableRenderByPlayerDist.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace Level {

void EnableRenderByPlayerDist::Describe(Type<EnableRenderByPlayerDist>& type) {
    type.Base<Component>().Field("m_lenToPlayer", &EnableRenderByPlayerDist::m_lenToPlayer);
}

void EnableRenderByPlayerDist::OnCreate() {
    std::vector<Renderer*> renderers;
    Owner().GetComponentsInChildren(renderers, false);
    m_renderers.assign(renderers.begin(), renderers.end());
}

void EnableRenderByPlayerDist::OnEnable() {
    if (DisableRegistration) return;
    m_player = LevelServices::Current().Player();
    m_positionX.reset();
    if (!m_registered) {
        LevelPlayer::EventNeedTeleport.Add(this, &EnableRenderByPlayerDist::OnNeedTeleport);
        LevelServices::Current().Register(this);
        m_registered = true;
    }
}

void EnableRenderByPlayerDist::OnDisable() {
    // The flag pairs each removal with an earlier registration.
    if (DisableRegistration || !m_registered) return;
    if (LevelServices::Current().Exists()) LevelServices::Current().DeRegister(this);
    LevelPlayer::EventNeedTeleport.Remove(this, &EnableRenderByPlayerDist::OnNeedTeleport);
    m_registered = false;
}

void EnableRenderByPlayerDist::OnNeedTeleport(float /*delta*/) {
    // The track has shifted, so the cached x is stale; the next Tick reads it afresh.
    m_positionX.reset();
}

void EnableRenderByPlayerDist::SetRenderersEnabled(bool enabled) {
    // Renderers are touched on a change alone, which keeps the per-frame call cheap.
    if (enabled == m_renderersEnabled) return;
    m_renderersEnabled = enabled;
    for (auto& renderer : m_renderers)
        if (renderer) renderer->SetEnabled(enabled);
}

void EnableRenderByPlayerDist::Tick() {
    if (!m_player) return;
    if (!m_positionX) m_positionX = transform().Position().x;
    // At own x 100 and distance 53, drawing starts at player x 47 and stops again if the player
    // falls below it.
    SetRenderersEnabled(m_player->Position().x >= *m_positionX - m_lenToPlayer);
}

}  // namespace Level
