/*
 * Checks how score achievements tied to a game mode follow a run, with a test player whose score
 * is set by hand. Each test initialises its achievements, announces the start of the run through
 * the flow, changes the player's total and sends a score message, which carries no figure of its
 * own. The counts are therefore read from the player and, for the mode's total, from the stored
 * record. The run is ended before the achievements are shut down.
 */
#include "../ProgressionFixture.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/SceneObject.h"
#include "progression/achievements/AchievementKinds.h"
#include "progression/achievements/AchievementTypes.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using Social::Achievements::SessionScoreInMode;
using Social::Achievements::TotalScoreInMode;

/// A single-figure run with a test player, and the achievement types.
class AchievementRunTest : public ProgressionTest {
protected:
    // The base set-up comes first, since the player and the mode are then put into the flow it
    // provides.
    void SetUp() override {
        ProgressionTest::SetUp();
        RegisterAchievementTypes();
        player = SceneObject::Create("Player")->AddComponent<TestPlayer>();
        flow.player = player;
        flow.mode = MainManagerTypes::GameMode::Single;
    }
    TestPlayer* player = nullptr;
};

TEST_F(AchievementRunTest, TheModesTotalCountsARunStoredInMidRunOnlyOnce) {
    auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
    Record()[MainManagerTypes::GameMode::Single].TotalStats().m_scores = 100;

    TotalScoreInMode marathon;
    marathon.m_localId = "Marathon";
    // Far above the scores used, so that the target cannot cap the counts compared below.
    marathon.m_targetCount = 10000;
    marathon.Init();
    flow.EventGameInited.Invoke();
    player->total.m_scores = 30;
    bus.Call(ScoreChangedEventArgs());
    // The stored 100 plus the 30 of the current run.
    EXPECT_EQ(marathon.m_currentCount, 130);
    // A figure opens in mid-run and the run so far is stored into the mode's total; the next score counts the
    // run once, not again on top of the stored total.
    Record()[MainManagerTypes::GameMode::Single].TotalStats().m_scores += 30;
    player->total.m_scores = 40;
    bus.Call(ScoreChangedEventArgs());
    // The record now holds 130 and the player 40. Adding them would give 170, with the first 30
    // counted twice; the right answer is 100 + 40.
    EXPECT_EQ(marathon.m_currentCount, 140);
    flow.EventBeginDeInitGame.Invoke();
    marathon.DeInit();
}

TEST_F(AchievementRunTest, TheBestRunOfAModeCountsOnlyRunsOfThatMode) {
    auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
    SessionScoreInMode single, random;
    // No mode is set for this one: the default has to match the single-figure run.
    single.m_localId = "SingleRun";
    random.m_localId = "RandomRun";
    random.m_targetMode = MainManagerTypes::GameMode::Random;
    for (SessionScoreInMode* achievement : {&single, &random}) {
        achievement->m_targetCount = 10000;
        achievement->Init();
    }
    flow.EventGameInited.Invoke();
    player->total.m_scores = 70;
    bus.Call(ScoreChangedEventArgs());
    EXPECT_EQ(single.m_currentCount, 70);
    EXPECT_EQ(random.m_currentCount, 0) << "a single-figure run counts nothing towards the random mode's best";
    flow.EventBeginDeInitGame.Invoke();
    single.DeInit();
    random.DeInit();
}

}  // namespace
}  // namespace Tests
