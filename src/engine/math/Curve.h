#pragma once
// Keyframed curves: Hermite segments between keys with tangents.

#include <vector>

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A curve of keys sorted by time. Clamped outside its keys, 0 when it has none.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys);
    /// A straight line from (t0, v0) to (t1, v1).
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// Keys at the given (time, value) points with tangents that make each segment linear.
    static Curve Polyline(std::initializer_list<std::pair<float, float>> points);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    /// Time of the last key, 0 when empty.
    float Duration() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }
    bool operator==(const Curve&) const = default;

    std::vector<CurveKey> m_keys;
};

inline bool operator==(const CurveKey& a, const CurveKey& b) {
    return a.time == b.time && a.value == b.value && a.inTangent == b.inTangent && a.outTangent == b.outTangent;
}
