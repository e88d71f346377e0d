/*
 * Feeds a voice from a WAV file through a fixed set of buffers that go round between m_idle and
 * the voice's queue. The constructor fills the queue once; after that Refill has to be called
 * regularly to take back played buffers, load them with the next frames and queue them again.
 * m_next is the read position, ahead of what is heard by whatever is queued. Once m_failed is set,
 * nothing more is read.
 */
#include "engine/audio/AudioStream.h"

#include "engine/audio/AudioClip.h"
#include "engine/system/Log.h"

#include <AL/al.h>

#include <algorithm>

// The initialisers build on one another: m_file opens m_path and m_stereo is sized from
// m_bufferFrames, so the members' order in the class matters. A start beyond the clip is cut to
// its end.
AudioStream::AudioStream(const AudioClip& clip, uint32_t voice, size_t startFrame, bool loop)
    : m_name(clip.Name()),
      m_path(clip.StreamFile()),
      m_file(m_path, std::ios::binary),
      m_offset(clip.StreamOffset()),
      m_frames(clip.Frames()),
      m_channels(clip.Channels()),
      m_frequency(clip.Frequency()),
      m_voice(voice),
      m_buffers(kBuffers),
      m_bufferFrames(static_cast<size_t>(std::max(clip.Frequency() / kBuffersPerSecond, 1))),
      m_next(std::min(startFrame, clip.Frames())),
      m_loop(loop),
      m_stereo(m_bufferFrames * 2) {
    if (!m_file) {
        Log::Error("audio clip '{}': {} cannot be opened; it plays without sound", m_name, m_path.string());
        m_failed = true;
    }
    // Clears any older error, so that the check below sees only that of alGenBuffers.
    alGetError();
    alGenBuffers(kBuffers, m_buffers.data());
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("audio clip '{}': no buffers left on the sound device; it plays without sound", m_name);
        m_buffers.clear();
        m_failed = true;
    }
    // Reversed because Refill takes from the back: the first buffer is used first.
    m_idle.assign(m_buffers.rbegin(), m_buffers.rend());
    Refill(loop);
}

AudioStream::~AudioStream() {
    alDeleteBuffers(static_cast<ALsizei>(m_buffers.size()), m_buffers.data());
}

size_t AudioStream::DeviceBytes() const {
    // Counts each buffer out of m_idle as full, even a shorter last one. At 44100 Hz a buffer is
    // 11025 frames or 44100 bytes, so eight make 352800.
    return (m_buffers.size() - m_idle.size()) * m_bufferFrames * 2 * sizeof(int16_t);
}

void AudioStream::Refill(bool loop) {
    m_loop = loop;
    ALint played = 0;
    alGetSourcei(m_voice, AL_BUFFERS_PROCESSED, &played);
    // Only buffers the voice has finished can be unqueued, hence the count asked for first.
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_voice, 1, &buffer);
        m_idle.push_back(buffer);
    }
    while (!m_idle.empty() && !Drained()) {
        Queue(m_idle.back());
        m_idle.pop_back();
    }
}

void AudioStream::Queue(uint32_t buffer) {
    const size_t frames = Read();
    if (frames == 0) return;
    alBufferData(buffer, AL_FORMAT_STEREO16, m_stereo.data(), static_cast<ALsizei>(frames * 2 * sizeof(int16_t)),
                 m_frequency);
    alSourceQueueBuffers(m_voice, 1, &buffer);
}

size_t AudioStream::Read() {
    size_t filled = 0;
    while (filled < m_bufferFrames && !m_failed) {
        // With 100 frames left and a buffer of 11025, a looping clip gives those 100 and then
        // 10925 from its start; a very short clip goes round several times. An empty clip has to
        // break here, or the loop would never end.
        if (m_next >= m_frames) {
            if (!m_loop || m_frames == 0) break;
            m_next = 0;
        }
        const size_t count = std::min(m_bufferFrames - filled, m_frames - m_next);
        if (!ReadFrames(m_next, count, m_stereo.data() + 2 * filled)) {
            Log::Error("audio clip '{}': {} could not be read; it plays on without sound", m_name, m_path.string());
            // Ends this loop and makes Drained true; frames already read in this call are still
            // returned and queued.
            m_failed = true;
            break;
        }
        filled += count;
        m_next += count;
    }
    return filled;
}

bool AudioStream::ReadFrames(size_t first, size_t count, int16_t* stereo) {
    const size_t frameBytes = 2 * static_cast<size_t>(m_channels);
    m_bytes.resize(count * frameBytes);
    // Seeks on each read, since m_next may have wrapped to 0 since the last one.
    m_file.seekg(static_cast<std::streamoff>(m_offset + first * frameBytes));
    if (!m_file.read(reinterpret_cast<char*>(m_bytes.data()), static_cast<std::streamsize>(m_bytes.size())))
        return false;
    // Little-endian on disk whatever the machine; a mono clip goes to both ears at its full level.
    auto sample = [&](size_t i) { return static_cast<int16_t>(m_bytes[2 * i] | (m_bytes[2 * i + 1] << 8)); };
    for (size_t frame = 0; frame < count; ++frame) {
        const size_t at = frame * static_cast<size_t>(m_channels);
        stereo[2 * frame] = sample(at);
        // The last channel of the frame: the second sample in stereo, the same one again in mono.
        stereo[2 * frame + 1] = sample(at + static_cast<size_t>(m_channels) - 1);
    }
    return true;
}
