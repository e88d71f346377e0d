/*
 * Drives a legacy animation as an effect: the base class places, shows and parks the object, while
 * IsPlaying asks the animation itself, not the base's flag.
 */
#include "effects/player/AnimationPlayer.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Type.h"

namespace Effects::Player::Animation {

void AnimationPlayer::Describe(Type<AnimationPlayer>& type) {
    type.Base<EffectPlayer>().Field("m_animation", &AnimationPlayer::m_animation);
}

::Animation* AnimationPlayer::Animation() const {
    if (!m_animation) m_animation = GetComponent<::Animation>();
    return m_animation.Get();
}

::Animation& AnimationPlayer::Driven() const {
    // Called for its lookup, which fills m_animation before the dereference.
    Animation();
    return *m_animation;
}

void AnimationPlayer::Play(Transform* parent, const Vec3& position, const Quat& rotation) {
    EffectPlayer::Play(parent, position, rotation);
    Driven().Play();
}

void AnimationPlayer::Stop() {
    Driven().Stop();
    EffectPlayer::Stop();
}

void AnimationPlayer::Fade() {
    // Raises no EventBeforeStop, so listeners hear of the end only at Stop.
    Driven().Stop();
}

bool AnimationPlayer::IsPlaying() const {
    return Driven().IsPlaying();
}

}  // namespace Effects::Player::Animation
