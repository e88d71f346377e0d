/*
 * Checks the Animator's state machine: which listeners hear a change of state, in what order, and
 * how a state's clip drives the pose and the events. Parameters are set between frames and
 * transitions are taken inside RunFrame, while Play and SetEnabled(false) report to listeners
 * within the call. Listeners write lines into one shared log, so the order of the lines is the
 * order of the callbacks. One test reads its graph from Data, the other builds it through the
 * Animator's own methods.
 */
#include "AnimationData.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorStateListener.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"

#include <gtest/gtest.h>

namespace {

/// Writes "tag enter State" and the like for every callback it hears.
struct StateLog : AnimatorStateListener {
    StateLog(std::vector<std::string>* out, std::string name) : log(out), tag(std::move(name)) {}
    void OnStateEnter(Animator&, const AnimatorState& state) override { log->push_back(tag + " enter " + state.name); }
    void OnStateUpdate(Animator&, const AnimatorState& state) override {
        log->push_back(tag + " update " + state.name);
    }
    void OnStateExit(Animator&, const AnimatorState& state) override { log->push_back(tag + " exit " + state.name); }
    std::vector<std::string>* log;
    std::string tag;
};

struct Counter : Component {
    // The clip's event finds Count by this registered name and passes its int argument.
    static void Describe(Type<Counter>& type) { type.Base<Component>().Method("Count", &Counter::Count); }
    void Count(int n) { total += n; }
    int total = 0;
};

using namespace AnimationData;

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        RegisterEngineTypes();
        TypeRegistry::Register<Counter>("Tests.Counter");
        world.AddSystem(&system);
    }

    // Clears the log first, so the result holds the lines of this one frame. Lines written between
    // frames are lost unless they are checked before the next call.
    std::vector<std::string> Frame() {
        log.clear();
        world.RunFrame(0.02);
        return log;
    }

    World world;
    AnimationSystem system;
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(AnimatorTest, ExitComesBeforeEnterAndPlaySwitchesAtOnce) {
    // The graph as data: Idle -> Run while Go is set, Run -> Idle on the Back trigger.
    Data graph = Map({
        {"m_parameters", List({Map({{"name", Text("Go")}}), Map({{"name", Text("Back")}, {"type", Text("Trigger")}})})},
        {"m_states",
         List({Map({{"name", Text("Idle")},
                    {"transitions",
                     List({Map({{"to", Text("Run")}, {"conditions", List({Map({{"parameter", Text("Go")}})})}})})}}),
               Map({{"name", Text("Run")},
                    {"transitions", List({Map({{"to", Text("Idle")},
                                               {"conditions", List({Map({{"parameter", Text("Back")},
                                                                         {"mode", Text("If")}})})}})})}})})},
    });
    const TypeInfo* type = TypeRegistry::Find("Animator");
    ASSERT_TRUE(type && type->create);
    std::unique_ptr<Component> made = type->create();
    ReadContext context;
    type->Read(type->fromObject(made.get()), graph, context);
    // Ownership moves to the object further down; this plain pointer stays usable because the
    // object then keeps the component alive.
    auto* animator = static_cast<Animator*>(made.get());

    SceneObject* object = SceneObject::Create("Machine");
    object->AddComponent<StateLog>(&log, "all");
    auto* runHook = SceneObject::Create("RunHook", object)->AddComponent<StateLog>(&log, "run");
    // Makes the hook hear Run alone. Sitting on a child object does not make it a listener, as the
    // frame that enters Idle shows, while the log on the Animator's own object hears both states.
    animator->State("Run")->listeners.emplace_back(runHook);
    object->AddComponent(std::move(made));

    // The frame that enters a state sends no update for it; updates start with the next one.
    EXPECT_EQ(Frame(), (Lines{"all enter Idle"}));
    EXPECT_EQ(Frame(), (Lines{"all update Idle"}));
    animator->SetBool("Go", true);
    // A transition is finished within one frame: the old state exits, the new one enters, and
    // neither gets an update. A state's own listeners come before those on the object.
    EXPECT_EQ(Frame(), (Lines{"all exit Idle", "run enter Run", "all enter Run"}));
    EXPECT_EQ(Frame(), (Lines{"run update Run", "all update Run"}));

    animator->SetBool("Go", false);
    animator->SetTrigger("Back");
    animator->SetSpeed(0);  // holds the state; listeners still hear every frame
    EXPECT_EQ(Frame(), (Lines{"run update Run", "all update Run"}));
    EXPECT_TRUE(animator->IsInState("Run"));
    animator->SetSpeed(1);
    // The trigger was set while the speed was 0 and waited through that frame; it is used up now
    // that the transition can be taken.
    EXPECT_EQ(Frame(), (Lines{"run exit Run", "all exit Run", "all enter Idle"}));
    EXPECT_FALSE(animator->GetBool("Back"));  // the trigger was used up

    log.clear();
    animator->Play("Run");
    EXPECT_EQ(animator->CurrentStateName(), "Run");
    // No frame has run since the log was cleared, so these lines come from the Play call itself.
    EXPECT_EQ(log, (Lines{"all exit Idle", "run enter Run", "all enter Run"}));

    log.clear();
    animator->SetEnabled(false);
    // Disabling leaves the current state properly, with its exit callbacks, and no state is
    // current afterwards.
    EXPECT_EQ(log, (Lines{"run exit Run", "all exit Run"}));
    EXPECT_EQ(animator->CurrentStateName(), "");
    animator->SetEnabled(true);
    EXPECT_EQ(Frame(), (Lines{"all enter Idle"}));  // starts over from the default state
}

TEST_F(AnimatorTest, AStatePlaysItsClipAndLeavesAtItsExitTime) {
    AnimationClip clip("Buy", 0.2f);
    clip.SetCurve("", "", "position.x", Curve::Linear(0, 0, 0.2f, 1));
    clip.AddEvent({.time = 0.1f, .function = "Count", .intArg = 7});
    SceneObject* object = SceneObject::Create("Slider");
    auto* counter = object->AddComponent<Counter>();
    auto* animator = object->AddComponent<Animator>();
    animator->AddState("Idle");
    animator->AddState("Buy", &clip).speed = 0.5f;
    // There is no condition, so the exit time alone opens the way. It is a share of the clip's
    // length: 1 stands for the end at 0.2 s.
    animator->AddTransition("Buy", {.to = "Idle", .hasExitTime = true, .exitTime = 1});
    // Idle was added first, so Buy has to be named as the start.
    animator->SetDefaultState("Buy");
    animator->SetSpeed(2);  // with the state's 0.5: the clip's own pace

    world.RunFrame(0.02);  // enters, shows the first pose
    EXPECT_EQ(object->LocalPosition().x, 0);
    world.RunFrame(0.15);
    // 0.15 s of a 0.2 s clip is 0.75, past the event at 0.1 but short of the exit time.
    EXPECT_NEAR(object->LocalPosition().x, 0.75f, 1e-5f);
    EXPECT_EQ(counter->total, 7);
    EXPECT_TRUE(animator->IsInState("Buy"));
    // Reaches 0.25 s, beyond the end: the pose stops at the last key, and the state is left in the
    // same frame.
    world.RunFrame(0.1);  // past the end: the last pose, then the way out
    EXPECT_NEAR(object->LocalPosition().x, 1.0f, 1e-5f);
    EXPECT_TRUE(animator->IsInState("Idle"));
    world.RunFrame(0.3);
    // Neither the way out nor a long frame in Idle fires the event again.
    EXPECT_EQ(counter->total, 7);
}

}  // namespace
