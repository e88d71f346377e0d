#pragma once

#include "engine/physics/Collider.h"

/// A box given in its object's space by centre and size; the object's scale and rotation make it an oriented box.
class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);
    BoxCollider() = default;

    Vec3 center{0};
    Vec3 size{1};

    OrientedBox WorldBox() const override;

private:
    // The last world box and what it was made from, so that unmoved boxes cost nothing.
    mutable OrientedBox m_cachedBox;
    mutable Vec3 m_cachedCenter{0};
    mutable Vec3 m_cachedSize{0};
    mutable uint32_t m_cachedPose = 0;
};
