/*
 * Checks the bar that fills towards the score opening the next figure, in a plain and a timed
 * prefab, and the row that shows a task. A test puts the current and next figure on the player,
 * calls OnShow to set the bar up, then moves the score, and the bar rewrites its texts on the
 * score message. OnShow hides the bar when there is nothing left to open, and OnHide ends its
 * listening.
 */
#include "HudFixture.h"

#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/tasks/Task.h"
#include "ui/hud/ProgressBars.h"
#include "ui/hud/TaskRatingElement.h"

namespace HudTests {
namespace {

class ProgressBarsTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        root = Make("Prefabs/Test/NextFigure");
        bar = root->GetComponent<SingleOpenNextFormProgress>();
    }
    std::string TextOf(const char* path) { return root->Find(path)->GetComponent<Text>()->text; }
    // The numbers in the message never change, so the bar can learn the score only from the
    // player; the field must be set before the message goes out.
    void Score(float score) {
        player->figure.m_scores = score;
        BroadcastEvent::BroadcastEventManager::Instance().Call(ScoreChangedEventArgs(1, 1, 0, 1, 0));
    }

    SceneObject* root = nullptr;
    SingleOpenNextFormProgress* bar = nullptr;
};

TEST_F(ProgressBarsTest, TheNextFigureBarCountsInTruncatedPercentagesBetweenTheTwoNumbers) {
    // E needs 400 to open.
    player->forma = &FigureAt(4);
    player->nextFigure = &FigureAt(5);
    bar->OnShow();
    EXPECT_EQ(TextOf("Current"), "4");
    EXPECT_EQ(TextOf("Next"), "5");
    Score(320);
    EXPECT_EQ(TextOf("Progress"), "80%");
    // 320 of 400 is exactly 80%. 399 of 400 is 99.75%, and truncation keeps the bar from claiming
    // 100% before the figure is open.
    Score(399);
    EXPECT_EQ(TextOf("Progress"), "99%");
    // A's restore share is a half: the marker stands in the middle of the 400-unit track.
    auto* marker = root->Find("Track/Marker")->GetComponent<RectTransform>();
    EXPECT_TRUE(marker->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(marker->anchoredPosition.x, 200);
    bar->OnHide();
    // If heard, this would write 25%.
    Score(100);
    EXPECT_EQ(TextOf("Progress"), "99%") << "hidden, it does not listen";
}

TEST_F(ProgressBarsTest, TheLastFigureLeadsToNumberOneAndAFullBarAnnouncesTheFigureFurtherOn) {
    SceneObject::DestroyNow(root);
    // TextOf goes through root and the calls below through bar, so both must point at the timed
    // prefab once the first one is gone.
    root = Make("Prefabs/Test/NextFigureTimed");
    bar = root->GetComponent<SingleOpenNextFormProgress>();
    Frame();
    player->forma = &FigureAt(6);
    player->nextFigure = &FigureAt(2);
    bar->OnShow();
    EXPECT_EQ(TextOf("Current"), "6");
    // The label wraps from the last number, 6, to 1 although the figure to open is the one
    // numbered 2; the event below still carries that figure.
    EXPECT_EQ(TextOf("Next"), "1");

    Capture<NextFigureOpenedEventArg> opened;
    player->position.x = 10;
    Score(100);
    // The bar filled with the player at 10. At 12, two units on, it is too early; at 13, three
    // units on, the event goes out, and it is the player's move that triggers it.
    player->position.x = 12;
    player->EventMove.Invoke(0);
    EXPECT_TRUE(opened.got.empty());
    player->position.x = 13;
    player->EventMove.Invoke(0);
    ASSERT_EQ(opened.got.size(), 1u);
    EXPECT_EQ(opened.got[0].OpenedFigure, &FigureAt(2));
    // A further move past the point must not announce the figure a second time.
    player->EventMove.Invoke(0);
    EXPECT_EQ(opened.got.size(), 1u);
    // The end of the fill sets the bar up again: B's score is reached, so it hides.
    Frames(70);
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(ProgressBarsTest, ABarWithNoFigureToOpenOrOneAlreadyReachedHidesAndDoesNotListen) {
    bar->OnShow();
    EXPECT_FALSE(root->ActiveSelf());
    // The bar switched its own object off, so it is switched on by hand to make the next hide a
    // fresh result.
    root->SetActive(true);
    player->forma = &FigureAt(1);
    player->nextFigure = &FigureAt(2);
    // This figure opens at 100, so 150 leaves nothing to count.
    player->figure.m_scores = 150;
    bar->OnShow();
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(bar->NextFigureForOpen(), nullptr);

    // Reached in flight (E needs 400), the bar hides itself while it still listens; the display's hide ends that,
    // so that a bar shown and hidden again on the next run hears no later score.
    player->figure.m_scores = 0;
    player->nextFigure = &FigureAt(5);
    bar->OnShow();
    Score(400);
    EXPECT_FALSE(root->ActiveSelf());
    bar->OnHide();
    player->figure.m_scores = 0;
    bar->OnShow();
    Score(200);
    EXPECT_EQ(TextOf("Progress"), "50%");
    bar->OnHide();
    // 300 of 400 would read 75%, so the old 50% shows that neither of the two shows left a
    // listener behind.
    Score(300);
    EXPECT_EQ(TextOf("Progress"), "50%");
}

TEST_F(ProgressBarsTest, ATaskRowWritesItsThresholdsInReverseAndItsStars) {
    SceneObject* row = Make("Prefabs/Test/Hud")->Find("Dummy/Templates/Row");
    auto* element = row->GetComponent<TaskRatingElement>();
    Tasks::Task* task = Tables().TasksFlow().Tasks()[0].Get();
    Tasks::TaskConfig config;
    // Thresholds are stored rising, 10, 20, 30, and land in T0 to T2 as 30, 20, 10.
    config.m_values = {10, 20, 30};
    Tasks::TaskData data;
    data.SetFactValue(15);
    element->Init(task, &config, &data, true);
    auto text = [&](const char* name) { return row->Find(name)->GetComponent<Text>()->text; };
    EXPECT_EQ(text("T0"), "30");
    EXPECT_EQ(text("T1"), "20");
    EXPECT_EQ(text("T2"), "10");
    EXPECT_EQ(text("Value"), "15");
    // The row was given the addresses of two locals, so it is released before they go out of
    // scope.
    element->DeInit();
    EXPECT_EQ(element->Task(), nullptr);
}

}  // namespace
}  // namespace HudTests
