#pragma once
// Lets the pointer reach 3D colliders: a camera's rays through the finger, masked to some layers.

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Camera;

/// Sits on a camera; where no interface graphic takes a finger, the nearest collider on its layers does.
class PhysicsRaycaster : public Component {
public:
    static void Describe(Type<PhysicsRaycaster>& type);

    /// The camera on the same object, or none.
    Camera* EventCamera() const;
    uint32_t EventMask() const;
    /// Every collider on the mask's layers under a screen point (pixels, origin bottom-left), nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec2& pixels) const;

    /// The nearest hit of every enabled ray caster under a screen point; false when none meets anything.
    static bool PointerRaycast(const Vec2& pixels, RaycastHit& hit, PhysicsRaycaster*& module);

    void OnEnable() override;
    void OnDisable() override;

    /// Names of the layers the rays meet; empty meets every layer.
    std::vector<std::string> m_eventMask;
};
