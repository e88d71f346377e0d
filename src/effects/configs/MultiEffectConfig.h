#pragma once
// A choice of one of several effect configurations, such as the tracks of a music theme.

#include "effects/configs/EffectConfig.h"

#include <functional>
#include <vector>

namespace Effects::Configs {

/// Plays one member chosen by its selector. The two plays are the reverse of the member operations of the same
/// names: PlayEffect plays the member with no parent (so in-run music outlives the scene-change collection) and
/// PlayEffectInPos plays it under the member's anchor. Neither touches the players of the other members.
class MultiEffectConfig {
public:
    using Selector = std::function<EffectConfig&(std::vector<EffectConfig>& members)>;

    static void Describe(Type<MultiEffectConfig>& type);

    /// The chosen member's PlayEffectInPos; none without members.
    Player::EffectPlayer* PlayEffect();
    /// The chosen member's PlayEffect; none without members.
    Player::EffectPlayer* PlayEffectInPos();
    /// Every member in list order.
    void StopEffect();
    void FadeEffect();
    /// Every member that holds this player forgets it and leaves it playing.
    void ReleaseEffect(const Player::EffectPlayer* player);
    /// The player of the first member, in list order, that has one; none when no member has.
    Player::EffectPlayer* CurrentEffectPlayer() const;

    /// The owner's selector, else the default one.
    const Selector& EffectSelector() const;
    void SetEffectSelector(Selector selector) { m_curEffectSelector = std::move(selector); }
    /// The default choice: a uniformly random member.
    static int DefaulSelectorIndex(const std::vector<EffectConfig>& members);
    static EffectConfig& DefaulSelector(std::vector<EffectConfig>& members);

    std::vector<EffectConfig> m_effects;

private:
    Selector m_curEffectSelector;
};

}  // namespace Effects::Configs
