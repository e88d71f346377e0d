#pragma once
// The player of a sound or a music track, with volume fades.

#include "effects/player/EffectPlayer.h"

class AudioSource;

namespace Effects::Player::Audio {

/// Plays its audio source from its start volume, fades it, and mutes it while its kind of effect is switched off.
class AudioPlayer : public EffectPlayer {
public:
    static void Describe(Type<AudioPlayer>& type);

    void Play(Transform* parent, const Vec3& position, const Quat& rotation) override;
    void Stop() override;
    /// Fades to silence over the fade time and stops the source; the manager then takes the player back.
    void Fade() override;
    /// Ramps the volume linearly from where it is to `toVolume` over `fadeTime` seconds of the fade clock, then
    /// stops the source when `withStop`. Replaces a fade under way; runs only while the player's object is active.
    void Fade(float fadeTime, float toVolume, bool withStop);
    /// Mutes the source while its own kind is off; other kinds are ignored.
    void SetState(EffectType kind, bool on) override;
    bool IsPlaying() const override;

    /// The source's volume, 0 to 1.
    float Volume() const;
    void SetVolume(float volume);
    /// Seconds of the clip, and of it still to play.
    float Length() const;
    float RemainLength() const;
    float FadeTime() const { return m_fadeTime; }
    /// The kind whose switch mutes this player.
    EffectType SoundType() const { return m_soundType; }
    /// The authored volume of the source, which every play starts at.
    float StartVolume() const { return m_startVolume; }
    /// The clock of the fades: real seconds since start-up, or scaled game seconds.
    double GetTime() const;
    /// Authoring: a template without its source reference takes the source on its own object.
    void OnValidate();

protected:
    void OnCreate() override;

private:
    Routine FadeRoutine(float fadeTime, float toVolume, bool withStop);
    AudioSource& Source() const;

    mutable Ref<AudioSource> m_audioSource;
    EffectType m_soundType = EffectType::Sound;
    float m_fadeTime = 1.5f;  // seconds
    bool m_fadeRealTime = false;
    float m_startVolume = 1;
    RoutineHandle m_fadeRoutine;
};

}  // namespace Effects::Player::Audio
