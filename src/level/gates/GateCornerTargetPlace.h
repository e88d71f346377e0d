#pragma once
// A target marker of a place-gate gate: it shows where a piece goes and fades out when the gate is released.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <optional>

class UiImage;

namespace Level {

/// Sits on the target places under a gate's marker holder.
class GateCornerTargetPlace : public Component {
public:
    static void Describe(Type<GateCornerTargetPlace>& type);

    /// Fades the marker's image out at `m_toAlphaSpeed` alpha per second, faster with the figure's speed.
    void StartGoToAlpha();

    void OnEnable() override;
    void OnDisable() override;

    Ref<UiImage> m_image;
    float m_toAlphaSpeed = 1;
    std::optional<Color> m_startColor;

private:
    Routine GoToAlpha();
};

}  // namespace Level
