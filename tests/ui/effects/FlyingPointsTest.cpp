// The heads-up display's flying points, their labels and the animated counters, on a headless world.

#include "../../progression/ProgressionFixture.h"
#include "TestPaths.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "ui/effects/AnimatedParameter.h"
#include "ui/effects/DeltaLabels.h"
#include "ui/effects/DynamicPoints.h"

namespace Tests {
namespace {

// Tests that need time to pass run frames by hand. Each test builds its objects from the fixture
// prefabs that SetUp adds on top of what the base fixture provides.
class FlyingPointsTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Resources::AddRoot(Tests::Root() / "tests/ui/effects/fixtures");
    }
    // Moves the real clock first and then runs the world by the same step, so code that reads
    // either one sees the same time pass. At the default step 50 frames make a second, and the
    // frame counts below rest on that.
    void Frame(double seconds = 0.02) {
        m_clock->real += seconds;
        world.RunFrame(seconds, false);
    }
    SceneObject* Make(const char* path) { return SceneObject::Instantiate(*Resources::Load<SceneObject>(path)); }
    // The child must exist and carry a Text, since both results are dereferenced unchecked.
    static Text& Label(SceneObject& point, const char* child) { return *point.Find(child)->GetComponent<Text>(); }
};

// The gain of 12 goes to Score and the last argument, 40, to Sum. A multiplier of 1 writes no
// "X1", so the label still reads "keep", and a gate score of 0 hides the Gate child.
TEST_F(FlyingPointsTest, ScoreLabelsShowTheGainsTheMultipliersColourAndTheGateScoreOnlyWhenThereIsOne) {
    struct Case {
        int multiplier;
        float gate;
        const char* multiplierText;
        Color colour;
        bool gateShown;
    };
    for (Case c : {Case{3, 5, "X3", Color(0, 0, 1, 1), true}, Case{1, 0, "keep", Color(1, 0, 0, 1), false},
                   Case{4, 2, "X4", Color(1, 0, 0, 1), true}}) {
        SceneObject* point = Make("Prefabs/ScorePoint");
        point->GetComponent<DeltaScore>()->SetScore(12, c.multiplier, c.gate, 40);
        EXPECT_EQ(Label(*point, "Sum").text, "+40");
        EXPECT_EQ(Label(*point, "Score").text, "+12");
        EXPECT_EQ(Label(*point, "Multiplier").text, c.multiplierText) << c.multiplier;
        EXPECT_EQ(Label(*point, "Multiplier").color, c.colour) << c.multiplier;
        EXPECT_EQ(point->Find("Gate")->ActiveSelf(), c.gateShown) << c.multiplier;
        // A new copy for each case keeps the text, colour and gate state of one case from passing
        // the next.
        SceneObject::DestroyNow(point);
    }
}

TEST_F(FlyingPointsTest, APointLandsWhereItsTargetWasFadingOnTheWayAndFliesAgainAtFullOpacity) {
    SceneObject* point = Make("Prefabs/ScorePoint");
    SceneObject* target = SceneObject::Create("Target");
    target->SetPosition(Vec3(30, 60, 0));
    auto* flight = point->GetComponent<DynamicPoints>();
    Text& score = Label(*point, "Score");
    for (int round = 0; round < 2; ++round) {
        point->SetPosition(Vec3(0, 0, 0));
        // The landing place is taken here, at the call. In the second round this must also bring
        // back the opacity that the first flight left below 0.05.
        flight->SetTarget(target);
        EXPECT_FLOAT_EQ(score.tint.a, 1) << "round " << round;
        target->SetPosition(Vec3(-500, -500, 0));  // the point does not follow
        // 75 frames of 0.02 s are 1.5 s, half of a 3 s flight, so x is about 15 of 30.
        for (int i = 0; i < 75; ++i) {
            Frame();
            flight->Tick();
        }
        EXPECT_FALSE(flight->IsDone);
        EXPECT_NEAR(point->Position().x, 15, 0.3f) << "half way at half its life";
        EXPECT_LT(score.tint.a, 0.8f);
        // Another 80 frames bring the total to 3.1 s, a little past the end. The position is then
        // compared exactly, so the point must stop on the target and not overshoot.
        for (int i = 0; i < 80; ++i) {
            Frame();
            flight->Tick();
        }
        EXPECT_TRUE(flight->IsDone);
        EXPECT_EQ(point->Position(), Vec3(30, 60, 0));
        EXPECT_LT(score.tint.a, 0.05f);
        // Put back for the second round, whose SetTarget reads the position again.
        target->SetPosition(Vec3(30, 60, 0));
    }
}

TEST_F(FlyingPointsTest, APlasticPointCallsBackOnceWhenItGoesBackToItsPool) {
    SceneObject* point = Make("Prefabs/PlasticPoint");
    int calls = 0;
    // The callback holds the local counter by reference, so the point is destroyed before the test
    // ends.
    point->GetComponent<DeltaPlastic>()->SetDelta(3, [&] { ++calls; });
    EXPECT_EQ(Label(*point, "Delta").text, "+3");
    point->SetActive(false);
    EXPECT_EQ(calls, 1);
    // Switched on and off again without a new SetDelta: the callback was dropped after its first
    // call, so the count stays at 1.
    point->SetActive(true);
    point->SetActive(false);
    SceneObject::DestroyNow(point);
    EXPECT_EQ(calls, 1) << "the callback does not outlive the flight that set it";
}

TEST_F(FlyingPointsTest, ACounterMovesAtItsSpeedAndJumpsWhenNotAnimated) {
    SceneObject* counter = Make("Prefabs/Counter");
    auto* value = counter->GetComponent<AnimatedParameter>();
    Text& text = *counter->GetComponent<Text>();
    EXPECT_EQ(text.text, "0.0");
    value->SetValue(10, true);
    // 12 frames are 0.24 s, and at speed 2 that is 0.48 of the way from 0 to 10, hence 4.8. The
    // tolerance is just over the 0.4 that one frame adds.
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_NEAR(value->ShownValue(), 4.8f, 0.45f);
    value->SetValue(5, false);
    EXPECT_EQ(text.text, "5.0") << "shown at once, also in the middle of a move";
    value->SetValue(20, true);
    // 26 frames are 0.52 s, just past the half second that the move from 5 to 20 takes, so the
    // exact target is expected.
    for (int i = 0; i < 26; ++i) Frame();
    EXPECT_EQ(value->ShownValue(), 20) << "speed 2 reaches the target in half a second";
    EXPECT_EQ(text.text, "20.0");
    value->SetValue(20.0005f, true);
    Frame();
    EXPECT_EQ(value->ShownValue(), 20) << "a change of 0.001 or less does not move";
}

// Speed is counted in whole moves per second. In 0.2 s a move to 10 gets to 0.2 x 1 x 10 = 2
// without a player and to 0.2 x 2.5 x 10 = 5 at a coefficient of 1.1.
TEST_F(FlyingPointsTest, ACounterByThePlayersSpeedRunsTwoAndAHalfTimesAsFastAtATenthOverTheStartSpeed) {
    auto* player = SceneObject::Create("Player")->AddComponent<TestPlayer>();
    player->speedKoefficient = 1.1f;
    struct Case {
        TestPlayer* player;
        float shown;
    };
    for (const Case& c : {Case{nullptr, 2}, Case{player, 5}}) {
        SCOPED_TRACE(c.player ? "at 1.1 times the start speed" : "without a player");
        flow.player = c.player;
        SceneObject* counter = Make("Prefabs/FastCounter");
        auto* value = counter->GetComponent<AnimatedParameterByPlayerSpeed>();
        value->SetValue(10, true);
        for (int i = 0; i < 10; ++i) Frame();
        // At the faster speed one frame adds 0.5, more than the tolerance, so a frame too many or
        // too few would show.
        EXPECT_NEAR(value->ShownValue(), c.shown, 0.45f) << "a fifth of a second at 1 or 2.5 moves a second";
        SceneObject::DestroyNow(counter);
    }
}

}  // namespace
}  // namespace Tests
