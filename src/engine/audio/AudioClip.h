#pragma once
// Sounds as data: 16-bit PCM made in code or read from WAV files, or long ones read from their file as they play.

#include "engine/scene/Object.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

enum class AudioLoadState { Unloaded, Loading, Loaded, Failed };

/// A sound: interleaved 16-bit samples, mono or stereo, at any rate. Shared as an asset. A streamed clip holds no
/// samples: it names the part of its WAV file that holds them, and the sound device reads them as it plays.
class AudioClip final : public Object {
public:
    /// WAV files at least this long are streamed by LoadWav: the music, never an effect.
    static constexpr float kStreamSeconds = 10;

    /// Throws std::invalid_argument unless there are 1 or 2 channels, a positive rate and whole frames.
    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);
    /// A streamed clip of `frames` frames that start `dataOffset` bytes into `file`; the same checks.
    AudioClip(std::string name, std::filesystem::path file, size_t dataOffset, size_t frames, int channels,
              int frequency);
    ~AudioClip() override;

    /// From samples in -1..1 (clamped).
    static std::unique_ptr<AudioClip> FromFloats(std::string name, const std::vector<float>& samples, int channels,
                                                 int frequency);
    /// Reads a RIFF WAVE file of 16-bit PCM; throws AssetError naming `name` when it is not one.
    static std::unique_ptr<AudioClip> FromWav(std::string name, const std::vector<uint8_t>& bytes);
    /// Reads a WAV file whole, or streams it when it lasts kStreamSeconds or more.
    static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& path);
    /// Reads only the layout of a WAV file: the clip streams from it. Throws AssetError like FromWav.
    static std::unique_ptr<AudioClip> StreamWav(const std::filesystem::path& path);
    /// The clip as a WAV file; not for a streamed clip or one whose samples are on the device.
    std::vector<uint8_t> EncodeWav() const;
    void SaveWav(const std::filesystem::path& path) const;

    int Channels() const { return m_channels; }
    /// Sample frames per second.
    int Frequency() const { return m_frequency; }
    size_t Frames() const { return m_frames; }
    /// Seconds.
    float Length() const { return static_cast<float>(static_cast<double>(Frames()) / m_frequency); }
    /// Empty once the sound device holds them (HandedToDevice), and for a streamed clip.
    const std::vector<int16_t>& Samples() const { return m_samples; }
    /// Frees the samples once the sound device has its own copy: a second copy of the music alone took 30 MB.
    void HandedToDevice() { std::vector<int16_t>().swap(m_samples); }
    bool OnDevice() const { return m_samples.empty() && m_frames > 0 && !Streamed(); }
    bool Streamed() const { return !m_file.empty(); }
    /// A streamed clip's file, and where its first frame starts in it, in bytes.
    const std::filesystem::path& StreamFile() const { return m_file; }
    size_t StreamOffset() const { return m_dataOffset; }
    /// Clips are ready once made: whole ones hold their samples, streamed ones read them as they play.
    AudioLoadState LoadState() const { return AudioLoadState::Loaded; }

private:
    void Check(size_t samples) const;

    std::vector<int16_t> m_samples;
    std::filesystem::path m_file;
    size_t m_dataOffset = 0;
    size_t m_frames = 0;
    int m_channels = 1;
    int m_frequency = 44100;
};
