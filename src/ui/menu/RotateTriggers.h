#pragma once
// A keyboard rig for turning an object by hand while looking at it.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

/// Turns its target about the world x axis by the horizontal keys (Left/Right or A/D) and about the world y axis by
/// the vertical keys (Up/Down or W/S); the space bar puts the target back to no rotation.
class RotateTriggers : public Component {
public:
    static void Describe(Type<RotateTriggers>& type);

    /// -1, 0 or +1 from the held keys: Right or D minus Left or A.
    static float HorizontalAxis();
    /// -1, 0 or +1 from the held keys: Up or W minus Down or S.
    static float VerticalAxis();

    void OnCreate() override;
    void OnUpdate() override;

    /// The object turned; this component's own object unless set.
    Ref<SceneObject> TargetTransform;

private:
    /// Degrees per second per unit of input, about x (horizontal keys) and y (vertical keys).
    Vec2 m_speed{5, 5};
};
