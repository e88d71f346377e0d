/*
 * Lets authored data trigger effects and animations without game code. Event lists reach the
 * component through its described methods, while the two state listeners act when their state is
 * entered. Each effect goes through an EffectConfig, so entering a state again stops the play it
 * started before if that is still current.
 */
#include "effects/configs/EffectConfigComponent.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Type.h"

namespace Effects::Configs {

void EffectConfigComponent::Describe(Type<EffectConfigComponent>& type) {
    type.Base<Component>()
        .Field("m_effect", &EffectConfigComponent::m_effect)
        .Method("SetEffectName", &EffectConfigComponent::SetEffectName)
        .Method("PlayInParent", &EffectConfigComponent::PlayInParent)
        .Method("PlayInPos", &EffectConfigComponent::PlayInPos)
        .Method("FadeEffect", &EffectConfigComponent::FadeEffect);
}

void EffectConfigComponent::SetEffectName(std::string name) {
    // Move assignment from a fresh configuration also clears the suffix, and it drops the old
    // player without stopping it.
    m_effect = EffectConfig(std::move(name), &transform());
}

void PlayEffectBehaviour::Describe(Type<PlayEffectBehaviour>& type) {
    type.Base<AnimatorStateListener>()
        .Field("m_effect", &PlayEffectBehaviour::m_effect)
        .Field("m_playInPos", &PlayEffectBehaviour::m_playInPos);
}

void PlayEffectBehaviour::OnStateEnter(Animator& animator, const AnimatorState& state) {
    AnimatorStateListener::OnStateEnter(animator, state);
    if (m_playInPos)
        m_effect.PlayEffectInPos();
    else
        m_effect.PlayEffect();
}

void PlayAnimationBehaviour::Describe(Type<PlayAnimationBehaviour>& type) {
    type.Base<AnimatorStateListener>()
        .Field("m_animation", &PlayAnimationBehaviour::m_animation)
        .Field("m_animationName", &PlayAnimationBehaviour::m_animationName);
}

void PlayAnimationBehaviour::OnStateEnter(Animator& animator, const AnimatorState& state) {
    AnimatorStateListener::OnStateEnter(animator, state);
    // The reference is used unchecked, so m_animation must be set before the state is entered.
    m_animation->Play(m_animationName);
}

}  // namespace Effects::Configs
