#pragma once
// Bus messages of the game flow and of a run: start, pause and end, gates, score, bonuses, boosters and pick-ups.
// The gates and worlds they point at are not owned by the message.

#include "core/GameMode.h"
#include "core/bus/AbstractEventArg.h"

#include <cstdint>
#include <string>
#include <vector>

class WorldData;
namespace Level {
class Gate;
}

/// Asks the game flow to start a run in a mode.
class StartGameEventArgs : public BroadcastEvent::AbstractEventArg {
public:
    MainManagerTypes::GameMode GameMode = MainManagerTypes::GameMode::Single;
};

/// A run has been torn down; true when the player died and did not leave by ending the run.
class EndGameEventArgs : public BroadcastEvent::AbstractEventArg {
public:
    EndGameEventArgs() = default;
    explicit EndGameEventArgs(bool lastGameEndPlayerDead) : LastGameEndPlayerDead(lastGameEndPlayerDead) {}

    bool LastGameEndPlayerDead = false;
};

/// The game scene is loaded and the run is about to start (signal).
class GameSessionStartedEventArgs : public BroadcastEvent::AbstractEventArg {};

/// Pauses or resumes the run.
class SetPauseEventArgs : public BroadcastEvent::AbstractEventArg {
public:
    enum class PauseReason : int32_t { None = 0, FigureOpened = 1 };

    bool IsPause = false;
    PauseReason Reason = PauseReason::None;
};

/// A gate has been judged, passed or struck (signal).
class GatePassedEvent : public BroadcastEvent::AbstractEventArg {};

/// The score after a clean pass.
class ScoreChangedEventArgs : public BroadcastEvent::AbstractEventArg {
public:
    ScoreChangedEventArgs() = default;
    ScoreChangedEventArgs(float formScore, int multiplier, float gateScore, float totalAddedScore, float curTotalBonus)
        : FormScore(formScore),
          Multiplier(multiplier),
          GateScores(gateScore),
          TotalAddedScore(totalAddedScore),
          CurTotalBonus(curTotalBonus) {}

    float FormScore = 0;
    int Multiplier = 0;
    float GateScores = 0;
    float TotalAddedScore = 0;
    float CurTotalBonus = 0;
};

/// The speed steps taken (and so the score multiplier) have changed.
class ScoreMultiplierChangedEventArg : public BroadcastEvent::AbstractEventArg {
public:
    int CurrentCount = 0;
    /// The player's table of score multipliers.
    std::vector<int> Multipliers;
    int PrevCount = 0;
};

/// The decaying bonus: its progress (1 at the start of the window, 0 at its end) and its score.
class BonusScoreProgressEvent : public BroadcastEvent::AbstractEventArg {
public:
    BonusScoreProgressEvent() = default;
    BonusScoreProgressEvent(float bonusProgress, float bonusScore)
        : BonusProgress(bonusProgress), BonusScore(bonusScore) {}

    float BonusProgress = 0;
    float BonusScore = 0;
};

/// The progress of a running slow-down or stop-time booster.
class BoosterProgressEventArg : public BroadcastEvent::AbstractEventArg {
public:
    BoosterProgressEventArg() = default;
    explicit BoosterProgressEventArg(float progress) : Progress(progress) {}

    float Progress = 0;
};

/// Plastic picked up on the track: the run's new total and the amount picked up.
class PlasticPickUpEventArg : public BroadcastEvent::AbstractEventArg {
public:
    PlasticPickUpEventArg() = default;
    PlasticPickUpEventArg(float newCount, float delta) : NewCount(newCount), Delta(delta) {}

    float NewCount = 0;
    float Delta = 0;
};

/// The figure was changed at the gate that opened the next figure.
class AfterChangeFormOnOpenFormEvent : public BroadcastEvent::AbstractEventArg {
public:
    AfterChangeFormOnOpenFormEvent() = default;
    AfterChangeFormOnOpenFormEvent(std::string prevFormName, Level::Gate* gate, WorldData* prevWorld,
                                   WorldData* curWorld, bool isNextFigureValidAndBeenBought)
        : Gate(gate),
          PrevFormName(std::move(prevFormName)),
          PrevWorld(prevWorld),
          CurWorld(curWorld),
          IsNextFigureValidAndBeenBought(isNextFigureValidAndBeenBought) {}

    Level::Gate* Gate = nullptr;
    std::string PrevFormName;
    WorldData* PrevWorld = nullptr;
    WorldData* CurWorld = nullptr;
    bool IsNextFigureValidAndBeenBought = false;
};

/// The current figure's score has reached the next figure's amount; its run statistics are about to reset (signal).
class BeforeResetSessionStatsOnOpenFormEvent : public BroadcastEvent::AbstractEventArg {};

/// A strike has taken the health below zero and the death begins (signal).
class StartDeadProcessEventArg : public BroadcastEvent::AbstractEventArg {};

/// The figure-switch slow motion starts (true) or ends (false).
class SwitchFormTimeScaleEvent : public BroadcastEvent::AbstractEventArg {
public:
    SwitchFormTimeScaleEvent() = default;
    explicit SwitchFormTimeScaleEvent(bool isActive) : IsActive(isActive) {}

    bool IsActive = false;
};
