/*
 * Refreshes both fields from the object's transform on each update, overwriting what they held.
 */
#include "core/helpers/ForwardSeializer.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

void ForwardSeializer::Describe(Type<ForwardSeializer>& type) {
    type.Base<Component>()
        .Field("m_forward", &ForwardSeializer::m_forward)
        .Field("m_forward2", &ForwardSeializer::m_forward2);
}

void ForwardSeializer::OnUpdate() {
    m_forward = transform().Forward();
    Vec3 angles = transform().EulerAngles();
    for (int i = 0; i < 3; ++i) {
        // 270 becomes -90 and then -0.5, while exactly 180 is kept and gives 1.
        if (angles[i] > 180.0f) angles[i] -= 360.0f;
        angles[i] /= 180.0f;
    }
    m_forward2 = Vec3(angles.x, angles.z, angles.y);
}
