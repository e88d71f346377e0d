/*
 * Builds, queries, hashes and prints axis-aligned boxes stored as centre and half-size. The
 * min/max setters convert corners into that form without ordering them, and the distance query
 * clamps a point through ClosestPoint. Exactly and Hash belong together as the key rules of
 * unordered containers, while Same is the tolerant comparison and does not pair with Hash.
 */
#include "figures/authoring/VoxelBox.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <functional>

namespace VoxelBox {

Bounds FromCenterSize(const Vec3& center, const Vec3& size) {
    Bounds box;
    box.center = center;
    SetSize(box, size);
    return box;
}

Bounds FromMinMax(const Vec3& min, const Vec3& max) {
    Bounds box;
    SetMinMax(box, min, max);
    return box;
}

void SetMinMax(Bounds& box, const Vec3& min, const Vec3& max) {
    box.center = (min + max) / 2.0f;
    box.extents = (max - min) / 2.0f;
}

void SetMinMaxOnAxis(Bounds& box, int axis, float min, float max) {
    box.center[axis] = (min + max) / 2.0f;
    box.extents[axis] = (max - min) / 2.0f;
}

Vec3 ClosestPoint(const Bounds& box, const Vec3& point) {
    Vec3 lo = box.Min(), hi = box.Max(), q;
    // The lower limit is applied first, so on an inverted axis the upper one wins: with min 2 and
    // max 0, point 1 becomes 2 and then 0.
    for (int a = 0; a < 3; ++a) q[a] = std::min(std::max(point[a], lo[a]), hi[a]);
    return q;
}

float SqrDistance(const Bounds& box, const Vec3& point) {
    return SqrLength(point - ClosestPoint(box, point));
}

bool Same(const Bounds& a, const Bounds& b) {
    return Math::Approximately(a.center, b.center) && Math::Approximately(a.extents, b.extents);
}

bool Exactly(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

size_t Hash(const Bounds& box) {
    size_t h = 0;
    const float values[6] = {box.center.x, box.center.y, box.center.z, box.extents.x, box.extents.y, box.extents.z};
    for (float v : values) {
        // Adding zero turns -0 into +0, so that values equal as floats hash alike.
        uint32_t bits = std::bit_cast<uint32_t>(v + 0.0f);
        // The running hash is shifted into each step, so the order of the six values counts.
        h ^= std::hash<uint32_t>{}(bits) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

std::string Text(float value) {
    return fmt::format("{}", value);
}

std::string Text(const Vec3& value) {
    return fmt::format("({}, {}, {})", value.x, value.y, value.z);
}

std::string Text(const Bounds& box) {
    return "Center: " + Text(box.center) + ", Extents: " + Text(box.extents);
}

}  // namespace VoxelBox
