/*
 * Holds a list of effect configurations and starts one of them, chosen by a replaceable selector,
 * while stops, fades and releases go over the whole list. No record of the choice is kept: the
 * current player is found by searching the members, so one started earlier from another member can
 * still be reached.
 */
#include "effects/configs/MultiEffectConfig.h"

#include "effects/player/EffectPlayer.h"
#include "engine/math/Random.h"
#include "engine/scene/Type.h"

namespace Effects::Configs {

void MultiEffectConfig::Describe(Type<MultiEffectConfig>& type) {
    type.Field("m_effects", &MultiEffectConfig::m_effects);
}

Player::EffectPlayer* MultiEffectConfig::PlayEffect() {
    // A list without members plays nothing: a selector has nothing to choose from.
    if (m_effects.empty()) return nullptr;
    return EffectSelector()(m_effects).PlayEffectInPos();
}

Player::EffectPlayer* MultiEffectConfig::PlayEffectInPos() {
    if (m_effects.empty()) return nullptr;
    return EffectSelector()(m_effects).PlayEffect();
}

void MultiEffectConfig::StopEffect() {
    for (EffectConfig& member : m_effects) member.StopEffect();
}

void MultiEffectConfig::FadeEffect() {
    for (EffectConfig& member : m_effects)
        if (member.CurrentEffectPlayer()) member.FadeEffect();
}

void MultiEffectConfig::ReleaseEffect(const Player::EffectPlayer* player) {
    // A null player matches nothing; without that test it would equal the empty player of every
    // idle member and release them all.
    for (EffectConfig& member : m_effects)
        if (player && member.CurrentEffectPlayer() == player) member.ReleaseEffect();
}

Player::EffectPlayer* MultiEffectConfig::CurrentEffectPlayer() const {
    for (const EffectConfig& member : m_effects)
        if (Player::EffectPlayer* player = member.CurrentEffectPlayer()) return player;
    return nullptr;
}

const MultiEffectConfig::Selector& MultiEffectConfig::EffectSelector() const {
    // Static, because a reference to it is returned.
    static const Selector defaultSelector = &MultiEffectConfig::DefaulSelector;
    return m_curEffectSelector ? m_curEffectSelector : defaultSelector;
}

int MultiEffectConfig::DefaulSelectorIndex(const std::vector<EffectConfig>& members) {
    // The upper bound is exclusive: three members give 0, 1 or 2. The list must not be empty,
    // which both plays check first.
    return Random::Range(0, static_cast<int>(members.size()));
}

EffectConfig& MultiEffectConfig::DefaulSelector(std::vector<EffectConfig>& members) {
    return members[static_cast<size_t>(DefaulSelectorIndex(members))];
}

}  // namespace Effects::Configs
