/*
 * Turns held keys into a rotation each frame: the axis functions read the keys, and OnUpdate
 * scales them by speed and frame time for the target that OnCreate settled on.
 */
#include "ui/menu/RotateTriggers.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"

namespace {
// Two keys for one direction still count as 1, and opposite directions cancel to 0.
float KeyAxis(Key plus, Key plusAlt, Key minus, Key minusAlt) {
    float axis = 0;
    if (Input::KeyHeld(plus) || Input::KeyHeld(plusAlt)) axis += 1;
    if (Input::KeyHeld(minus) || Input::KeyHeld(minusAlt)) axis -= 1;
    return axis;
}
}  // namespace

void RotateTriggers::Describe(Type<RotateTriggers>& type) {
    type.Base<Component>()
        .Field("TargetTransform", &RotateTriggers::TargetTransform)
        .Field("m_speed", &RotateTriggers::m_speed);
}

float RotateTriggers::HorizontalAxis() {
    return KeyAxis(Key::RightArrow, Key::D, Key::LeftArrow, Key::A);
}

float RotateTriggers::VerticalAxis() {
    return KeyAxis(Key::UpArrow, Key::W, Key::DownArrow, Key::S);
}

void RotateTriggers::OnCreate() {
    if (!TargetTransform) TargetTransform = &Owner();
}

void RotateTriggers::OnUpdate() {
    SceneObject* target = TargetTransform.Get();
    if (!target) return;
    float dt = Time::Delta();
    // At speed 5, holding D for 0.1 seconds turns 0.5 degrees.
    target->Rotate(Vec3(HorizontalAxis() * m_speed.x * dt, 0, 0), true);
    target->Rotate(Vec3(0, VerticalAxis() * m_speed.y * dt, 0), true);
    // Comes after the turns, so the reset wins in its frame.
    if (Input::KeyDown(Key::Space)) target->SetRotation(Quat(1, 0, 0, 0));
}
