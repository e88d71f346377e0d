#pragma once
// The player of a small legacy animation.

#include "effects/player/EffectPlayer.h"

class Animation;

namespace Effects::Player::Animation {

/// Plays the default clip of the animation on its object; playing lasts as long as the clip.
class AnimationPlayer : public EffectPlayer {
public:
    static void Describe(Type<AnimationPlayer>& type);

    void Play(Transform* parent, const Vec3& position, const Quat& rotation) override;
    void Stop() override;
    /// Stops the clip; the object stays shown until the manager takes the player back.
    void Fade() override;
    bool IsPlaying() const override;

    /// The animation: the authored one, else the one on the player's own object (looked up once).
    ::Animation* Animation() const;

private:
    /// The animation, or an error naming its type when the template has none.
    ::Animation& Driven() const;

    mutable Ref<::Animation> m_animation;
};

}  // namespace Effects::Player::Animation
