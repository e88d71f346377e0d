#pragma once
// An effect that the figure plays where it is: the effects subsystem's configurations answer this.

class IFigureEffect {
public:
    virtual ~IFigureEffect() = default;
    /// Plays under the effect's anchor.
    virtual void PlayEffect() = 0;
    /// Plays without a parent at the anchor's world position and rotation.
    virtual void PlayEffectInPos() = 0;
    virtual void StopEffect() = 0;
};
