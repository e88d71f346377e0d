#pragma once
// The component on the root of every effect template: what the effect manager and the holders of a play drive.

#include "effects/EffectEnums.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

template <typename T>
class Type;

namespace Effects::Player {

/// Plays an effect at a place and parks it under the effect manager when it stops. The base only places, shows and
/// hides its object; the players below drive sound, particles and animation.
class EffectPlayer : public Component {
public:
    static void Describe(Type<EffectPlayer>& type);

    /// Under `parent` (none: a root kept across scene loads) at a local position and rotation, then shown.
    virtual void Play(Transform* parent, const Vec3& position, const Quat& rotation);
    /// Tells the listeners, hides the object and parks it under the effect manager.
    virtual void Stop();
    /// A soft end: the effect plays out, and the manager takes it back once it no longer plays.
    virtual void Fade() {}
    /// Follows the switch of a kind of effect (only sound players react).
    virtual void SetState(EffectType /*kind*/, bool /*on*/) {}
    virtual bool IsPlaying() const { return m_isPlaying; }
    virtual void SetIsPlaying(bool playing) { m_isPlaying = playing; }

    /// Raised at the start of every Stop, with this player: a holder forgets a player that stops.
    Event<EffectPlayer*> EventBeforeStop;
    /// Play and Stop leave the object's parent, position and rotation alone (the children of a composite).
    bool DontChangeTransform = false;

private:
    bool m_isPlaying = false;
};

}  // namespace Effects::Player
