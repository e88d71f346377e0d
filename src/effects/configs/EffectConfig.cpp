/*
 * Starts effects by their suffixed name through the effect manager and keeps hold of the player
 * that comes back. Changes of the current player go through SetCurrentPlayer(), which keeps the
 * reference and the EventBeforeStop subscription in step. Stopping, fading, assigning and
 * destroying all end by letting go of the player there, and so does the player's own stop.
 */
#include "effects/configs/EffectConfig.h"

#include "effects/EffectManager.h"
#include "effects/player/EffectPlayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace Effects::Configs {

using Player::EffectPlayer;

void EffectConfig::Describe(Type<EffectConfig>& type) {
    type.Field("m_effectName", &EffectConfig::m_effectName)
        .Field("m_parent", &EffectConfig::m_parent)
        .Field("m_curSuffix", &EffectConfig::m_curSuffix);
}

EffectConfig::EffectConfig(std::string effectName, Transform* parent)
    : m_effectName(std::move(effectName)), m_parent(parent) {}

EffectConfig::EffectConfig(const EffectConfig& other)
    : m_effectName(other.m_effectName),
      m_parent(other.m_parent),
      m_curSuffix(other.m_curSuffix),
      m_suffixedName(other.m_suffixedName) {}

EffectConfig& EffectConfig::operator=(const EffectConfig& other) {
    if (this == &other) return *this;
    // Lets go of the old player without stopping it: its effect plays on, unowned by this
    // configuration.
    SetCurrentPlayer(nullptr);
    m_effectName = other.m_effectName;
    m_parent = other.m_parent;
    m_curSuffix = other.m_curSuffix;
    m_suffixedName = other.m_suffixedName;
    return *this;
}

EffectConfig::EffectConfig(EffectConfig&& other) noexcept : EffectConfig(other) {
    // The source unsubscribes before this object subscribes, so just one of the two answers the
    // player's stop. The source keeps its name and anchor, which were copied.
    EffectPlayer* player = other.CurrentEffectPlayer();
    other.SetCurrentPlayer(nullptr);
    SetCurrentPlayer(player);
}

EffectConfig& EffectConfig::operator=(EffectConfig&& other) noexcept {
    if (this == &other) return *this;
    *this = static_cast<const EffectConfig&>(other);
    EffectPlayer* player = other.CurrentEffectPlayer();
    other.SetCurrentPlayer(nullptr);
    SetCurrentPlayer(player);
    return *this;
}

EffectConfig::~EffectConfig() {
    // Without this the player would keep a handler bound to a destroyed object.
    SetCurrentPlayer(nullptr);
}

void EffectConfig::PrepareName() {
    // Built on first use and then kept: "Coin" with the suffix "X2" gives "CoinX2". SetSuffix()
    // rebuilds it when the suffix changes.
    if (m_suffixedName.empty()) m_suffixedName = m_effectName + m_curSuffix;
}

EffectPlayer* EffectConfig::PlayEffect() {
    if (m_effectName.empty()) return nullptr;
    PrepareName();
    StopEffect();
    SetCurrentPlayer(EffectManager::Instance().PlayEffect(m_suffixedName, GamePlace::Game, m_parent.Get(), Vec3(0),
                                                          Math::Identity(), 0));
    return CurrentEffectPlayer();
}

EffectPlayer* EffectConfig::PlayEffectInPos() {
    if (m_effectName.empty()) return nullptr;
    PrepareName();
    StopEffect();
    // The anchor is read here for its position and rotation, so unlike PlayEffect() this needs
    // m_parent to be set.
    SetCurrentPlayer(EffectManager::Instance().PlayEffect(m_suffixedName, GamePlace::Game, nullptr,
                                                          m_parent->Position(), m_parent->Rotation(), 0));
    return CurrentEffectPlayer();
}

void EffectConfig::StopEffect() {
    EffectPlayer* player = CurrentEffectPlayer();
    if (!player) return;
    player->Stop();
    // If the stop has already raised EventBeforeStop, the handler has cleared the reference and
    // this call changes nothing.
    SetCurrentPlayer(nullptr);
}

void EffectConfig::FadeEffect() {
    EffectPlayer* player = CurrentEffectPlayer();
    if (!player) return;
    player->Fade();
    // Once forgotten, the fading player is out of reach of StopEffect(), so a new play does not
    // cut the fade short.
    SetCurrentPlayer(nullptr);
}

void EffectConfig::SetSuffix(const std::string& suffix) {
    if (suffix == m_curSuffix) return;
    m_curSuffix = suffix;
    if (!m_effectName.empty()) m_suffixedName = m_effectName + suffix;
}

bool EffectConfig::IsPlaying() const {
    EffectPlayer* player = CurrentEffectPlayer();
    return player && player->IsPlaying();
}

void EffectConfig::SetCurrentPlayer(EffectPlayer* player) {
    // The old subscription goes first; left in place, the old player's later stop would make this
    // configuration forget its new player.
    if (EffectPlayer* previous = CurrentEffectPlayer())
        previous->EventBeforeStop.Remove(this, &EffectConfig::OnPlayerBeforeStop);
    m_currentEffectPlayer = player;
    if (player) player->EventBeforeStop.Add(this, &EffectConfig::OnPlayerBeforeStop);
}

void EffectConfig::OnPlayerBeforeStop(EffectPlayer* /*player*/) {
    // Removes the handler while its own event is being raised, so the event has to tolerate
    // removal during the call.
    SetCurrentPlayer(nullptr);
}

}  // namespace Effects::Configs
