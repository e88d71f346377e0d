/*
 * Turns float audio into interleaved 16-bit samples, writes and reads those as WAV bytes, and
 * measures their levels. ToPcm makes the samples that EncodeWav puts behind a fixed 44-byte
 * header, and DecodeWav accepts just that layout. Measure takes a Pcm from either side and leaves
 * the perceived loudness to Loudness, which filters, averages and gates it. A Pcm carries no rate
 * of its own, so the code relies on kSampleRate throughout.
 */
#include "Wav.h"

#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Bake {

namespace {

// Divisor for measured levels: a sample of -32768 is exactly 0 dB and 32767 a hair below. ToPcm
// multiplies by 32767 instead, so that +1 still fits into 16 bits.
constexpr double kFullScale = 32768.0;

// Appends the low `bytes` bytes, lowest first, as WAV wants its numbers: Put(out, 16, 4) appends
// 16, 0, 0, 0.
void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// The inverse of Put. It does not check the range: the caller must know that `at + bytes` lies
// within `in`.
uint32_t Get(const std::vector<uint8_t>& in, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return value;
}

bool HasTag(const std::vector<uint8_t>& in, size_t at, const char* tag) {
    return at + 4 <= in.size() && std::memcmp(in.data() + at, tag, 4) == 0;
}

// The floor of -120 replaces the logarithm of zero. The smallest peak above silence, 1 / 32768, is
// about -90 dB, so a peak at the floor means silence.
double ToDb(double level) {
    return level > 0 ? 20 * std::log10(level) : -120;
}

}  // namespace

Pcm ToPcm(const Audio& audio) {
    Pcm pcm;
    pcm.channels = static_cast<int>(audio.channels.size());
    pcm.samples.reserve(audio.Frames() * audio.channels.size());
    for (size_t i = 0; i < audio.Frames(); ++i) {
        for (const std::vector<float>& channel : audio.channels) {
            // The clamp has to come before the narrowing: 1.5 rounds to 49151, which would wrap to
            // a negative number in 16 bits but is held at 32767.
            const long value = std::lround(static_cast<double>(channel[i]) * 32767.0);
            pcm.samples.push_back(static_cast<int16_t>(std::clamp(value, -32768L, 32767L)));
        }
    }
    return pcm;
}

std::vector<uint8_t> EncodeWav(const Pcm& pcm) {
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.samples.size() * 2);
    const uint32_t blockAlign = static_cast<uint32_t>(pcm.channels * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // Counts what follows this field: the header without its first 8 bytes, plus the samples. One
    // stereo frame has 4 bytes of data, so 40 is written here and the file is 48 bytes long.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // integer PCM
    Put(out, static_cast<uint32_t>(pcm.channels), 2);
    Put(out, kSampleRate, 4);
    Put(out, kSampleRate * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 16, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    // The bit pattern is kept: -2 becomes 65534 and is stored as the bytes 254, 255.
    for (int16_t s : pcm.samples) Put(out, static_cast<uint16_t>(s), 2);
    return out;
}

std::optional<Pcm> DecodeWav(const std::vector<uint8_t>& bytes) {
    // The size test comes first because the fixed offsets read below reach up to byte 43.
    if (bytes.size() < 44 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE") || !HasTag(bytes, 12, "fmt ")) {
        return std::nullopt;
    }
    const uint32_t channels = Get(bytes, 22, 2);
    // Fields are looked up at fixed places, not by walking the chunks, so a file with another
    // chunk ahead of "data" is refused.
    if (Get(bytes, 20, 2) != 1 || (channels != 1 && channels != 2) || Get(bytes, 24, 4) != kSampleRate ||
        Get(bytes, 34, 2) != 16 || !HasTag(bytes, 36, "data")) {
        return std::nullopt;
    }
    const uint32_t dataBytes = Get(bytes, 40, 4);
    // The samples must be present in full and end on a whole frame: 6 bytes of stereo are refused.
    // Bytes after the samples are allowed and ignored.
    if (44 + static_cast<size_t>(dataBytes) > bytes.size() || dataBytes % (2 * channels) != 0) return std::nullopt;
    Pcm pcm;
    pcm.channels = static_cast<int>(channels);
    for (size_t at = 44; at < 44 + dataBytes; at += 2) {
        pcm.samples.push_back(static_cast<int16_t>(static_cast<uint16_t>(Get(bytes, at, 2))));
    }
    return pcm;
}

namespace {

/// One second-order section in direct form I.
struct Biquad {
    // Already divided by a0, which Step therefore leaves out. KWeighting fills these by position,
    // so their order matters.
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double Step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value moves first; the other way round, x2 would receive the new sample.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

/// The K-weighting of loudness metering at the file's rate: a shelf of +4 dB above about 1.7 kHz, then a
/// high-pass at about 38 Hz (the filters' analogue prototypes, matched at any rate by the bilinear transform).
std::pair<Biquad, Biquad> KWeighting(double rate) {
    const double pi = 3.14159265358979323846;
    double k = std::tan(pi * 1681.974450955533 / rate);
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    const double q = 0.7071752369554196;
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(pi * 38.13547087602444 / rate);
    const double qh = 0.5003270373238773;
    a0 = 1 + k / qh + k * k;
    // The numerator sums to zero, so a constant offset dies away and does not count as loudness.
    Biquad highpass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / qh + k * k) / a0};
    return {shelf, highpass};
}

double Loudness(const Pcm& pcm) {
    const size_t frames = pcm.Frames();
    // At 48 kHz, for example, a block is 19200 frames and a new one starts every 4800.
    const size_t block = static_cast<size_t>(0.4 * kSampleRate), hop = block / 4;
    if (frames < block) return -120;
    // Per channel: the K-weighted square of each sample, then the mean of each 400 ms block (75 % overlap).
    std::vector<double> weighted(frames, 0);
    for (int c = 0; c < pcm.channels; ++c) {
        // Each channel gets new filters, since their state must not carry over from the end of the
        // previous channel.
        auto [shelf, highpass] = KWeighting(kSampleRate);
        for (size_t i = 0; i < frames; ++i) {
            const double y = highpass.Step(shelf.Step(pcm.samples[i * pcm.channels + c] / kFullScale));
            // Channels are added, not averaged: the same signal in both reads about 3 dB louder
            // than in one.
            weighted[i] += y * y;
        }
    }
    // prefix[i] is the sum of the first i values, so a block costs one subtraction however much
    // the blocks overlap.
    std::vector<double> prefix(frames + 1, 0);
    for (size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + weighted[i];
    std::vector<double> powers;
    for (size_t start = 0; start + block <= frames; start += hop)
        powers.push_back((prefix[start + block] - prefix[start]) / block);
    const auto lufs = [](double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : -120.0; };
    // The absolute gate at -70 LUFS, then a relative one 10 LU below the mean of what passed it.
    auto gatedMean = [&](double threshold) {
        double sum = 0;
        size_t count = 0;
        for (double power : powers)
            if (lufs(power) > threshold) {
                sum += power;
                ++count;
            }
        return count ? sum / count : 0.0;
    };
    const double absolute = gatedMean(-70);
    // A mean of zero means that no block passed the gate, and there is no level to set the second
    // gate from.
    if (absolute <= 0) return -120;
    // With a first mean of -20, only blocks above -30 count. The loudest block is never below the
    // mean, so at least one passes. Means are taken over powers, not decibels.
    return lufs(gatedMean(lufs(absolute) - 10));
}

}  // namespace

Levels Measure(const Pcm& pcm) {
    Levels levels;
    if (pcm.samples.empty()) return levels;
    int peak = 0;
    double sumSquares = 0;
    std::vector<double> sums(pcm.channels, 0);
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        // Widened to int because the magnitude of -32768 does not fit into 16 bits.
        const int s = pcm.samples[i];
        peak = std::max(peak, std::abs(s));
        sumSquares += static_cast<double>(s) * s;
        // Interleaving puts the samples of channel c at the indices with i % channels == c.
        sums[i % pcm.channels] += s;
    }
    levels.seconds = static_cast<double>(pcm.Frames()) / kSampleRate;
    levels.peakDb = ToDb(peak / kFullScale);
    levels.rmsDb = ToDb(std::sqrt(sumSquares / pcm.samples.size()) / kFullScale);
    for (double sum : sums) {
        levels.dcOffset = std::max(levels.dcOffset, std::abs(sum / pcm.Frames()) / kFullScale);
    }
    levels.loudnessLufs = Loudness(pcm);
    return levels;
}

}  // namespace Bake
