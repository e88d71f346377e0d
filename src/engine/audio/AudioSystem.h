#pragma once
// The sound device and the frame's mixing step.

#include "engine/scene/World.h"

#include <cstddef>
#include <memory>
#include <vector>

class AudioClip;
class AudioSource;

/// Where the mix goes.
enum class AudioOutput {
    None,      // no device: sources only keep their state
    Loopback,  // mixed on the game's clock into memory, heard by nobody: silent and the same on every machine
    Device,    // the default sound card; the loopback mix when there is none
};

/// Keeps the playing sources' positions, hands them to the device and, on the loopback device, mixes one frame's
/// worth of sound at each frame's end. One at a time.
class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(AudioOutput wanted, int sampleRate = 48000);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The running audio system, or none.
    static AudioSystem* Current();
    /// What was opened: Device only when a sound card is in use.
    AudioOutput Output() const { return m_output; }
    /// Frames per second of the loopback mix.
    int SampleRate() const { return m_sampleRate; }

    void OnFrameEnd() override;

    /// Loopback only: keeps every frame's mix from now on. False on other outputs.
    bool StartCapture();
    /// The mix kept since StartCapture, as interleaved left and right samples (1 is full scale; louder is
    /// clipped by a card), and stops keeping it.
    std::vector<float> TakeCapture();
    /// Bytes of samples on the device: whole clips once played, and the rings of the streams that play.
    size_t DeviceBytes() const;

private:
    friend class AudioSource;
    friend class AudioClip;
    struct Device;

    // Called by sources and clips.
    static void Begin(AudioSource& source);
    static void End(AudioSource& source);
    static void Seek(AudioSource& source);
    static void ForgetClip(const AudioClip& clip);

    void StartVoice(AudioSource& source);
    void StopVoice(AudioSource& source);
    void SyncVoice(AudioSource& source, bool held);
    void Advance(AudioSource& source, float dt, bool held);
    void Render(float dt);

    AudioOutput m_output = AudioOutput::None;
    int m_sampleRate = 48000;
    std::unique_ptr<Device> m_device;
    double m_renderDebt = 0;  // frames of mix owed to the clock
    bool m_capturing = false;
    std::vector<float> m_capture;
    std::vector<float> m_scratch;
};
