// The tutorial's interpreter on a state machine, its rules, and the first-run lesson over a stand-in display, with
// the small balance tables and the run's stand-in player of the progression tests.

#include "../../progression/ProgressionFixture.h"
#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/LoadingScreen.h"
#include "flow/MainManager.h"
#include "flow/tutorial/Scenario.h"
#include "flow/tutorial/ScenarioActions.h"
#include "flow/tutorial/ScenarioRules.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/links/AnalyticsEventLink.h"
#include "ui/panels/links/TutorialHudLink.h"

#include <optional>

namespace Tests {
namespace {

// Answers with whatever the test last stored in flag. Describe publishes the field so that an
// asset can carry the rule, and the test changes the very object Resources::Load hands out, which
// is how a running state machine sees the change.
class FlagRule : public Scenario::Rule {
public:
    static void Describe(::Type<FlagRule>& type) { type.Base<Scenario::Rule>().Field("flag", &FlagRule::flag); }
    bool IsTriggered() override { return flag; }
    bool flag = false;
};

// Never finishes by itself: it needs finishNow set and then a Tick. The counters let a test tell a
// state entered twice from one that merely stayed.
class ManualAction : public Scenario::Action {
public:
    static void Describe(::Type<ManualAction>& type) { type.Base<Scenario::Action>(); }
    void Run() override {
        Action::Run();
        ++runs;
    }
    void Stop() override { ++stops; }
    // While finishNow stays set, each tick finishes the action again, so a test that restarts the
    // state has to clear the flag first.
    void Tick() override {
        if (finishNow) Finish();
    }
    bool finishNow = false;
    int runs = 0, stops = 0;
};

// Serves both as the content the panel loader holds and as the link the lesson calls, so its
// counts show how often the indicators were hidden and given back.
class TutorialHud : public PanelContent, public TutorialHudLink {
public:
    static void Describe(::Type<TutorialHud>& type) { type.Base<PanelContent>(); }
    void HideIndicatorsForTutorial() override { ++hides; }
    void ShowIndicatorsForTutorial() override { ++shows; }
    SceneObject* NextFigureProgressObject() const override { return Owner().Find("Dummy/Bar"); }
    int hides = 0, shows = 0;
};

class Reports : public AnalyticsEventLink {
public:
    Reports() { Attach(); }
    void CustomEvent(std::string_view name, const Data& data) override {
        names.emplace_back(name);
        // Events without an Action still leave their name, so the two lists can differ in length
        // and cannot be matched by index.
        if (const Data* action = data.Find("Action")) actions.push_back(action->AsString());
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
    std::vector<std::string> names, actions;
};

std::filesystem::path Root(const char* relative) {
    // The qualified call is needed: inside the unnamed namespace a bare Root() would find only
    // this overload, which wants an argument. A path may climb out again: "../../../assets" leads
    // from tests/flow/tutorial to the assets folder at the top.
    return Tests::Root() / "tests/flow/tutorial" / relative;
}

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        // SetUp runs for each test, while the registrations last for the whole process; the flag
        // keeps these types from being registered twice.
        static bool registered = false;
        if (!registered) {
            registered = true;
            TypeRegistry::Register<FlagRule>("Tests.FlagRule");
            TypeRegistry::Register<ManualAction>("Tests.ManualAction");
            TypeRegistry::Register<TutorialHud>("Tests.TutorialHud");
        }
        m_folder = Tests::ScratchFolder("tutorial");
        // Clears what a run that ended before TearDown may have left, since a stored hints flag
        // would change what the scenario does.
        std::filesystem::remove_all(m_folder);
        Preferences::Open(m_folder);
        auto clock = std::make_unique<ManualClock>();
        clock->utc = NoonOfDay(10);
        // Taken before the move below empties the local pointer; Frame advances the clock through
        // it until TearDown replaces the clock.
        m_clock = clock.get();
        Time::SetClock(std::move(clock));
        EngineOptions options;
        options.graphics = false;
        options.audio = false;
        options.assets = Root("fixtures");
        engine = std::make_unique<Engine>(options);
        Resources::AddRoot(FixtureRoot());
        Resources::AddRoot(Root("../../../assets"));
        // The loading screen shows the baked wordmark.
        Resources::AddRoot(std::filesystem::canonical("/proc/self/exe").parent_path() / "baked");
        SettingsOutputs::Attach(&outputs);
        BalanceManager::InitInstance();
        Profile::InitInstance();
        MainManager::InitInstance();
        MainManager& manager = MainManager::Instance();
        manager.UiManager()->Init(manager);
        // The manager took the link; the stand-in flow with its player takes it back.
        run.emplace();
        player = SceneObject::Create("Player")->AddComponent<TestPlayer>();
        run->player = player;
        run->state = GameState::Game;
        run->mode = GameMode::Single;
        // The loader has to be in the scene before CollectAllLoaders, and collected before it can
        // be asked for by panel type. hud ends up null if the content is of another type.
        SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/HudLoader"));
        manager.UiManager()->CollectAllLoaders();
        hud = dynamic_cast<TutorialHud*>(manager.UiManager()->GetLoaderByPanelType(PanelType::HUDPanel)->Content());
    }
    void TearDown() override {
        run.reset();
        engine->world().Quit();
        SettingsOutputs::Attach(nullptr);
        Resources::Clear();
        engine.reset();
        Time::SetClock(nullptr);
        Time::Reset();
        std::filesystem::remove_all(m_folder);
    }
    BalanceManager& Tables() { return BalanceManager::Instance(); }
    ProfileData& Record() { return Profile::Instance().ProfileData(); }
    // Moves the clock's real time and the engine's frame by the same amount, so the two agree. At
    // the default 0.02 s, fifty frames make a second.
    void Frame(double seconds = 0.02) {
        m_clock->real += seconds;
        engine->RunFrame(seconds, false);
    }
    // Pass `ticked` for an action the test started by hand, which no state machine ticks. Its tick
    // follows the frame and stops once it has finished: Frames(20, &lesson) is 0.4 s with at most
    // 20 ticks.
    void Frames(int count, Scenario::Action* ticked = nullptr) {
        for (int i = 0; i < count; ++i) {
            Frame();
            if (ticked && !ticked->Finished) ticked->Tick();
        }
    }
    template <typename T>
    T& Asset(const char* path) {
        return *Resources::Load<T>(path);
    }
    void Gate() { player->EventGatePassed.Invoke(nullptr, false); }
    static int HintsShowing() { return Preferences::Get().GetInt(Scenario::ScenarioKeys::FirstInGameHintsShowed); }

    std::unique_ptr<Engine> engine;
    TestOutputs outputs;
    ManualClock* m_clock = nullptr;
    std::filesystem::path m_folder;
    // Optional so that it can be built late in SetUp, once the manager has taken the link, and
    // dropped first in TearDown.
    std::optional<FlowStub> run;
    TestPlayer* player = nullptr;
    TutorialHud* hud = nullptr;
    Reports reports;
};

// Two holds are tested one at a time: the parameter "Second", set when the container's rules hold,
// and the speed, kept at 0 until the action finishes. With the first alone released, the machine
// must stay in First.
TEST_F(TutorialTest, AStateLeavesOnlyOnceAContainerFiredAndItsActionsFinishedAndResetsTheParameterOnLeaving) {
    SceneObject* machineObject = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Machine"));
    auto* machine = machineObject->GetComponent<Animator>();
    auto& later = Asset<FlagRule>("Configs/Later");
    auto& action = Asset<ManualAction>("Configs/Manual");
    Frames(3);
    ASSERT_EQ(machine->CurrentStateName(), "First");
    EXPECT_EQ(action.runs, 1);
    EXPECT_EQ(machine->Speed(), 0);
    EXPECT_FALSE(machine->GetBool("Second"));

    later.flag = true;
    Frame();
    EXPECT_TRUE(machine->GetBool("Second")) << "the container fires in the frame its rules hold";
    // Dropping the flag after a single frame tells a latched container from one that asks its
    // rules afresh.
    later.flag = false;
    Frames(5);
    EXPECT_TRUE(machine->GetBool("Second")) << "a fired container stays fired";
    EXPECT_EQ(machine->Speed(), 0) << "the action holds the state";
    EXPECT_EQ(machine->CurrentStateName(), "First");

    // The parameter is already set, so the action is the last hold: the speed returns to 1 in the
    // next frame and the transition completes in the two after it.
    action.finishNow = true;
    Frame();
    EXPECT_EQ(machine->Speed(), 1);
    Frames(2);
    EXPECT_EQ(machine->CurrentStateName(), "Second");
    EXPECT_FALSE(machine->GetBool("Second")) << "leaving sets the parameter back";
    EXPECT_EQ(action.stops, 1);

    // A scene load plays the entry state again, which starts unfired.
    LoadingScreen::Instance().EventSceneStartLoad.Invoke();
    // Checked with no frame in between: the restart happens inside the event call itself.
    EXPECT_EQ(machine->CurrentStateName(), "First");
    EXPECT_EQ(action.runs, 2);
    action.finishNow = false;
    Frames(3);
    // later.flag has been false since the first firing, so a true parameter here could only come
    // from a firing that outlived the restart.
    EXPECT_FALSE(machine->GetBool("Second"));
    EXPECT_EQ(machine->CurrentStateName(), "First");
}

TEST_F(TutorialTest, RulesFollowTheGameStateTheHintsFlagAndThePlayersFirstGate) {
    auto& gates = Asset<Scenario::PlayerPassedGates>("Configs/Gates");
    Scenario::FirstInGameHintsNotShowed notShowed;
    EXPECT_TRUE(notShowed.IsTriggered());
    Scenario::MarkFirstInGameHintsShowed();
    EXPECT_FALSE(notShowed.IsTriggered());

    SceneObject* machineObject = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Machine"));
    auto* state = machineObject->Find("Second")->GetComponent<Scenario::State>();
    gates.SetActive(*state, true);
    EXPECT_FALSE(gates.IsTriggered());
    player->EventFirstSectionOfNotGatePassed.Invoke(nullptr);
    EXPECT_TRUE(gates.IsTriggered()) << "the first section with gates is enough";
    // Switching off and on again must forget the earlier trigger, so that a state entered a second
    // time waits for a new gate.
    gates.SetActive(*state, false);
    gates.SetActive(*state, true);
    EXPECT_FALSE(gates.IsTriggered());
    Gate();
    EXPECT_TRUE(gates.IsTriggered());
    gates.SetActive(*state, false);
    // Sent between two activations, so a subscription left behind would show as a trigger after
    // the next SetActive.
    player->EventGatePassed.Invoke(nullptr, true);
    gates.SetActive(*state, true);
    EXPECT_FALSE(gates.IsTriggered()) << "an inactive rule hears nothing";
    gates.SetActive(*state, false);
}

// Runs the lesson without a state machine, so the test supplies the ticks through Frames.
TEST_F(TutorialTest, TheLessonSlowsTheFirstGatesGivesTheSpeedUpAndIndicatorsBackAndEndsAfterTheLastSubHint) {
    auto& lesson = Asset<Scenario::CompositeShowTextOnGatePassAction>("Configs/Lesson");
    lesson.Run();
    EXPECT_EQ(lesson.KeptSubHints().size(), 4u) << "the random-mode hint is left out";
    EXPECT_FALSE(player->speedUp);
    EXPECT_FLOAT_EQ(player->slowDown, 0.9f);
    EXPECT_EQ(hud->hides, 1);
    EXPECT_EQ(player->startHealthTaken, 1);
    EXPECT_EQ(Record().GetStartHealth(GameMode::Single), Tables().MaxHealth());
    EXPECT_EQ(lesson.CurTextIndex(), 0);

    // One entry per gate, taken right after it: gate 1 changes none of the three, gate 2 ends the
    // slow-down and gives the speed-up back, gate 3 returns the indicators.
    std::vector<bool> speedUp, slow, shown;
    for (int gate = 1; gate <= 4; ++gate) {
        Frames(20, &lesson);  // each sub-hint has faded in
        EXPECT_TRUE(lesson.KeptSubHints()[gate - 1]->IsShowed) << gate;
        Gate();
        speedUp.push_back(player->speedUp);
        slow.push_back(player->slowDown > 0);
        shown.push_back(hud->shows > 0);
    }
    // The parentheses keep the commas of the braced list from splitting the macro's arguments.
    EXPECT_EQ(speedUp, (std::vector<bool>{false, true, true, true}));
    EXPECT_EQ(slow, (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, true}));
    // One step per gate from 0, so 4 is one past the last hint's index, 3; the extra gate at the
    // end must not push it further.
    EXPECT_EQ(lesson.CurTextIndex(), 4);
    EXPECT_EQ(HintsShowing(), 1);
    EXPECT_FALSE(lesson.Finished) << "the last hints still fade out";
    Frames(20, &lesson);
    EXPECT_TRUE(lesson.Finished);
    EXPECT_EQ(reports.Count("TutorialActionEnd"), 5) << "the main hint and each sub-hint report once";
    EXPECT_EQ(std::count(reports.actions.begin(), reports.actions.end(), "Sub3"), 1);
    Gate();
    EXPECT_EQ(lesson.CurTextIndex(), 4);
    lesson.Stop();
}

TEST_F(TutorialTest, AGateThatComesBeforeItsHintHasShownSendsTheHintAwayAtOnce) {
    auto& lesson = Asset<Scenario::CompositeShowTextOnGatePassAction>("Configs/Lesson");
    lesson.Run();
    Scenario::ShowTextAction* first = lesson.KeptSubHints()[0].Get();
    // One frame creates the text, but 0.02 s is too short for the fade-in, which is the state the
    // early gate has to meet.
    Frame();
    ASSERT_NE(first->TextObject(), nullptr);
    EXPECT_FALSE(first->IsShowed);
    Gate();
    Frame();
    lesson.Tick();
    EXPECT_TRUE(first->Finished);
    EXPECT_EQ(first->TextObject(), nullptr) << "its text is gone";
    Frames(20, &lesson);
    EXPECT_TRUE(lesson.KeptSubHints()[1]->IsShowed);

    // Two speed-ups under the hint that watches for them report once.
    Gate();
    Frames(20, &lesson);
    player->EventBoost.Invoke();
    player->EventBoost.Invoke();
    EXPECT_EQ(reports.Count("TutorialBoost"), 1);
    lesson.Stop();
    EXPECT_EQ(lesson.KeptSubHints()[2]->TextObject(), nullptr) << "stopping the lesson removes its hints";
}

// Frames gets no action here, so the hint must fade and finish on the engine's frames alone,
// without a Tick from the test.
TEST_F(TutorialTest, AHintSentAwayWhileItFadesInFadesOutFromWhereItStoodAndStaysGone) {
    // The fade-in lasts a second and the fade-out a fifth of one: the fade-in must not go on after the hint went.
    auto& hint = Asset<Scenario::ShowTextAction>("Configs/SlowHint");
    hint.Run();
    // 0.2 s of the one-second fade-in: the alpha has left 0, but the hint does not count as shown
    // yet.
    Frames(10);
    auto* fade = hint.TextObject()->GetComponent<CanvasGroup>();
    float before = fade->alpha;
    ASSERT_GT(before, 0.0f);
    ASSERT_FALSE(hint.IsShowed);
    hint.StartHide();
    Frame();
    // At most equal, since the fade-out may already have lowered the alpha in this frame; a jump
    // to full before fading would fail.
    EXPECT_LE(fade->alpha, before) << "the fade-out starts where the fade-in stood";
    // 1.2 s outlast both the fade-out's 0.2 s and the 0.8 s the fade-in had left, so a fade-in
    // still running would have raised the alpha again by now.
    Frames(60);
    EXPECT_TRUE(hint.Finished);
    EXPECT_FALSE(hint.IsShowed);
    EXPECT_EQ(fade->alpha, 0.0f);
    EXPECT_EQ(reports.Count("TutorialActionEnd"), 1);
    hint.Stop();
}

TEST_F(TutorialTest, TheGamesScenarioGreetsTeachesOnceAndNeverAgain) {
    SceneObject* scenario = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Ui/Tutorial/Scenario"));
    auto* machine = scenario->GetComponent<Animator>();
    auto hintsOverTheDisplay = [&] {
        SceneObject* dummy = hud->AnimatedDummy();
        return static_cast<int>(dummy->ChildCount()) - 2;  // the display's own score and bar
    };
    Frames(5);
    EXPECT_EQ(machine->CurrentStateName(), "Intro");
    EXPECT_FALSE(player->speedUp);
    EXPECT_EQ(hintsOverTheDisplay(), 1);
    EXPECT_EQ(hud->AnimatedDummy()->Child(0)->Name(), "Intro") << "a hint lies under the display's own widgets";

    player->EventFirstSectionOfNotGatePassed.Invoke(nullptr);
    Frames(40);
    EXPECT_EQ(machine->CurrentStateName(), "Lesson");
    EXPECT_FLOAT_EQ(player->slowDown, 0.9f);
    for (int gate = 0; gate < 4; ++gate) {
        // 1.2 s before each gate give a hint time to fade in, so this run does not take the
        // early-gate path tested above.
        Frames(60);
        Gate();
    }
    // Stored with the fourth gate itself, before the lesson's end; the next 60 frames let the last
    // hints fade and the state be left.
    EXPECT_EQ(HintsShowing(), 1);
    Frames(60);
    EXPECT_EQ(machine->CurrentStateName(), "EntryState") << "the lesson over, the scenario waits again";
    EXPECT_TRUE(player->speedUp);
    EXPECT_EQ(hud->shows, 1);

    // The next run: the scene load restarts the scenario, which stays waiting.
    LoadingScreen::Instance().EventSceneStartLoad.Invoke();
    Frames(30);
    EXPECT_EQ(machine->CurrentStateName(), "EntryState");
    // 1 + 1 + 4, all from the first run: a scenario that greeted again after the restart would
    // raise the count.
    EXPECT_EQ(reports.Count("TutorialActionEnd"), 6) << "the greeting, the main hint and four sub-hints";
}

}  // namespace
}  // namespace Tests
