/*
 * Checks legacy-style playback, where an Animation component plays clips by name and the
 * AnimationSystem added to the world moves them on in RunFrame. Clips are built in code or read
 * from Data; their curves write to poses and described fields, and their events call methods by
 * registered name. The first frame after Play shows the start pose without advancing, which is why
 * tests run a short frame before the one they measure. Sample applies the enabled states at once,
 * with no frame at all.
 */
#include "AnimationData.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

#include <gtest/gtest.h>

namespace {

struct Fader : Component {
    // Curves find their target through these names, so a string such as "m_tint.g" in a clip has
    // to match a field described here.
    static void Describe(Type<Fader>& type) {
        type.Base<Component>().Field("m_alpha", &Fader::m_alpha).Field("m_tint", &Fader::m_tint);
    }
    float m_alpha = 1;
    Color m_tint;
};

/// Records the animation events that reach it.
struct Recorder : Component {
    // An event's function is looked up among these names, and the method's parameter decides which
    // argument it gets: the int for Hit, the string for Say, none for StopAnimation.
    static void Describe(Type<Recorder>& type) {
        type.Base<Component>()
            .Method("Hit", &Recorder::Hit)
            .Method("Say", &Recorder::Say)
            .Method("StopAnimation", &Recorder::StopAnimation);
    }
    void Hit(int n) { hits.push_back(n); }
    void Say(std::string text) { said.push_back(std::move(text)); }
    void StopAnimation() {
        // Leaves a mark in the same list as Hit, so the order of the two can be read from it.
        hits.push_back(-1);
        GetComponent<Animation>()->Stop();
    }
    std::vector<int> hits;
    std::vector<std::string> said;
};

using namespace AnimationData;

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // Clips name component types by string, so the types have to be registered before a clip
        // is played, sampled or validated.
        RegisterEngineTypes();
        TypeRegistry::Register<Fader>("Tests.Fader");
        TypeRegistry::Register<Recorder>("Tests.Recorder");
        world.AddSystem(&system);
    }

    /// 0.2 s with events at its start, middle and end, and position.x running from 0 to 0.2 with the time.
    std::unique_ptr<AnimationClip> TimedClip(WrapMode mode) {
        auto clip = std::make_unique<AnimationClip>("Timed", 0.2f, mode);
        // The value equals the clip time, so position.x tells directly where playback stands.
        clip->SetCurve("", "", "position.x", Curve::Linear(0, 0, 0.2f, 0.2f));
        // Doubling 0.1f gives exactly 0.2f, so the last event lies right on the clip's end and not
        // just beside it.
        for (int i = 0; i < 3; ++i) clip->AddEvent({.time = 0.1f * i, .function = "Hit", .intArg = i});
        return clip;
    }

    World world;
    AnimationSystem system;
};

TEST_F(AnimationTest, EventsFireOncePerPassInOrderHoweverLongTheFrame) {
    struct Case {
        const char* what;
        WrapMode mode;
        float speed;
        float startTime;
        std::vector<int> hits;
        float x;  // the pose after the long frame
        bool playing;
    };
    // The long frame covers 0.33 s of a 0.2 s clip. Looping forward ends at 0.33 - 0.2 = 0.13 and
    // ping-pong at 0.4 - 0.33 = 0.07. Looping backwards leaves 0 without firing the end event,
    // passes 1 and 0, then crosses the seam to fire 2 and 1, and stops at 0.07. The leading 0 in
    // the rows that start at time 0 comes from the short first frame.
    const Case cases[] = {
        {"once forward ends on its last pose", WrapMode::Once, 1, 0, {0, 1, 2}, 0.2f, false},
        {"once backwards from the end", WrapMode::Once, -1, 0.2f, {2, 1, 0}, 0, false},
        {"loop wraps and passes the seam once", WrapMode::Loop, 1, 0, {0, 1, 2, 0, 1}, 0.13f, true},
        {"loop backwards", WrapMode::Loop, -1, 0, {0, 1, 0, 2, 1}, 0.07f, true},
        {"ping-pong turns at the end once", WrapMode::PingPong, 1, 0, {0, 1, 2, 1}, 0.07f, true},
        {"clamp holds the end and keeps playing", WrapMode::ClampForever, 1, 0, {0, 1, 2}, 0.2f, true},
        {"speed zero stands", WrapMode::Loop, 0, 0, {0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto clip = TimedClip(c.mode);
        SceneObject* object = SceneObject::Create("Animated");
        auto* recorder = object->AddComponent<Recorder>();
        auto* animation = object->AddComponent<Animation>();
        // The object is live already, so playback is left to the explicit Play below, after speed
        // and start time are set.
        animation->SetPlaysAutomatically(false);
        animation->AddClip(clip.get());
        AnimationState* state = animation->State("Timed");
        ASSERT_NE(state, nullptr);
        state->speed = c.speed;
        // Play keeps the time set here; the backwards case relies on that to start from the end.
        state->SetTime(c.startTime);
        ASSERT_TRUE(animation->Play("Timed"));
        EXPECT_TRUE(animation->IsPlaying());
        world.RunFrame(0.01);  // shows the start pose and fires what lies exactly there
        world.RunFrame(0.33);  // one frame longer than the clip
        EXPECT_EQ(recorder->hits, c.hits);
        EXPECT_NEAR(object->LocalPosition().x, c.x, 1e-4f);
        EXPECT_EQ(animation->IsPlaying(), c.playing);
        // The clip is freed at the end of this pass, and the component was given a raw pointer to
        // it, so the object has to go first.
        SceneObject::DestroyNow(object);
    }
}

TEST_F(AnimationTest, AHandlerThatStopsTheClipDropsTheRestOfTheFrame) {
    AnimationClip clip("Show", 0.3f);
    clip.AddEvent({.time = 0.1f, .function = "Hit", .intArg = 1});
    clip.AddEvent({.time = 0.15f, .function = "StopAnimation"});
    clip.AddEvent({.time = 0.2f, .function = "Hit", .intArg = 2});
    clip.AddEvent({.time = 0.25f, .function = "Say", .stringArg = "late"});
    SceneObject* object = SceneObject::Create("Animated");
    auto* recorder = object->AddComponent<Recorder>();
    auto* animation = object->AddComponent<Animation>();
    animation->SetDefaultClip(&clip);  // played automatically when it goes live: it is live already
    animation->Play();
    world.RunFrame(0.01);
    // Would carry the clip past its four events and its end. The handler at 0.15 stops it, so
    // those at 0.2 and 0.25 stay silent.
    world.RunFrame(0.33);
    EXPECT_EQ(recorder->hits, (std::vector<int>{1, -1}));
    EXPECT_TRUE(recorder->said.empty());
    EXPECT_FALSE(animation->IsPlaying());
    // Stop rewound the state in the middle of the frame, and the frame does not write its advanced
    // time over that.
    EXPECT_EQ(animation->State("Show")->Time(), 0);
}

TEST_F(AnimationTest, PlayByNameSwitchesStatesAndStopRewinds) {
    AnimationClip show("Show", 1), hide("Hide", 1);
    SceneObject* object = SceneObject::Create("Panel");
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip(&show);
    animation->AddClip(&hide);
    // One clip may be held under two names; each is a state of its own and counts separately.
    animation->AddClip(&show, "ShowAgain");
    EXPECT_EQ(animation->GetClipCount(), 3);
    EXPECT_FALSE(animation->Play("Missing"));

    animation->Play("Show");
    world.RunFrame(0.1);
    // Only this frame moves the clip: the 0.1 s before it went into showing the start pose.
    world.RunFrame(0.25);
    AnimationState* state = animation->State("Show");
    EXPECT_NEAR(state->Time(), 0.25, 1e-6);
    EXPECT_NEAR(state->NormalizedTime(), 0.25, 1e-6);
    animation->Play("Show");  // already playing: goes on
    EXPECT_NEAR(state->Time(), 0.25, 1e-6);

    // Switching stops the other state and rewinds it to 0, unlike the repeated Play above.
    animation->Play("Hide");
    EXPECT_TRUE(animation->IsPlaying("Hide"));
    EXPECT_FALSE(animation->IsPlaying("Show"));
    EXPECT_EQ(state->Time(), 0);

    Time::SetScale(0);
    animation->State("Hide")->speed = 2;
    world.RunFrame(0.1);
    // The second frame is the one that would advance the clip, so a single frame would prove
    // nothing here.
    world.RunFrame(0.1);
    EXPECT_EQ(animation->State("Hide")->Time(), 0);  // scaled time stands at time scale 0
    animation->SetUsesUnscaledTime(true);
    world.RunFrame(0.1);
    // 0.1 s of unscaled time at speed 2; the frames run at scale 0 are not made up for.
    EXPECT_NEAR(animation->State("Hide")->Time(), 0.2, 1e-6);
    Time::SetScale(1);

    animation->Stop();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(animation->State("Hide")->Time(), 0);

    Ref<AnimationState> again(animation->State("ShowAgain"));
    // Removes this one state, though the same clip stays on under "Show". The reference sees the
    // state die.
    animation->RemoveClip("ShowAgain");
    EXPECT_FALSE(again);
    animation->RemoveClip(&hide);
    EXPECT_EQ(animation->GetClipCount(), 1);
}

TEST_F(AnimationTest, SampleDrivesDescribedFieldsOfChildrenAtOnce) {
    AnimationClip clip("Open", 1);
    // Paths start at the object that holds the Animation: an empty path is Root itself,
    // "Panel/Icon" its grandchild. The type "Component" reaches the Fader on Panel through its
    // base.
    clip.SetCurve("Panel/Icon", "Tests.Fader", "m_alpha", Curve::Linear(0, 0, 1, 1))
        .SetCurve("Panel/Icon", "Tests.Fader", "m_tint.g", Curve::Linear(0, 1, 1, 0))
        .SetCurve("Panel", "", "active", Curve::Linear(0, 0, 1, 1))
        .SetCurve("Panel", "Component", "m_enabled", Curve::Linear(0, 1, 1, 0));
    // An angle past 90 about x reads back as another triple, so the three channels must be set together.
    clip.SetCurve("", "", "rotation.x", Curve::Linear(0, 100, 1, 100))
        .SetCurve("", "", "rotation.y", Curve::Linear(0, 0, 1, 60))
        .SetCurve("", "", "rotation.z", Curve::Linear(0, 0, 1, 0));
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* panel = SceneObject::Create("Panel", root);
    auto* panelFader = panel->AddComponent<Fader>();
    auto* fader = SceneObject::Create("Icon", panel)->AddComponent<Fader>();
    auto* animation = root->AddComponent<Animation>();
    animation->AddClip(&clip);

    AnimationState* state = animation->State("Open");
    // Sample works on enabled states, so the state is switched on by hand in place of Play.
    state->enabled = true;
    // At 0.75 the active curve reads 0.75 and counts as true, while m_enabled reads 0.25 and
    // counts as false. At 0.25 below, both flip.
    state->SetNormalizedTime(0.75);
    animation->Sample();
    state->enabled = false;
    EXPECT_NEAR(fader->m_alpha, 0.75f, 1e-5f);
    EXPECT_NEAR(fader->m_tint.g, 0.25f, 1e-5f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(panelFader->Enabled());  // through the base type's setter
    EXPECT_LT(Math::Angle(root->LocalRotation(), Math::Euler(100, 45, 0)), 0.01f);

    state->enabled = true;
    state->SetNormalizedTime(0.25);
    animation->Sample();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(panelFader->Enabled());
    EXPECT_NO_THROW(clip.Validate());
    // SetCurve accepts the property although a float has no part x; the mistake surfaces in
    // Validate.
    clip.SetCurve("", "Tests.Fader", "m_alpha.x", Curve());
    EXPECT_THROW(clip.Validate(), std::invalid_argument);
}

TEST_F(AnimationTest, ClipsReadFromDescribedData) {
    Data data = Map({
        {"length", Number(0.5)},
        {"wrapMode", Text("PingPong")},
        {"curves", List({Map({{"path", Text("Icon")},
                              {"type", Text("Tests.Fader")},
                              {"property", Text("m_alpha")},
                              {"curve", List({List({Number(0), Number(0)}), List({Number(0.5), Number(1)})})}})})},
        {"events", List({Map({{"time", Number(0.25)}, {"function", Text("Say")}, {"string", Text("half")}})})},
    });
    AnimationClip clip;
    ReadContext context;
    // Fills an existing clip. Curve keys are [time, value] pairs, so (0, 0) and (0.5, 1) give 0.5
    // at time 0.25.
    TypeOf<AnimationClip>().Read(&clip, data, context);
    EXPECT_EQ(clip.Length(), 0.5f);
    EXPECT_EQ(clip.GetWrapMode(), WrapMode::PingPong);
    ASSERT_EQ(clip.Curves().size(), 1u);
    EXPECT_NEAR(clip.Curves()[0].curve.Evaluate(0.25f), 0.5f, 1e-5f);
    EXPECT_NO_THROW(clip.Validate());
    ASSERT_EQ(clip.Events().size(), 1u);
    EXPECT_EQ(clip.Events()[0].stringArg, "half");
    // An unknown wrap mode name fails the read itself, without waiting for Validate.
    EXPECT_THROW(TypeOf<AnimationClip>().Read(&clip, Map({{"wrapMode", Text("Sideways")}}), context), AssetError);
}

}  // namespace
