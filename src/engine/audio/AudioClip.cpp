/*
 * Builds audio clips from float samples or 16-bit PCM WAV data, and writes clips back as WAV. A
 * clip either holds its samples in memory or knows only its file, the byte offset of the samples
 * and the frame count, for streaming. ReadLayout finds and checks the samples for both FromWav and
 * StreamWav. LoadWav starts with a streamed clip to learn the length, and reads the whole file
 * only when it is short. Both constructors pass through Check, so no clip exists with an
 * unplayable form.
 */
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

// WAV numbers are little-endian: the bytes 44 AC 00 00 give 0xAC44, or 44100. The top byte is cast
// first because shifting it as a signed int could reach the sign bit.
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
// The tag must have at least four characters; shorter names are padded with a space, as in "fmt ".
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

/// Where a WAV file keeps its samples, and their form.
struct WavLayout {
    // Zero means that no format chunk has been met. A data chunk may be empty, so it needs hasData
    // rather than a test of its size.
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    bool hasData = false;
    size_t dataOffset = 0;  // bytes from the start of the file
    size_t dataSize = 0;    // bytes
};

/// Walks the chunks of a WAV file of `size` bytes without reading its samples; `read(at, count, out)` copies bytes
/// of the file and `fail(why)` makes the error to throw.
template <typename Read, typename Fail>
WavLayout ReadLayout(size_t size, Read&& read, Fail&& fail) {
    uint8_t head[12];
    if (size < 12 || !read(0, 12, head) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        throw fail("not a WAV file (no RIFF WAVE header)");
    WavLayout layout;
    size_t at = 12;
    // Stops when no whole chunk header fits, so up to seven stray bytes at the end are ignored.
    while (at + 8 <= size) {
        uint8_t chunk[8];
        if (!read(at, 8, chunk)) throw fail("cannot be read");
        const size_t chunkSize = Read32(chunk + 4);
        // The loop condition keeps this subtraction from going below zero. From here on the
        // chunk's body is known to lie inside the file.
        if (chunkSize > size - at - 8) throw fail("a chunk runs past the end of the file");
        const size_t body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (chunkSize < 16) throw fail("the format chunk is too short");
            uint8_t format[26];
            if (!read(body, std::min<size_t>(chunkSize, sizeof format), format)) throw fail("cannot be read");
            uint16_t code = Read16(format);
            // In the extensible form the real code is the first two bytes of the sub-format, at
            // byte 24. A chunk too short to hold them keeps the extensible code and is refused
            // below.
            if (code == kFormatExtensible && chunkSize >= 26) code = Read16(format + 24);
            if (code != kFormatPcm) throw fail(fmt::format("format {} is not PCM", code));
            layout.channels = Read16(format + 2);
            layout.frequency = static_cast<int>(Read32(format + 4));
            layout.bits = Read16(format + 14);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            layout.hasData = true;
            layout.dataOffset = body;
            layout.dataSize = chunkSize;
        }
        // A body at 44 with 5 bytes puts the next chunk at 44 + 5 + 1 = 50.
        at = body + chunkSize + (chunkSize & 1);  // chunks are padded to even sizes
    }
    // Checked after the walk, so the format and data chunks may come in either order.
    if (layout.channels == 0) throw fail("no format chunk");
    if (!layout.hasData) throw fail("no data chunk");
    if (layout.bits != 16) throw fail(fmt::format("{}-bit samples; only 16-bit PCM is read", layout.bits));
    if (layout.channels != 1 && layout.channels != 2)
        throw fail(fmt::format("{} channels; only mono and stereo play", layout.channels));
    return layout;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : m_samples(std::move(samples)), m_channels(channels), m_frequency(frequency) {
    // The name comes first because the messages of Check use it. Check must precede the division
    // below, since it refuses zero channels.
    SetName(std::move(name));
    Check(m_samples.size());
    m_frames = m_samples.size() / channels;
}

AudioClip::AudioClip(std::string name, std::filesystem::path file, size_t dataOffset, size_t frames, int channels,
                     int frequency)
    : m_file(std::move(file)),
      m_dataOffset(dataOffset),
      m_frames(frames),
      m_channels(channels),
      m_frequency(frequency) {
    SetName(std::move(name));
    // A product of frames and channels always makes whole frames, so here Check really tests the
    // channels and the rate.
    Check(frames * static_cast<size_t>(channels));
    if (m_file.empty())
        throw std::invalid_argument(fmt::format("audio clip '{}': a streamed clip needs its file", Name()));
}

// The channel test must stay first, as the remainder below divides by it. Seven samples fail for
// stereo, while mono accepts any count.
void AudioClip::Check(size_t samples) const {
    if (m_channels != 1 && m_channels != 2)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': {} channels; only mono and stereo play", Name(), m_channels));
    if (m_frequency <= 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': the rate must be positive, not {}", Name(), m_frequency));
    if (samples % m_channels != 0)
        throw std::invalid_argument(
            fmt::format("audio clip '{}': {} samples do not make whole stereo frames", Name(), samples));
}

// The audio system is told while the clip's members still exist.
AudioClip::~AudioClip() {
    AudioSystem::ForgetClip(*this);
}

// Values are clamped before scaling, as 2.0 would become 65534 and not fit 16 bits. So 1.0 gives
// 32767, 0.5 gives 16384 and -1.0 gives -32767; -32768 never occurs.
std::unique_ptr<AudioClip> AudioClip::FromFloats(std::string name, const std::vector<float>& samples, int channels,
                                                 int frequency) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
    return std::make_unique<AudioClip>(std::move(name), std::move(pcm), channels, frequency);
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string name, const std::vector<uint8_t>& bytes) {
    auto fail = [&](const std::string& why) { return AssetError(fmt::format("{}: {}", name, why)); };
    // Needs no bounds check of its own, because ReadLayout asks only for ranges it has already
    // compared with the size.
    auto read = [&](size_t at, size_t count, uint8_t* out) {
        std::memcpy(out, bytes.data() + at, count);
        return true;
    };
    const WavLayout layout = ReadLayout(bytes.size(), read, fail);
    const uint8_t* data = bytes.data() + layout.dataOffset;
    // A frame takes two bytes per channel, and an incomplete last one is dropped: 10 bytes of
    // stereo make 10 / 4 = 2 frames.
    size_t frames = layout.dataSize / (2 * layout.channels);
    std::vector<int16_t> samples(frames * layout.channels);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(Read16(data + 2 * i));
    return std::make_unique<AudioClip>(std::move(name), std::move(samples), layout.channels, layout.frequency);
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path) {
    // Reads only the headers, so a malformed file fails before its samples are loaded. A clip
    // exactly at the limit is streamed.
    auto streamed = StreamWav(path);
    if (streamed->Length() >= kStreamSeconds) return streamed;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AssetError(fmt::format("{}: cannot be opened", path.string()));
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The full path serves as the name while parsing, so that errors show it; the clip then takes
    // the short name that StreamWav also gives.
    auto clip = FromWav(path.string(), bytes);
    clip->SetName(path.stem().string());
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::StreamWav(const std::filesystem::path& path) {
    // Opened at the end so that tellg gives the size. Each read seeks for itself, so the starting
    // position does not matter.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw AssetError(fmt::format("{}: cannot be opened", path.string()));
    const auto size = static_cast<size_t>(file.tellg());
    auto fail = [&](const std::string& why) { return AssetError(fmt::format("{}: {}", path.string(), why)); };
    auto read = [&](size_t at, size_t count, uint8_t* out) {
        file.seekg(static_cast<std::streamoff>(at));
        return static_cast<bool>(file.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count)));
    };
    const WavLayout layout = ReadLayout(size, read, fail);
    return std::make_unique<AudioClip>(path.stem().string(), path, layout.dataOffset,
                                       layout.dataSize / (2 * layout.channels), layout.channels, layout.frequency);
}

std::vector<uint8_t> AudioClip::EncodeWav() const {
    if (OnDevice() || Streamed())
        throw std::logic_error(fmt::format("audio clip '{}': its samples are not in memory", Name()));
    const uint32_t dataSize = static_cast<uint32_t>(m_samples.size() * 2);
    std::vector<uint8_t> out;
    // The header takes 12 bytes for RIFF and WAVE, 24 for the format chunk and 8 for the data
    // chunk's own header.
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36. A hundred stereo frames
    // make 400 data bytes, a size of 436 here and a file of 444.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, static_cast<uint16_t>(m_channels));
    Put32(out, static_cast<uint32_t>(m_frequency));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, static_cast<uint32_t>(m_frequency * m_channels * 2));
    Put16(out, static_cast<uint16_t>(m_channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (int16_t sample : m_samples) Put16(out, static_cast<uint16_t>(sample));
    return out;
}

void AudioClip::SaveWav(const std::filesystem::path& path) const {
    // Encoded before the file is opened, because opening empties it: a clip without samples in
    // memory throws and leaves an existing file intact.
    std::vector<uint8_t> bytes = EncodeWav();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
}
