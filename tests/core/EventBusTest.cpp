/*
 * Tests the message bus and the messages it carries. A listener subscribes a method for one
 * message type, and Call runs the methods filed under the exact run-time type of the posted
 * object, in the order they were added. Most tests share one fixture with a bus and a log; its
 * listeners append their names to that log, so a single comparison shows who was called, how often
 * and in which order. The last two tests look at the shortcut functions and at the values that
 * messages hold when built empty or directly.
 */
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/ProgressionMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using BroadcastEvent::AbstractEventArg;
using BroadcastEvent::BroadcastEventManager;

namespace {

// Adds nothing to its base; it exists to have a run-time type of its own while still being usable
// as a StartGameEventArgs.
class DerivedStart : public StartGameEventArgs {};

/// Writes its name into a shared log for each message it receives; can be told to act while handling.
struct Listener {
    std::string name;
    std::vector<std::string>* log;
    // Run by OnPause alone, after the name is logged, so the log shows a listener before anything
    // its hook causes.
    std::function<void()> during;

    void OnPause(const SetPauseEventArgs&) {
        log->push_back(name);
        if (during) during();
    }
    void OnStart(const StartGameEventArgs&) { log->push_back(name + ".start"); }
    void OnDerived(const DerivedStart&) { log->push_back(name + ".derived"); }
    void OnAny(const AbstractEventArg&) { log->push_back(name + ".any"); }
    void OnPanel(const NeedShowPanelEventArg& message) { shown.push_back(message); }
    void OnBack(const BackPanelEventArg& message) { backs.push_back(message); }

    std::vector<NeedShowPanelEventArg> shown;
    std::vector<BackPanelEventArg> backs;
};

class EventBusTest : public ::testing::Test {
protected:
    void Post() { bus.Call(SetPauseEventArgs()); }
    // The listener points at the fixture's log, and the tests subscribe it by address, so the
    // returned object has to stay in place as a local variable while the bus may still call it.
    Listener Make(std::string name) { return Listener{std::move(name), &log, {}, {}, {}}; }

    BroadcastEventManager bus;
    std::vector<std::string> log;
};

TEST_F(EventBusTest, DeliversByExactRunTimeTypeOnly) {
    Listener a = Make("a");
    bus.Add(&a, &Listener::OnStart);
    bus.Add(&a, &Listener::OnDerived);
    // The type is given explicitly to subscribe to the base of all messages. No "a.any" shows up
    // in the expected log: a subscription to a base type gets none of the derived messages.
    bus.Add<AbstractEventArg>(&a, &Listener::OnAny);

    DerivedStart derived;
    const StartGameEventArgs& seenAsBase = derived;
    bus.Call(seenAsBase);  // filed under the run-time type, not the static one
    bus.Call(StartGameEventArgs());
    bus.Call(SetPauseEventArgs());  // nobody listens: nothing happens
    EXPECT_EQ(log, (std::vector<std::string>{"a.derived", "a.start"}));
}

TEST_F(EventBusTest, DuplicatesRunTwiceAndRemoveDropsTheLatestEqualEntry) {
    Listener a = Make("a"), b = Make("b");
    bus.Add(&a, &Listener::OnPause);
    bus.Add(&b, &Listener::OnPause);
    bus.Add(&a, &Listener::OnPause);
    // The same object and method added twice makes two entries, and both run, each in its own
    // place.
    Post();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    log.clear();
    bus.Remove(&a, &Listener::OnPause);  // A, B, A less one A leaves A, B
    Post();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    log.clear();
    // The first of these calls takes away the last entry of a, and the following ones have nothing
    // to find, so removing too often has to be harmless.
    bus.Remove(&a, &Listener::OnPause);
    bus.Remove(&a, &Listener::OnPause);  // no longer there: nothing
    bus.Remove(&a, &Listener::OnStart);  // a type nobody subscribed: nothing
    bus.Remove(&b, &Listener::OnPause);
    Post();
    EXPECT_TRUE(log.empty());

    bus.Add(&b, &Listener::OnPause);  // the emptied type works as at first
    Post();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(EventBusTest, ChangesDuringDeliveryAffectOnlyLaterPosts) {
    Listener self = Make("self"), next = Make("next"), late = Make("late");
    // Changes the subscriptions while the bus is going through them. The current post must work on
    // the list as it was when it began: next still runs although it was just removed, and late has
    // to wait.
    self.during = [&] {
        bus.Remove(&self, &Listener::OnPause);
        bus.Remove(&next, &Listener::OnPause);  // still called for the current post
        bus.Add(&late, &Listener::OnPause);     // first called at the next post
    };
    bus.Add(&self, &Listener::OnPause);
    bus.Add(&next, &Listener::OnPause);
    Post();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "next"}));
    log.clear();
    Post();
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST_F(EventBusTest, InnerPostsFinishBeforeTheOuterDeliveryGoesOn) {
    Listener outer = Make("outer"), after = Make("after");
    // The inner post goes to a different message type, so "after.start" appears in the log ahead
    // of "after", which belongs to the outer delivery still under way.
    outer.during = [&] { bus.Call(StartGameEventArgs()); };
    bus.Add(&outer, &Listener::OnPause);
    bus.Add(&after, &Listener::OnPause);
    bus.Add(&after, &Listener::OnStart);
    Post();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "after.start", "after"}));
}

TEST_F(EventBusTest, AnErrorEndsThePostAndReachesThePoster) {
    Listener first = Make("first"), failing = Make("failing"), third = Make("third");
    failing.during = [] { throw std::runtime_error("handler failed"); };
    bus.Add(&first, &Listener::OnPause);
    bus.Add(&failing, &Listener::OnPause);
    bus.Add(&third, &Listener::OnPause);
    // The exception passes through Call to whoever posted, and third is not reached. The failing
    // listener is in the log because OnPause writes its name before it runs the hook.
    EXPECT_THROW(Post(), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "failing"}));

    failing.during = nullptr;  // registrations are unchanged
    log.clear();
    Post();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "failing", "third"}));
}

struct ComponentListener : Component {
    int received = 0;
    void OnPause(const SetPauseEventArgs&) { ++received; }
};

TEST_F(EventBusTest, SkipsAReceiverDestroyedWithoutUnsubscribing) {
    World world;
    SceneObject* object = SceneObject::Create("Listener");
    auto* listener = object->AddComponent<ComponentListener>();
    Listener plain = Make("plain");
    bus.Add(listener, &ComponentListener::OnPause);
    bus.Add(&plain, &Listener::OnPause);
    Post();
    // Read before the object is destroyed, since the pointer is of no use afterwards.
    EXPECT_EQ(listener->received, 1);
    SceneObject::DestroyNow(object);
    // The destroyed component is still subscribed here. The bus has to notice that its target is
    // gone and go on to plain, which therefore gets both posts.
    Post();
    EXPECT_EQ(log, (std::vector<std::string>{"plain", "plain"}));
}

TEST_F(EventBusTest, ScreenAndPauseShortcutsPostTheirMessages) {
    using namespace BroadcastEventManagerExtensions;
    Listener ui = Make("ui");
    bus.Add(&ui, &Listener::OnPanel);
    bus.Add(&ui, &Listener::OnBack);
    // Passed by shared pointer; the message must hold this very record and not a copy, which the
    // comparison of the pointers further down confirms.
    auto args = std::make_shared<PanelShowArgs>();
    args->IsSubPanel = true;

    // Called without arguments, the shortcut still sends a record, so receivers of this message
    // can read Args without a null test.
    ShowPanel(bus, PanelType::HUDPanel);
    ShowPanel(bus, PanelType::WorldsPanel, args);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].Type, PanelType::HUDPanel);
    ASSERT_NE(ui.shown[0].Args, nullptr);
    // The panel to show is the Type of the message. The Type inside the record keeps its default
    // and does not follow it, so a receiver must not take the panel from there.
    EXPECT_EQ(ui.shown[0].Args->Type, PanelType::SwipeFormsPanel);  // the record's own Type is left alone
    EXPECT_EQ(ui.shown[1].Type, PanelType::WorldsPanel);
    EXPECT_EQ(ui.shown[1].Args, args);

    BackToFirstPanel(bus, static_cast<PanelType>(101));
    BackPanel(bus, PanelType::WorldsPanel);
    // Both shortcuts post the same message type and differ in the IsBackToFirst flag, which is the
    // only way a receiver can tell them apart.
    ASSERT_EQ(ui.backs.size(), 2u);
    EXPECT_EQ(ui.backs[0].CurrentPanel, PanelType::PausePanel);
    EXPECT_TRUE(ui.backs[0].IsBackToFirst);
    EXPECT_EQ(ui.backs[1].CurrentPanel, PanelType::WorldsPanel);
    EXPECT_FALSE(ui.backs[1].IsBackToFirst);

    // Keeps whole messages, whereas Listener::OnPause only logs a name, and the flag and the
    // reason are what matter here.
    struct PauseRecorder {
        std::vector<SetPauseEventArgs> seen;
        void On(const SetPauseEventArgs& message) { seen.push_back(message); }
    } pause;
    bus.Add(&pause, &PauseRecorder::On);
    SetPauseGame(bus, true, SetPauseEventArgs::PauseReason::FigureOpened);
    ASSERT_EQ(pause.seen.size(), 1u);
    EXPECT_TRUE(pause.seen[0].IsPause);
    EXPECT_EQ(pause.seen[0].Reason, SetPauseEventArgs::PauseReason::FigureOpened);
}

TEST(BusMessagesTest, EmptyAndDirectFormsCarryTheirDefaultsAndValues) {
    NeedShowPanelEventArg show, other;
    EXPECT_EQ(show.Type, PanelType::SelectFormPanel);
    ASSERT_NE(show.Args, nullptr);
    // A shared default record would let a change made for one message show up in another.
    EXPECT_NE(show.Args, other.Args);  // a fresh record for every message
    EXPECT_TRUE(show.Processed);

    BackPanelEventArg back;
    EXPECT_EQ(back.CurrentPanel, PanelType::SelectFormPanel);
    EXPECT_FALSE(back.IsBackToFirst);
    EXPECT_EQ(StartGameEventArgs().GameMode, MainManagerTypes::GameMode::Single);
    EXPECT_EQ(SetPauseEventArgs().Reason, SetPauseEventArgs::PauseReason::None);

    auto* figure = reinterpret_cast<Figure*>(0x10);  // only carried, never followed
    FormSelectedEvent selected(MainManagerTypes::GameMode::Random, figure);
    EXPECT_EQ(selected.GameMode, MainManagerTypes::GameMode::Random);
    EXPECT_EQ(selected.Figure, figure);

    float balance = 400, price = 150;
    // The first argument is the balance after the change and the second the signed change: 400 -
    // 150 = 250 with a delta of -150.
    PlasticChangedEventArg paid(balance - price, -price);
    EXPECT_EQ(paid.NewCount, 250);
    EXPECT_EQ(paid.Delta, -150);

    // Five different numbers, so two arguments swapped in the constructor would change the list
    // that is compared.
    ScoreChangedEventArgs score(1, 2, 3, 4, 5);
    EXPECT_EQ((std::vector<float>{score.FormScore, float(score.Multiplier), score.GateScores, score.TotalAddedScore,
                                  score.CurTotalBonus}),
              (std::vector<float>{1, 2, 3, 4, 5}));
    AfterChangeFormOnOpenFormEvent changed("Cube", nullptr, nullptr, nullptr, true);
    EXPECT_EQ(changed.PrevFormName, "Cube");
    EXPECT_TRUE(changed.IsNextFigureValidAndBeenBought);
}

}  // namespace
