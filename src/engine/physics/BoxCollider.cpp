/*
 * Builds the collider's oriented world box from its object's matrix and keeps it until the pose,
 * centre or size changes.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace {
bool Same(const Vec3& a, const Vec3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
}  // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

OrientedBox BoxCollider::WorldBox() const {
    uint32_t pose = Owner().PoseVersion();
    // Centre and size are public and can change without notice, so they are compared on each call,
    // exactly and without tolerance.
    if (pose != m_cachedPose || !Same(center, m_cachedCenter) || !Same(size, m_cachedSize)) {
        m_cachedBox = OrientedBox::FromMatrix(Owner().LocalToWorld(), center, size);
        m_cachedPose = pose;
        m_cachedCenter = center;
        m_cachedSize = size;
    }
    return m_cachedBox;
}
