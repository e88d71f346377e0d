/*
 * Turns what happens in the game into completion percentages. For the kinds bound to runs, Init
 * listens to the game flow, whose start event leads to OnGameStarted, where a kind may subscribe
 * to the player or the message bus; the handlers pass a new count to SetCount, and OnGameEnded
 * takes the subscriptions back. The buying and plastic kinds skip the runs and listen to the bus
 * from Init to DeInit. Counts are not reset between runs, so the best-of-a-run kinds keep their
 * best across runs.
 */
#include "progression/achievements/AchievementKinds.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "figures/FigureStats.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/LevelContent.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"

#include <algorithm>
#include <cmath>

namespace Social::Achievements {

namespace {

using Bus = BroadcastEvent::BroadcastEventManager;

double ModeTotalScore(MainManagerTypes::GameMode mode) {
    Profile* profile = Profile::TryInstance();
    return profile ? Stats::ScoresGetter(profile->ProfileData()[mode].TotalStats()) : 0;
}

MainManagerTypes::GameMode CurrentMode() {
    GameFlowLink* flow = GameFlowLink::Current();
    return flow ? flow->CurrentGameMode() : MainManagerTypes::GameMode::Number;
}

double RunScore() {
    PlayerLink* player = GameFlowLink::Current() ? GameFlowLink::Current()->Player() : nullptr;
    return player ? Stats::ScoresGetter(player->TotalSessionStats()) : 0;
}

}  // namespace

void InGameAchievement::Describe(Type<InGameAchievement>& type) {
    type.Base<Achievement>();
}

PlayerLink* InGameAchievement::Player() {
    GameFlowLink* flow = GameFlowLink::Current();
    return flow ? flow->Player() : nullptr;
}

// The game flow has to exist by now: without it no run event is subscribed, and nothing here tries
// again.
void InGameAchievement::Init() {
    Achievement::Init();
    if (GameFlowLink* flow = GameFlowLink::Current()) {
        flow->EventGameInited.Add(this, &InGameAchievement::OnGameInited);
        flow->EventBeginDeInitGame.Add(this, &InGameAchievement::OnGameDeInit);
    }
}

void InGameAchievement::DeInit() {
    if (GameFlowLink* flow = GameFlowLink::Current()) {
        flow->EventGameInited.Remove(this, &InGameAchievement::OnGameInited);
        flow->EventBeginDeInitGame.Remove(this, &InGameAchievement::OnGameDeInit);
    }
    // A run still open is closed first, so the derived kind drops its subscriptions before the
    // base goes; the flag keeps a finished run from being ended twice.
    if (NowInGame) OnGameEnded();
    Achievement::DeInit();
}

void InGameAchievement::OnGameInited() {
    OnGameStarted();
}

void InGameAchievement::OnGameDeInit() {
    OnGameEnded();
}

void CountingAchievement::Describe(Type<CountingAchievement>& type) {
    type.Base<InGameAchievement>()
        .Field("m_targetCount", &CountingAchievement::m_targetCount)
        .Field("m_currentCount", &CountingAchievement::m_currentCount);
}

// Counts arrive as 64 bits so that adding to a full 32-bit count cannot overflow before the clamp.
// With a target of 50, 20 gives 40 percent and 51 is held at 50, or 100 percent. The target must
// be above zero, being both the clamp's upper bound and the divisor.
void CountingAchievement::SetCount(int64_t count) {
    m_currentCount = static_cast<int32_t>(std::clamp<int64_t>(count, 0, m_targetCount));
    SetPercentCompleted(static_cast<double>(m_currentCount) * 100.0 / m_targetCount);
}

void BoosterUsed::OnGameStarted() {
    // The base sets NowInGame, which DeInit reads to know whether a run needs ending.
    InGameAchievement::OnGameStarted();
    m_player = Player();
    if (m_player) m_player->EventBoosterPickUsed.Add(this, &BoosterUsed::OnUsed);
}

void BoosterUsed::OnGameEnded() {
    // Only the address is compared, so a remembered player that has been replaced is not
    // dereferenced.
    if (StillPlaying(m_player)) m_player->EventBoosterPickUsed.Remove(this, &BoosterUsed::OnUsed);
    m_player = nullptr;
    InGameAchievement::OnGameEnded();
}

void BoostTimes::OnGameStarted() {
    InGameAchievement::OnGameStarted();
    m_player = Player();
    if (m_player) m_player->EventBoost.Add(this, &BoostTimes::OnBoost);
}

void BoostTimes::OnGameEnded() {
    if (StillPlaying(m_player)) m_player->EventBoost.Remove(this, &BoostTimes::OnBoost);
    m_player = nullptr;
    InGameAchievement::OnGameEnded();
}

void DestroyForm::OnGameStarted() {
    InGameAchievement::OnGameStarted();
    if (PlayerLink* player = Player()) player->EventDead().Add(this, &DestroyForm::OnDead);
}

void DestroyForm::OnGameEnded() {
    // Asks for the player again rather than remembering it; with none there is nothing to leave.
    if (PlayerLink* player = Player()) player->EventDead().Remove(this, &DestroyForm::OnDead);
    InGameAchievement::OnGameEnded();
}

void FillMultiplierInOneRun::OnGameStarted() {
    InGameAchievement::OnGameStarted();
    Bus::Instance().Add(this, &FillMultiplierInOneRun::OnMultiplier);
}

void FillMultiplierInOneRun::OnGameEnded() {
    Bus::Instance().Remove(this, &FillMultiplierInOneRun::OnMultiplier);
    InGameAchievement::OnGameEnded();
}

void FillMultiplierInOneRun::OnMultiplier(const ScoreMultiplierChangedEventArg& message) {
    // CurrentCount is an index into Multipliers, so anything outside the list is dropped; with {1,
    // 2, 3} an index of 2 reports 3.
    if (message.CurrentCount < 0 || message.CurrentCount >= static_cast<int>(message.Multipliers.size())) return;
    SetCount(std::max<int64_t>(m_currentCount, message.Multipliers[message.CurrentCount]));
}

void GainHeartsInOneRun::OnGameStarted() {
    InGameAchievement::OnGameStarted();
    if (PlayerLink* player = Player()) player->EventHealthChanged.Add(this, &GainHeartsInOneRun::OnHealth);
}

void GainHeartsInOneRun::OnGameEnded() {
    if (PlayerLink* player = Player()) player->EventHealthChanged.Remove(this, &GainHeartsInOneRun::OnHealth);
    InGameAchievement::OnGameEnded();
}

void GainHeartsInOneRun::OnHealth(PlayerLink*, float previous, float current) {
    // Each value is cut to whole hearts before subtracting: 2.9 to 3.1 counts one, 2.1 to 2.9
    // none. Losses are ignored, so a heart lost and regained counts again.
    int64_t gain = static_cast<int64_t>(current) - static_cast<int64_t>(previous);
    if (gain <= 0) return;
    SetCount(int64_t{m_currentCount} + gain);
}

void PassGates::OnGameStarted() {
    InGameAchievement::OnGameStarted();
    if (PlayerLink* player = Player()) player->EventGatePassed.Add(this, &PassGates::OnGate);
}

void PassGates::OnGameEnded() {
    if (PlayerLink* player = Player()) player->EventGatePassed.Remove(this, &PassGates::OnGate);
    InGameAchievement::OnGameEnded();
}

void PassGates::OnGate(Level::Gate*, bool damaged) {
    // A damaged gate adds nothing but does not reset the count either.
    if (!damaged) SetCount(int64_t{m_currentCount} + 1);
}

void PassGatesInStretch::OnGameStarted() {
    InGameAchievement::OnGameStarted();
    if (PlayerLink* player = Player()) player->EventGatePassed.Add(this, &PassGatesInStretch::OnGate);
}

void PassGatesInStretch::OnGameEnded() {
    if (PlayerLink* player = Player()) player->EventGatePassed.Remove(this, &PassGatesInStretch::OnGate);
    InGameAchievement::OnGameEnded();
}

// The player keeps the length of the stretch; here the longest one seen is held, so a broken
// stretch does not lower it.
void PassGatesInStretch::OnGate(Level::Gate*, bool) {
    PlayerLink* player = Player();
    SetCount(std::max<int64_t>(m_currentCount, player ? player->GatePassInRow() : 0));
}

// Counts at the start, so a run left early counts as well; there is no subscription and no end
// hook.
void PlayTimes::OnGameStarted() {
    InGameAchievement::OnGameStarted();
    SetCount(int64_t{m_currentCount} + 1);
}

void ScoreInOneRun::OnGameStarted() {
    InGameAchievement::OnGameStarted();
    // Decided once per run: a run that does not count gets no score messages.
    if (CountsThisRun()) Bus::Instance().Add(this, &ScoreInOneRun::OnScore);
}

void ScoreInOneRun::OnGameEnded() {
    Bus::Instance().Remove(this, &ScoreInOneRun::OnScore);
    InGameAchievement::OnGameEnded();
}

void ScoreInOneRun::OnScore(const ScoreChangedEventArgs&) {
    // The message only signals a change; the score itself is read from the player, and its
    // fraction is dropped.
    SetCount(std::max<int64_t>(m_currentCount, static_cast<int64_t>(RunScore())));
}

void SessionScoreInMode::Describe(Type<SessionScoreInMode>& type) {
    type.Base<ScoreInOneRun>().Field("m_targetMode", &SessionScoreInMode::m_targetMode);
}

bool SessionScoreInMode::CountsThisRun() const {
    return CurrentMode() == m_targetMode;
}

void TotalScoreInMode::Describe(Type<TotalScoreInMode>& type) {
    type.Base<CountingAchievement>().Field("m_targetMode", &TotalScoreInMode::m_targetMode);
}

void TotalScoreInMode::OnGameStarted() {
    InGameAchievement::OnGameStarted();
    // Read before listening, so that each later score adds to a fixed base: 700 stored and 450 in
    // the run make 1150, held at the default target of 1000.
    m_totalAtStart = ModeTotalScore(m_targetMode);
    if (CurrentMode() == m_targetMode) Bus::Instance().Add(this, &TotalScoreInMode::OnScore);
}

void TotalScoreInMode::OnGameEnded() {
    Bus::Instance().Remove(this, &TotalScoreInMode::OnScore);
    InGameAchievement::OnGameEnded();
}

void TotalScoreInMode::OnScore(const ScoreChangedEventArgs&) {
    SetCount(std::max<int64_t>(m_currentCount, static_cast<int64_t>(m_totalAtStart + RunScore())));
}

void BuyForms::Describe(Type<BuyForms>& type) {
    type.Base<Achievement>().Field("m_formsCount", &BuyForms::m_formsCount);
}

void BuyForms::Init() {
    Achievement::Init();
    Bus::Instance().Add(this, &BuyForms::OnBuy);
}

void BuyForms::DeInit() {
    Bus::Instance().Remove(this, &BuyForms::OnBuy);
    Achievement::DeInit();
}

// Counts the owned figures afresh at each purchase, so a repeated message cannot count one twice
// and earlier purchases are included; 3 of 5 gives 60 percent.
void BuyForms::OnBuy(const BuyEventArg&) {
    BalanceManager* balance = BalanceManager::TryInstance();
    if (!balance) return;
    int count = 0;
    for (Figure* figure : balance->Figures())
        if (figure && Level::IUnlockableExt::IsBought(*figure)) ++count;
    SetPercentCompleted(count * 100.0 / m_formsCount);
}

void BuyLocations::Describe(Type<BuyLocations>& type) {
    type.Base<Achievement>().Field("m_locationsCount", &BuyLocations::m_locationsCount);
}

void BuyLocations::Init() {
    Achievement::Init();
    Bus::Instance().Add(this, &BuyLocations::OnBuy);
}

void BuyLocations::DeInit() {
    Bus::Instance().Remove(this, &BuyLocations::OnBuy);
    Achievement::DeInit();
}

// Recounts like BuyForms, skipping null entries; two of the default three give about 66.7 percent.
void BuyLocations::OnBuy(const BuyEventArg&) {
    BalanceManager* balance = BalanceManager::TryInstance();
    if (!balance) return;
    int count = 0;
    for (Level::ILocation* location : balance->Locations())
        if (location && Level::IUnlockableExt::IsBought(*location)) ++count;
    SetPercentCompleted(count * 100.0 / m_locationsCount);
}

void CollectPlastic::Describe(Type<CollectPlastic>& type) {
    type.Base<Achievement>()
        .Field("m_targetCount", &CollectPlastic::m_targetCount)
        .Field("m_currentCount", &CollectPlastic::m_currentCount);
}

void CollectPlastic::Init() {
    Achievement::Init();
    Bus::Instance().Add(this, &CollectPlastic::OnPlastic);
}

void CollectPlastic::DeInit() {
    Bus::Instance().Remove(this, &CollectPlastic::OnPlastic);
    Achievement::DeInit();
}

void CollectPlastic::OnPlastic(const PlasticChangedEventArg& message) {
    // Only gains count; a negative change does not lower what has been collected.
    if (message.Delta <= 0) return;
    // Added in 64 bits and then clamped, as in SetCount, which this kind does not inherit: 990
    // plus 30 is held at 1000.
    int64_t count = int64_t{m_currentCount} + static_cast<int64_t>(message.Delta);
    m_currentCount = static_cast<int32_t>(std::clamp<int64_t>(count, 0, m_targetCount));
    SetPercentCompleted(static_cast<double>(m_currentCount) * 100.0 / m_targetCount);
}

}  // namespace Social::Achievements
