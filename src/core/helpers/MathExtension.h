#pragma once
// Easing coefficients for a fraction t (none of them clamps t) and a rectangle blend.

#include "engine/math/Math.h"

#include <cmath>

namespace MathExtension {

/// Eases out: sin(t * pi / 2).
inline float SinerpCoeff(float t) {
    return static_cast<float>(std::sin(static_cast<double>(t * Math::Pi / 2.0f)));
}
/// Eases in: 1 - cos(t * pi / 2).
inline float CoserpCoeff(float t) {
    return 1.0f - static_cast<float>(std::cos(static_cast<double>(t * Math::Pi / 2.0f)));
}
inline float ExponentCoeff(float t) {
    return t * t;
}
inline float Smoothstep2Coeff(float t) {
    return t * t * (3.0f - 2.0f * t);
}
inline float Smoothstep3Coeff(float t) {
    return t * t * t * (t * (6.0f * t - 15.0f) + 10.0f);
}
/// Each of x, y, width and height blended, with t limited to 0..1.
inline Rect Lerp(const Rect& a, const Rect& b, float t) {
    return {Math::Lerp(a.x, b.x, t), Math::Lerp(a.y, b.y, t), Math::Lerp(a.width, b.width, t),
            Math::Lerp(a.height, b.height, t)};
}

}  // namespace MathExtension
