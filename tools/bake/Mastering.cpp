#include "Mastering.h"

#include "Dsp.h"

#include <cmath>
#include <deque>

namespace Bake {

namespace {

constexpr float kDcCutoff = 10;              // Hz
constexpr int kFittingPasses = 8;            // rounds of measuring and correcting the level, at most
constexpr float kFittingTolerance = 0.05f;   // dB
constexpr float kDetectorTime = 0.04f;       // seconds the compressor's RMS detector averages over
constexpr float kCompressorAttack = 0.012f;  // seconds
constexpr float kCompressorRelease = 0.18f;  // seconds
constexpr float kKnee = 6;                   // dB
constexpr float kLimiterWindow = 0.0015f;    // seconds on each side of a peak that the gain ramps over
constexpr float kLimiterRelease = 0.08f;     // seconds

float Coefficient(float seconds) {
    return 1 - std::exp(-1.0f / (seconds * kSampleRate));
}

/// Calls step(i, keep) for every frame. A loop goes round twice and keeps only the second round, so that
/// whatever a recursive filter carries is the same at the end as at the start.
template <typename Step>
void Circle(size_t frames, bool loop, Step step) {
    if (loop) {
        for (size_t i = 0; i < frames; ++i) step(i, false);
    }
    for (size_t i = 0; i < frames; ++i) step(i, true);
}

/// The frame index `i` (which may lie before 0 or past the end) on the circle of a loop, or at the nearest edge.
size_t Wrap(long long i, size_t frames, bool loop) {
    const long long n = static_cast<long long>(frames);
    if (loop) return static_cast<size_t>(((i % n) + n) % n);
    return static_cast<size_t>(std::clamp(i, 0LL, n - 1));
}

void RemoveDc(Audio& audio, bool loop) {
    const float r = 1 - static_cast<float>(2 * kPi * kDcCutoff / kSampleRate);
    for (std::vector<float>& channel : audio.channels) {
        float previousIn = 0, previousOut = 0;
        Circle(channel.size(), loop, [&](size_t i, bool keep) {
            const float in = channel[i];
            const float out = in - previousIn + r * previousOut;
            previousIn = in;
            previousOut = out;
            if (keep) channel[i] = out;
        });
    }
}

/// A feed-forward compressor with a soft knee, both channels sharing one gain.
void Compress(const Master& master, bool loop, Audio& audio) {
    if (master.ratio <= 1) return;
    const float detector = Coefficient(kDetectorTime);
    const float attack = Coefficient(kCompressorAttack);
    const float release = Coefficient(kCompressorRelease);
    const float slope = 1 / master.ratio - 1;
    float meanSquare = 0, reduction = 0;  // reduction in dB, 0 or below
    Circle(audio.Frames(), loop, [&](size_t i, bool keep) {
        float power = 0;
        for (const std::vector<float>& channel : audio.channels) power += channel[i] * channel[i];
        meanSquare += detector * (power / audio.channels.size() - meanSquare);
        const float over = 10 * std::log10(meanSquare + 1e-12f) - master.threshold;
        float target = 0;
        if (over >= kKnee / 2) {
            target = slope * over;
        } else if (over > -kKnee / 2) {
            target = slope * (over + kKnee / 2) * (over + kKnee / 2) / (2 * kKnee);
        }
        reduction += (target < reduction ? attack : release) * (target - reduction);
        if (keep && reduction < 0) {
            const float gain = DbToGain(reduction);
            for (std::vector<float>& channel : audio.channels) channel[i] *= gain;
        }
    });
}

/// The smallest of `values` within `radius` of each frame.
std::vector<float> SlidingMinimum(const std::vector<float>& values, size_t radius, bool loop) {
    const size_t frames = values.size();
    std::vector<float> padded(frames + 2 * radius);
    for (size_t k = 0; k < padded.size(); ++k) {
        padded[k] = values[Wrap(static_cast<long long>(k) - static_cast<long long>(radius), frames, loop)];
    }
    std::vector<float> out(frames);
    std::deque<size_t> window;  // indices into `padded` whose values rise from front to back
    for (size_t k = 0; k < padded.size(); ++k) {
        while (!window.empty() && padded[window.back()] >= padded[k]) window.pop_back();
        window.push_back(k);
        if (k < 2 * radius) continue;
        const size_t first = k - 2 * radius;  // the window [first, k] is centred on frame `first`
        while (window.front() < first) window.pop_front();
        out[first] = padded[window.front()];
    }
    return out;
}

/// A look-ahead peak limiter. Working on the whole file, it can look both ways: the gain it applies at each frame
/// is an average of gains that are each at most what every frame near them needs, so no frame ends above the
/// ceiling and the gain never jumps.
void Limit(float ceiling, bool loop, Audio& audio) {
    const size_t frames = audio.Frames();
    if (frames == 0) return;
    std::vector<float> needed(frames, 1);
    for (size_t i = 0; i < frames; ++i) {
        float peak = 0;
        for (const std::vector<float>& channel : audio.channels) peak = std::max(peak, std::abs(channel[i]));
        if (peak > ceiling) needed[i] = ceiling / peak;
    }
    const size_t radius = static_cast<size_t>(kLimiterWindow * kSampleRate);
    const std::vector<float> floor = SlidingMinimum(needed, radius, loop);
    std::vector<float> smooth(frames);
    const float release = Coefficient(kLimiterRelease);
    float gain = 1;
    Circle(frames, loop, [&](size_t i, bool keep) {
        gain = std::min(floor[i], gain + release * (1 - gain));
        if (keep) smooth[i] = gain;
    });
    std::vector<double> sums(frames + 2 * radius + 1, 0);  // running sums of `smooth` over the padded frames
    for (size_t k = 0; k < frames + 2 * radius; ++k) {
        sums[k + 1] = sums[k] + smooth[Wrap(static_cast<long long>(k) - static_cast<long long>(radius), frames, loop)];
    }
    const double width = 2.0 * radius + 1;
    for (size_t i = 0; i < frames; ++i) {
        const float applied = static_cast<float>((sums[i + 2 * radius + 1] - sums[i]) / width);
        for (std::vector<float>& channel : audio.channels) {
            channel[i] = std::clamp(channel[i] * applied, -ceiling, ceiling);
        }
    }
}

Audio Process(const Master& master, bool loop, const Audio& dry, float gain) {
    Audio out = dry;
    for (std::vector<float>& channel : out.channels) {
        for (float& s : channel) s *= gain;
    }
    Compress(master, loop, out);
    Limit(DbToGain(master.ceiling), loop, out);
    return out;
}

}  // namespace

void MasterMix(const Master& master, bool loop, Audio& audio) {
    RemoveDc(audio, loop);
    const bool byPeak = master.peak.has_value();
    const float target = DbToGain(byPeak ? *master.peak : master.loudness.value_or(-18));
    const auto measure = [byPeak](const Audio& a) { return byPeak ? Peak(a) : Rms(a); };
    const float level = measure(audio);
    if (level <= 0) return;
    // Above the threshold, each dB of gain gains less than a dB of output, so the gain is found by secants (in dB).
    const float targetDb = 20 * std::log10(target);
    float gainDb = 20 * std::log10(target / level);
    float lastGainDb = 0, lastReachedDb = 0;
    for (int pass = 0; pass < kFittingPasses; ++pass) {
        const float reachedDb =
            20 * std::log10(std::max(measure(Process(master, loop, audio, DbToGain(gainDb))), 1e-9f));
        if (std::abs(reachedDb - targetDb) < kFittingTolerance) break;
        float slope = 1;
        if (pass > 0 && gainDb != lastGainDb)
            slope = std::clamp((reachedDb - lastReachedDb) / (gainDb - lastGainDb), 0.1f, 1.0f);
        lastGainDb = gainDb;
        lastReachedDb = reachedDb;
        gainDb += (targetDb - reachedDb) / slope;
    }
    audio = Process(master, loop, audio, DbToGain(gainDb));
}

float Peak(const Audio& audio) {
    float peak = 0;
    for (const std::vector<float>& channel : audio.channels) {
        for (float s : channel) peak = std::max(peak, std::abs(s));
    }
    return peak;
}

float Rms(const Audio& audio) {
    double sum = 0;
    size_t count = 0;
    for (const std::vector<float>& channel : audio.channels) {
        for (float s : channel) sum += static_cast<double>(s) * s;
        count += channel.size();
    }
    return count == 0 ? 0 : static_cast<float>(std::sqrt(sum / count));
}

}  // namespace Bake
