/*
 * Drives a whole display from outside, through bus messages, the player's health event and saved
 * statistics, and reads the outcome from its scene objects and from the messages it sends in turn.
 * Flying points link several of the tests: a message launches them from templates, they land after
 * some frames and go back to a pool shared through a singleton. Most tests call Show first,
 * because the display is to react as it would during a run. Frames then have to be run for timed
 * fills, landings and changes of rows.
 */
#include "HudFixture.h"

#include "core/PanelShowArgs.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "figures/Figure.h"
#include "flow/GamePoolController.h"
#include "ui/effects/AnimatedParameter.h"
#include "ui/effects/DynamicPoints.h"
#include "ui/hud/HUDPanel.h"
#include "ui/hud/TaskRatingElement.h"

namespace HudTests {
namespace {

class HudPanelTest : public HudTest {
protected:
    // The flown and the next figure are set before the display is created, so it never exists
    // without them.
    void SetUp() override {
        HudTest::SetUp();
        player->forma = &FigureAt(1);
        player->nextFigure = &FigureAt(2);
        root = Make("Prefabs/Test/Hud");
        hud = root->GetComponent<HUDPanel>();
    }
    // The pool is reached through a singleton and would carry points over into the next test. It
    // is emptied after the display is destroyed, so that points put back by then go too.
    void TearDown() override {
        SceneObject::DestroyNow(root);
        GamePoolController::Instance().HudElementsPool.ClearPool([](const SceneObject*, Ref<SceneObject>) {});
        HudTest::TearDown();
    }
    void Show() {
        auto args = std::make_shared<PanelShowArgs>();
        args->Type = PanelType::HUDPanel;
        hud->Show(args);
    }
    void SaveLastRun(const char* figure, float score) {
        FigureStats& saved = Record().LastSingleStats();
        saved.SetFigureName(figure);
        saved.m_scores = score;
    }
    /// The names of the templates of the points in the air, oldest first.
    std::vector<std::string> Flying() {
        std::vector<std::string> names;
        for (const auto& point : hud->FlyingPoints()) names.push_back(point->Template->Name());
        return names;
    }
    size_t Rows() { return root->Find("Dummy/Tasks")->ChildCount(); }

    SceneObject* root = nullptr;
    // A component of root, so it has to be fetched again whenever a test replaces root.
    HUDPanel* hud = nullptr;
};

TEST_F(HudPanelTest, TheRestoreOfferComesOnceForASavedRunThatReachedTheFiguresShare) {
    // B needs 100 and A asks for half of it.
    struct Case {
        const char* figure;
        float saved;
        bool offered;
    };
    // 50 just reaches half of 100 and 49 just misses it. The 80 saved under B is more than the 50
    // that was enough under A and still brings no offer, so the score alone does not decide.
    for (Case c : {Case{"A", 50, true}, Case{"A", 49, false}, Case{"B", 80, false}}) {
        SCOPED_TRACE(std::string(c.figure) + " " + std::to_string(c.saved));
        // The offer is made once per display, so each case needs a new one.
        SceneObject::DestroyNow(root);
        root = Make("Prefabs/Test/Hud");
        hud = root->GetComponent<HUDPanel>();
        SaveLastRun(c.figure, c.saved);
        // The captures have to exist before Show, which sends the messages they wait for.
        Capture<NeedShowPanelEventArg> requests;
        Capture<SetPauseEventArgs> pauses;
        Capture<ScoreChangedEventArgs> scores;
        Show();
        ASSERT_TRUE(hud->IsShown());
        bool offered = !requests.got.empty() && requests.got[0].Type == PanelType::FigureProgressPanel;
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(!pauses.got.empty() && pauses.got[0].IsPause, c.offered);
        // Not offered, the saved run is dropped and the counters hear a zero score.
        EXPECT_EQ(Record().LastSingleStats().m_scores, c.offered ? c.saved : 0);
        EXPECT_EQ(scores.got.size(), c.offered ? 0u : 1u);
        EXPECT_FALSE(hud->NeedShowRestoreScoresPanel()) << "once per display";
    }
    flow.mode = GameMode::Random;
    SaveLastRun("A", 90);
    EXPECT_FALSE(hud->NeedShowRestoreScoresPanel());
    // A figure that asks for no share at all: a saved run of no score has nothing to carry on.
    flow.mode = GameMode::Single;
    auto* z = Resources::Load<SceneObject>("Prefabs/Test/NoShareFigure")->GetComponent<Figure>();
    player->forma = z;
    for (float saved : {0.0f, 1.0f}) {
        SceneObject::DestroyNow(root);
        root = Make("Prefabs/Test/Hud");
        hud = root->GetComponent<HUDPanel>();
        SaveLastRun("Z", saved);
        // Asked directly, without Show, so that the display's single answer has not been used up.
        EXPECT_EQ(hud->NeedShowRestoreScoresPanel(), saved > 0) << saved;
    }
}

// The sums in the messages are gain times multiplier plus gate score, as in 10 x 3 + 5 = 35. A
// last argument above 0 adds a Bonus point, launched before the score point, and a multiplier of 1
// picks the template without the X.
TEST_F(HudPanelTest, AGatePassSendsABonusAndAScorePointAndAHealthLossSendsOne) {
    Show();
    auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
    bus.Call(ScoreChangedEventArgs(10, 1, 5, 15, 3));
    EXPECT_EQ(Flying(), (std::vector<std::string>{"Bonus", "ScoreWithoutX"}));
    bus.Call(ScoreChangedEventArgs(10, 3, 5, 35, 0));
    EXPECT_EQ(Flying().back(), "Score");
    EXPECT_EQ(hud->FlyingPoints().back()->Owner().Find("X")->GetComponent<Text>()->text, "X3");
    bus.Call(ScoreChangedEventArgs(0, 0, 0, 0, 0));
    EXPECT_EQ(Flying().size(), 3u) << "an empty score message sends nothing";

    Health(2, 1);
    EXPECT_EQ(Flying().back(), "HealthLoss");
    Health(1, -1);
    Health(-1, 2);
    EXPECT_EQ(Flying().size(), 4u) << "neither a death nor a gain sends a point";

    // After their flight the points go back to the pool, hidden, and the next pass takes one from there.
    Frames(80);
    EXPECT_TRUE(Flying().empty());
    SceneObject* scoreTemplate = root->Find("Dummy/Points/Score");
    // Taking the point out is the way to look at it, so it is put back below for the next pass to
    // find. Just one point flew from this template, the one for the pass at X3.
    Ref<SceneObject> pooled = GamePoolController::Instance().HudElementsPool.GetFromPool(scoreTemplate);
    ASSERT_TRUE(pooled);
    EXPECT_FALSE(pooled->ActiveSelf());
    GamePoolController::Instance().HudElementsPool.PutToPool(scoreTemplate, pooled);
    bus.Call(ScoreChangedEventArgs(10, 2, 5, 25, 0));
    // The same address shows that the pooled object was used again and not a new copy.
    EXPECT_EQ(&hud->FlyingPoints().back()->Owner(), pooled.Get());
    EXPECT_TRUE(pooled->ActiveSelf());
}

// A share below 1 is shown at once, while a share of 1 starts the timed fill.
TEST_F(HudPanelTest, TheBonusBarFillsOverSevenTenthsOfASecondAndDropsFillsThatMeetIt) {
    Show();
    auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
    auto* bar = root->Find("Dummy/Bonus")->GetComponent<UiImage>();
    auto* label = root->Find("Dummy/BonusValue")->GetComponent<Text>();
    bus.Call(BonusScoreProgressEvent(0.4f, 20));
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.4f);
    EXPECT_EQ(label->text, "20");
    bus.Call(BonusScoreProgressEvent(1, 60));
    // 15 frames are 0.3 s of the 0.7 s, so the bar must be somewhere between 0.4 and 1.
    Frames(15);
    EXPECT_GT(bar->fillAmount, 0.4f);
    EXPECT_LT(bar->fillAmount, 1);
    bus.Call(BonusScoreProgressEvent(1, 90));
    // 15 and 20 frames make 0.7 s, the full length of the fill. The message with 90 arrived on the
    // way and must not have restarted it.
    Frames(20);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    EXPECT_EQ(label->text, "60") << "the fill ends on the values that started it";
    // With the fill over, messages count again, and the drop shows without a frame.
    bus.Call(BonusScoreProgressEvent(0.5f, 70));
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.5f);
}

TEST_F(HudPanelTest, OnlyASingleFigureRunShowsTaskRowsAndTheyGoWhenTheDisplayHasHidden) {
    Show();
    EXPECT_EQ(Rows(), 3u);
    auto* row = root->Find("Dummy/Tasks")->Child(0)->GetComponent<TaskRatingElement>();
    EXPECT_EQ(row->Task(), Tables().TasksFlow().Tasks()[0].Get());
    hud->Hide();
    // The rows are counted a frame after Hide, not straight after it.
    Frame();
    EXPECT_EQ(Rows(), 0u);
    flow.mode = GameMode::Random;
    Show();
    EXPECT_EQ(Rows(), 0u);
}

TEST_F(HudPanelTest, TheFigureCardShowsARowForEachTaskTheTablesGiveTheFigureJustLeft) {
    // Loading refuses such tables, so they are cut short here: figure 2 keeps two tasks' thresholds, figures
    // after it have none.
    auto& configs = const_cast<Table<Tasks::TasksCollection::TasksConfigCollection>&>(Tables().TasksFlow().Configs());
    // Figures count from 1 and this table from 0: entry 0 is figure 1 with its three tasks, entry
    // 1 is figure 2, cut to two.
    configs.resize(2);
    configs[1].m_values.resize(2);
    Show();
    // The card speaks of the figure before the one now flown.
    struct Case {
        int flown;
        size_t rows;
    };
    // Flying figure 2 speaks of figure 1 and gives 3 rows, and flying 3 speaks of figure 2 and
    // gives 2. Before figure 1 there is none, so no rows.
    for (Case c : {Case{2, 3}, Case{3, 2}, Case{1, 0}}) {
        SCOPED_TRACE(c.flown);
        player->forma = &FigureAt(c.flown);
        BroadcastEvent::BroadcastEventManager::Instance().Call(
            AfterChangeFormOnOpenFormEvent("", nullptr, nullptr, nullptr, true));
        Frame();
        SceneObject* done = root->Find("Dummy/DoneTasks");
        // The count is exact, so the rows of the case before must have gone. It also has to hold
        // before the children are indexed below.
        ASSERT_EQ(done->ChildCount(), c.rows);
        for (size_t k = 0; k < c.rows; ++k) {
            auto* row = done->Child(k)->GetComponent<TaskRatingElement>();
            EXPECT_EQ(row->Task(), Tables().TasksFlow().Tasks()[k].Get());
            // The index is the flown figure less 2: one for the figure before and one for counting
            // from 0. When figure 1 is flown no row is expected, so the loop does not run and no
            // negative index arises.
            EXPECT_EQ(row->TaskConfig(),
                      Tables().TasksFlow().Configs()[static_cast<size_t>(c.flown - 2)][static_cast<int>(k)]);
        }
    }
}

TEST_F(HudPanelTest, PickedUpPlasticReachesTheCounterWhenItsPointLandsUnlessTheDisplayHasGone) {
    Show();
    auto* counter = root->Find("Dummy/Plastic")->GetComponent<AnimatedParameter>();
    // Sets the player's total before the message, as a pickup would leave it, and returns the
    // object of the newest point so that a test can end its flight by hand.
    auto pickUp = [&](float total) {
        player->total.m_plastic = total;
        BroadcastEvent::BroadcastEventManager::Instance().Call(PlasticPickUpEventArg(total, 1));
        EXPECT_EQ(Flying().back(), "Plastic");
        return &hud->FlyingPoints().back()->Owner();
    };
    pickUp(7);
    Frame();
    EXPECT_EQ(counter->ShownValue(), 0) << "the counter waits for the point";
    // 3 s are enough for the point to land and for the counter to run up to 7 afterwards.
    Frames(150);
    EXPECT_FLOAT_EQ(counter->ShownValue(), 7);

    SceneObject* point = pickUp(9);
    // Destroys the panel component alone. The rest of the tree under root stays, so the counter
    // can still be read and TearDown still has its root.
    SceneObject::DestroyNow(hud);
    hud = nullptr;
    // Switching the point off stands for its landing, which now happens with no display behind it.
    // The frames that follow give the counter time to move if it were still told to.
    point->SetActive(false);
    Frames(150);
    EXPECT_FLOAT_EQ(counter->ShownValue(), 7) << "a point landing after its display is gone changes nothing";
}

}  // namespace
}  // namespace HudTests
