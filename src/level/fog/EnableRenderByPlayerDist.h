#pragma once
// Track scenery drawn only once the figure has come within a set distance before it.

#include "engine/scene/Component.h"
#include "level/LevelServices.h"

#include <optional>
#include <vector>

class Renderer;

namespace Level {

/// Switches the renderers of its object and children on when the player's x reaches its own x minus the distance.
class EnableRenderByPlayerDist : public Component, public ITickable {
public:
    static void Describe(Type<EnableRenderByPlayerDist>& type);

    float LenToPlayer() const { return m_lenToPlayer; }
    void SetLenToPlayer(float length) { m_lenToPlayer = length; }
    bool RenderersEnabled() const { return m_renderersEnabled; }
    void SetRenderersEnabled(bool enabled);
    void Tick() override;

    /// While set, enabling and disabling do nothing.
    static inline bool DisableRegistration = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNeedTeleport(float delta);

    float m_lenToPlayer = 53;
    std::vector<Ref<Renderer>> m_renderers;
    bool m_renderersEnabled = true;
    std::optional<float> m_positionX;
    LevelPlayer* m_player = nullptr;
    bool m_registered = false;
};

}  // namespace Level
