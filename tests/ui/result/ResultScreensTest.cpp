// The end-of-run screens on the small balance tables of the progression tests, with the game's own screen
// templates: the count-ups, the result screen's show, doubling and interstitial, and the restore-progress offer.

#include "../../progression/ProgressionFixture.h"
#include "TestPaths.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "progression/tasks/Task.h"
#include "progression/tasks/TasksCollection.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/panels/links/AdsLink.h"
#include "ui/panels/links/AnalyticsEventLink.h"
#include "ui/result/FigureProgressPanel.h"
#include "ui/result/ResultPanel.h"
#include "ui/share/ScreenshotSharingItem.h"

namespace Tests {
namespace {

/// Keeps every request and answers it when the test says.
class AdsStub : public AdsLink {
public:
    // Attaching makes this stub the link the screens reach, so their ShowAd calls end up here.
    AdsStub() { Attach(); }
    // Only the latest callback is kept: a second request before Answer replaces the first.
    void ShowAd(Callback callback, AdsTypes::Placement placement, AdsTypes::AdType, AdsTypes::Mode) override {
        placements.push_back(placement);
        pending = std::move(callback);
    }
    // The exchange empties pending before the callback runs, so a callback that asks for another
    // ad at once does not lose its new request. Call this only after a ShowAd, because an empty
    // callback is not checked for.
    void Answer(AdsTypes::Result result) { std::exchange(pending, nullptr)(result); }
    std::vector<AdsTypes::Placement> placements;
    Callback pending;
};

// Keeps the event names in the order they are sent and drops their data, which is enough for the
// tests to find or count them.
class EventJournal : public AnalyticsEventLink {
public:
    EventJournal() { Attach(); }
    void CustomEvent(std::string_view name, const Data&) override { names.emplace_back(name); }
    std::vector<std::string> names;
};

// An empty component that gives the tests something to run a count-up routine on without showing a
// screen.
class Host : public Component {};

std::filesystem::path GameAssets() {
    return Tests::Root() / "assets";
}

// Sets up what the result screens read: the resource roots for their templates, a live player, and
// a flow in a single-mode game. The ad stub and the event journal are members, so they are
// attached before SetUp runs and stay for the whole test.
class ResultScreensTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Resources::AddRoot(GameAssets());
        Resources::AddRoot(Tests::Root() / "tests/ui/result/fixtures");
        player = SceneObject::Create("Player")->AddComponent<TestPlayer>();
        flow.player = player;
        flow.state = GameState::Game;
        flow.mode = GameMode::Single;
        host = SceneObject::Create("Host")->AddComponent<Host>();
    }
    // Moves both clocks together with the world, so code that reads a clock and code that adds up
    // frame time agree. Real time is in seconds and utc in milliseconds: a frame of 0.02 adds 20
    // to utc.
    void Frame(double seconds = 0.02) {
        m_clock->real += seconds;
        m_clock->utc += static_cast<int64_t>(seconds * 1000);
        world.RunFrame(seconds, false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Shows a fresh copy of the loaded template, so the same path can be shown several times in
    // one test.
    template <typename T>
    T* Screen(const char* path, std::shared_ptr<PanelShowArgs> args) {
        auto* templ = Resources::Load<T>(path);
        auto* screen = SceneObject::Instantiate(templ->Owner())->template GetComponent<T>();
        screen->Show(std::move(args));
        return screen;
    }
    // One flag picks both the panel type in the arguments and the template path, which keeps the
    // two in step.
    ResultPanel* ShowResult(bool randomMode = false) {
        auto args = std::make_shared<ResultPanelArgs>();
        args->Type = randomMode ? PanelType::ResultPanelRandomMode : PanelType::ResultPanel;
        return Screen<ResultPanel>(
            randomMode ? "Prefabs/Ui/Screens/Result/ResultPanelRandomMode" : "Prefabs/Ui/Screens/Result/ResultPanel",
            args);
    }
    // Describes the finished run and has to be called before the screen is shown. The figure is
    // set twice, by name in the totals and as the player's current forma, so that both point to
    // the same one.
    void Run(float score, int plastic, int figureNumber = 1) {
        player->total.m_scores = score;
        player->total.m_plastic = plastic;
        player->total.SetFigureName(FigureAt(figureNumber).Name());
        player->forma = &FigureAt(figureNumber);
    }
    // Finds the text by its node path under the screen, so renaming or moving a node in a template
    // breaks the tests that read it.
    static std::string Label(ResultPanel& screen, const char* path) {
        return screen.Owner().Find(path)->GetComponent<Text>()->text;
    }

    TestPlayer* player = nullptr;
    Host* host = nullptr;
    AdsStub ads;
    EventJournal events;
};

TEST_F(ResultScreensTest, ACountUpMovesLinearlyNeverPassesItsTargetAndFinishesOnce) {
    auto* label = SceneObject::Create("Label")->AddComponent<Text>();
    int finished = 0;
    // From 0 to 0.005 is below the 0.01 limit, so the text is written and the callback made inside
    // StartRoutine, before a frame has run. The empty formatter leaves the default text, which
    // shows 0.005 as 0.
    host->StartRoutine(ResultPanel::AnimateCounterAsync(Ref<Text>(label), 0, 0.005f, 1, ResultPanel::Formatter(),
                                                        [&] { ++finished; }));
    EXPECT_EQ(label->text, "0");
    EXPECT_EQ(finished, 1) << "a change of 0.01 or less is written and finished at once";

    std::vector<float> seen;
    host->StartRoutine(ResultPanel::AnimateCounterAsync(
        Ref<Text>(label), 0, 100, 1,
        [&](float value) {
            seen.push_back(value);
            return std::to_string(static_cast<int>(value));
        },
        [&] { ++finished; }));
    // Eight frames make 2.4 seconds for a count of one second. Linear steps give 30, 60 and 90,
    // and the next would be 120 if it were not held at 100.
    for (int i = 0; i < 8; ++i) Frame(0.3);  // long frames: the last step would carry a plain sum past 100
    ASSERT_GE(seen.size(), 3u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
    for (float value : seen) EXPECT_LE(value, 100.0f);
    EXPECT_EQ(seen.back(), 100.0f);
    EXPECT_EQ(label->text, "100");
    // Two in total, one for each count-up: the frames that ran on after the target was reached did
    // not call back again.
    EXPECT_EQ(finished, 2);
}

TEST_F(ResultScreensTest, TheScoreCarriesAPlusOnlyWhileItsRunWorksTowardsALockedNextFigure) {
    EXPECT_EQ(ResultPanel::FormatterPlusWhenMoreZero(35), "+35");
    EXPECT_EQ(ResultPanel::FormatterPlusWhenMoreZero(0), "0");

    struct Case {
        bool randomMode;
        bool nextOpened;
        const char* score;
    };
    for (Case c : {Case{false, false, "+1250"}, Case{false, true, "1250"}, Case{true, false, "1250"}}) {
        if (c.nextOpened) {
            // Opening figure 2 takes three steps: figure 1 is bought, a score of 1000 then makes
            // figure 2 newly opened, and the last call moves it among the opened ones.
            Items().Figures().Buy(FigureAt(1));
            ASSERT_TRUE(Items().Figures().CheckForNewOpened(FigureAt(2), Stats(1000, 0)));
            Items().Figures().MoveNewOpenedToOpened();
        }
        flow.mode = c.randomMode ? GameMode::Random : GameMode::Single;
        Run(1250, 0);
        ResultPanel* screen = ShowResult(c.randomMode);
        // 80 frames of 0.02 are 1.6 seconds, by which time the count-ups stand at their final
        // text.
        Frames(80);
        EXPECT_EQ(Label(*screen, "Dummy/Card/Score/Value"), c.score) << c.randomMode << c.nextOpened;
        EXPECT_EQ(Label(*screen, "Dummy/Card/Plastic/Run"), "0");
        EXPECT_FALSE(screen->Owner().Find("Dummy/Card/DoublePlastic")->ActiveSelf()) << "no plastic, no offer";
        // Removed at once, so the next case does not run beside the screen of this one.
        SceneObject::DestroyNow(&screen->Owner());
    }
}

TEST_F(ResultScreensTest, ShowingStoresTheRunAndDoublingPaysThePlasticOnlyForAWatchedVideo) {
    Items().SetPlastic(10);
    // The run's plastic is set here in the profile's current stats and, through Run, in the
    // player's totals. Showing the screen then takes the balance from 10 to 45.
    Holder().CurStats().m_plastic = 35;  // the run as the profile keeps it
    Run(0, 35);
    // Set up before the show, so that it catches the message posted during it.
    Capture<ResultPanelShowedArgs> showed;
    ResultPanel* screen = ShowResult();
    Frames(80);
    EXPECT_EQ(Items().Plastic(), 45) << "the run is stored when the screen shows";
    EXPECT_EQ(showed.got.size(), 1u);
    EXPECT_EQ(Label(*screen, "Dummy/Card/Plastic/Run"), "+35");
    EXPECT_EQ(Label(*screen, "Dummy/Card/Plastic/Balance/Value"), "45");
    SceneObject* offer = screen->Owner().Find("Dummy/Card/DoublePlastic");
    EXPECT_TRUE(offer->ActiveSelf());

    screen->OnPlayAds();
    EXPECT_FALSE(offer->ActiveSelf());
    ads.Answer(AdsTypes::Result::Canceled);
    EXPECT_TRUE(offer->ActiveSelf()) << "a cancelled video offers the button again";
    EXPECT_EQ(Items().Plastic(), 45);

    screen->OnPlayAds();
    // Clicked counts as a watched video. The run's 35 is paid a second time: the balance goes from
    // 45 to 80 and the run's label from +35 to +70.
    ads.Answer(AdsTypes::Result::Clicked);
    Frames(80);
    EXPECT_FALSE(offer->ActiveSelf());
    EXPECT_EQ(Items().Plastic(), 80);
    EXPECT_EQ(Label(*screen, "Dummy/Card/Plastic/Run"), "+70");
    EXPECT_EQ(Label(*screen, "Dummy/Card/Plastic/Balance/Value"), "80");
    // One request for each tap, with the cancelled one included.
    EXPECT_EQ(ads.placements, (std::vector<AdsTypes::Placement>{AdsTypes::Placement::DoublePlastic,
                                                                AdsTypes::Placement::DoublePlastic}));
    EXPECT_NE(std::find(events.names.begin(), events.names.end(), "DoublePlasticProposed"), events.names.end());
}

TEST_F(ResultScreensTest, OnlyADeathAsksForAnInterstitialAndOnlyTwoMinutesAfterTheLastVideo) {
    // Counts only the result screen's own placement, so other ad requests do not disturb the
    // numbers.
    auto interstitials = [&] {
        return std::count(ads.placements.begin(), ads.placements.end(), AdsTypes::Placement::ResultScreen);
    };
    player->dead = true;
    SceneObject::DestroyNow(&ShowResult()->Owner());
    EXPECT_EQ(interstitials(), 0) << "the first death result screen starts the clock";
    // The three shows fall at 0, 100 and 130 seconds, and only the last is past the two minutes.
    // The show at 100 must not restart the clock, or the one at 130 would come just 30 seconds
    // after it.
    Frame(100);
    SceneObject::DestroyNow(&ShowResult()->Owner());
    EXPECT_EQ(interstitials(), 0);
    Frame(30);
    SceneObject::DestroyNow(&ShowResult()->Owner());
    EXPECT_EQ(interstitials(), 1);

    // The player is still marked dead and 200 more seconds pass, so this flag alone holds the
    // request back.
    player->deadForEndGame = true;
    Frame(200);
    SceneObject::DestroyNow(&ShowResult()->Owner());
    EXPECT_EQ(interstitials(), 1) << "leaving a run from the pause screen is no death";
}

TEST_F(ResultScreensTest, BackClosesAnOpenShareCardBeforeItLeavesTheScreen) {
    Run(300, 0);
    auto args = std::make_shared<ResultPanelArgs>();
    args->Type = PanelType::ResultPanel;
    // Uses another template than ShowResult does, one with share cards under Dummy/Small and
    // Dummy/Big.
    auto* screen = Screen<ResultPanel>("Prefabs/SharingResult", args);
    Frames(5);
    EXPECT_NE(std::find(events.names.begin(), events.names.end(), "SharingProposed"), events.names.end());
    EXPECT_FALSE(screen->Owner().Find("Dummy/Small")->ActiveSelf()) << "the big view stands for the card";
    auto* big = screen->Owner().Find("Dummy/Big")->GetComponent<ScreenshotSharingItem>();
    // Opens the card directly. The first back then has a card to close and sends no StartMenu
    // event; the second finds none open and leaves the screen.
    big->ExternalChangeState(true, false);
    screen->OnBackClick();
    Frames(40);
    EXPECT_FALSE(big->IsOpenedState());
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "StartMenu"), 0);
    screen->OnBackClick();
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "StartMenu"), 1);
    big->EventShareClick.Invoke();
    EXPECT_EQ(std::count(events.names.begin(), events.names.end(), "ShareClick"), 1);
}

// Offers to restore a saved run of 6000 points to a player who has 0, so points found on the
// player afterwards can only come from the saved run. The record is filled before the offer is
// shown, and the handlers count the messages by which the offer closes and the game resumes.
class RestoreOfferTest : public ResultScreensTest {
protected:
    void SetUp() override {
        ResultScreensTest::SetUp();
        MessageBoardManager::InitInstance();
        MessageBoardManager::Instance().EventStarShow.Add(this, &RestoreOfferTest::OnBoard);
        Record().LastSingleStats().m_scores = 6000;
        Record().LastSingleStats().SetFigureName(FigureAt(1).Name());
        // Only one task result is saved although the tables hold at least two tasks, which lets a
        // test watch a task that has nothing to restore.
        Record().LastSingleTaskDatas().resize(1);
        Record().LastSingleTaskDatas()[0].SetFactValue(7);
        player->total.m_scores = 0;
        auto args = std::make_shared<PanelShowArgs>();
        args->Type = PanelType::FigureProgressPanel;
        offer = Screen<FigureProgressPanel>("Prefabs/Ui/Screens/Result/FigureProgressPanel", args);
        // Joins the bus after the show, so messages posted during the show are not counted.
        bus.Add(this, &RestoreOfferTest::OnBack);
        bus.Add(this, &RestoreOfferTest::OnPause);
    }
    // The handlers leave the bus first, because the bus is global and outlives the fixture: a
    // handler left behind would be called on a destroyed object.
    void TearDown() override {
        bus.Remove(this, &RestoreOfferTest::OnBack);
        bus.Remove(this, &RestoreOfferTest::OnPause);
        MessageBoardManager::FreeInstance();
        ResultScreensTest::TearDown();
    }
    void OnBoard(MessageBoardPanelShowArgs*) { ++boards; }
    // Counts only a back that goes to the first panel and names the HUD; other back messages are
    // ignored.
    void OnBack(const BackPanelEventArg& back) {
        if (back.IsBackToFirst && back.CurrentPanel == PanelType::HUDPanel) ++backToHud;
    }
    // Counts the messages that end a pause; one that starts a pause adds 0.
    void OnPause(const SetPauseEventArgs& pause) { resumed += pause.IsPause ? 0 : 1; }

    BroadcastEvent::BroadcastEventManager& bus = BroadcastEvent::BroadcastEventManager::Instance();
    FigureProgressPanel* offer = nullptr;
    int boards = 0, backToHud = 0, resumed = 0;
};

TEST_F(RestoreOfferTest, ContinueStartsAfreshAndClearsTheSavedRun) {
    offer->OnContinue();
    EXPECT_EQ(player->total.m_scores, 0);
    // Compares addresses, so a copy with equal values would fail.
    EXPECT_EQ(player->restored, &Record().LastSingleStats()) << "the player carries the saved record itself";
    EXPECT_EQ(Record().LastSingleStats().m_scores, 0);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(backToHud, 1);
}

TEST_F(RestoreOfferTest, BuyingTakesThePriceAndCarriesTheScoreAndTasksButNeverDrivesTheBalanceBelowZero) {
    Items().SetPlastic(100);  // the price is 150
    offer->OnBuyForPlastic();
    EXPECT_EQ(boards, 1) << "the not-enough-plastic board tells what is missing";
    EXPECT_EQ(Items().Plastic(), 100);
    EXPECT_EQ(backToHud, 0) << "the offer stays";

    // Enough this time: 200 less the price of 150 leaves 50.
    Items().SetPlastic(200);
    Tasks::Task* task = Tables().TasksFlow().Tasks()[0].Get();
    ASSERT_GE(Tables().TasksFlow().Tasks().size(), 2u);
    // The second task has no entry in the saved record. Its state is noted before the purchase, so
    // that the checks below can tell it was left alone.
    Tasks::Task* unsaved = Tables().TasksFlow().Tasks()[1].Get();
    const bool hadResult = unsaved->CurTaskData() != nullptr;
    const int ownValue = unsaved->CurValue();
    offer->OnBuyForPlastic();
    EXPECT_EQ(Items().Plastic(), 50);
    EXPECT_EQ(player->total.m_scores, 6000);
    // The saved score has to reach the current figure's stats as well as the run's totals.
    EXPECT_EQ(player->figure.m_scores, 6000);
    ASSERT_NE(task->CurTaskData(), nullptr);
    EXPECT_EQ(task->CurTaskData()->FactValue(), 7) << "a saved task result carries over; missing ones are skipped";
    EXPECT_EQ(unsaved->CurTaskData() != nullptr, hadResult) << "a task with no saved result keeps its own";
    EXPECT_EQ(unsaved->CurValue(), ownValue);
    EXPECT_EQ(Record().LastSingleStats().m_scores, 0);
    EXPECT_EQ(backToHud, 1);
    offer->OnBuyForPlastic();
    EXPECT_EQ(Items().Plastic(), 50) << "a second tap on the closing offer charges nothing";
}

TEST_F(RestoreOfferTest, ACancelledVideoLeavesTheOfferUsableAndAWatchedOneRestores) {
    // The offer is blocked through this group: it stops taking input at the tap and takes it again
    // when the video is cancelled.
    auto* group = offer->Owner().Find("Dummy")->GetComponent<CanvasGroup>();
    offer->OnPlayAds();
    EXPECT_FALSE(group->interactable);
    ads.Answer(AdsTypes::Result::Canceled);
    EXPECT_TRUE(group->interactable);
    EXPECT_EQ(backToHud, 0);
    EXPECT_EQ(Record().LastSingleStats().m_scores, 6000);
    offer->OnPlayAds();
    // Showed restores the run, just as Clicked pays in the doubling test: either answer counts as
    // watched.
    ads.Answer(AdsTypes::Result::Showed);
    EXPECT_EQ(player->total.m_scores, 6000);
    EXPECT_EQ(backToHud, 1);
    EXPECT_EQ(ads.placements.back(), AdsTypes::Placement::Restore);
}

}  // namespace
}  // namespace Tests
