#pragma once
// The box operations the figure voxelizer relies on, with their exact semantics, and the text forms of its log.

#include "engine/math/Math.h"

#include <cstddef>
#include <string>

/// Operations on an axis-aligned box kept as centre and extents. Extents may be negative: min and max are then
/// taken from centre and extents as they stand, and such a box contains no point.
namespace VoxelBox {

Bounds FromCenterSize(const Vec3& center, const Vec3& size);
Bounds FromMinMax(const Vec3& min, const Vec3& max);
void SetMinMax(Bounds& box, const Vec3& min, const Vec3& max);
/// Sets min and max on one axis only; the other axes keep their centre and extents untouched.
void SetMinMaxOnAxis(Bounds& box, int axis, float min, float max);
inline Vec3 Size(const Bounds& box) {
    return box.extents * 2.0f;
}
inline void SetSize(Bounds& box, const Vec3& size) {
    box.extents = size * 0.5f;
}
/// The size grows by `amount` on each axis; the centre stays.
inline void Expand(Bounds& box, const Vec3& amount) {
    SetSize(box, Size(box) + amount);
}
/// Inclusive on every face.
inline bool Contains(const Bounds& box, const Vec3& point) {
    for (int a = 0; a < 3; ++a)
        if (!(box.center[a] - box.extents[a] <= point[a] && point[a] <= box.center[a] + box.extents[a])) return false;
    return true;
}
/// The point clamped into the box per axis.
Vec3 ClosestPoint(const Bounds& box, const Vec3& point);
/// Squared distance from the point to the nearest point of the box; 0 inside.
float SqrDistance(const Bounds& box, const Vec3& point);
/// Centres equal and extents equal, each under the approximate vector equality.
bool Same(const Bounds& a, const Bounds& b);
/// All six components equal as floats: the equality of list membership and map keys.
bool Exactly(const Bounds& a, const Bounds& b);
/// A hash consistent with Exactly.
size_t Hash(const Bounds& box);
inline float SqrLength(const Vec3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

/// The overlap box: on each axis from the larger minimum to the smaller maximum, never thinner than 0.
inline Bounds MutualBound(const Bounds& bound1, const Bounds& bound2) {
    Vec3 min1 = bound1.Min(), max1 = bound1.Max(), min2 = bound2.Min(), max2 = bound2.Max();
    Bounds result;
    for (int a = 0; a < 3; ++a) {
        float lo = std::max(min1[a], min2[a]);
        float hi = std::min(max1[a], max2[a]);
        result.center[a] = (lo + hi) * 0.5f;
        result.extents[a] = std::max(hi - lo, 0.0f) * 0.5f;
    }
    return result;
}

/// Whether bound2, shrunk by 0.01 in size (0.005 per side, never below 0) about its centre, lies inside bound1:
/// its centre and both corners are contained. So bound2 may stick out of bound1 by up to 0.005 per side.
inline bool InsideRounded(const Bounds& bound1, const Bounds& bound2) {
    Bounds shrunk = bound2;
    SetSize(shrunk, glm::max(Size(bound2) - Vec3(0.01f), Vec3(0.0f)));
    return Contains(bound1, shrunk.center) && Contains(bound1, shrunk.Min()) && Contains(bound1, shrunk.Max());
}

/// The default text forms: shortest float that reads back, "(x, y, z)", "Center: (..), Extents: (..)".
std::string Text(float value);
std::string Text(const Vec3& value);
std::string Text(const Bounds& box);

/// Hash functor and equality functor for unordered containers keyed by exact boxes.
struct ExactHash {
    size_t operator()(const Bounds& box) const { return Hash(box); }
};
struct ExactEqual {
    bool operator()(const Bounds& a, const Bounds& b) const { return Exactly(a, b); }
};

}  // namespace VoxelBox
