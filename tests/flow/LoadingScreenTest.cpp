/*
 * Exercises the loading screen through scene loads on the simulated clock. The main fixture boots
 * to the menu, can replace the settings of the game load, and can hand the screen a coroutine of
 * extra progress values once the scene has loaded. The tests then step until loading ends and
 * compare elapsed time, the order of recorded calls and what the overlay shows. The splash test
 * uses a separate fixture that does not wait for the menu, since the splash would be over by then.
 */
#include "FlowFixture.h"
#include "engine/assets/ObjectReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/LoadingBackground.h"

namespace {

using FlowTests::FlowTest;
using Tests::Calls;

class LoadingScreenTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Boot();
        ASSERT_TRUE(InMenu());
        Calls().clear();
    }
    /// Replaces the game load's settings.
    void GameLoad(bool allowActivation, float minLifeTime) {
        Data entry = Data::Map();
        entry["m_type"] = Data::String("GameLoading");
        entry["m_sceneName"] = Data::String("Game");
        entry["m_allowActivation"] = Data::Bool(allowActivation);
        entry["m_minLifeTime"] = Data::Float(minLifeTime);
        Data fields = Data::Map();
        fields["m_settings"] = Data::List();
        fields["m_settings"].Push(entry);
        ObjectReader reader(ObjectReader::Layout::Template);
        reader.ReadFields(LoadingScreen::Instance(), TypeOf<LoadingScreen>(), fields);
    }
    /// Hands `steps` to the loading screen when the game scene has loaded, as the game flow does.
    void HandIn(std::function<ProgressSteps()> steps) {
        m_steps = std::move(steps);
        // The steps are kept in the fixture because this handler runs frames after HandIn has
        // returned. It is added after the fixture's own listener, so "loaded Game" is recorded
        // before the hand-in.
        LoadingScreen::Instance().EventSceneLoaded.Add(this, [this](const std::string&) {
            Calls().push_back("steps handed in");
            LoadingScreen::Instance().SomeAsync = m_steps();
        });
    }
    void TearDown() override {
        if (LoadingScreen* loading = LoadingScreen::TryInstance()) loading->EventSceneLoaded.RemoveAll(this);
        FlowTest::TearDown();
    }
    std::function<ProgressSteps()> m_steps;
};

ProgressSteps Counted(int* steps, float last) {
    // A coroutine body runs on only as it is resumed for a value, so each "step" marks a value
    // being asked for, not the moment of the hand-in.
    for (float value : {10.0f, 40.0f, last}) {
        ++*steps;
        Calls().push_back("step");
        co_yield value;
    }
}

TEST_F(LoadingScreenTest, TheLoadLastsAtLeastTheMinimumTime) {
    GameLoad(true, 2.5f);
    double start = m_seconds;
    LoadingScreen::Instance().LoadScene(LoadingScreen::Type::GameLoading, false, {});
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
    EXPECT_GE(m_seconds - start, 2.5);
    // The 0.2 s on top of the minimum leave room for twelve frames of 1/60 s.
    EXPECT_LT(m_seconds - start, 2.7);
    EXPECT_EQ(Count("ready Game"), 1);
}

TEST_F(LoadingScreenTest, ReadyComesAfterLoadedAndTheExtraStepsWhenActivationWaits) {
    for (bool allow : {true, false}) {
        SCOPED_TRACE(allow);
        Calls().clear();
        GameLoad(allow, 1);
        int steps = 0;
        HandIn([&] { return Counted(&steps, 100); });
        LoadingScreen::Instance().LoadScene(LoadingScreen::Type::GameLoading, false, {});
        ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
        EXPECT_EQ(steps, 3);
        ASSERT_EQ(Count("ready Game"), 1);
        EXPECT_LT(Index("loaded Game"), Index("step"));
        EXPECT_LT(Index("step"), Index("ready Game"));
        EXPECT_EQ(Calls().back(), "ready Game");
        // The handler refers to this round's step counter, and one left behind would hand in steps
        // again in the next round.
        LoadingScreen::Instance().EventSceneLoaded.RemoveAll(this);
    }
}

TEST_F(LoadingScreenTest, ExtraStepsTakeAFrameEachUntilTheyReach100) {
    GameLoad(true, 0);
    int steps = 0;
    long firstFrame = -1, lastFrame = -1;
    HandIn([&]() -> ProgressSteps {
        // The pointers are passed as parameters, which a coroutine copies into its own frame;
        // captures would live in the lambda object, which is gone once this function returns.
        return [](int* count, long* first, long* last) -> ProgressSteps {
            for (int i = 0; i < 33; ++i) {
                if (*first < 0) *first = Time::FrameCount();
                ++*count;
                // Stays below 100 throughout the loop: i = 32 gives about 96.97, so the 34th value
                // is the first to reach 100.
                co_yield static_cast<float>(i) * 100.0f / 33.0f;
            }
            *last = Time::FrameCount();
            co_yield 100.0f;
            ++*count;  // never reached: the step that yields 100 is the last
        }(&steps, &firstFrame, &lastFrame);
    });
    LoadingScreen::Instance().LoadScene(LoadingScreen::Type::GameLoading, false, {});
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
    EXPECT_EQ(steps, 33);
    // The 33 counted steps and the one that yields 100 make 34 frames, one for each value.
    EXPECT_EQ(lastFrame - firstFrame + 1, 34);
}

TEST_F(LoadingScreenTest, AStepSourceThatEndsBelow100EndsTheWait) {
    GameLoad(true, 1);
    int steps = 0;
    HandIn([&] { return Counted(&steps, 60); });
    LoadingScreen::Instance().LoadScene(LoadingScreen::Type::GameLoading, false, {});
    // The values stop at 60, so a screen that kept waiting for 100 would run into the five-second
    // limit and fail here.
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }, 5));
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Count("ready Game"), 1);
}

TEST_F(LoadingScreenTest, ANewLoadRightAfterTheLastKeepsTheOverlayUp) {
    LoadingScreen& loading = LoadingScreen::Instance();
    loading.LoadScene(LoadingScreen::Type::GameLoading, false, {});
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
    // The overlay is still up when loading ends and goes away a few frames later; the new load
    // must prevent that, so it is watched for half a second.
    loading.LoadScene(LoadingScreen::Type::MenuLoading, false, {});
    for (int i = 0; i < 30; ++i) {
        Step();
        ASSERT_TRUE(loading.Owner().ActiveSelf());
    }
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_FALSE(loading.Owner().ActiveSelf());
    EXPECT_EQ(loading.ShownBackground(), nullptr);
}

TEST_F(LoadingScreenTest, EachMenuOrGameLoadShowsAnotherBackgroundThanTheLast) {
    LoadingScreen& loading = LoadingScreen::Instance();
    std::vector<const LoadingBackground*> shown;
    for (int i = 0; i < 12; ++i) {
        loading.LoadScene(i % 2 ? LoadingScreen::Type::MenuLoading : LoadingScreen::Type::GameLoading, false, {});
        // Read before any step: the background is chosen inside LoadScene, and it is gone again
        // once the overlay has closed.
        shown.push_back(loading.ShownBackground());
        ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
    }
    std::set<const LoadingBackground*> seen(shown.begin(), shown.end());
    EXPECT_EQ(seen.size(), 3u);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]);
}

TEST_F(LoadingScreenTest, ALoadAskedForDuringAnotherReplacesIt) {
    LoadingScreen& loading = LoadingScreen::Instance();
    loading.LoadScene(LoadingScreen::Type::GameLoading, false, {});
    for (int i = 0; i < 3; ++i) Step();
    loading.LoadScene(LoadingScreen::Type::MenuLoading, false, {});
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
    // One more second, so that the replaced game load would have time to report if it were still
    // going.
    for (int i = 0; i < 60; ++i) Step();
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_EQ(Count("ready Game"), 0);
    EXPECT_EQ(Count("ready MainMenu"), 1);
}

TEST_F(LoadingScreenTest, AMenuLoadShowsATranslatedHint) {
    LoadingScreen& loading = LoadingScreen::Instance();
    loading.LoadScene(LoadingScreen::Type::MenuLoading, false, {});
    EXPECT_EQ(loading.Owner().Find("Hint")->GetComponent<Text>()->text, "Turn the figure to fit the hole");
}

class SplashTest : public FlowTest {};

TEST_F(SplashTest, TheBarWaitsForTheFadeAndNeverFallsBackAfterTheSplash) {
    Boot();
    LoadingScreen& loading = LoadingScreen::Instance();
    UiImage& bar = *loading.Owner().Find("Bar")->GetComponent<UiImage>();
    SceneObject& splash = *loading.Owner().Find("Splash");
    double start = m_seconds;
    while (m_seconds - start < 0.9) {
        Step();
        ASSERT_FLOAT_EQ(bar.fillAmount, 0);
    }
    float last = 0;
    while (splash.ActiveSelf()) {
        Step();
        ASSERT_GE(bar.fillAmount, last);
        last = bar.fillAmount;
    }
    // The minimum time (1 s) counts from the start of the fade, which lasts as long.
    EXPECT_GT(last, 0.9f);
    // Here last keeps its value from the end of the splash, so the bar must not drop below that
    // while the rest loads.
    while (Loading()) {
        Step();
        ASSERT_GE(bar.fillAmount, last);
    }
}

}  // namespace
