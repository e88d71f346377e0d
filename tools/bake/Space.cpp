#include "Space.h"

#include "Dsp.h"

#include <array>
#include <cmath>

namespace Bake {

namespace {

// Comb and all-pass lengths in samples: primes, so that their echoes never line up into a pitch. The right
// channel's are a little longer, which decorrelates the two sides.
constexpr std::array<int, 8> kCombs = {1103, 1181, 1277, 1361, 1423, 1493, 1559, 1621};
constexpr std::array<int, 4> kAllPasses = {557, 443, 347, 227};
constexpr int kStereoOffset = 23;
constexpr float kPreDelay = 0.012f;   // seconds before the first reflection
constexpr float kSendHighPass = 220;  // Hz: a reverb full of bass is mud
constexpr float kEchoDamping = 4000;  // Hz: each echo is a little darker than the last
constexpr double kTailFloor = 1e-4;   // -80 dB

float CombFeedback(float room) {
    return 0.70f + 0.26f * room;
}

/// A feedback comb with a low-pass in its loop, which makes the highs die first, as in a real room.
class DampedComb {
public:
    DampedComb(int length, float feedback, float damp) : m_line(length), m_feedback(feedback), m_damp(damp) {}
    float Process(float in) {
        const float out = m_line[m_at];
        m_filtered = out * (1 - m_damp) + m_filtered * m_damp;
        m_line[m_at] = in + m_filtered * m_feedback;
        if (++m_at == m_line.size()) m_at = 0;
        return out;
    }

private:
    std::vector<float> m_line;
    size_t m_at = 0;
    float m_feedback;
    float m_damp;
    float m_filtered = 0;
};

/// An all-pass that smears the combs' echoes into a diffuse tail without colouring it.
class AllPass {
public:
    explicit AllPass(int length) : m_line(length) {}
    float Process(float in) {
        const float delayed = m_line[m_at];
        m_line[m_at] = in + delayed * 0.5f;
        if (++m_at == m_line.size()) m_at = 0;
        return delayed - in;
    }

private:
    std::vector<float> m_line;
    size_t m_at = 0;
};

/// One side of the reverb.
class ReverbSide {
public:
    ReverbSide(int offset, float room, float damp) {
        for (int length : kCombs) m_combs.emplace_back(length + offset, CombFeedback(room), damp * 0.45f);
        for (int length : kAllPasses) m_allPasses.emplace_back(length + offset);
    }
    float Process(float in) {
        float out = 0;
        for (DampedComb& comb : m_combs) out += comb.Process(in);
        for (AllPass& pass : m_allPasses) out = pass.Process(out);
        return out;
    }

private:
    std::vector<DampedComb> m_combs;
    std::vector<AllPass> m_allPasses;
};

}  // namespace

void AddReverb(const std::vector<float>& send, float room, float damp, float level, std::vector<float>& left,
               std::vector<float>& right) {
    ReverbSide sideLeft(0, room, damp), sideRight(kStereoOffset, room, damp);
    OnePole highPass(kSendHighPass);
    // White noise through eight combs gains 8 / (1 - g^2) in power; this scale brings it back to about 1.
    const float feedback = CombFeedback(room);
    const float scale = level * std::sqrt((1 - feedback * feedback) / kCombs.size());
    const size_t preDelay = static_cast<size_t>(kPreDelay * kSampleRate);
    for (size_t i = preDelay; i < send.size(); ++i) {
        const float in = highPass.HighPass(send[i - preDelay]) * scale;
        left[i] += sideLeft.Process(in);
        right[i] += sideRight.Process(in);
    }
}

double ReverbTail(float room) {
    const double longest = kCombs.back() + kStereoOffset;
    const double passes = std::log(kTailFloor) / std::log(CombFeedback(room));
    return passes * longest / kSampleRate + kPreDelay;
}

void AddEcho(const std::vector<float>& send, int delaySamples, float feedback, float level, std::vector<float>& left,
             std::vector<float>& right) {
    if (delaySamples < 1) return;
    std::vector<float> lineLeft(delaySamples), lineRight(delaySamples);
    OnePole dampLeft(kEchoDamping), dampRight(kEchoDamping);
    size_t at = 0;
    for (size_t i = 0; i < send.size(); ++i) {
        const float outLeft = lineLeft[at];
        const float outRight = lineRight[at];
        lineLeft[at] = send[i] + feedback * dampRight.LowPass(outRight);
        lineRight[at] = feedback * dampLeft.LowPass(outLeft);
        if (++at == lineLeft.size()) at = 0;
        left[i] += outLeft * level;
        right[i] += outRight * level;
    }
}

double EchoTail(double delaySeconds, float feedback) {
    if (feedback <= 0) return delaySeconds;
    return (std::log(kTailFloor) / std::log(feedback) + 1) * delaySeconds;
}

}  // namespace Bake
