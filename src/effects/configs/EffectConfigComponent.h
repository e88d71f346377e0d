#pragma once
// Components that carry effect configurations for authored calls: one configuration on an object (button clicks)
// and the hooks that states of a state machine run when they are entered.

#include "effects/configs/EffectConfig.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/scene/Component.h"

#include <string>

class Animation;

namespace Effects::Configs {

/// One configuration whose plays event lists call.
class EffectConfigComponent : public Component {
public:
    static void Describe(Type<EffectConfigComponent>& type);

    /// A new configuration of that name anchored here; a player of the old one is left alone.
    void SetEffectName(std::string name);
    void PlayInParent() { m_effect.PlayEffect(); }
    void PlayInPos() { m_effect.PlayEffectInPos(); }
    void FadeEffect() { m_effect.FadeEffect(); }

    EffectConfig m_effect;
};

/// Plays an effect when its state is entered: with no parent at the anchor, or under the anchor.
class PlayEffectBehaviour : public AnimatorStateListener {
public:
    static void Describe(Type<PlayEffectBehaviour>& type);
    void OnStateEnter(Animator& animator, const AnimatorState& state) override;

    EffectConfig m_effect;
    bool m_playInPos = true;
};

/// Plays a named clip of an animation when its state is entered.
class PlayAnimationBehaviour : public AnimatorStateListener {
public:
    static void Describe(Type<PlayAnimationBehaviour>& type);
    void OnStateEnter(Animator& animator, const AnimatorState& state) override;

    Ref<::Animation> m_animation;
    std::string m_animationName;
};

}  // namespace Effects::Configs
