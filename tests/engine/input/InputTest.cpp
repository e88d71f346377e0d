#include "engine/Engine.h"
#include "engine/input/AnyTouchRecognizer.h"
#include "engine/input/Input.h"
#include "engine/input/LongPressRecognizer.h"
#include "engine/input/Screen.h"

#include <gtest/gtest.h>

namespace {

constexpr double kFrame = 0.05;

class InputTest : public ::testing::Test {
protected:
    Engine engine{EngineOptions{.graphics = false}};
    void Frame() { engine.RunFrame(kFrame, false); }
    TouchPhase PhaseOf(int id) const { return Input::FindTouch(id)->phase; }
};

TEST_F(InputTest, AFingerShowsEachPhaseInItsOwnFrame) {
    // Down and up in the same frame still give a Began frame and an Ended frame.
    Input::InjectPointerDown({10, 20});
    Input::InjectPointerUp({10, 20});
    Frame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    Frame();
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);

    Input::InjectPointerDown({10, 20}, 3);
    Frame();
    Input::InjectPointerMove({15, 20}, 3);
    Input::InjectPointerMove({18, 24}, 3);
    Frame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
    EXPECT_EQ(Input::FindTouch(3)->delta, Vec2(8, 4));
    EXPECT_EQ(Input::FindTouch(3)->startPosition, Vec2(10, 20));
    Frame();
    EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);

    EXPECT_FALSE(Input::BackPressed());
    Input::InjectBack();
    Frame();
    EXPECT_TRUE(Input::BackPressed());
    Frame();
    EXPECT_FALSE(Input::BackPressed());
}

struct PressCase {
    const char* name;
    float holdSeconds;
    Vec2 wander;  // pixels, reached a quarter of the way into the hold
    bool recognised;
};

TEST_F(InputTest, LongPressFiresAfterItsDurationUnlessTheFingerWanders) {
    Screen::SetDpi(254);  // 100 pixels per centimetre: 0.3 cm is 30 pixels
    const PressCase cases[] = {
        {"held still", 0.7f, {0, 0}, true},
        {"released too soon", 0.4f, {0, 0}, false},
        {"wanders a little", 0.7f, {20, 10}, true},
        {"wanders too far", 0.7f, {0, 40}, false},
    };
    for (const PressCase& c : cases) {
        LongPressRecognizer press;
        press.minimumDuration = 0.5f;
        press.allowableMovementCm = 0.3f;
        int began = 0, ended = 0;
        double beganAt = -1, clock = 0;
        press.onBegan.Add(this, [&] { ++began, beganAt = clock; });
        press.onEnded.Add(this, [&] { ++ended; });
        press.Register();
        Vec2 start{200, 300};
        Input::InjectPointerDown(start);
        int frames = static_cast<int>(std::lround(c.holdSeconds / kFrame));
        for (int i = 0; i <= frames; ++i, clock += kFrame) {
            if (i == frames / 4) Input::InjectPointerMove(start + c.wander);
            Frame();
        }
        Input::InjectPointerUp(start + c.wander);
        Frame();
        Frame();
        EXPECT_EQ(began, c.recognised ? 1 : 0) << c.name;
        EXPECT_EQ(ended, c.recognised ? 1 : 0) << c.name;
        if (c.recognised) {
            EXPECT_NEAR(beganAt, 0.5, kFrame / 2) << c.name;
        }
        press.Unregister();
    }
}

TEST_F(InputTest, AnyTouchFollowsOneFingerThatBeganInsideItsBoundary) {
    AnyTouchRecognizer touch;
    touch.SetBoundary({0, 0, 100, 100});
    std::vector<std::string> log;
    touch.onEntered.Add(this, [&] { log.push_back("entered"); });
    touch.onMoved.Add(this, [&] { log.push_back("moved"); });
    touch.onExited.Add(this, [&] { log.push_back("exited"); });
    touch.Register();

    Input::InjectPointerDown({150, 50}, 1);  // outside: ignored for its whole life
    Input::InjectPointerDown({50, 50}, 2);
    Frame();
    Input::InjectPointerMove({170, 60}, 1);
    Input::InjectPointerMove({60, 45}, 2);
    Frame();
    EXPECT_EQ(touch.TouchId(), 2);
    EXPECT_EQ(touch.Displacement(), Vec2(10, -5));
    touch.ResetStartPosition();
    Input::InjectPointerMove({64, 45}, 2);
    Frame();
    EXPECT_EQ(touch.Displacement(), Vec2(4, 0));
    Input::InjectPointerUp({64, 45}, 2);
    Frame();
    EXPECT_FALSE(touch.IsTouching());
    EXPECT_EQ(log, (std::vector<std::string>{"entered", "moved", "moved", "exited"}));

    // A copy takes the boundary but neither the registration nor the callbacks.
    AnyTouchRecognizer copy(touch);
    EXPECT_TRUE(copy.HasBoundary());
    EXPECT_EQ(copy.Boundary(), touch.Boundary());
    EXPECT_FALSE(copy.IsRegistered());
    EXPECT_TRUE(copy.onEntered.Empty());
}

}  // namespace
