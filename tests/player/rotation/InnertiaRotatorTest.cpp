#include "player/rotation/InnertiaRotator.h"

#include "engine/Engine.h"
#include "engine/input/AnyTouchRecognizer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

/// Sets a configuration field the way authored data does, channel by channel.
void Configure(InnertiaRotator& rotator, const char* field, std::initializer_list<float> values) {
    const FieldInfo* info = TypeOf<InnertiaRotator>().FindField(field);
    ASSERT_NE(info, nullptr) << field;
    int channel = 0;
    for (float v : values) info->access->SetChannel(&rotator, channel++, v);
}

/// The tuning the run's figure plays with: a drag turns the side facing the camera with the pointer, a short flick
/// is a quarter turn, and a release settles in about 0.3 s.
void ConfigureForPlay(InnertiaRotator& rotator) {
    Configure(rotator, "m_rotateSpeed", {14});
    Configure(rotator, "m_slideRotateSpeed", {250, -650, -1150});
    Configure(rotator, "m_maxRotateSpeed", {30, 30, 30});
}

float AngleTo(const SceneObject& object, const Vec3& euler) {
    return Math::Angle(object.Rotation(), Math::Euler(euler));
}

class InnertiaRotatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        figure = SceneObject::Create("Figure");
        rotator.SetPlatformTransform(figure);
        touch.onEntered.Add(this, [this] { rotator.OnTouchEnter(); });
        touch.onMoved.Add(this, [this] { rotator.OnTouchMove(touch); });
        touch.onExited.Add(this, [this] { rotator.OnTouchExit(); });
        touch.Register();
    }
    void TearDown() override { touch.Unregister(); }

    void Frame() { Frame(frameTime); }
    void Frame(float dt) {
        engine.RunFrame(dt, false);
        rotator.Tick(dt);
    }
    /// A drag from the screen's centre by `pixels`, in `moves` even frames, then the finger lifts.
    void Drag(Vec2 pixels, int moves, bool release = true) {
        Vec2 start(270, 480);
        Input::InjectPointerDown(start);
        Frame();
        for (int i = 1; i <= moves; ++i) {
            Input::InjectPointerMove(start + pixels * (float(i) / moves));
            Frame();
        }
        if (!release) return;
        Input::InjectPointerUp(start + pixels);
        Frame();
    }
    /// Frames until the figure stands still on its target; the seconds it took.
    float Settle() {
        float dt = frameTime;
        float t = 0;
        for (; t < 20; t += dt) {  // the default rate of 1 per second is slow
            Quat before = figure->Rotation();
            Frame(dt);
            if (before == figure->Rotation() && !rotator.IsPress()) break;
        }
        return t;
    }

    Engine engine{EngineOptions{.graphics = false}};
    SceneObject* figure = nullptr;
    AnyTouchRecognizer touch;
    InnertiaRotator rotator;
    float frameTime = 1.0f / 60;
};

TEST_F(InnertiaRotatorTest, ReleaseSnapsToTheNearestQuarterTurnLeanedTowardsTheDrag) {
    struct Case {
        Vec3 turned;  // the figure's Euler angles at release
        Vec3 drag;    // direction of the last drag
        Vec3 expected;
    };
    const Case cases[] = {
        {{0, 31, 0}, {0, 1, 0}, {0, 90, 0}},  // past 30 degrees carries on
        {{0, 30, 0}, {0, 1, 0}, {0, 0, 0}},   // exactly half a step goes to the even multiple
        {{0, 29, 0}, {0, 1, 0}, {0, 0, 0}},
        {{0, 31, 0}, {0, -1, 0}, {0, 0, 0}},     // the lean is against the turn: back
        {{0, 329, 0}, {0, -1, 0}, {0, 270, 0}},  // the other way round
        {{0, 60, 0}, {0, -1, 0}, {0, 0, 0}},     // 45 after the lean: even multiple again
        {{0, 0, 40}, {0, 0, 1}, {0, 0, 90}},
        {{0, 0, 40}, {0, 0, 0}, {0, 0, 0}},  // no drag, no lean
    };
    for (const Case& c : cases) {
        figure->SetRotation(Math::Euler(c.turned));
        Vec3 snapped = rotator.CalcMagnetTargetRotation(c.drag * 37.0f, 90);
        EXPECT_LT(Math::Angle(Math::Euler(snapped), Math::Euler(c.expected)), 0.01f)
            << "turned " << c.turned.y << "/" << c.turned.z << " drag " << c.drag.y << "/" << c.drag.z;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(std::fmod(snapped[i], 90.0f), 0.0f);
    }
}

TEST_F(InnertiaRotatorTest, ADragTurnsAtMostFifteenDegreesAFrameAndTheReleaseSnapsExactly) {
    // A long quick drag to the right: about y, applied 15 degrees per frame at most.
    Drag({135, 0}, 1, false);                   // a quarter of the width: 50 degrees of drag target
    EXPECT_EQ(AngleTo(*figure, {0, 0, 0}), 0);  // the first move only records its step
    Frame();
    float first = AngleTo(*figure, {0, 0, 0});
    EXPECT_GT(first, 14.0f);
    EXPECT_LT(first, 15.0f + 2);  // the step plus a slide of a few degrees
    Input::InjectPointerUp({405, 480});
    Frame();
    Settle();
    Vec3 euler = figure->EulerAngles();
    EXPECT_EQ(std::fmod(euler.y, 90.0f), 0.0f);
    EXPECT_EQ(euler.x, 0);
    EXPECT_EQ(euler.z, 0);
    EXPECT_FALSE(rotator.IsPress());
}

TEST_F(InnertiaRotatorTest, TheAxisIsChosenAfreshUntilTheDragIsLongEnough) {
    Vec2 start(270, 480);
    Input::InjectPointerDown(start);
    Frame();
    // Short: the larger part wins, and a tie is vertical.
    Input::InjectPointerMove(start + Vec2(20, 10));
    Frame();
    EXPECT_GT(rotator.TargetRotation().y, 0);
    EXPECT_EQ(rotator.TargetRotation().z, 0);
    Input::InjectPointerMove(start + Vec2(20, 20));
    Frame();
    EXPECT_EQ(rotator.TargetRotation().y, 0);
    EXPECT_GT(rotator.TargetRotation().z, 0);
    // Past 0.12 of the height the vertical axis stays, however far the finger then goes sideways.
    Input::InjectPointerMove(start + Vec2(0, 130));
    Frame();
    Input::InjectPointerMove(start + Vec2(300, 130));
    Frame();
    EXPECT_EQ(rotator.TargetRotation().y, 0);
    EXPECT_FLOAT_EQ(rotator.TargetRotation().z, 130.0f / 960 * 400);
}

TEST_F(InnertiaRotatorTest, AFrameOfNoTimeChangesNothing) {
    Drag({0, 200}, 3, false);
    Frame();
    auto snapshot = [&] {
        return std::make_tuple(figure->Rotation(), rotator.TargetRotation(), rotator.IsPress(),
                               rotator.CalculatedTargetRotation(), rotator.TargetAutoRotation());
    };
    auto pressed = snapshot();
    rotator.Tick(0);
    EXPECT_EQ(snapshot(), pressed);

    Input::InjectPointerUp({270, 680});
    engine.RunFrame(1.0f / 60, false);
    auto released = snapshot();
    rotator.Tick(0);
    EXPECT_EQ(snapshot(), released);  // the release target is not even worked out
    rotator.Tick(1.0f / 60);
    EXPECT_TRUE(rotator.CalculatedTargetRotation());
    EXPECT_NE(figure->Rotation(), std::get<0>(released));
}

TEST_F(InnertiaRotatorTest, ABlockIgnoresPressesUntilTheTargetIsReached) {
    rotator.SetTargetAutoRotation(Math::Euler(90, 0, 0));
    rotator.SetTargetRotation(Vec3(0));
    rotator.Tick(1.0f / 60);  // works out a target of its own first: the current orientation
    rotator.SetTargetAutoRotation(Math::Euler(90, 0, 0));
    rotator.BlockInputToEndOfRotation();
    Drag({200, 0}, 3);
    EXPECT_FALSE(rotator.IsPress());
    EXPECT_TRUE(rotator.IsInputBlocked());
    Settle();
    EXPECT_LT(AngleTo(*figure, {90, 0, 0}), 0.01f);
    EXPECT_FALSE(rotator.IsInputBlocked());
    Input::InjectPointerDown({270, 480});
    Frame();
    EXPECT_TRUE(rotator.IsPress());
}

TEST_F(InnertiaRotatorTest, ACopyTakesTheTuningButTurnsByAQuarterAtAForcedSwitch) {
    Configure(rotator, "m_rotateSpeed", {7});
    Configure(rotator, "m_angleClockwiseOnSwitch", {180});
    InnertiaRotator copy(rotator);
    EXPECT_EQ(copy.RotateSpeed(), 7);
    EXPECT_EQ(copy.PlatformTransform(), nullptr);

    SceneObject* next = SceneObject::Create("Next");
    copy.SwitchTransform(next, true, true);
    EXPECT_EQ(copy.PlatformTransform(), next);
    EXPECT_LT(AngleTo(*next, {0, 90, 0}), 0.01f);
    // The target is the orientation before the turn, so the next frames turn it back.
    EXPECT_LT(Math::Angle(copy.TargetAutoRotation(), Math::Identity()), 0.01f);
    for (int i = 0; i < 600; ++i) copy.Tick(1.0f / 60);
    EXPECT_EQ(next->Rotation(), Math::Identity());

    // A turn that is no whole quarter is cut down towards zero.
    Configure(rotator, "m_angleClockwiseOnSwitch", {150});
    rotator.SwitchTransform(next, true, true);
    EXPECT_LT(AngleTo(*next, {0, 90, 0}), 0.01f);
}

TEST_F(InnertiaRotatorTest, WithThePlayTuningAShortFlickIsOneQuarterTurnWithThePointer) {
    ConfigureForPlay(rotator);
    struct Case {
        Vec2 flick;  // pixels on a 540x960 screen
        Vec3 expected;
    };
    // The camera looks along +x: the screen's right is world -z, so the side facing it follows the pointer when a
    // drag to the right turns about -y and a drag upwards about -z.
    const Case cases[] = {
        {{60, 0}, {0, 270, 0}}, {{-60, 0}, {0, 90, 0}}, {{0, 70}, {0, 0, 270}},
        {{0, -70}, {0, 0, 90}}, {{15, 0}, {0, 0, 0}},  // a twitch is no turn
    };
    for (float fps : {20.0f, 60.0f, 144.0f}) {
        frameTime = 1 / fps;
        for (const Case& c : cases) {
            figure->SetRotation(Math::Identity());
            Drag(c.flick, std::max(2, int(fps / 20)));  // a tenth of a second or so
            float seconds = Settle();
            EXPECT_LT(AngleTo(*figure, c.expected), 0.01f) << fps << " fps " << c.flick.x << "," << c.flick.y;
            if (c.expected != Vec3(0)) {
                EXPECT_GT(seconds, 1.5f * frameTime) << fps;  // eased, not set at once
                EXPECT_LT(seconds, 0.45f) << fps;
            }
        }
    }
}

TEST_F(InnertiaRotatorTest, TheSlideKeepsTheSignOfItsSpeedSoANegativeTuningBrakesTheDrag) {
    // The slide is the velocity over the signed slide speed: with the speed positive it runs ahead of the drag,
    // with the same speed negative (the figure turning the other way) it holds the figure back.
    float turned[2] = {};
    for (int sign : {0, 1}) {
        Configure(rotator, "m_slideRotateSpeed", {250, sign ? -400.0f : 400.0f, 750});
        figure->SetRotation(Math::Identity());
        rotator.ResetPress();
        Drag({60, 0}, 6, false);
        turned[sign] = Math::Angle(figure->Rotation(), Math::Identity());
        Input::InjectPointerUp({330, 480});
        Frame();
    }
    EXPECT_GT(turned[0] - turned[1], 1.0f);
}

}  // namespace
