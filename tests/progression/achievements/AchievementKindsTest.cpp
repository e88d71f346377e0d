/*
 * Checks two kinds of achievement without running the game: a streak of play days fed with
 * invented times, and a plastic counter fed through the broadcast bus. The fixture registers the
 * types and opens the preferences in an emptied scratch folder, so no records of an earlier run
 * are found. Within a test, a second instance with the same id can then pick up what the first one
 * recorded.
 */
#include "TestPaths.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "core/social/SocialTypes.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "platform/services/GameServices.h"
#include "progression/achievements/AchievementKinds.h"
#include "progression/achievements/AchievementTypes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Social::Achievements::CollectPlastic;
using Social::Achievements::PlayDaysInRow;

// An hour in ticks of 100 ns: 3600 s times 10,000,000.
constexpr int64_t kHour = 36'000'000'000;

class AchievementKindsTest : public ::testing::Test {
public:
    AchievementKindsTest() : folder(Tests::ScratchFolder("kinds")) {
        RegisterSocialTypes();
        RegisterAchievementTypes();
        fs::remove_all(folder);
        Preferences::Open(folder);
        // Signed out: completions stay in the records.
        Platform::GameServices::SetActive(nullptr);
    }
    ~AchievementKindsTest() override {
        // The world quits while the folder still exists; the folder is removed last.
        world.Quit();
        fs::remove_all(folder);
    }

protected:
    World world;
    fs::path folder;
};

TEST_F(AchievementKindsTest, DaysInARowCountWindowsFromTheStreaksStartAndBreakAfterADay) {
    struct Step {
        double hoursLater;
        int64_t expectedDays;
    };
    PlayDaysInRow days;
    days.m_localId = "Regular";
    const int64_t start = 639'000'000'000'000'000;
    days.OnFocus(true, start);
    EXPECT_EQ(days.m_curDaysCount, 1);
    EXPECT_DOUBLE_EQ(days.percentCompleted(), 20);
    double at = 0;
    // Every 20 hours: the count rises each time 24 hours have passed since the first start.
    for (const Step& step :
         {Step{20, 1}, Step{20, 2}, Step{20, 3}, Step{20, 4}, Step{20, 5}, Step{20, 5}, Step{30, 1}}) {
        // The start calls fall at 20, 40, 60, 80, 100, 120 and 150 hours. At 40 hours one full day
        // has passed, giving 2; at 120 hours five have, but the count stays at the target of 5.
        // The last gap is 30 hours, longer than a day, so the streak restarts at 1.
        at += step.hoursLater;
        days.OnFocus(true, start + static_cast<int64_t>(at * kHour));
        EXPECT_EQ(days.m_curDaysCount, step.expectedDays) << at << " hours after the first start";
    }
    EXPECT_DOUBLE_EQ(days.percentCompleted(), 20) << "a broken streak falls back";
    days.OnFocus(false, start + static_cast<int64_t>((at + 100) * kHour));
    EXPECT_EQ(days.m_curDaysCount, 1) << "losing focus changes nothing";
}

TEST_F(AchievementKindsTest, CollectedPlasticCountsWholeGainsAndSurvivesARestart) {
    auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
    {
        CollectPlastic plastic;
        plastic.m_localId = "Recycler";
        plastic.Init();
        bus.Call(PlasticChangedEventArg(10, 2.9f));
        bus.Call(PlasticChangedEventArg(5, -5));
        bus.Call(PlasticChangedEventArg(40, 35));
        // The second argument is the change: 2.9 counts as 2, the loss of 5 as nothing, 35 in
        // full, which makes 37.
        EXPECT_EQ(plastic.m_currentCount, 37);
        plastic.DeInit();
    }
    // The shared m_localId links this fresh object to the stored 37; 37 of 1000 is 3.7 percent.
    CollectPlastic restarted;
    restarted.m_localId = "Recycler";
    restarted.Init();
    EXPECT_EQ(restarted.m_currentCount, 37);
    EXPECT_DOUBLE_EQ(restarted.percentCompleted(), 3.7);
    bus.Call(PlasticChangedEventArg(1000, 2000));
    EXPECT_EQ(restarted.m_currentCount, 1000) << "clamped to the target";
    EXPECT_TRUE(restarted.completed());
    restarted.DeInit();
}

}  // namespace
