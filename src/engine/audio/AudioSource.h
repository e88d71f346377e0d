#pragma once
// A component that plays one clip.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <cstdint>

class AudioClip;
template <typename T>
class Type;

/// Plays a clip on the object, unpositioned (the same in both ears). Its play position follows real time times
/// the pitch, frame by frame, whether or not there is a sound device, so that it stops at the end of a clip that
/// does not loop in the same frame with or without sound. Switching the object off stops it.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);
    AudioSource();
    ~AudioSource() override;

    AudioClip* Clip() const { return m_clip.Get(); }
    /// Stops the clip that plays.
    void SetClip(AudioClip* clip);
    /// 0..1.
    float Volume() const;
    void SetVolume(float volume);
    /// Playback rate; 2 is an octave up. Not below 0.
    float Pitch() const;
    bool Loops() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    /// A muted source goes on playing, silently.
    bool Muted() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }

    /// Starts from the present position (0 unless set); a source that plays or is paused starts over.
    void Play();
    /// Stops and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    /// Playing and not paused (a paused listener does not count).
    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_playing && m_paused; }
    /// Play position in seconds.
    float Time() const { return static_cast<float>(m_time); }
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnLiveChanged(bool live) override;

private:
    friend class AudioSystem;

    Ref<AudioClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnCreate = false;
    bool m_ignoreListenerPause = false;  // goes on playing while the listener is paused (interface sounds)

    bool m_live = false;
    bool m_created = false;
    bool m_playing = false;
    bool m_paused = false;
    double m_time = 0;
    /// The device's voice while playing or paused, 0 without a device.
    uint32_t m_voice = 0;
};
