/*
 * Runs the achievement and leaderboard managers against a local game service that keeps its data
 * in a scratch folder and logs each request it gets. The tests set values or percentages, let
 * frames pass so that the service's answers arrive, and then look at the request log, the reported
 * flags and the records in the preferences. Faults can be switched on to make sign-in or reports
 * fail. Managers can be freed and made again to imitate a new start of the game, with the
 * preferences and the service carrying over. Sign-in, managers, preferences and the active service
 * are shared global state, so the fixture sets up and takes down in a fixed order.
 */
#include "TestPaths.h"
#include "core/social/Social.h"
#include "core/social/SocialTypes.h"
#include "core/social/achievements/AchievementManager.h"
#include "core/social/leaderboards/LeaderBoardManager.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "platform/services/LocalGameServices.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tests {

/// An achievement kind that counts towards an authored target, as the game's kinds do.
class CountingAchievement : public Social::Achievements::Achievement {
public:
    // The order of the fields is the order in which they are written to the record, after those of
    // the base. The record test compares the whole text, so moving a line here breaks it.
    static void Describe(Type<CountingAchievement>& type) {
        type.Base<Achievement>()
            .Field("m_targetCount", &CountingAchievement::m_targetCount)
            .Field("m_currentCount", &CountingAchievement::m_currentCount);
    }
    // The PassGates asset overrides this default with 50, the target the record test expects when
    // a record gives none.
    int m_targetCount = 10;
    int m_currentCount = 0;

protected:
    // For a field named here, a stored 0 or negative number is turned down in favour of the
    // authored value. The current count is not listed, as 0 is a normal value for it.
    std::vector<std::string> TargetFields() const override { return {"m_targetCount"}; }
};

}  // namespace Tests

namespace {

namespace fs = std::filesystem;
using Platform::LocalGameServices;
using Social::Achievements::Achievement;
using Social::Achievements::AchievementManager;
using Social::LeaderBoards::LeaderBoard;
using Social::LeaderBoards::LeaderBoardManager;
using Tests::CountingAchievement;

class SocialTest : public ::testing::Test {
public:
    // Types are registered before any asset that uses them can load, and the folder is wiped
    // before the preferences and the service open in it, so nothing carries over from an earlier
    // test.
    SocialTest() : folder(Tests::ScratchFolder("social")) {
        RegisterSocialTypes();
        TypeRegistry::Register<CountingAchievement>("Tests.CountingAchievement");
        Resources::SetRoot(Tests::Root() / "tests/core/social/fixtures");
        fs::remove_all(folder);
        Preferences::Open(folder);
        auto made = std::make_unique<LocalGameServices>(folder / "services");
        // The raw pointer is taken before ownership moves away. It is valid until another service,
        // or none, is made active.
        services = made.get();
        Platform::GameServices::SetActive(std::move(made));
        // Collects warnings and worse, which tests use to see that a problem was told. The handler
        // captures this fixture, so the destructor removes it first.
        logId = Log::AddListener([this](const LogMessage& m) {
            if (m.type >= LogType::Warning) problems.push_back(m.text);
        });
    }
    // The world quits while the service and the resources are still there, and the folder is
    // deleted after the service has been let go.
    ~SocialTest() override {
        Log::RemoveListener(logId);
        world.Quit();
        Resources::Clear();
        Platform::GameServices::SetActive(nullptr);
        fs::remove_all(folder);
    }

protected:
    void Frame() { world.RunFrame(0.016); }
    // The answer to a sign-in arrives in a frame, not in the call. Reports that the sign-in sets
    // off need one more frame for their own answers.
    void SignIn() {
        Social::Social::Instance().TryConnect(nullptr);
        Frame();
    }
    /// Frees the managers (their records are stored) and loads everything anew, as the next run of the game does.
    void Restart() {
        // Freeing stores the records, clearing drops the loaded assets with their run-time values,
        // and making the managers again reads the records back. Without the clear, values could
        // survive in memory and hide a record that was not written. References from Board() or
        // Gates() should be fetched again afterwards.
        AchievementManager::FreeInstance();
        LeaderBoardManager::FreeInstance();
        Resources::Clear();
        AchievementManager::InitInstance();
        LeaderBoardManager::InitInstance();
    }
    LeaderBoard& Board() { return *LeaderBoardManager::Instance().Elements().at(0); }
    // Instance() makes the manager if it was freed, which the record test relies on. The reference
    // cast throws if the first achievement is of another kind.
    CountingAchievement& Gates() {
        return dynamic_cast<CountingAchievement&>(*AchievementManager::Instance().Elements().at(0));
    }
    // Counts over the whole life of the service, so a test that repeats steps has to subtract an
    // earlier count. "Report" matches both ReportScore and ReportProgress.
    long Requests(const std::string& prefix) const {
        const auto& all = services->Requests();
        return std::count_if(all.begin(), all.end(), [&](const std::string& r) { return r.starts_with(prefix); });
    }

    World world;
    fs::path folder;
    // Not owned here. It has to be set to null when the active service is removed, and Requests()
    // cannot be used after that.
    LocalGameServices* services = nullptr;
    std::vector<std::string> problems;
    int logId = 0;
};

TEST_F(SocialTest, TryConnectAnswersAtOnceUnlessItMustSignInAndPassesThePlatformsAnswerOn) {
    std::vector<std::pair<bool, std::string>> answers;
    auto record = [&answers](bool success, const std::string& error) { answers.emplace_back(success, error); };
    Social::Social& social = Social::Social::Instance();

    services->SetFaults({.signInFails = true, .signInError = "Cancelled by the player"});
    social.TryConnect(record);
    EXPECT_TRUE(social.IsConnecting);
    EXPECT_TRUE(answers.empty());  // never inside the call
    Frame();
    EXPECT_FALSE(social.IsConnecting);
    EXPECT_FALSE(Social::Social::IsConnected());

    services->SetFaults({});
    social.TryConnect(record);
    Frame();
    EXPECT_TRUE(Social::Social::IsConnected());
    social.TryConnect(record);  // signed in already: at once, without asking the platform
    EXPECT_FALSE(social.IsConnecting);
    // One request for the failed attempt and one for the successful one; the third call added
    // none.
    EXPECT_EQ(Requests("Authenticate"), 2);

    // No frame runs from here on, so the last two answers must come from inside the calls
    // themselves.
    services->SetFaults({.noLocalUser = true});
    social.TryConnect(record);
    Platform::GameServices::SetActive(nullptr);
    services = nullptr;
    social.TryConnect(record);
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{{false, "Cancelled by the player"},
                                                                  {true, ""},
                                                                  {true, ""},
                                                                  {false, "NoLocalUser"},
                                                                  {false, "NoActivePlatform"}}));
}

TEST_F(SocialTest, ALeaderboardKeepsOnlyALargerValueAndReportsItWhenSignedIn) {
    LeaderBoard& board = Board();
    EXPECT_TRUE(board.IsReported());  // a board that never grew
    SignIn();
    // The board starts at 0, so neither 0 nor -5 is larger, and nothing is sent even though the
    // player is signed in.
    board.SetValue(0);
    board.SetValue(-5);
    EXPECT_EQ(Requests("ReportScore"), 0);
    EXPECT_TRUE(board.IsReported());

    // The value changes and the report leaves within the call; only the service's answer in the
    // next frame marks it as reported.
    board.SetValue(20);
    EXPECT_EQ(board.value(), 20);
    EXPECT_TRUE(board.IsLoadingOrReporting());
    EXPECT_FALSE(board.IsReported());
    Frame();
    EXPECT_FALSE(board.IsLoadingOrReporting());
    EXPECT_TRUE(board.IsReported());
    EXPECT_EQ(board.formattedValue(), "20");

    services->SetFaults({.reportsFail = true});
    board.SetValue(30);
    Frame();
    EXPECT_EQ(board.value(), 30);  // kept though the report failed
    EXPECT_FALSE(board.IsReported());
    // A second service opened on the same folder reads what the first one stored. It finds 20
    // because the report of 30 failed.
    EXPECT_EQ(LocalGameServices(folder / "services").BestScore("BestScore"), 20);  // kept in the data folder
}

TEST_F(SocialTest, AnAnswerForAnOlderValueLeavesTheNewerOneUnreported) {
    LeaderBoard& board = Board();
    SignIn();
    // The report of 10 is still unanswered when the value becomes 20. Its success arrives in the
    // frame below and must not mark 20 as reported, or the newer value would never be sent.
    board.SetValue(10);
    services->SignOut();
    board.SetValue(20);  // not signed in: it waits
    Frame();
    EXPECT_EQ(services->BestScore("BestScore"), 10);
    EXPECT_FALSE(board.IsReported());
}

TEST_F(SocialTest, AnAchievementIsSentEachTimeItRisesTo100FromBelow) {
    // A report goes out when a step reaches 100 or more from a value below it. In 50, 100, 120 the
    // last step starts at 100 already, so one report is sent; in 100, 20, 100 the fall to 20 makes
    // the second rise count again, so two are. 99.9 is not rounded up.
    const std::pair<std::vector<double>, long> cases[] = {
        {{50, 100}, 1}, {{50, 100, 120}, 1}, {{99.9}, 0}, {{100, 20, 100}, 2}, {{100, 100}, 1},
    };
    SignIn();
    CountingAchievement& gates = Gates();
    for (const auto& [steps, reports] : cases) {
        // Written straight to the field, so that the reset does not go through the reporting code.
        gates.m_percentCompleted = 0;
        long before = Requests("ReportProgress ach.pass.gates");
        for (double step : steps) gates.SetPercentCompleted(step);
        Frame();
        EXPECT_EQ(Requests("ReportProgress ach.pass.gates") - before, reports) << steps.size() << " " << steps.back();
    }
    // The last case ends at 100 and reported, and that state is what the restart stores and reads
    // back.
    ASSERT_TRUE(gates.IsReported());
    Restart();
    Gates().SetPercentCompleted(100);  // the record keeps it: nothing to send again
    Frame();
    // The sum of the cases above, 1 + 1 + 0 + 2 + 1, with nothing added by the restart.
    EXPECT_EQ(Requests("ReportProgress"), 5);
}

TEST_F(SocialTest, WhatWasEarnedWhileSignedOutIsSentAtTheNextSignIn) {
    Board().SetValue(50);
    Gates().SetPercentCompleted(100);
    Frame();
    EXPECT_EQ(Requests("Report"), 0);
    // The values and their unreported flags must come through the records, as the sign-in only
    // happens in the next run.
    Restart();
    ASSERT_EQ(Board().value(), 50);
    EXPECT_FALSE(Board().IsReported());
    EXPECT_FALSE(Gates().IsReported());

    SignIn();  // the sign-in's notice sends what waits
    // The first frame, in SignIn, answers the sign-in; this one answers the two reports it set
    // off.
    Frame();
    EXPECT_EQ(services->BestScore("BestScore"), 50);
    EXPECT_EQ(services->Progress("ach.pass.gates"), 100);
    EXPECT_TRUE(Board().IsReported());
    EXPECT_TRUE(Gates().IsReported());
    services->SignOut();
    SignIn();
    Frame();
    EXPECT_EQ(Requests("Report"), 2);  // nothing twice

    // Earned while signed out, and signed in before the managers are made at the next start: their set-up sends it.
    services->SignOut();
    Board().SetValue(70);
    // With the manager gone, nobody hears of the sign-in below, so the count of reports stays at
    // 2. The value 70 waits in the record written here.
    LeaderBoardManager::FreeInstance();
    SignIn();
    EXPECT_EQ(Requests("Report"), 2);
    Resources::Clear();
    // The set-up finds an unreported value and a player who is signed in, and sends it without a
    // new sign-in.
    LeaderBoardManager::InitInstance();
    Frame();
    EXPECT_EQ(services->BestScore("BestScore"), 70);
    EXPECT_TRUE(Board().IsReported());
}

TEST_F(SocialTest, RecordsAreWrittenAtSavePointsAndABrokenOneFallsBackToTheAuthoredValues) {
    CountingAchievement& gates = Gates();
    // Set by hand to match the percentage below: 7 of 50 is 14 percent.
    gates.m_currentCount = 7;
    gates.SetPercentCompleted(14);
    Board().SetValue(99);
    // Save writes the records while the managers live on, so a save point does not have to free
    // them.
    AchievementManager::Instance().Save();
    LeaderBoardManager::Instance().Save();
    EXPECT_EQ(Preferences::Get().GetString("LeaderBoard.BestScore"),
              R"({"m_localId":"BestScore","m_value":99,"m_reported":false})");
    EXPECT_EQ(Preferences::Get().GetString("Achievement.PassGates"),
              R"({"m_localId":"PassGates","m_percentCompleted":14.0,"m_reported":false,"m_targetCount":50,)"
              R"("m_currentCount":7})");
    // A position of 0 means that the record begins with this text; the rest of it is left open.
    EXPECT_EQ(Preferences::Get().GetString("Achievement.FirstRun").find(R"({"m_localId":"FirstRun")"), 0u);

    // The target and count are those expected after loading. The flag warned means that something
    // was logged at warning level or above, and kept that the text was copied to the key ending in
    // ".Unreadable".
    struct Case {
        const char* record;
        int target;
        int count;
        bool warned;
        bool kept;
    };
    // One bad field of the wrong type rejects the whole record: with "many" as the target, the
    // count stays 0 instead of 3 and the percentage 0 instead of 40. A target that is merely out
    // of range loses only itself, so its count is still taken. "[1, 2]" is valid JSON but not an
    // object.
    const Case cases[] = {
        {R"({"m_targetCount":0,"m_currentCount":7})", 50, 7, true, false},  // a target of 0 would divide by zero
        {R"({"m_targetCount":-3,"m_currentCount":2})", 50, 2, true, false},
        {R"({"m_targetCount":20,"m_currentCount":7})", 20, 7, false, false},  // the record holds the authored fields
        {R"({"m_currentCount":3})", 50, 3, false, false},                     // absent fields keep their values
        // A record that cannot be read is kept beside, as the next save writes over it.
        {R"({"m_percentCompleted":40.0,"m_targetCount":"many","m_currentCount":3})", 50, 0, true, true},
        {R"({"m_targetCount":20, "m_curr)", 50, 0, true, true},
        {"[1, 2]", 50, 0, true, true},
    };
    for (const Case& c : cases) {
        // Freeing comes first because it stores the manager's own record, which would otherwise
        // overwrite the one set below. The next call of Gates() loads the assets and the record
        // afresh.
        AchievementManager::FreeInstance();
        Resources::Clear();
        Preferences::Get().SetString("Achievement.PassGates", c.record);
        // A copy left by an earlier case must not pass for one made by this case.
        Preferences::Get().DeleteKey("Achievement.PassGates.Unreadable");
        problems.clear();
        CountingAchievement& restored = Gates();
        EXPECT_EQ(restored.m_targetCount, c.target) << c.record;
        EXPECT_EQ(restored.m_currentCount, c.count) << c.record;
        EXPECT_EQ(restored.m_percentCompleted, 0) << c.record;
        EXPECT_EQ(!problems.empty(), c.warned) << c.record;
        EXPECT_EQ(Preferences::Get().GetString("Achievement.PassGates.Unreadable") == c.record, c.kept) << c.record;
    }
}

TEST_F(SocialTest, IdsComeFromTheMapOfThePlatformElseTheLocalId) {
    // Board ids are checked further down through Board(), which has to run before the log is
    // searched: the warning comes up while the leaderboard side loads its id map.
    auto& achievements = AchievementManager::Instance().Elements();
    EXPECT_EQ(achievements.at(0)->id(), "ach.pass.gates");
    EXPECT_EQ(achievements.at(1)->LocalId(), "FirstRun");  // an asset without a local id takes its name
    EXPECT_EQ(achievements.at(1)->id(), "FirstRun");
    EXPECT_EQ(Board().leaderboardID(), "BestScore");
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "Wrong loaded platform by path Configs/Social/LeaderBoardIds/GameServices"),
              problems.end());
}

TEST_F(SocialTest, ShowOpensTheScreenWithoutAnswerAndAnswersFalseOnlyWhenSignInFails) {
    std::vector<bool> answers;
    // Signed out at this point, so the call signs in first and the screen opens in the frame
    // below. The second call finds the player signed in and opens its screen at once.
    AchievementManager::Instance().Show([&answers](bool shown) { answers.push_back(shown); });
    Frame();
    LeaderBoardManager::Instance().Show([&answers](bool shown) { answers.push_back(shown); });
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(services->Requests().back(), "ShowLeaderboards");
    EXPECT_EQ(Requests("ShowAchievements"), 1);

    services->SignOut();
    services->SetFaults({.signInFails = true});
    LeaderBoardManager::Instance().Show([&answers](bool shown) { answers.push_back(shown); });
    Frame();
    // The single false belongs to the failed sign-in, and the count below shows that no second
    // screen was asked for.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(Requests("ShowLeaderboards"), 1);
}

TEST_F(SocialTest, ScoresLoadAfterSigningInOrNotAtAll) {
    using Scores = std::optional<std::vector<Platform::Score>>;
    std::vector<Scores> loads;
    auto record = [&loads](const Scores& scores) { loads.push_back(scores); };
    LeaderBoardManager::LoadScores(Board(), false, record);
    ASSERT_EQ(loads.size(), 1u);  // not signed in: at once, with no scores
    // An empty optional, which differs from a load that succeeded and found no scores.
    EXPECT_FALSE(loads[0]);

    Board().SetValue(42);
    // The true lets the call sign in by itself. That takes two frames: one for the sign-in's
    // answer and one for the answer to the report.
    LeaderBoardManager::ReportScore(Board(), true, nullptr);
    Frame();
    Frame();
    LeaderBoardManager::LoadScores(Board(), true, record);
    EXPECT_TRUE(Board().IsLoadingOrReporting());
    Frame();
    EXPECT_FALSE(Board().IsLoadingOrReporting());
    ASSERT_EQ(loads.size(), 2u);
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(loads[1]);
    ASSERT_EQ(loads[1]->size(), 1u);
    EXPECT_EQ(loads[1]->front().value, 42);
    EXPECT_EQ(loads[1]->front().userId, Board().userID());
}

}  // namespace
