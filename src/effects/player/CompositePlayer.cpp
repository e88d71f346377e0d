/*
 * Forwards each operation to the child players inside one template and places only the root
 * itself. Playing is judged by the children, so the base's own flag does not count.
 */
#include "effects/player/CompositePlayer.h"

#include "engine/scene/Type.h"

namespace Effects::Player {

void CompositePlayer::Describe(Type<CompositePlayer>& type) {
    type.Base<EffectPlayer>().Field("m_effects", &CompositePlayer::m_effects);
}

void CompositePlayer::Play(Transform* parent, const Vec3& position, const Quat& rotation) {
    EffectPlayer::Play(parent, position, rotation);
    for (const Ref<EffectPlayer>& child : m_effects) {
        // Set before the child plays: the base then skips placement, so the null parent and zero
        // position are not applied.
        child->DontChangeTransform = true;
        child->Play(nullptr, Vec3(0), Math::Identity());
    }
}

void CompositePlayer::Stop() {
    // Children stop before the root is hidden, and the flag keeps each from being parked apart
    // from it.
    for (const Ref<EffectPlayer>& child : m_effects) {
        child->DontChangeTransform = true;
        child->Stop();
    }
    EffectPlayer::Stop();
}

void CompositePlayer::Fade() {
    for (const Ref<EffectPlayer>& child : m_effects) child->Fade();
}

void CompositePlayer::SetState(EffectType kind, bool on) {
    for (const Ref<EffectPlayer>& child : m_effects) child->SetState(kind, on);
}

bool CompositePlayer::IsPlaying() const {
    for (const Ref<EffectPlayer>& child : m_effects)
        if (child->IsPlaying()) return true;
    return false;
}

}  // namespace Effects::Player
