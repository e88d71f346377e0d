#pragma once
// Spins its object.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Turns its object by m_speed Euler degrees about its own axes every frame (per frame, not per second).
class SimpleRotator : public Component {
public:
    static void Describe(Type<SimpleRotator>& type);
    void OnUpdate() override;

    /// Euler degrees per frame.
    Vec3 m_speed{0};
};
