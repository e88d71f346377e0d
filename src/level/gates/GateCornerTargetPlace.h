#pragma once
// A target marker of a place-gate gate: it shows where a piece goes and fades out when the gate is released.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

class SceneObject;
class UiImage;

namespace Level {

/// Sits on the target places under a gate's marker holder.
class GateCornerTargetPlace : public Component {
public:
    static void Describe(Type<GateCornerTargetPlace>& type);

    /// Fades the marker's image out at `m_toAlphaSpeed` alpha per second, faster with the figure's speed; its
    /// place takes no more pieces and its marks in the scene are hidden until it is enabled again.
    void StartGoToAlpha();

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<UiImage> m_image;
    float m_toAlphaSpeed = 1;
    std::optional<Color> m_startColor;
    /// The mark in the scene that shows the empty place; hidden while a piece sits there and once released.
    Ref<SceneObject> m_mark;

private:
    Routine GoToAlpha();
    /// Switches the place's colliders and the renderers of its marks.
    void SetReachable(bool reachable);

    bool m_reachable = true;
};

}  // namespace Level
