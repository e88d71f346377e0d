#pragma once
// An authored effect name with an anchor: what game code holds to play, stop and fade an effect.

#include "engine/scene/Ref.h"

#include <string>

class SceneObject;
using Transform = SceneObject;
template <typename T>
class Type;

namespace Effects::Player {
class EffectPlayer;
}

namespace Effects::Configs {

/// Plays its effect through the effect manager and remembers the player it started, until that player stops for
/// any reason: then it forgets it at once, so that it never stops or fades a play that is somebody else's.
class EffectConfig {
public:
    static void Describe(Type<EffectConfig>& type);

    EffectConfig() = default;
    EffectConfig(std::string effectName, Transform* parent);
    /// Copies take the authored fields, not the player.
    EffectConfig(const EffectConfig& other);
    EffectConfig& operator=(const EffectConfig& other);
    /// Moves take the player along.
    EffectConfig(EffectConfig&& other) noexcept;
    EffectConfig& operator=(EffectConfig&& other) noexcept;
    ~EffectConfig();

    /// Stops the current player and plays the effect under the anchor; none when the name is empty (the current
    /// player is then left alone) or the manager gives nothing.
    Player::EffectPlayer* PlayEffect();
    /// The same with no parent, at the anchor's world position and rotation.
    Player::EffectPlayer* PlayEffectInPos();
    /// Stops the current player and forgets it.
    void StopEffect();
    /// Fades the current player out and forgets it; the manager takes it back once it has played out.
    void FadeEffect();
    /// Forgets the current player and leaves it to whatever it was told last (a fade of its own, say).
    void ReleaseEffect() { SetCurrentPlayer(nullptr); }
    /// Changes the suffix of the played name (variants of one effect, such as one per score multiplier).
    void SetSuffix(const std::string& suffix);

    /// A current player exists and plays.
    bool IsPlaying() const;
    Player::EffectPlayer* CurrentEffectPlayer() const { return m_currentEffectPlayer.Get(); }
    /// The name actually played: the effect name followed by the suffix.
    const std::string& SuffixedName() const { return m_suffixedName; }

    /// Empty: the configuration plays nothing.
    std::string m_effectName;
    /// The anchor.
    Ref<Transform> m_parent;

private:
    void PrepareName();
    void SetCurrentPlayer(Player::EffectPlayer* player);
    void OnPlayerBeforeStop(Player::EffectPlayer* player);

    std::string m_curSuffix;
    std::string m_suffixedName;
    Ref<Player::EffectPlayer> m_currentEffectPlayer;
};

}  // namespace Effects::Configs
