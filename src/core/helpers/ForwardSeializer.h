#pragma once
// Keeps its object's direction in two authored-data fields, so that animations and conditions can read it.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Each frame: m_forward is the forward direction; m_forward2 the Euler angles in -1..1 (above 180 taken as
/// negative, divided by 180), with y and z swapped.
class ForwardSeializer : public Component {
public:
    static void Describe(Type<ForwardSeializer>& type);
    void OnUpdate() override;
    const Vec3& Forward() const { return m_forward; }

private:
    Vec3 m_forward{0};
    Vec3 m_forward2{0};
};
