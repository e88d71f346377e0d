/*
 * Implements the shared angle, rotation, colour and box arithmetic as functions without state of
 * their own. Angles are degrees at the interface and radians inside. Euler and ToEuler depend on
 * the same rotation order and must change together.
 */
#include "engine/math/Math.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdio>
#include <cstring>

namespace Math {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d = target - current;
    float length = glm::length(d);
    // The test for zero also covers a negative maxDelta, where the division below would otherwise
    // be by zero.
    if (length <= maxDelta || length == 0.0f) return target;
    return current + d / length * maxDelta;
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative angle such as -1e-8 rounds to exactly 360 when 360 is added, which would
    // leave the half-open range.
    if (wrapped >= 360.0f) wrapped = 0.0f;
    return wrapped;
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
float DeltaAngle(float a, float b) {
    float d = WrapDegrees(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

// The tolerance is relative above magnitude 1 (0.001 at 1000) and stays at 1e-6 below it, so
// values near zero can still match.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

Quat Euler(const Vec3& degrees) {
    Quat qx = glm::angleAxis(degrees.x * Deg2Rad, Vec3(1, 0, 0));
    Quat qy = glm::angleAxis(degrees.y * Deg2Rad, Vec3(0, 1, 0));
    Quat qz = glm::angleAxis(degrees.z * Deg2Rad, Vec3(0, 0, 1));
    return qy * qx * qz;
}

Vec3 ToEuler(const Quat& q) {
    // Inverse of y * x * z: read the rotation matrix of the normalised quaternion.
    Quat n = glm::normalize(q);
    glm::mat3 m = glm::mat3_cast(n);
    // m[column][row]
    float sinX = -m[2][1];
    // Rounding can push the sine just past 1, where asin gives NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::fabs(sinX) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at 90 or -90 degrees, y and z turn about the same axis and cannot be told apart,
        // so y takes the whole turn and z is 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * Rad2Deg), WrapDegrees(y * Rad2Deg), WrapDegrees(z * Rad2Deg)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis));
}

float Angle(const Quat& a, const Quat& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    // Angles below about 0.16 degrees come out as exactly 0.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(std::min(d, 1.0f)) * Rad2Deg;
}

Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

// Scaling the rotation's columns and then setting the translation equals translation * rotation *
// scale without the matrix products.
Mat4 TRS(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vec4(position, 1.0f);
    return m;
}

}  // namespace Math

// With six digits alpha keeps its 255: "#FF8000" gives about (1, 0.502, 0, 1).
Color Color::FromHex(const char* hex) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    if (!hex || hex[0] != '#') return {1, 0, 1, 1};
    size_t length = std::strlen(hex + 1);
    int read = 0;
    if (length == 6) read = std::sscanf(hex + 1, "%02x%02x%02x", &r, &g, &b);
    if (length == 8) read = std::sscanf(hex + 1, "%02x%02x%02x%02x", &r, &g, &b, &a);
    if (read < 3) return {1, 0, 1, 1};
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = Math::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The present box counts as content, so a default one keeps the origin: adding (2, 0, 0) gives
// centre (1, 0, 0) and extents (1, 0, 0).
void Bounds::Encapsulate(const Vec3& point) {
    Vec3 lo = glm::min(Min(), point), hi = glm::max(Max(), point);
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(const Bounds& other) {
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

// The comparisons are inclusive, so boxes that only touch intersect.
bool Bounds::Intersects(const Bounds& other) const {
    Vec3 a0 = Min(), a1 = Max(), b0 = other.Min(), b1 = other.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}
