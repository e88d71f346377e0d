#include "engine/audio/AudioClip.h"

#include "engine/assets/Data.h"
#include "engine/audio/AudioSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint32_t Read32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Read16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : m_samples(std::move(samples)), m_channels(channels), m_frequency(frequency) {
    if (channels != 1 && channels != 2)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': {} channels; only mono and stereo play", name, channels));
    if (frequency <= 0)
        throw std::invalid_argument(fmt::format("audio clip '{}': the rate must be positive, not {}", name, frequency));
    if (m_samples.size() % channels != 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': {} samples do not make whole stereo frames", name, m_samples.size()));
    m_frames = m_samples.size() / channels;
    SetName(std::move(name));
}

AudioClip::~AudioClip() {
    AudioSystem::ForgetClip(*this);
}

std::unique_ptr<AudioClip> AudioClip::FromFloats(std::string name, const std::vector<float>& samples, int channels,
                                                 int frequency) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return std::make_unique<AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes) {
    auto fail = [&](const std::string& why) { return AssetError(fmt::format("{}: {}", name, why)); };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a WAV file (no RIFF WAVE header)");
    int channels = 0, frequency = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        size_t size = Read32(chunk + 4);
        if (size > bytes.size() - at - 8) throw fail("a chunk runs past the end of the file");
        const uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) throw fail("the format chunk is too short");
            uint16_t format = Read16(body);
            if (format == kFormatExtensible && size >= 26) format = Read16(body + 24);
            if (format != kFormatPcm) throw fail(fmt::format("format {} is not PCM", format));
            channels = Read16(body + 2);
            frequency = static_cast<int>(Read32(body + 4));
            bits = Read16(body + 14);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = body;
            dataSize = size;
        }
        at += 8 + size + (size & 1);  // chunks are padded to even sizes
    }
    if (channels == 0) throw fail("no format chunk");
    if (!data) throw fail("no data chunk");
    if (bits != 16) throw fail(fmt::format("{}-bit samples; only 16-bit PCM is read", bits));
    if (channels != 1 && channels != 2) throw fail(fmt::format("{} channels; only mono and stereo play", channels));
    size_t frames = dataSize / (2 * channels);
    std::vector<int16_t> samples(frames * channels);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(Read16(data + 2 * i));
    return std::make_unique<AudioClip>(std::move(name), std::move(samples), channels, frequency);
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AssetError(fmt::format("{}: cannot be opened", path.string()));
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto clip = FromWav(path.string(), bytes);
    clip->SetName(path.stem().string());
    return clip;
}

std::vector<uint8_t> AudioClip::EncodeWav() const {
    if (OnDevice()) throw std::logic_error(fmt::format("audio clip '{}': its samples are on the sound device", Name()));
    const uint32_t dataSize = static_cast<uint32_t>(m_samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<uint16_t>(m_channels));
    Put32(out, static_cast<uint32_t>(m_frequency));
    Put32(out, static_cast<uint32_t>(m_frequency * m_channels * 2));
    Put16(out, static_cast<uint16_t>(m_channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (int16_t sample : m_samples) Put16(out, static_cast<uint16_t>(sample));
    return out;
}

void AudioClip::SaveWav(const std::filesystem::path& path) const {
    std::vector<uint8_t> bytes = EncodeWav();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}
