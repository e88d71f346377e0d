/*
 * Keeps the play state of one source (playing, paused, position) and passes starts, stops and
 * seeks on to AudioSystem, which owns the voice. The state changes with or without a device. While
 * a source plays, AudioSystem moves m_time on at the end of each frame and calls Stop when a clip
 * that does not loop runs out.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"

#include <algorithm>

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>()
        .Field("m_clip", &AudioSource::m_clip)
        .Field("m_volume", &AudioSource::m_volume)
        .Field("m_pitch", &AudioSource::m_pitch)
        .Field("m_loop", &AudioSource::m_loop)
        .Field("m_mute", &AudioSource::m_mute)
        .Field("m_playOnCreate", &AudioSource::m_playOnCreate)
        .Field("m_ignoreListenerPause", &AudioSource::m_ignoreListenerPause)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("SetMute", &AudioSource::SetMute);
}

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // The list of active sources holds raw pointers, so this one has to leave it before the object
    // is gone.
    AudioSystem::End(*this);
}

void AudioSource::SetClip(AudioClip* clip) {
    if (m_clip == clip) return;
    Stop();
    m_clip = clip;
}

float AudioSource::Volume() const {
    return std::clamp(m_volume, 0.0f, 1.0f);
}
void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
}
float AudioSource::Pitch() const {
    return std::max(m_pitch, 0.0f);
}

// A stopped source keeps the position it was given: SetTime(3) and then Play starts at 3 s, while
// another Play during playback starts at 0.
void AudioSource::Play() {
    if (!m_live) {
        Log::Warning("{}: an audio source that is switched off cannot play", Owner().Path());
        return;
    }
    if (!m_clip) return;
    if (m_playing) {
        AudioSystem::End(*this);
        m_time = 0;
    }
    m_playing = true;
    m_paused = false;
    AudioSystem::Begin(*this);
}

void AudioSource::Stop() {
    // Read before the flags are cleared, since only a source that was started has to be ended. The
    // rewind happens either way, so Stop also drops a position set beforehand.
    bool wasPlaying = m_playing;
    m_playing = false;
    m_paused = false;
    m_time = 0;
    if (wasPlaying) AudioSystem::End(*this);
}

// Sets only the flag; the voice itself is held when AudioSystem next syncs it, at the end of the
// frame.
void AudioSource::Pause() {
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() {
    m_paused = false;
}

void AudioSource::SetTime(float seconds) {
    AudioClip* clip = m_clip.Get();
    // Without a clip the position is 0. Without a voice Seek does nothing, and the next Play picks
    // m_time up.
    m_time = std::clamp(static_cast<double>(seconds), 0.0, clip ? static_cast<double>(clip->Length()) : 0.0);
    AudioSystem::Seek(*this);
}

void AudioSource::OnEnable() {
    // Plays on the first enabling only. Play refuses while m_live is false, so OnLiveChanged(true)
    // has to come before this.
    if (m_created) return;
    m_created = true;
    if (m_playOnCreate) Play();
}

void AudioSource::OnLiveChanged(bool live) {
    m_live = live;
    if (!live) Stop();
}
