#pragma once
// A long clip played from its file through a few small buffers on the sound device.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class AudioClip;

/// The ring of device buffers through which one voice plays a streamed clip. Each buffer holds a quarter of a
/// second; those the voice has played are read anew from the clip's file and queued behind the others, so the
/// device holds two seconds of the clip however long it is. A looping clip wraps from its last frame to its first
/// inside a buffer, so the seam is sample-exact. Works in the sound device's current context.
class AudioStream {
public:
    /// Buffers in the ring, and seconds in each: two seconds ahead ride out a long frame of the game.
    static constexpr int kBuffers = 8;
    static constexpr int kBuffersPerSecond = 4;

    /// Fills the ring from `startFrame` on and queues it on `voice`, which holds no buffer.
    AudioStream(const AudioClip& clip, uint32_t voice, size_t startFrame, bool loop);
    /// Deletes the buffers; the voice lets go of them first (stopped, its buffer set to none).
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    /// Reads the buffers that the voice has played anew and queues them again; `loop` is the source's setting now.
    void Refill(bool loop);
    /// Nothing more to queue: a clip that does not loop was read to its end, or its file could not be read.
    bool Drained() const { return m_failed || (!m_loop && m_next >= m_frames); }
    /// Bytes of samples the ring holds on the device.
    size_t DeviceBytes() const;

private:
    /// Reads up to a buffer's worth of frames from the read position into m_stereo, as stereo; the frames read.
    size_t Read();
    bool ReadFrames(size_t first, size_t count, int16_t* stereo);
    void Queue(uint32_t buffer);

    std::string m_name;
    std::filesystem::path m_path;
    std::ifstream m_file;
    size_t m_offset = 0;  // bytes before the first frame
    size_t m_frames = 0;
    int m_channels = 1;
    int m_frequency = 44100;

    uint32_t m_voice = 0;
    std::vector<uint32_t> m_buffers;
    std::vector<uint32_t> m_idle;  // buffers not queued on the voice
    size_t m_bufferFrames = 0;
    size_t m_next = 0;  // the next frame to read
    bool m_loop = false;
    bool m_failed = false;
    std::vector<uint8_t> m_bytes;
    std::vector<int16_t> m_stereo;
};
