#pragma once
// The run controller's callbacks and read-outs that the tasks, the random-mode targets, the end-of-run screens and
// the first-run lesson follow. The run controller derives from this, so the callbacks are its own.

#include "engine/math/Math.h"
#include "engine/scene/Event.h"

class Figure;
namespace Interactives {
class IBooster;
}
class FigureStats;
namespace Level {
class Gate;
class Section;
}  // namespace Level

class PlayerLink {
public:
    virtual ~PlayerLink() = default;

    // What the heads-up display and the in-run screens read and ask.
    /// The figure that the current figure's score opens in a single-figure run; none otherwise.
    virtual Figure* NextFigureForOpen() const = 0;
    /// The saved record of the last run that this run carries on, or none.
    virtual const FigureStats* FigureRestoredSessionStats() const = 0;
    virtual float CurHealth() const = 0;
    /// 1 at the start of the bonus window after a gate, 0 at its end.
    virtual float BonusProgress() const = 0;
    virtual float CurTotalBonus() const = 0;
    /// Where the figure is; the track runs along +x.
    virtual Vec3 Position() const = 0;
    /// Continues already granted by a video.
    virtual int ResurectCount() const = 0;
    /// Brings the dead figure back.
    virtual void Resurect() = 0;
    /// Ends the run for the result screen, which does not count as a death.
    virtual void KillForEndGame() = 0;
    /// The booster held now, or none.
    virtual Interactives::IBooster* Booster() const = 0;
    virtual bool IsBoosterPickUped() const = 0;
    virtual bool IsBoosterInProcess() const = 0;
    /// Starts the held booster.
    virtual void UseBooster() = 0;

    /// The figure flown now.
    virtual Figure* Forma() const = 0;
    virtual bool IsDead() const = 0;
    /// 0 while alive, up to 1 during the death animation.
    virtual float DeadProgress() const = 0;
    virtual bool IsPause() const = 0;
    /// Score and plastic of the whole run.
    virtual const FigureStats& TotalSessionStats() const = 0;
    /// The same, to write to: the restore offer adds a saved score.
    virtual FigureStats& TotalSessionStats() = 0;
    /// Score and plastic of the current figure in this run.
    virtual FigureStats& FigureSessionStats() = 0;
    /// The saved record of the last single-mode run that this run carries on, or none; the record itself is kept.
    virtual void SetFigureRestoredSessionStats(FigureStats* stats) = 0;
    /// Killed to end the run (leaving a run with a score), which does not count as a death.
    virtual bool IsDeadForEndGame() const = 0;
    /// The target forward speed divided by the mode's start speed.
    virtual float CurMoveSpeedXKoefficient() const = 0;
    /// While false a long press does not start the speed-up.
    virtual bool SpeedUpEnabled() const = 0;
    virtual void SetSpeedUpEnabled(bool enabled) = 0;
    /// Above 0 it multiplies the start speed and each speed step; 0 or less: no slow-down.
    virtual void SetSlowDownKoefficient(float koefficient) = 0;
    /// Takes the start health again, with the carried start health of the current mode (which is then cleared).
    virtual void SetStartHealth() = 0;
    /// Counts plastic into the run as if picked up; false when the player does not take it (then the testers'
    /// plastic goes straight to the saved balance).
    virtual bool AddPlastic(int /*count*/) { return false; }
    /// Undamaged gates passed in a row in this run.
    virtual int GatePassInRow() const { return 0; }

    /// Raised when the health falls below zero and the death has played.
    virtual Event<>& EventDead() = 0;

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
    /// A long-press speed-up starts; not again while one runs.
    Event<> EventBoost;
    /// Once per run, past the start sections: the first section that holds gate columns.
    Event<Level::Section*> EventFirstSectionOfNotGatePassed;
    /// A booster of the track was picked up; the run's booster indicator follows it.
    Event<Interactives::IBooster*> EventBoosterPickUped;
    /// The held booster was used once.
    Event<Interactives::IBooster*> EventBoosterPickUsed;
    /// The held booster was lost by a strike.
    Event<> EventBoosterPickBreaked;
};
