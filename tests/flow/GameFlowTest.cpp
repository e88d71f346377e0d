/*
 * Runs the game flow on the simulated clock and checks what the player, the bus and the loading
 * screen report. Tests post a start request or ask MainManager for the menu, step frames until the
 * loading screen is down, and read the shared call list, whose order shows the sequence. A run is
 * ended inside the request itself, while the scene change takes further frames. Later tests follow
 * the same path into the saved profile, the drag threshold, the pools and the music setting.
 */
#include "FlowFixture.h"
#include "analytics/Analytics.h"
#include "effects/EffectManager.h"
#include "effects/player/EffectPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/system/FileText.h"
#include "engine/system/Json.h"
#include "engine/ui/EventSystem.h"
#include "figures/Figure.h"
#include "figures/FigureCubeAnimParams.h"
#include "flow/Quality.h"
#include "level/Decoration.h"
#include "level/LevelGenerator.h"
#include "platform/DataFolder.h"
#include "platform/analytics/AnalyticsService.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"

namespace {

using FlowTests::FlowTest;
using Tests::Calls;
using Mode = MainManager::GameMode;
using State = MainManager::GameState;

std::string Show(PanelType type) {
    return "show " + std::to_string(static_cast<int>(type));
}

TEST_F(FlowTest, TheFirstLaunchShowsTheSplashThenMakesTheManagersAndOpensTheModeList) {
    Boot();
    MainManager& flow = MainManager::Instance();
    EXPECT_TRUE(Loading());
    EXPECT_EQ(flow.CurrentGameMode(), Mode::Number);
    // The managers wait for the end of the splash (a two-second clip).
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(QualityManager::TryInstance(), nullptr);
    ASSERT_TRUE(StepUntil([] { return QualityManager::TryInstance() != nullptr; }));
    // The largest figure has 25 points: 35 copies of the first figure's explosion cube wait, inactive, under the
    // manager (the second figure's cube is another).
    auto& cubes = GamePoolController::Instance().AnimCubes.ObjectPool;
    ASSERT_EQ(cubes.size(), 35u);
    const auto& figures = BalanceManager::Instance().Figures();
    ASSERT_EQ(figures.size(), 2u);
    ASSERT_NE(figures[0]->GetExplodeAnimTemplate(), nullptr);
    ASSERT_NE(figures[1]->GetExplodeAnimTemplate(), nullptr);
    const std::string& cubeName = figures[0]->GetExplodeAnimTemplate()->Name();
    ASSERT_NE(cubeName, figures[1]->GetExplodeAnimTemplate()->Name());
    for (const Ref<SceneObject>& cube : cubes) {
        EXPECT_FALSE(cube->ActiveSelf());
        EXPECT_EQ(cube->Parent(), &flow.Owner());
        EXPECT_EQ(cube->Name(), cubeName);
    }
    ASSERT_TRUE(InMenu());
    EXPECT_EQ(flow.CurrentGameState(), State::MainMenu);
    EXPECT_EQ(Count(Show(PanelType::SelectModePanel)), 1);
    EXPECT_EQ(Count(Show(PanelType::SwipeFormsPanel)), 0);
    EXPECT_LT(Index("loaded MainMenu"), Index("ready MainMenu"));
}

TEST_F(FlowTest, ARunCreatesItsObjectsBehindTheLoadingScreenAndStartsWhenItIsReady) {
    Boot();
    ASSERT_TRUE(InMenu());
    Calls().clear();
    std::vector<std::pair<State, State>> states;
    MainManager& flow = MainManager::Instance();
    flow.EventGameStateChanged.Add(&flow, [&](State a, State b) { states.emplace_back(a, b); });
    PostStart(Mode::Random);
    // The player object exists while the loading screen is still up, so this wait stops in the
    // middle of the load, where the run's objects must still be inactive.
    ASSERT_TRUE(StepUntil([&] { return flow.RunPlayer() != nullptr; }));
    EXPECT_EQ(flow.CurrentGameState(), State::Game);
    EXPECT_FALSE(flow.PlayerObject()->ActiveSelf());
    EXPECT_FALSE(flow.LevelGeneratorObject()->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }));

    EXPECT_EQ(Level::LevelGenerator::Current(), flow.RunLevelGenerator());
    EXPECT_TRUE(flow.PlayerObject()->ActiveSelf());
    EXPECT_EQ(flow.CurrentGameMode(), Mode::Random);
    // The test's listener was added to the loading screen before the manager's: it hears each notice first.
    std::vector<std::string> expected = {"loaded Game",          "player.Init",     "ready Game",
                                         "player.InitStartGame", "session started", Show(PanelType::HUDPanel)};
    std::vector<std::string> heard;
    // Calls outside the expected set are dropped, but repeats of an expected call are kept, so a
    // doubled notice would break the comparison.
    for (const std::string& call : Calls())
        if (std::find(expected.begin(), expected.end(), call) != expected.end()) heard.push_back(call);
    EXPECT_EQ(heard, expected);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0], std::pair(State::MainMenu, State::Game));
    // The handler writes into a local vector, and the quit in TearDown changes the state once
    // more, so it has to be removed before the vector is gone.
    flow.EventGameStateChanged.RemoveAll(&flow);
}

TEST_F(FlowTest, LeavingARunEndsItOnceAndReturnsToTheFigures) {
    Boot();
    ASSERT_TRUE(InMenu());
    PostStart();
    ASSERT_TRUE(StepUntil([&] { return !Loading() && SceneName() == "Game"; }));
    MainManager& flow = MainManager::Instance();
    // The end message takes its flag from the player when the run ends, so this shows up as "end
    // dead" instead of "end".
    flow.PlayerObject()->GetComponent<Tests::RunPlayer>()->dead = true;
    Calls().clear();
    flow.StartMenu(false, false);
    EXPECT_EQ(flow.RunPlayer(), nullptr);
    EXPECT_EQ(flow.CurrentGameState(), State::Game);  // until the menu scene has loaded
    ASSERT_TRUE(InMenu());
    EXPECT_EQ(Count("end dead"), 1);
    EXPECT_EQ(Count("player.DeInit"), 1);
    EXPECT_EQ(Level::LevelGenerator::Current(), nullptr);
    EXPECT_EQ(flow.CurrentGameMode(), Mode::Single);
    EXPECT_EQ(Count(Show(PanelType::SwipeFormsPanel)), 1);
    Quit();
    EXPECT_EQ(Count("end dead") + Count("end"), 1);
}

TEST_F(FlowTest, ARestartEndsTheRunningRunFirst) {
    Boot();
    ASSERT_TRUE(InMenu());
    PostStart();
    ASSERT_TRUE(StepUntil([&] { return !Loading() && SceneName() == "Game"; }));
    Calls().clear();
    PostStart();
    // Index 0 means the end of the old run was the first thing recorded after the clear, ahead of
    // anything the new run does.
    EXPECT_EQ(Index("end"), 0);
    // StepUntil tests its condition before the first step, so this wait works only because
    // PostStart has already begun the load.
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
    EXPECT_EQ(Count("session started"), 1);
    EXPECT_EQ(MainManager::Instance().CurrentGameState(), State::Game);
}

TEST_F(FlowTest, LeavingOrRestartingARunSendsTheEventsOfItsEnd) {
    const std::filesystem::path dataFolder = Platform::DataFolder();
    Platform::SetDataFolder(m_folder / "data");
    std::filesystem::remove(Platform::AnalyticsService::File());
    Boot();
    ASSERT_TRUE(InMenu());
    // An event of the run's end, sent while the run is being ended, is written before the next scene loads.
    struct EndReporter {
        void OnEnd(const EndGameEventArgs&) { Analytics::CustomEvent("RunEndProbe"); }
    } reporter;
    auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
    bus.Add(&reporter, &EndReporter::OnEnd);
    auto written = [] {
        const std::string text = ReadFileText(Platform::AnalyticsService::File()).value_or("");
        int count = 0;
        for (size_t at = text.find("RunEndProbe"); at != std::string::npos; at = text.find("RunEndProbe", at + 1))
            ++count;
        return count;
    };
    for (bool restart : {true, false}) {
        // In the second pass the run restarted by the first is still going, so this request ends
        // it and writes a probe of its own. That is why the count is read only once the new run is
        // up.
        PostStart();
        ASSERT_TRUE(StepUntil([&] { return !Loading() && SceneName() == "Game"; }));
        int before = written();
        if (restart)
            PostStart();
        else
            MainManager::Instance().StartMenu(false, false);
        // No frame runs between the request and this reading, so the event has to reach the file
        // inside the call.
        EXPECT_EQ(written(), before + 1) << (restart ? "restart" : "menu");
        ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
    }
    // The reporter is a local object and the bus was given its address, so it has to leave the bus
    // before the test returns.
    bus.Remove(&reporter, &EndReporter::OnEnd);
    Platform::SetDataFolder(dataFolder);
}

TEST_F(FlowTest, AStartRequestDuringALoadIsIgnored) {
    Boot();
    ASSERT_TRUE(InMenu());
    PostStart(Mode::Random);
    for (int i = 0; i < 5; ++i) Step();
    PostStart(Mode::Single);
    ASSERT_TRUE(StepUntil([&] { return !Loading() && SceneName() == "Game"; }));
    // Two more seconds, so that a request that was merely postponed would show up as a second
    // session.
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_EQ(Count("session started"), 1);
    EXPECT_EQ(MainManager::Instance().CurrentGameMode(), Mode::Random);
}

TEST_F(FlowTest, QuittingWhileARunIsLeftEndsNothingMore) {
    Boot();
    ASSERT_TRUE(InMenu());
    PostStart();
    ASSERT_TRUE(StepUntil([&] { return !Loading() && SceneName() == "Game"; }));
    MainManager::Instance().StartMenu(false, false);
    // Ten frames leave the menu load unfinished. StartMenu has already ended the run, so the quit
    // that follows finds nothing to end and both counts stay at one.
    for (int i = 0; i < 10; ++i) Step();
    ASSERT_TRUE(Loading());
    Quit();
    EXPECT_EQ(Count("end"), 1);
    EXPECT_EQ(Count("player.DeInit"), 1);
}

TEST_F(FlowTest, QuittingInARunEndsItOnce) {
    Boot();
    ASSERT_TRUE(InMenu());
    PostStart();
    ASSERT_TRUE(StepUntil([&] { return !Loading() && SceneName() == "Game"; }));
    std::vector<State> states;
    MainManager& flow = MainManager::Instance();
    flow.EventGameStateChanged.Add(&flow, [&](State, State now) { states.push_back(now); });
    Quit();
    EXPECT_EQ(Count("end"), 1);
    EXPECT_EQ(states, std::vector<State>{State::MainMenu});
}

TEST_F(FlowTest, QuittingDuringTheSplashTearsDownOnlyWhatWasSetUp) {
    Boot();
    // Half a second, well inside the two-second splash, so the managers do not exist yet and no
    // run has begun.
    for (int i = 0; i < 30; ++i) Step();
    Quit();
    EXPECT_EQ(QualityManager::TryInstance(), nullptr);
    EXPECT_EQ(Count("end"), 0);
}

TEST_F(FlowTest, AFocusChangeIsAnnouncedFirst) {
    Boot();
    std::vector<bool> heard;
    MainManager& flow = MainManager::Instance();
    flow.EventFocusChanged.Add(&flow, [&](bool focus) { heard.push_back(focus); });
    // SendFocus reaches the handlers at once, so no frame is stepped. The splash is still up at
    // this point, and the event must get through all the same.
    m_engine->world().SendFocus(false);
    m_engine->world().SendFocus(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace

namespace {

using FlowTests::FlowTest;
using Mode = MainManager::GameMode;

class FlowProfileTest : public FlowTest {
protected:
    void IntoRun() {
        Boot();
        ASSERT_TRUE(InMenu());
        PostStart(Mode::Single);
        ASSERT_TRUE(StepUntil([&] { return !Loading() && SceneName() == "Game"; }));
    }
    static Tests::RunPlayer& Player() {
        return *MainManager::Instance().PlayerObject()->GetComponent<Tests::RunPlayer>();
    }
    /// The start health of the single mode as the saved profile has it on disk.
    int SavedStartHealth() {
        // A second Preferences on the same folder reads what has been written to disk; the running
        // one could hold values that are not saved yet.
        Preferences stored(m_folder);
        ProfileData record;
        Json::Read(record, stored.GetString(Profile::MainSaveKey));
        return record.GetStartHealth(Mode::Single);
    }
};

TEST_F(FlowProfileTest, LosingFocusInARunSavesItsHealthAndRegainingItClearsIt) {
    IntoRun();
    // Stored as 2 on losing focus, the fraction cut off and not rounded up to 3, and reset to 0 in
    // the profile once focus returns.
    Player().health = 2.7f;
    m_engine->world().SendFocus(false);
    EXPECT_EQ(SavedStartHealth(), 2);
    m_engine->world().SendFocus(true);
    EXPECT_EQ(Profile::Instance().ProfileData().GetStartHealth(Mode::Single), 0);
}

TEST_F(FlowProfileTest, TheProfilesSaveWritesTheAchievementRecordsWithIt) {
    IntoRun();  // a run started: counted by the runs achievement
    m_engine->world().SendFocus(false);
    // Read before any quit, so the shutdown cannot have written the count.
    Preferences stored(m_folder);
    EXPECT_NE(stored.GetString("Achievement.Runs").find(R"("m_currentCount":1)"), std::string::npos)
        << "a process that ends without its shutdown keeps what the last save wrote";
}

TEST_F(FlowProfileTest, LosingFocusInTheMenuOrDuringALoadKeepsTheStartHealth) {
    Boot();
    ASSERT_TRUE(InMenu());
    ProfileData& record = Profile::Instance().ProfileData();
    record.SetStartHealth(Mode::Single, 3);
    m_engine->world().SendFocus(false);
    EXPECT_EQ(record.GetStartHealth(Mode::Single), 3);
    PostStart(Mode::Single);
    // The player object already exists here but the loading screen is still up, so whether a run's
    // health is saved must depend on more than the player being there.
    ASSERT_TRUE(StepUntil([&] { return MainManager::Instance().PlayerObject() != nullptr; }));
    ASSERT_TRUE(Loading());
    m_engine->world().SendFocus(false);
    EXPECT_EQ(record.GetStartHealth(Mode::Single), 3);
}

TEST_F(FlowProfileTest, TheEndOfARunStoresItsHealthTruncatedTowardZero) {
    IntoRun();
    // Truncation gives 0 where rounding down would give -1, a negative health in the saved record.
    Player().health = -0.5f;
    MainManager::Instance().StartMenu(false, false);
    EXPECT_EQ(Profile::Instance().ProfileData().GetStartHealth(Mode::Single), 0);
}

TEST_F(FlowProfileTest, AQuitDuringTheSplashLeavesTheSavedNoveltyMarksAlone) {
    const char* key = "NoveltiesSystem.NoveltiesSystem+FigureElement.Figure";
    const char* marks = "{\"m_markedElements\":[\"Cube\",\"Arch\"]}";
    Preferences::Get().SetString(key, marks);
    Preferences::Get().Save();
    Boot();
    for (int i = 0; i < 30; ++i) Step();
    ASSERT_TRUE(Loading());
    Quit();
    // Saving once more writes out whatever the quit changed in memory, so an overwritten entry
    // would be seen on disk.
    Preferences::Get().Save();
    EXPECT_EQ(Preferences(m_folder).GetString(key), marks);
}

}  // namespace

namespace {

using FlowTests::FlowTest;

// The drag threshold and the screen's resolution outlive a single test. m_before is read when the
// fixture is constructed, ahead of SetUp, and TearDown puts it back.
class DragThresholdTest : public FlowTest {
protected:
    void TearDown() override {
        Screen::Reset();
        EventSystem::SetDragThreshold(m_before);
        FlowTest::TearDown();
    }
    float m_before = EventSystem::DragThreshold();
};

TEST_F(DragThresholdTest, ALoadedSceneRaisesTheDragThresholdToAQuarterCentimetre) {
    Screen::SetDpi(63 * 2.54f);  // 63 pixels per centimetre
    // A quarter of 63 pixels is 15.75, expected as 15 without the fraction. It acts as a lower
    // bound: 5 is raised to 15, while 30 is larger already and stays.
    for (auto [before, after] : {std::pair{5.0f, 15.0f}, {30.0f, 30.0f}}) {
        EventSystem::SetDragThreshold(before);
        // There is no boot here: each round sets up a manager, calls its scene handler directly
        // and frees it, so the second round starts anew.
        MainManager::InitOnLoad();
        MainManager::Instance().OnSceneLoaded("MainMenu");
        EXPECT_FLOAT_EQ(EventSystem::DragThreshold(), after);
        MainManager::FreeInstance();
    }
}

}  // namespace

namespace {

using FlowTests::FlowTest;

TEST_F(FlowTest, ASceneChangeTakesTheCubesOfRunningAnimationsBack) {
    Boot();
    MainManager& flow = MainManager::Instance();
    SceneObject* holder = SceneObject::Create("Figure");
    auto* figure = holder->AddComponent<Figure>();
    figure->SetPoints({Vec3(0), Vec3(0.2f, 0, 0), Vec3(0, 0.2f, 0)});
    auto* params = Resources::Load<FigureCubeAnimParams>("Configs/Cubes");
    ASSERT_NE(params, nullptr);
    params->CreateStartCubes(*figure);
    ASSERT_EQ(params->Cubes().size(), 3u);
    IAnimCubeHost& host = *IAnimCubeHost::Current();
    EXPECT_EQ(&host, static_cast<IAnimCubeHost*>(&flow));
    host.AddOnChangeScene(*params);
    // Adding the same params again must not return their cubes twice: three points give three
    // cubes, and the pool has to end with 3, not 6.
    host.AddOnChangeScene(*params);

    flow.OnChangeSceneForPool();
    EXPECT_TRUE(params->Cubes().empty());
    Pool<Ref<SceneObject>>& pool = host.AnimCubes();
    ASSERT_EQ(pool.ObjectPool.size(), 3u);  // the splash has not ended: the pool was not filled
    for (const Ref<SceneObject>& cube : pool.ObjectPool) {
        EXPECT_FALSE(cube->ActiveSelf());
        EXPECT_EQ(cube->Parent(), &flow.Owner());
    }
    host.RemoveOnChangeScene(*params);
    while (!pool.ObjectPool.empty()) pool.GetFromPool();
}

}  // namespace

namespace {

using FlowTests::FlowTest;

TEST_F(FlowTest, TheMusicSettingReachesTheEffectManager) {
    Boot();
    ASSERT_TRUE(InMenu());
    auto* player = Effects::EffectManager::Instance().PlayEffect("Music/Tune", Effects::GamePlace::Game, nullptr, 0);
    ASSERT_NE(player, nullptr);
    AudioSource& source = *player->GetComponent<AudioSource>();
    Settings& settings = Profile::Instance().Settings();
    settings.SetMusicEnabled(false);
    // The source was started before the setting changed, and no frame has run since, so the
    // setting has to act at once on players that already exist.
    EXPECT_TRUE(source.Muted());
    settings.SetMusicEnabled(true);
    EXPECT_FALSE(source.Muted());
}

}  // namespace

namespace {

using FlowTests::FlowTest;

TEST_F(FlowTest, TheEndOfARunKeepsThePooledPiecesUnderTheManager) {
    Boot();
    ASSERT_TRUE(InMenu());
    PostStart();
    ASSERT_TRUE(StepUntil([&] { return !Loading() && SceneName() == "Game"; }));
    // Created while the game scene is active, so the piece would go with that scene unless it is
    // moved under the manager, which outlives the change.
    SceneObject* piece = SceneObject::Create("Pooled Decoration");
    piece->SetLocalPosition({1, 2, 3});
    auto* decoration = piece->AddComponent<Level::Decoration>();
    auto& pool = GamePoolController::Instance().LevelPools.DecorationPool;
    pool.PutToPool(decoration, Ref<Level::Decoration>(decoration));
    MainManager& flow = MainManager::Instance();
    flow.StartMenu(false, false);
    ASSERT_TRUE(InMenu());
    ASSERT_TRUE(piece->Alive());
    EXPECT_EQ(piece->Parent(), &flow.Owner());
    EXPECT_EQ(piece->LocalPosition(), Vec3(1, 2, 3));
    // The pool belongs to the whole process, so it is emptied here to keep no reference to the
    // piece past this test's engine.
    pool.ClearPool([](auto&&, auto&&) {});
}

}  // namespace
