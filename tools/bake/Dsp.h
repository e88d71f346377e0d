#pragma once
// Small signal-processing parts that the voices and the buses share: filters, noise and envelope curves.

#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Bake {

constexpr double kPi = 3.14159265358979323846;

/// A resonant state-variable filter with trapezoidal integration; gives low-, band- and high-pass at once.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    void Set(float cutoff, float q) {
        const double g = std::tan(kPi * std::clamp<double>(cutoff, 10.0, 0.45 * kSampleRate) / kSampleRate);
        m_k = static_cast<float>(1.0 / q);
        m_a1 = static_cast<float>(1.0 / (1.0 + g * (g + m_k)));
        m_a2 = static_cast<float>(g * m_a1);
        m_a3 = static_cast<float>(g * m_a2);
    }

    Output Process(float in) {
        const float v3 = in - m_ic2;
        const float v1 = m_a1 * m_ic1 + m_a2 * v3;
        const float v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
        m_ic1 = 2 * v1 - m_ic1;
        m_ic2 = 2 * v2 - m_ic2;
        return {v2, v1, in - m_k * v1 - v2};
    }

private:
    float m_k = 1.414f, m_a1 = 0, m_a2 = 0, m_a3 = 0;
    float m_ic1 = 0, m_ic2 = 0;
};

/// A one-pole low-pass; its high-pass is the input minus it.
class OnePole {
public:
    explicit OnePole(float cutoff = 1000) { Set(cutoff); }
    void Set(float cutoff) { m_a = static_cast<float>(1.0 - std::exp(-2.0 * kPi * cutoff / kSampleRate)); }
    float LowPass(float in) { return m_state += m_a * (in - m_state); }
    float HighPass(float in) { return in - LowPass(in); }

private:
    float m_a = 0;
    float m_state = 0;
};

/// White noise from a fixed seed, so that every bake gives the same bytes.
class Noise {
public:
    explicit Noise(uint32_t seed) : m_state(seed * 2654435761u + 0x9e3779b9u) {
        if (m_state == 0) m_state = 1;
    }
    /// A value from -1 to 1.
    float Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return static_cast<float>(static_cast<int32_t>(m_state)) * (1.0f / 2147483648.0f);
    }

private:
    uint32_t m_state;
};

/// Falls from 1 at x = 0 to exactly 0 at x = 1, fast at first like an exponential decay.
inline float FallCurve(float x) {
    if (x >= 1) return 0;
    constexpr float kFloor = 0.01831563888873418f;  // e^-4: the exponential's value at x = 1
    return (std::exp(-4 * std::max(x, 0.0f)) - kFloor) / (1 - kFloor);
}

inline float DbToGain(float db) {
    return std::pow(10.0f, db / 20);
}

}  // namespace Bake
