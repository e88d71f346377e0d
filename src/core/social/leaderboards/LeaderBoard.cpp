/*
 * Keeps the best value of one board and tracks whether the platform has it. SetValue passes a
 * larger value through LeaderBoardManager, which calls back into ReportScore when signed in. The
 * platform's answers arrive later, so they reach the board through a Ref and settle m_reported and
 * the loading flag there.
 */
#include "core/social/leaderboards/LeaderBoard.h"

#include "core/SafeInvoke.h"
#include "core/social/Social.h"
#include "core/social/leaderboards/LeaderBoardIds.h"
#include "core/social/leaderboards/LeaderBoardManager.h"
#include "engine/scene/Type.h"

namespace Social::LeaderBoards {

void LeaderBoard::Describe(Type<LeaderBoard>& type) {
    type.Base<BaseElement>().Field("m_value", &LeaderBoard::m_value).Field("m_reported", &LeaderBoard::m_reported);
}

// With 50 stored, 40 or another 50 changes nothing, while 70 is stored and marked unreported. The
// mark is set before the report, so a value that cannot be sent now stays pending for SendPending.
void LeaderBoard::SetValue(int64_t value) {
    if (value <= m_value) return;
    m_value = value;
    m_reported = false;
    LeaderBoardManager::ReportScore(*this, false, nullptr);
}

void LeaderBoard::ReportScore(Reported callback) {
    using ActionExtensions::SafeInvoke;
    m_isLoadingOrReporting = true;
    Platform::GameServices* platform = Platform::GameServices::Active();
    if (!Social::IsConnected()) {
        m_isLoadingOrReporting = false;
        return SafeInvoke(callback, false);
    }
    // The board may be destroyed before the answer comes; the Ref is then empty and the callback
    // gets the platform's plain answer.
    Ref<LeaderBoard> self(this);
    // The sent value is kept for comparison: if 70 is sent and the board grows to 90 meanwhile, an
    // acceptance of 70 leaves m_reported false.
    int64_t sent = m_value;
    platform->ReportScore(sent, leaderboardID(), [self, sent, callback = std::move(callback)](bool accepted) {
        LeaderBoard* board = self.Get();
        if (!board) return SafeInvoke(callback, accepted);
        board->m_isLoadingOrReporting = false;
        // A value that grew while this one was on its way is not covered by this answer.
        board->m_reported = accepted && sent == board->m_value;
        SafeInvoke(callback, board->m_reported);
    });
}

// Checks only that a platform is active; the sign-in test is made by
// LeaderBoardManager::LoadScores.
void LeaderBoard::LoadScore(ScoresLoaded callback) {
    using ActionExtensions::SafeInvoke;
    Platform::GameServices* platform = Platform::GameServices::Active();
    if (!platform) return SafeInvoke(callback, std::optional<std::vector<Platform::Score>>());
    m_isLoadingOrReporting = true;
    Ref<LeaderBoard> self(this);
    platform->LoadScores(leaderboardID(), [self, callback = std::move(callback)](const auto& scores) {
        if (LeaderBoard* board = self.Get()) board->m_isLoadingOrReporting = false;
        SafeInvoke(callback, scores);
    });
}

std::string LeaderBoard::leaderboardID() const {
    return LeaderBoardIds::Instance().GetId(m_localId);
}

std::string LeaderBoard::userID() const {
    const Platform::GameServices* platform = Platform::GameServices::Active();
    return platform ? platform->LocalUserId() : std::string();
}

}  // namespace Social::LeaderBoards
