/*
 * Builds keyed curves and samples them with cubic Hermite interpolation. Evaluate finds its
 * segment by binary search, so it relies on the keys being in time order.
 */
#include "engine/math/Curve.h"

#include <algorithm>

// The stable sort keeps keys of equal time in the order given, which fixes the direction of a
// step.
Curve::Curve(std::initializer_list<CurveKey> keys) : m_keys(keys) {
    std::stable_sort(m_keys.begin(), m_keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    return Polyline({{t0, v0}, {t1, v1}});
}

// Does not sort: the points must come in ascending time.
Curve Curve::Polyline(std::initializer_list<std::pair<float, float>> points) {
    Curve curve;
    for (auto [t, v] : points) curve.m_keys.push_back({t, v, 0, 0});
    auto& k = curve.m_keys;
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        float dt = k[i + 1].time - k[i].time;
        float slope = dt > 0 ? (k[i + 1].value - k[i].value) / dt : 0.0f;
        k[i].outTangent = slope;
        k[i + 1].inTangent = slope;
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    float t = (time - a.time) / dt;
    float t2 = t * t, t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // Tangents are slopes per unit of time, hence the factor dt. A line from (0, 0) to (2, 4) has
    // slope 2, and at time 1 gives 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}
