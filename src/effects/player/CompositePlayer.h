#pragma once
// A player of several players inside one template, started and stopped together.

#include "effects/player/EffectPlayer.h"

#include <vector>

namespace Effects::Player {

/// Places itself like any player and starts its child players where they sit inside it; it plays while any child
/// plays. The children are never handed out by the manager.
class CompositePlayer : public EffectPlayer {
public:
    static void Describe(Type<CompositePlayer>& type);

    void Play(Transform* parent, const Vec3& position, const Quat& rotation) override;
    void Stop() override;
    void Fade() override;
    void SetState(EffectType kind, bool on) override;
    /// False without children.
    bool IsPlaying() const override;

    std::vector<Ref<EffectPlayer>> m_effects;
};

}  // namespace Effects::Player
