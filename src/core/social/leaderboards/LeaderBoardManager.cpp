/*
 * Owns the leaderboards and decides when a report or a score load may go to the platform.
 * ReportScore and LoadScores either act at once on the present sign-in state or wait for
 * TryConnect, then hand the work to the board itself. Boards with an unaccepted value are resent
 * by SendPending.
 */
#include "core/social/leaderboards/LeaderBoardManager.h"

#include "core/SafeInvoke.h"
#include "core/social/leaderboards/LeaderBoardIds.h"

namespace Social::LeaderBoards {

using ActionExtensions::SafeInvoke;
using NoScores = std::optional<std::vector<Platform::Score>>;

void LeaderBoardManager::Describe(Type<LeaderBoardManager>& type) {
    type.Base<BaseSocialElementManager<LeaderBoardManager, LeaderBoard>>();
}

// The order matters: SendPending walks m_elements, and each report asks LeaderBoardIds for the
// platform's id, so the map must exist before it runs.
void LeaderBoardManager::Init() {
    BaseSocialElementManager::Init();
    LeaderBoardIds::InitInstance();
    // Values that grew while signed out in an earlier run wait in the records.
    if (Social::IsConnected()) SendPending();
}

void LeaderBoardManager::DeInit() {
    LeaderBoardIds::FreeInstance();
    BaseSocialElementManager::DeInit();
}

// The callback is null because the board records the answer in m_reported. A failed report leaves
// the board pending for the next call.
void LeaderBoardManager::SendPending() {
    for (const Ref<LeaderBoard>& board : m_elements)
        if (board && !board->IsReported()) board->ReportScore(nullptr);
}

void LeaderBoardManager::Show(std::function<void(bool)> callback) {
    // On success the screen opens and the callback is not called; it gets false when sign-in fails
    // or no platform is active.
    Social::Instance().TryConnect([callback = std::move(callback)](bool success, const std::string&) {
        Platform::GameServices* platform = Platform::GameServices::Active();
        if (success && platform)
            platform->ShowLeaderboards();
        else
            SafeInvoke(callback, false);
    });
}

void LeaderBoardManager::ReportScore(LeaderBoard& leaderBoard, bool withConnect, LeaderBoard::Reported callback) {
    if (!withConnect) {
        if (Social::IsConnected())
            leaderBoard.ReportScore(std::move(callback));
        else
            SafeInvoke(callback, false);
        return;
    }
    // Sign-in can outlast the board, so the lambda holds a Ref instead of the reference; a board
    // that is gone by then answers false.
    Ref<LeaderBoard> board(&leaderBoard);
    Social::Instance().TryConnect([board, callback = std::move(callback)](bool success, const std::string&) {
        if (success && board)
            board->ReportScore(callback);
        else
            SafeInvoke(callback, false);
    });
}

void LeaderBoardManager::LoadScores(LeaderBoard& leaderBoard, bool withConnect, LeaderBoard::ScoresLoaded callback) {
    if (!withConnect) {
        if (Social::IsConnected())
            leaderBoard.LoadScore(std::move(callback));
        else
            SafeInvoke(callback, NoScores());
        return;
    }
    // Held by Ref for the same reason as in ReportScore; a failed sign-in or a vanished board
    // gives an empty optional, which differs from an empty list of scores.
    Ref<LeaderBoard> board(&leaderBoard);
    Social::Instance().TryConnect([board, callback = std::move(callback)](bool success, const std::string&) {
        if (success && board)
            board->LoadScore(callback);
        else
            SafeInvoke(callback, NoScores());
    });
}

}  // namespace Social::LeaderBoards
