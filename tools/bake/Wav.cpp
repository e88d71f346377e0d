#include "Wav.h"

#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Bake {

namespace {

constexpr double kFullScale = 32768.0;

void Put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

uint32_t Get(const std::vector<uint8_t>& in, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(in[at + i]) << (8 * i);
    return value;
}

bool HasTag(const std::vector<uint8_t>& in, size_t at, const char* tag) {
    return at + 4 <= in.size() && std::memcmp(in.data() + at, tag, 4) == 0;
}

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
    for (int16_t s : pcm.samples) Put(out, static_cast<uint16_t>(s), 2);
    return out;
}

std::optional<Pcm> DecodeWav(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 44 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE") || !HasTag(bytes, 12, "fmt ")) {
        return std::nullopt;
    }
    const uint32_t channels = Get(bytes, 22, 2);
    if (Get(bytes, 20, 2) != 1 || (channels != 1 && channels != 2) || Get(bytes, 24, 4) != kSampleRate ||
        Get(bytes, 34, 2) != 16 || !HasTag(bytes, 36, "data")) {
        return std::nullopt;
    }
    const uint32_t dataBytes = Get(bytes, 40, 4);
    if (44 + static_cast<size_t>(dataBytes) > bytes.size() || dataBytes % (2 * channels) != 0) return std::nullopt;
    Pcm pcm;
    pcm.channels = static_cast<int>(channels);
    for (size_t at = 44; at < 44 + dataBytes; at += 2) {
        pcm.samples.push_back(static_cast<int16_t>(static_cast<uint16_t>(Get(bytes, at, 2))));
    }
    return pcm;
}

Levels Measure(const Pcm& pcm) {
    Levels levels;
    if (pcm.samples.empty()) return levels;
    int peak = 0;
    double sumSquares = 0;
    std::vector<double> sums(pcm.channels, 0);
    for (size_t i = 0; i < pcm.samples.size(); ++i) {
        const int s = pcm.samples[i];
        peak = std::max(peak, std::abs(s));
        sumSquares += static_cast<double>(s) * s;
        sums[i % pcm.channels] += s;
    }
    levels.seconds = static_cast<double>(pcm.Frames()) / kSampleRate;
    levels.peakDb = ToDb(peak / kFullScale);
    levels.rmsDb = ToDb(std::sqrt(sumSquares / pcm.samples.size()) / kFullScale);
    for (double sum : sums) {
        levels.dcOffset = std::max(levels.dcOffset, std::abs(sum / pcm.Frames()) / kFullScale);
    }
    return levels;
}

}  // namespace Bake
