/*
 * Three small components: one plays configured effects by index through the effect manager, one
 * plays clips of a referenced animation, and one makes an object follow its former parent's
 * position from outside that parent's hierarchy.
 */
#include "effects/player/PlayerUtils.h"

#include "effects/EffectManager.h"
#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"

namespace Effects::Player::Utils {

void EffectPlayerUtil::Describe(Type<EffectPlayerUtil>& type) {
    type.Base<Component>()
        .Field("m_effects", &EffectPlayerUtil::m_effects)
        .Method("PlayEffectInPos", &EffectPlayerUtil::PlayEffectInPos)
        .Method("PlayEffectInParent", &EffectPlayerUtil::PlayEffectInParent);
}

void EffectPlayerUtil::PlayEffectInPos(int index) {
    // An index out of range throws; -1 turns into a huge unsigned value and throws too.
    const Configs::EffectConfig& member = m_effects.at(static_cast<size_t>(index));
    // The member's parent must be set, as its position is read, but it is not passed on as the
    // effect's parent.
    EffectManager::Instance().PlayEffect(member.m_effectName, GamePlace::Game, nullptr, member.m_parent->Position(),
                                         Math::Identity(), 0);
}

void EffectPlayerUtil::PlayEffectInParent(int index) {
    const Configs::EffectConfig& member = m_effects.at(static_cast<size_t>(index));
    EffectManager::Instance().PlayEffect(member.m_effectName, GamePlace::Game, member.m_parent.Get(), 0);
}

void AnimationPlayerUtil::Describe(Type<AnimationPlayerUtil>& type) {
    type.Base<Component>()
        .Field("m_animation", &AnimationPlayerUtil::m_animation)
        .Method("PlayCurAnim", &AnimationPlayerUtil::PlayCurAnim)
        .Method("PlayAnim", &AnimationPlayerUtil::PlayAnim);
}

void AnimationPlayerUtil::PlayCurAnim() {
    // The reference must be set beforehand: unlike in AnimationPlayer, nothing looks it up on the
    // object.
    m_animation->Play();
}

void AnimationPlayerUtil::PlayAnim(std::string name) {
    m_animation->Play(name);
}

void TransformFollow::Describe(Type<TransformFollow>& type) {
    type.Base<Component>();
}

void TransformFollow::OnEnable() {
    SceneObject& object = Owner();
    m_currentTransform = object.Parent();
    if (!m_currentTransform) return;
    bool persistent = m_currentTransform->Root().scene() == &World::Get().PersistentScene();
    object.SetParent(nullptr, true);
    // A root lands in the active scene; one that followed a kept object stays kept as well.
    if (persistent) object.MarkPersistent();
}

void TransformFollow::OnUpdate() {
    // Only the position is copied; a turn or scaling of the followed object has no effect here.
    if (m_currentTransform) Owner().SetPosition(m_currentTransform->Position());
}

void TransformFollow::OnDisable() {
    // The object is not put back under its old parent, so it follows again only if it is given a
    // parent before the next enable.
    m_currentTransform = nullptr;
}

}  // namespace Effects::Player::Utils
