#pragma once
// The run controller's callbacks and read-outs that the tasks and the random-mode targets follow. The run controller
// derives from this, so the callbacks are its own.

#include "engine/scene/Event.h"

class Figure;
class FigureStats;
namespace Level {
class Gate;
}
namespace Interactives {
class Booster;
}

class PlayerLink {
public:
    virtual ~PlayerLink() = default;

    /// The figure flown now.
    virtual Figure* Forma() const = 0;
    virtual bool IsDead() const = 0;
    /// 0 while alive, up to 1 during the death animation.
    virtual float DeadProgress() const = 0;
    virtual bool IsPause() const = 0;
    /// Score and plastic of the whole run.
    virtual const FigureStats& TotalSessionStats() const = 0;
    /// Counts plastic into the run as if picked up; false when the player does not take it (then the testers'
    /// plastic goes straight to the saved balance).
    virtual bool AddPlastic(int /*count*/) { return false; }
    /// Undamaged gates passed in a row in this run.
    virtual int GatePassInRow() const { return 0; }

    /// Once per gate after the pass-or-damage decision: the gate left, whether it damaged.
    Event<Level::Gate*, bool> EventGatePassed;
    /// Every change of the current health: the player, previous health, new health.
    Event<PlayerLink*, float, float> EventHealthChanged;
    /// After each forward step, with the game time.
    Event<float> EventMove;
    /// In a frame or step without a forward step (dead, dying, paused or held), with the game time.
    Event<float> EventNotMove;
    /// Every pause and every resume.
    Event<> EventPause;
    /// A run starts playing, also after a restart.
    Event<> EventInitStartGame;
    /// The flown figure is replaced: old, new. The current figure is still the old one while this runs.
    Event<Figure*, Figure*> EventFormChange;
    /// A held booster ran out or was ended by damage.
    Event<Interactives::Booster*> EventBoosterPickUsed;
    /// A speed-up started.
    Event<> EventBoost;
    /// The health fell below zero.
    Event<> EventDead;
};
