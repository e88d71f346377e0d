#pragma once
// Oriented boxes in world space and the exact tests between them: overlap, ray cast and swept box.
//
// Exactness. Every test runs in double precision on the single-precision world boxes and adds no margin:
// boxes that exactly touch count as overlapping, boxes 0.015 apart never do. What "exactly touch" means is
// bounded by the float world transforms themselves (about 1e-7 of the boxes' size and distance from the
// origin), and edges parallel to within 1e-6 radians are treated as parallel; nearer than that, a contact
// may go either way.

#include "engine/math/Math.h"

/// A box given by its centre, three unit axes at right angles and its half extents along them.
struct OrientedBox {
    Vec3 center{0};
    Vec3 axes[3]{Math::Right, Math::Up, Math::Forward};
    Vec3 extents{0.5f};

    /// The box of a collider: `localCenter` and `localSize` in the object's space, carried by its matrix.
    /// Scale is taken from the matrix's columns; a shear (non-uniform scale above a rotation) is squared off.
    static OrientedBox FromMatrix(const Mat4& localToWorld, const Vec3& localCenter, const Vec3& localSize);
    static OrientedBox FromRotation(const Vec3& center, const Vec3& halfExtents, const Quat& rotation);

    /// The axis-aligned box around it.
    Bounds Aabb() const;
    /// The point of the box (surface or inside) nearest to `point`.
    Vec3 ClosestPoint(const Vec3& point) const;
};

/// Where a ray or a swept box first meets a box.
struct CastContact {
    /// Along the cast direction, in world units; 0 for a cast that starts overlapping.
    float distance = 0;
    Vec3 point{0};
    /// Unit normal of the surface met, pointing back against the cast.
    Vec3 normal{0};
    /// The cast began inside (ray) or overlapping (box); distance is 0 and normal is minus the direction.
    bool startedInside = false;
};

namespace BoxGeometry {

/// True when the boxes share at least one point (touching counts).
bool Overlap(const OrientedBox& a, const OrientedBox& b);

/// A ray from `origin` along the unit `direction`. A ray that starts inside the box reports
/// startedInside and no surface; the caller decides whether that counts.
bool Raycast(const OrientedBox& box, const Vec3& origin, const Vec3& direction, float maxDistance, CastContact& out);

/// Sweeps `moving` along the unit `direction` for up to `maxDistance` against `target`. Exact: the first
/// touching position of the translated box. A sweep that starts overlapping reports startedInside.
bool Sweep(const OrientedBox& moving, const Vec3& direction, float maxDistance, const OrientedBox& target,
           CastContact& out);

}  // namespace BoxGeometry
