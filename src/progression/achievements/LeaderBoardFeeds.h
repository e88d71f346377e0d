#pragma once
// The game's leaderboard feeds: the best and the total score of a mode, and the stars.

#include "core/GameMode.h"
#include "core/social/leaderboards/LeaderBoard.h"
#include "engine/scene/Type.h"

class EndGameEventArgs;
class ResultPanelShowedArgs;
class StarsChangedEventArgs;

namespace Social::LeaderBoards {

/// A board fed from one mode's numbers in the profile whenever a run may have changed them.
class BaseGameModeScore : public LeaderBoard {
public:
    static void Describe(Type<BaseGameModeScore>& type);
    void Init() override;
    void DeInit() override;
    MainManagerTypes::GameMode GameMode() const { return m_targetGameMode; }
    virtual void UpdateScore() = 0;

    MainManagerTypes::GameMode m_targetGameMode = MainManagerTypes::GameMode::Single;

private:
    void OnEndGame(const EndGameEventArgs&) { UpdateScore(); }
    void OnResultShowed(const ResultPanelShowedArgs&) { UpdateScore(); }
};

/// The mode's best run score.
class GameModeBestScore : public BaseGameModeScore {
public:
    static void Describe(Type<GameModeBestScore>& type) { type.Base<BaseGameModeScore>(); }
    void UpdateScore() override;
};

/// The mode's total score.
class GameModeTotalScore : public BaseGameModeScore {
public:
    static void Describe(Type<GameModeTotalScore>& type) { type.Base<BaseGameModeScore>(); }
    void UpdateScore() override;
};

/// The profile's total number of stars.
class StarsScore : public LeaderBoard {
public:
    static void Describe(Type<StarsScore>& type) { type.Base<LeaderBoard>(); }
    void Init() override;
    void DeInit() override;

private:
    void OnStars(const StarsChangedEventArgs& message);
};

}  // namespace Social::LeaderBoards
