#pragma once
// Small components that animation events call to start effects and clips, and one that lets an effect follow its
// anchor's position.

#include "effects/configs/EffectConfig.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Animation;

namespace Effects::Player::Utils {

/// Plays members by index, remembering nothing and stopping nothing first.
class EffectPlayerUtil : public Component {
public:
    static void Describe(Type<EffectPlayerUtil>& type);

    /// With no parent at the member's anchor's world position, in identity rotation (not the anchor's).
    void PlayEffectInPos(int index);
    /// Under the member's anchor.
    void PlayEffectInParent(int index);

    std::vector<Configs::EffectConfig> m_effects;
};

/// Plays clips of an animation for animation events.
class AnimationPlayerUtil : public Component {
public:
    static void Describe(Type<AnimationPlayerUtil>& type);

    void PlayCurAnim();
    void PlayAnim(std::string name);

    Ref<::Animation> m_animation;
};

/// While enabled, the object hangs under no object and follows the world position (not the rotation or scale) of
/// the parent it had when it was enabled. An effect that carries it is placed under its anchor by Play, detaches
/// and follows it; hanging under nothing, it outlives the scene-change collection and a stop by its anchor.
class TransformFollow : public Component {
public:
    static void Describe(Type<TransformFollow>& type);

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Ref<Transform> m_currentTransform;
};

}  // namespace Effects::Player::Utils
