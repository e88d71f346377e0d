/*
 * Feeds leaderboard values from the player profile when bus messages arrive. Mode boards react to
 * the end of a run and to the result panel, and take a value only if their target mode is the
 * current one; the stars board reacts to star changes in whatever mode. The messages merely
 * trigger a re-read and their contents go unused, so the profile has to be up to date before they
 * are posted.
 */
#include "progression/achievements/LeaderBoardFeeds.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/ProgressionMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/Type.h"
#include "progression/links/GameFlowLink.h"
#include "progression/profile/Profile.h"

namespace Social::LeaderBoards {

namespace {

using Bus = BroadcastEvent::BroadcastEventManager;

// Answers false when there is no game flow, so a mode board then keeps the value it has.
bool IsCurrentMode(MainManagerTypes::GameMode mode) {
    GameFlowLink* flow = GameFlowLink::Current();
    return flow && flow->CurrentGameMode() == mode;
}

}  // namespace

void BaseGameModeScore::Describe(Type<BaseGameModeScore>& type) {
    type.Base<LeaderBoard>().Field("m_targetGameMode", &BaseGameModeScore::m_targetGameMode);
}

void BaseGameModeScore::Init() {
    LeaderBoard::Init();
    Bus::Instance().Add(this, &BaseGameModeScore::OnEndGame);
    Bus::Instance().Add(this, &BaseGameModeScore::OnResultShowed);
}

void BaseGameModeScore::DeInit() {
    // Subscriptions go before the base is torn down, the reverse of Init, so no message reaches a
    // board that is already shut down.
    Bus::Instance().Remove(this, &BaseGameModeScore::OnEndGame);
    Bus::Instance().Remove(this, &BaseGameModeScore::OnResultShowed);
    LeaderBoard::DeInit();
}

void GameModeBestScore::UpdateScore() {
    Profile* profile = Profile::TryInstance();
    if (!profile || !IsCurrentMode(m_targetGameMode)) return;
    SetValue(static_cast<int64_t>(Stats::ScoresGetter(profile->ProfileData()[m_targetGameMode].BestsStats())));
}

void GameModeTotalScore::UpdateScore() {
    Profile* profile = Profile::TryInstance();
    if (!profile || !IsCurrentMode(m_targetGameMode)) return;
    SetValue(static_cast<int64_t>(Stats::ScoresGetter(profile->ProfileData()[m_targetGameMode].TotalStats())));
}

void StarsScore::Init() {
    LeaderBoard::Init();
    Bus::Instance().Add(this, &StarsScore::OnStars);
}

void StarsScore::DeInit() {
    Bus::Instance().Remove(this, &StarsScore::OnStars);
    LeaderBoard::DeInit();
}

void StarsScore::OnStars(const StarsChangedEventArgs&) {
    if (Profile* profile = Profile::TryInstance()) SetValue(profile->ProfileData().StarsCount());
}

}  // namespace Social::LeaderBoards
