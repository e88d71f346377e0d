/*
 * Checks the life cycle of scene objects, components, routines and events by stepping a World by
 * hand. Components defined here record what reaches them in a log or a counter, a test calls
 * RunFrame with a chosen frame length, and the record is compared with the expected order or
 * count. Hooks and routines run either inside the call that causes them or inside RunFrame, so the
 * place of the frame calls among the checks is part of what is tested. The fixture resets the
 * static Time settings before each of its tests.
 */
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct HookLog : Component {
    explicit HookLog(std::vector<std::string>* out) : log(out) {}
    std::vector<std::string>* log;
    void OnCreate() override { log->push_back(Name() + ".create"); }
    void OnEnable() override { log->push_back(Name() + ".enable"); }
    void OnStart() override { log->push_back(Name() + ".start"); }
    void OnUpdate() override { log->push_back(Name() + ".update"); }
    void OnDisable() override { log->push_back(Name() + ".disable"); }
    void OnDestroy() override { log->push_back(Name() + ".destroy"); }
};

struct Counter : Component {
    int ticks = 0;
    RoutineHandle handle;
    // Counts before it suspends, so ticks runs one ahead of the frames passed: 1 after the start
    // call, 3 after two more frames.
    Routine CountFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    // Leaves ticks alone until the wait is over: 0 means still waiting, 100 means resumed.
    Routine WaitSeconds(float s) {
        co_await Seconds{s};
        ticks = 100;
    }
};

class SceneTest : public ::testing::Test {
protected:
    // Time scale and fixed step are static and changed by tests below; without the reset they
    // would carry over into the next test.
    void SetUp() override { Time::Reset(); }
    World world;
};

TEST_F(SceneTest, HooksRunInOrderAndDestroyWaitsForFrameEnd) {
    std::vector<std::string> log;
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<HookLog>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"A.create", "A.enable"}));
    // The first frame adds start and update behind the two hooks that AddComponent ran, which puts
    // start at index 2.
    world.RunFrame(0.016);
    EXPECT_EQ(log.back(), "A.update");
    EXPECT_EQ(log[2], "A.start");
    Ref<SceneObject> ref(a);
    // The object stays alive until the frame ends, so the reference still holds on the next line
    // and turns false only after RunFrame.
    SceneObject::Destroy(a);
    EXPECT_TRUE(ref);
    world.RunFrame(0.016);
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Name(), DeadReferenceError);
    EXPECT_EQ(log[log.size() - 2], "A.disable");
    EXPECT_EQ(log.back(), "A.destroy");
}

TEST_F(SceneTest, InactiveParentHoldsBackCreationUntilActivated) {
    std::vector<std::string> log;
    SceneObject* parent = SceneObject::Create("P");
    // Has to come before the component is added: under a live parent, create and enable would run
    // inside AddComponent.
    parent->SetActive(false);
    SceneObject* child = SceneObject::Create("C", parent);
    child->AddComponent<HookLog>(&log);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_NE(parent->GetComponentInChildren<HookLog>(), nullptr);  // look-ups work under an inactive root
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"C.create", "C.enable"}));
}

TEST_F(SceneTest, RoutinesStepPerFrameAndStopWithTheirObject) {
    SceneObject* o = SceneObject::Create("R");
    auto* counter = o->AddComponent<Counter>();
    counter->StartRoutine(counter->CountFrames(5));
    EXPECT_EQ(counter->ticks, 1);  // first step runs inside the start call
    world.RunFrame(0.016);
    world.RunFrame(0.016);
    EXPECT_EQ(counter->ticks, 3);
    // The routine has counted 3 of its 5 frames here, so a count that stays at 3 means it was
    // stopped and not that it had finished. Activating the object again does not resume it.
    o->SetActive(false);
    o->SetActive(true);
    world.RunFrame(0.016);
    EXPECT_EQ(counter->ticks, 3);
}

TEST_F(SceneTest, SecondsFollowScaledTime) {
    auto* counter = SceneObject::Create("S")->AddComponent<Counter>();
    counter->StartRoutine(counter->WaitSeconds(0.1f));
    Time::SetScale(0);
    // 20 frames of 0.02 s make 0.4 s, four times the wait, yet none of it counts at scale 0.
    for (int i = 0; i < 20; ++i) world.RunFrame(0.02);
    EXPECT_EQ(counter->ticks, 0);
    Time::SetScale(1);
    // Five frames add up to just about 0.1 s, where rounding could decide; the sixth brings 0.12 s
    // and clears the wait for sure.
    for (int i = 0; i < 6; ++i) world.RunFrame(0.02);
    EXPECT_EQ(counter->ticks, 100);
}

TEST_F(SceneTest, ReparentKeepsWorldPose) {
    SceneObject* a = SceneObject::Create("A");
    a->SetLocalPosition({1, 2, 3});
    a->SetLocalEulerAngles({0, 90, 0});
    SceneObject* b = SceneObject::Create("B");
    b->SetPosition({5, 0, 0});
    // Keeps the world position, so the local one is recomputed: the offset (4, -2, -3) from A,
    // turned back by 90 degrees about y, becomes (3, -2, 4).
    b->SetParent(a);
    EXPECT_TRUE(Math::Approximately(b->Position(), Vec3(5, 0, 0)));
    // With false the local pose is kept instead, so without a parent (3, -2, 4) becomes the world
    // position.
    b->SetParent(nullptr, false);
    EXPECT_FALSE(Math::Approximately(b->Position(), Vec3(5, 0, 0)));
}

TEST(MathTest, EulerAnglesRoundTripInZxyOrder) {
    for (Vec3 e : {Vec3(10, 20, 30), Vec3(270, 90, 0), Vec3(0, 0, 0), Vec3(45, 300, 200)}) {
        Quat q = Math::Euler(e);
        Quat back = Math::Euler(Math::ToEuler(q));
        // Compares rotations and not triples, because ToEuler may return other angles for the same
        // rotation, above all at x = 270, where y and z turn about the same axis.
        EXPECT_LT(Math::Angle(q, back), 0.01f) << e.x << " " << e.y << " " << e.z;
    }
    // z first, then x, then y: (0, 0, 1) under (90, 90, 0) goes to -y by x, then stays.
    Vec3 v = Math::Euler(Vec3(90, 90, 0)) * Vec3(0, 0, 1);
    EXPECT_TRUE(Math::Approximately(v, Vec3(0, -1, 0)));
}

struct Receiver : Object {
    int hits = 0;
    void Hit(int n) { hits += n; }
};

TEST(EventTest, DeliversOverSnapshotAndRemovesByReceiverAndMethod) {
    Event<int> event;
    Receiver r;
    event.Add(&r, &Receiver::Hit);
    event.Add(&r, &Receiver::Hit);  // duplicates run twice
    event.Invoke(2);
    EXPECT_EQ(r.hits, 4);
    // Takes off one of the two equal entries: Invoke(1) then adds 1 to the 4 hits. Removing both
    // would leave 4.
    event.Remove(&r, &Receiver::Hit);
    event.Invoke(1);
    EXPECT_EQ(r.hits, 5);
}

}  // namespace

namespace {

/// Destroys its own component, or its own object, from the hook it is told.
struct SelfDestroyer : Component {
    enum class When { None, Enable, Destroy } when;
    bool wholeObject;
    int* destroys;
    SelfDestroyer(When w, bool object, int* count) : when(w), wholeObject(object), destroys(count) {}
    // The cast gives both branches a common pointer type. Kill is the last statement of either
    // hook, so no member is read after the component may be gone.
    void Kill() { SceneObject::DestroyNow(wholeObject ? static_cast<Object*>(&Owner()) : this); }
    void OnEnable() override {
        if (when == When::Enable) Kill();
    }
    void OnDestroy() override {
        // Counted before Kill, so a hook that ran again would show up as more than 1.
        ++*destroys;
        if (when == When::Destroy) Kill();
    }
};

struct Ticker : Component {
    int updates = 0;
    bool created = false;
    void OnCreate() override { created = true; }
    void OnUpdate() override { ++updates; }
};

TEST_F(SceneTest, HooksThatDestroyTheirOwnComponentOrObjectLeaveTheRestWhole) {
    int destroys = 0;
    SceneObject* parent = SceneObject::Create("P");
    // With the parent inactive both components are in place before any hook runs, so the first one
    // removes itself while the activation is still going through the object.
    parent->SetActive(false);
    SceneObject* o = SceneObject::Create("O", parent);
    o->AddComponent<SelfDestroyer>(SelfDestroyer::When::Enable, false, &destroys);
    auto* next = o->AddComponent<Ticker>();
    parent->SetActive(true);
    EXPECT_TRUE(next->created);  // the component after the one that went still comes alive
    world.RunFrame(0.016);
    EXPECT_EQ(next->updates, 1);

    SceneObject* loop = SceneObject::Create("Loop");
    loop->AddComponent<SelfDestroyer>(SelfDestroyer::When::Destroy, true, &destroys);
    // Drops what the first half counted, so that only the loop object is measured.
    destroys = 0;
    SceneObject::DestroyNow(loop);
    EXPECT_EQ(destroys, 1);  // destroying itself again from OnDestroy changes nothing
}

TEST_F(SceneTest, DestructionAskedForDuringTheFrameEndStillHappensInThatFrame) {
    struct Chain : Component {
        Ref<SceneObject> other;
        void OnDestroy() override { SceneObject::Destroy(other.Get()); }
    };
    SceneObject* x = SceneObject::Create("X");
    SceneObject* y = SceneObject::Create("Y");
    x->AddComponent<Chain>()->other = y;
    Ref<SceneObject> yRef(y);
    // Only X is queued here. Y is queued from X's OnDestroy, while the frame end is already
    // destroying objects, and a single RunFrame has to clear both.
    SceneObject::Destroy(x);
    world.RunFrame(0.016);
    EXPECT_FALSE(yRef);
}

TEST_F(SceneTest, MovingBetweenALiveTreeAndATemplateSwitchesTheHooks) {
    SceneObject* live = SceneObject::Create("Live");
    auto* ticker = live->AddComponent<Ticker>();
    // A root of the template scene: moved under it, the object is a template and its hooks stop.
    SceneObject* templateRoot = SceneObject::Create("Root", nullptr);
    templateRoot->MoveToScene(world.TemplateScene());
    live->SetParent(templateRoot);
    EXPECT_TRUE(live->IsTemplate());
    world.RunFrame(0.016);
    EXPECT_EQ(ticker->updates, 0);
    // Without a parent the object is back among the live ones and not a root of the template
    // scene, so the next frame updates it.
    live->SetParent(nullptr);
    world.RunFrame(0.016);
    EXPECT_EQ(ticker->updates, 1);
}

TEST_F(SceneTest, LambdaHandlersOfADestroyedOwnerAreSkipped) {
    Event<> event;
    int calls = 0;
    SceneObject* owner = SceneObject::Create("Owner");
    auto* component = owner->AddComponent<Ticker>();
    // The lambda captures nothing but the counter; the owner passed beside it is what lets the
    // event notice that the handler is out of date.
    event.Add(static_cast<const Object*>(component), [&calls] { ++calls; });
    event.Invoke();
    SceneObject::DestroyNow(owner);
    world.RunFrame(0.016);
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, AWaitForAPhysicsStepBegunInsideOneWaitsForTheNext) {
    struct Stepper : Component {
        int stepsSeen = 0;
        long resumedAt = -1;
        bool started = false;
        Routine WaitOneStep() {
            co_await PhysicsStep{};
            // The second step's hook has raised stepsSeen to 2 by the time the routine goes on.
            // Resuming within the first step would store 1.
            resumedAt = stepsSeen;
        }
        void OnPhysicsStep() override {
            ++stepsSeen;
            if (!started) {
                started = true;
                StartRoutine(WaitOneStep());
            }
        }
    };
    // Fixed step and frame length match, so each RunFrame(0.01) below takes one physics step.
    Time::SetFixedDelta(0.01f);
    auto* stepper = SceneObject::Create("S")->AddComponent<Stepper>();
    world.RunFrame(0.01);
    EXPECT_EQ(stepper->resumedAt, -1);
    world.RunFrame(0.01);
    EXPECT_EQ(stepper->resumedAt, 2);
}

TEST_F(SceneTest, AWaitForTheEndOfAPhysicsStepResumesAfterThatStepWhenBegunInsideIt) {
    // Begun in a step (as a contact callback is), it resumes after that step; begun between steps or after a
    // step's routines, at the end of the next one.
    struct Stepper : Component {
        int stepsSeen = 0;
        std::vector<int> resumedAt;
        Routine WaitEnd() {
            co_await EndOfPhysicsStep{};
            resumedAt.push_back(stepsSeen);
        }
        Routine WaitEndThenAgain() {
            co_await EndOfPhysicsStep{};
            resumedAt.push_back(stepsSeen);
            co_await EndOfPhysicsStep{};
            resumedAt.push_back(stepsSeen);
        }
        void OnPhysicsStep() override {
            if (++stepsSeen == 1) StartRoutine(WaitEndThenAgain());
        }
    };
    Time::SetFixedDelta(0.01f);
    auto* stepper = SceneObject::Create("S")->AddComponent<Stepper>();
    world.RunFrame(0.01);
    EXPECT_EQ(stepper->resumedAt, std::vector<int>({1}));
    stepper->StartRoutine(stepper->WaitEnd());
    world.RunFrame(0.01);
    // Step 1 ended the first wait. The second wait began after that step's routines, and WaitEnd
    // began between frames, so both resume at the end of step 2.
    EXPECT_EQ(stepper->resumedAt, std::vector<int>({1, 2, 2}));
}

}  // namespace
