#pragma once
// The owner of the leaderboards, and the way to report to them and load their scores.

#include "core/social/BaseSocialElementManager.h"
#include "core/social/leaderboards/LeaderBoard.h"

#include <functional>

namespace Social::LeaderBoards {

/// The scene singleton of the authored leaderboards and their identifier map.
class LeaderBoardManager : public BaseSocialElementManager<LeaderBoardManager, LeaderBoard> {
public:
    static void Describe(Type<LeaderBoardManager>& type);

    /// Signs in when needed and opens the platform's leaderboards screen; callback(false) only when the sign-in
    /// fails.
    void Show(std::function<void(bool)> callback);

    /// Reports the board's value: after signing in when `withConnect`, else only when signed in already;
    /// callback(false) otherwise.
    static void ReportScore(LeaderBoard& leaderBoard, bool withConnect, LeaderBoard::Reported callback);
    /// Loads the board's scores on the same two roads; callback(none) when not signed in.
    static void LoadScores(LeaderBoard& leaderBoard, bool withConnect, LeaderBoard::ScoresLoaded callback);

protected:
    void Init() override;
    void DeInit() override;
    /// Boards whose value the platform has not accepted yet.
    void SendPending() override;
};

}  // namespace Social::LeaderBoards
