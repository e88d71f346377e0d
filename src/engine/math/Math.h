#pragma once
// Vectors, rotations and the few numeric helpers every layer shares. Left-handed, y up, single precision.

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>

#include <algorithm>
#include <cmath>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Math {

constexpr float Pi = 3.1415927f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;

inline float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(const Vec2& a, const Vec2& b, float t) {
    return a + (b - a) * Clamp01(t);
}
/// Moves `current` towards `target` by at most `maxDelta`.
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta);
/// Wraps degrees into [0, 360).
float WrapDegrees(float degrees);
/// Shortest signed difference from a to b in degrees, in (-180, 180].
float DeltaAngle(float a, float b);

/// Approximate equality: squared distance below 1e-10, as the engine compares vectors.
inline bool Approximately(const Vec3& a, const Vec3& b) {
    Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}
inline bool Approximately(const Vec2& a, const Vec2& b) {
    Vec2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}
bool Approximately(float a, float b);

/// Rotation from Euler angles in degrees, applied about z, then x, then y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// Euler angles in degrees of a rotation, each in [0, 360).
Vec3 ToEuler(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
/// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
Quat Slerp(const Quat& a, const Quat& b, float t);
inline Quat Identity() {
    return Quat(1, 0, 0, 0);
}

Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale);

constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Forward{0, 0, 1};

}  // namespace Math

/// An RGBA colour with components in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    /// From "#RRGGBB" or "#RRGGBBAA"; an unreadable text gives magenta.
    static Color FromHex(const char* hex);
    static Color Lerp(const Color& a, const Color& b, float t);
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// An axis-aligned rectangle: the corner with the smallest coordinates and the size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(const Vec2& p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box given by centre and half extents.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    void Encapsulate(const Vec3& point);
    void Encapsulate(const Bounds& other);
    bool Intersects(const Bounds& other) const;
};
