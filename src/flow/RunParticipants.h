#pragma once
// What the game flow asks of the run's player. The run controller implements it on the component of its template.

#include "engine/scene/Event.h"

/// The run's player, as the game flow drives it from the game scene's load to the end of the run.
class IRunPlayer {
public:
    virtual ~IRunPlayer() = default;
    /// Set-up right after it and the level generator are made; the level generator exists already.
    virtual void Init() = 0;
    /// The run starts: the loading screen has gone.
    virtual void InitStartGame() = 0;
    /// The run ends.
    virtual void DeInit() = 0;
    virtual bool IsDead() const = 0;
    /// Killed to end the run (leaving a run with a score), which does not count as a death.
    virtual bool IsDeadForEndGame() const = 0;
    virtual float CurrentHealth() const = 0;
    /// Continues already granted by a video.
    virtual int ResurectCount() const = 0;
    /// Raised when the player dies.
    virtual Event<>& EventDead() = 0;
};
