#include "effects/player/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"

#include <algorithm>
#include <cmath>

namespace Effects::Player::Audio {

namespace {
/// Volumes this close need no ramp.
constexpr float kVolumeTolerance = 0.01f;
}  // namespace

void AudioPlayer::Describe(Type<AudioPlayer>& type) {
    type.Base<EffectPlayer>()
        .Field("m_audioSource", &AudioPlayer::m_audioSource)
        .Field("m_soundType", &AudioPlayer::m_soundType)
        .Field("m_fadeTime", &AudioPlayer::m_fadeTime)
        .Field("m_fadeRealTime", &AudioPlayer::m_fadeRealTime)
        .Method("OnValidate", &AudioPlayer::OnValidate)
        .Validation();
}

void AudioPlayer::OnValidate() {
    if (!m_audioSource) m_audioSource = GetComponent<AudioSource>();
}

AudioSource& AudioPlayer::Source() const {
    // A template authored without the reference plays the source on its own object.
    if (!m_audioSource) m_audioSource = GetComponent<AudioSource>();
    return *m_audioSource;
}

void AudioPlayer::OnCreate() {
    // Instances are made inactive, so this runs inside the first Play, before the volume is set.
    m_startVolume = Source().Volume();
}

void AudioPlayer::Play(Transform* parent, const Vec3& position, const Quat& rotation) {
    EffectPlayer::Play(parent, position, rotation);
    Source().SetVolume(m_startVolume);
    Source().Play();
}

void AudioPlayer::Stop() {
    m_fadeRoutine.Stop();
    Source().Stop();
    EffectPlayer::Stop();
}

void AudioPlayer::Fade() {
    Fade(m_fadeTime, 0, true);
}

void AudioPlayer::Fade(float fadeTime, float toVolume, bool withStop) {
    m_fadeRoutine.Stop();
    m_fadeRoutine = StartRoutine(FadeRoutine(fadeTime, toVolume, withStop));
}

Routine AudioPlayer::FadeRoutine(float fadeTime, float toVolume, bool withStop) {
    AudioSource& source = Source();
    float startVolume = source.Volume();
    double startTime = GetTime();
    if (std::fabs(startVolume - toVolume) > kVolumeTolerance) {
        while (true) {
            double elapsed = std::min(GetTime() - startTime, static_cast<double>(fadeTime));
            // A fade of no length ends at once.
            float progress = fadeTime > 0 ? static_cast<float>(elapsed / fadeTime) : 1.0f;
            source.SetVolume(Math::Lerp(startVolume, toVolume, progress));
            if (progress >= 1) break;
            co_await NextFrame{};
        }
    }
    source.SetVolume(toVolume);
    // Only the source stops: the object stays shown and the manager's reaping takes the player back.
    if (withStop) source.Stop();
}

void AudioPlayer::SetState(EffectType kind, bool on) {
    if (kind == m_soundType) Source().SetMute(!on);
}

bool AudioPlayer::IsPlaying() const {
    AudioSource& source = Source();
    // A clip whose data still loads counts as playing, so that it is not taken back before it starts.
    AudioClip* clip = source.Clip();
    if (source.IsActiveAndEnabled() && clip && clip->LoadState() == AudioLoadState::Loading) return true;
    return source.IsPlaying();
}

float AudioPlayer::Volume() const {
    return Source().Volume();
}

void AudioPlayer::SetVolume(float volume) {
    Source().SetVolume(volume);
}

float AudioPlayer::Length() const {
    return Source().Clip()->Length();
}

float AudioPlayer::RemainLength() const {
    return Length() - Source().Time();
}

double AudioPlayer::GetTime() const {
    return m_fadeRealTime ? Time::RealSinceStartup() : Time::Now();
}

}  // namespace Effects::Player::Audio
