/*
 * Checks how screens are shown, stacked, hidden and uncovered again when requests arrive over the
 * event bus. A request travels from the bus to the screen manager, on to the stack that owns the
 * panel's loader, and ends in the loader's content, a probe that counts its shows and taps. Since
 * switches run as routines over several frames, a test settles before it looks, or deliberately
 * looks in the middle. The journal's lines give the order of events, and the probe's state and
 * address tell a kept screen from a fresh copy. Two tests go past the bus and work on a loader or
 * its content directly.
 */
#include "PanelsTestKit.h"

#include "core/bus/BroadcastEventManagerExtensions.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/PanelStack.h"
#include "ui/panels/UIManager.h"

#include <algorithm>

namespace PanelsTests {
namespace {

using Strings = std::vector<std::string>;

/// The menu fixture scene with the screen manager serving it.
class PanelFrameworkTest : public PanelsTest {
protected:
    // The order matters: the manager gets the runner for its routines first, and the loaders can
    // be collected only once the scene that holds them is loaded.
    void SetUp() override {
        PanelsTest::SetUp();
        ui.Init(*runner);
        SceneManager::Get().LoadScene("Menu");
        ui.CollectAllLoaders();
    }
    // The manager lets go before the engine and the runner it uses are torn down.
    void TearDown() override {
        ui.DeInit();
        PanelsTest::TearDown();
    }

    // Goes over the bus rather than calling the manager, so the manager's subscription is tested
    // too.
    void Request(PanelType type, std::shared_ptr<PanelShowArgs> args = {}) {
        BroadcastEventManagerExtensions::ShowPanel(BroadcastEvent::BroadcastEventManager::Instance(), type, args);
    }
    void Back(PanelType type, bool toFirst = false) {
        auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
        if (toFirst)
            BroadcastEventManagerExtensions::BackToFirstPanel(bus, type);
        else
            BroadcastEventManagerExtensions::BackPanel(bus, type);
    }
    // The type must have a loader in the Menu scene, since the result is not checked.
    PanelLoader& Loader(PanelType type) { return *ui.GetLoaderByPanelType(type); }
    // Null while the loader has no content, which is how a test sees that a made screen has been
    // let go.
    ProbePanel* Probe(PanelType type) { return dynamic_cast<ProbePanel*>(Loader(type).Content()); }
    // Finds the stack through one of its loaders; the screens for choosing a form and a mode land
    // on the same stack.
    PanelStack& Screens() { return *ui.StackOf(Loader(PanelType::SwipeFormsPanel)); }
    /// The figures screen, then the figure choice opened over it as a sub-panel.
    void OpenSubPanelOverFormsScreen() {
        Request(PanelType::SwipeFormsPanel);
        Settle();
        auto sub = std::make_shared<PanelShowArgs>();
        sub->IsSubPanel = true;
        Request(PanelType::SelectFormPanel, sub);
        Settle();
    }

    UIManager ui;
};

TEST_F(PanelFrameworkTest, AShowReportsItsLoadersTypeAndBackShowsAFreshCopyOfTheScreenBelow) {
    auto args = std::make_shared<PanelShowArgs>();
    args->Type = PanelType::HUDPanel;  // wrong on purpose: the stack stamps the loader's type
    Request(PanelType::SwipeFormsPanel, args);
    Settle();
    EXPECT_EQ(journal->Take(), (Strings{"start SwipeFormsPanel", "shown SwipeFormsPanel"}));
    EXPECT_EQ(journal->analytics, (Strings{"SwipeFormsPanel"}));
    EXPECT_EQ(args->Type, PanelType::SwipeFormsPanel);
    ProbePanel* first = Probe(PanelType::SwipeFormsPanel);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsShown());
    // Marks this copy. The value is compared later instead of the address, because the old copy is
    // gone by then and a new one could take its place in memory.
    first->state = 7;

    Request(PanelType::SelectFormPanel);
    Settle();
    EXPECT_EQ(journal->Take(), (Strings{"hidden SwipeFormsPanel", "start SelectFormPanel", "shown SelectFormPanel"}));
    EXPECT_EQ(Screens().GetCount(), 2u);
    EXPECT_EQ(Loader(PanelType::SwipeFormsPanel).Content(), nullptr) << "a made content is let go when hidden";

    Back(PanelType::SelectFormPanel);
    Settle();
    EXPECT_EQ(journal->Take(), (Strings{"hidden SelectFormPanel", "start SwipeFormsPanel", "shown SwipeFormsPanel"}));
    EXPECT_EQ(Screens().GetCount(), 1u);
    ProbePanel* again = Probe(PanelType::SwipeFormsPanel);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->state, 0) << "the screen starts again from its template";
    // One child means that the old copy was removed and does not lie beside the new one.
    EXPECT_EQ(Loader(PanelType::SwipeFormsPanel).Owner().ChildCount(), 1u);
}

TEST_F(PanelFrameworkTest, APlacedScreenStartsHiddenAndKeepsItsStateBetweenShows) {
    // This content stands in the scene itself, so it is there before any show and the loader does
    // not have to make it.
    ProbePanel* placed = Probe(PanelType::HelpPanel);
    ASSERT_NE(placed, nullptr);
    EXPECT_FALSE(placed->IsActive());
    Request(PanelType::HelpPanel);
    Settle();
    placed->state = 7;
    Request(PanelType::SelectFormPanel);
    Settle();
    EXPECT_FALSE(placed->IsActive());
    Back(PanelType::SelectFormPanel);
    Settle();
    // The same object comes back, unlike a made content, and so its state of 7 survives while its
    // show count goes up to 2.
    EXPECT_EQ(Probe(PanelType::HelpPanel), placed);
    EXPECT_TRUE(placed->IsShown());
    EXPECT_EQ(placed->state, 7);
    EXPECT_EQ(placed->shows, 2);
}

TEST_F(PanelFrameworkTest, ShowsThatMeetASwitchAreServedInOrderWhileABackIsDropped) {
    Request(PanelType::SwipeFormsPanel);
    // Asked for in the same frame as the first, so it meets a switch under way and has to wait.
    Request(PanelType::SelectFormPanel);
    // Between the end of the first switch and the turn of the waiting request, a new request joins the line.
    while (Screens().IsLoading()) Frame();
    // Confirms that the test stopped in the gap: the first switch is over and the waiting request
    // has not had its turn.
    ASSERT_EQ(std::count(journal->lines.begin(), journal->lines.end(), "start SelectFormPanel"), 0);
    Request(PanelType::SelectModePanel);
    // Had this back been kept, the stack would not hold the three entries checked below.
    Back(PanelType::SwipeFormsPanel);  // dropped: requests are waiting
    Settle();
    Strings starts;
    for (const std::string& line : journal->Take())
        if (line.rfind("start", 0) == 0) starts.push_back(line);
    EXPECT_EQ(starts, (Strings{"start SwipeFormsPanel", "start SelectFormPanel", "start SelectModePanel"}));
    EXPECT_EQ(Screens().GetCount(), 3u);
    EXPECT_EQ(Screens().Top()->Loader->Type(), PanelType::SelectModePanel);
    EXPECT_FALSE(Loader(PanelType::SelectFormPanel).IsContentActive());
    EXPECT_TRUE(Probe(PanelType::SelectModePanel)->IsShown());

    // The first back during the next switch is lost; the one after it works.
    Back(PanelType::SelectModePanel);
    Back(PanelType::SelectModePanel);
    Settle();
    // Two backs took away a single entry, 3 to 2, so just one of them was served.
    EXPECT_EQ(Screens().GetCount(), 2u);
    Back(PanelType::SelectFormPanel);
    Settle();
    EXPECT_EQ(Screens().GetCount(), 1u);
    EXPECT_TRUE(Probe(PanelType::SwipeFormsPanel)->IsShown());
}

TEST_F(PanelFrameworkTest, BackToFirstLeavesOneEntryAndBackFromThereLeavesNoneAndThenDoesNothing) {
    for (PanelType type : {PanelType::SwipeFormsPanel, PanelType::SelectFormPanel, PanelType::SelectModePanel}) {
        Request(type);
        Settle();
    }
    // Throws away the lines of the three shows, so the next check sees the back alone.
    journal->Take();
    Back(PanelType::SelectModePanel, true);
    Settle();
    // The form panel between the two is dropped from the stack without being started on the way.
    EXPECT_EQ(journal->Take(), (Strings{"hidden SelectModePanel", "start SwipeFormsPanel", "shown SwipeFormsPanel"}));
    EXPECT_EQ(Screens().GetCount(), 1u);

    Back(PanelType::SwipeFormsPanel);
    Settle();
    EXPECT_EQ(journal->Take(), (Strings{"hidden SwipeFormsPanel"}));
    EXPECT_EQ(Screens().GetCount(), 0u);
    EXPECT_EQ(ui.GetLoaderWhichShowOrLoadForShow(), nullptr);

    Back(PanelType::SwipeFormsPanel);
    Settle();
    EXPECT_TRUE(journal->Take().empty()) << "back on an empty stack does nothing";
}

TEST_F(PanelFrameworkTest, ASubPanelOpensOverTheScreenBelowWhichShowsAgainWhenItCloses) {
    OpenSubPanelOverFormsScreen();
    ProbePanel* below = Probe(PanelType::SwipeFormsPanel);
    EXPECT_TRUE(below->IsShown());
    EXPECT_TRUE(Probe(PanelType::SelectFormPanel)->IsShown());

    journal->Take();
    Back(PanelType::SelectFormPanel);
    Settle();
    // The screen below reports a start and a shown again although no "hidden" line for it ever
    // came: it is told that it is on top once more.
    EXPECT_EQ(journal->Take(), (Strings{"hidden SelectFormPanel", "start SwipeFormsPanel", "shown SwipeFormsPanel"}));
    EXPECT_EQ(Probe(PanelType::SwipeFormsPanel), below) << "the screen below was never hidden";
    EXPECT_EQ(below->shows, 2);
}

TEST_F(PanelFrameworkTest, BackToASubPanelHidesTheScreenOpenedOverIt) {
    OpenSubPanelOverFormsScreen();
    Request(PanelType::SelectModePanel);
    Settle();
    // An ordinary screen over a sub-panel hides it, whereas the sub-panel left the screen below it
    // visible.
    EXPECT_FALSE(Loader(PanelType::SelectFormPanel).IsContentActive());

    journal->Take();
    Back(PanelType::SelectModePanel);
    Settle();
    EXPECT_EQ(journal->Take(), (Strings{"hidden SelectModePanel", "start SelectFormPanel", "shown SelectFormPanel"}));
    // The sub-panel shows again, and the screen that lay over it must still go away.
    EXPECT_FALSE(Loader(PanelType::SelectModePanel).IsContentActive());
    Back(PanelType::SelectFormPanel);
    Settle();
    EXPECT_EQ(Screens().Top()->Loader->Type(), PanelType::SwipeFormsPanel);
    EXPECT_FALSE(Loader(PanelType::SelectModePanel).IsContentActive());
}

TEST_F(PanelFrameworkTest, AHidingScreenTakesNoTapsAndTakesThemAgainWhenShown) {
    // A sub-panel over a screen, their buttons on the same spot: the sub-panel's takes the finger.
    OpenSubPanelOverFormsScreen();
    ProbePanel* below = Probe(PanelType::SwipeFormsPanel);
    ProbePanel* over = Probe(PanelType::SelectFormPanel);
    // Measured once and copied into the tap helper, because the panel it is read from goes away
    // later while the spot is still needed for the screen below.
    Vec2 spot = over->AnimatedDummy()->Find("Charge")->GetComponent<RectTransform>()->ScreenRect().Center();
    auto tap = [this, spot] {
        Input::InjectPointerDown(spot);
        Frame();
        Input::InjectPointerUp(spot);
        Frame();
    };
    tap();
    EXPECT_EQ(over->charges, 1);

    // A finger already down when the hide begins lifts without a click: a countdown running out under the
    // finger must not start its video behind the next screen.
    Input::InjectPointerDown(spot);
    Frame();
    Back(PanelType::SelectFormPanel);
    // The hide has to begin with the back itself, while the finger is still down; the lift that
    // follows would otherwise be an ordinary click.
    ASSERT_TRUE(over->IsShowHideProcess());
    Input::InjectPointerUp(spot);
    Frame();
    // A new tap within the 0.1 s hide clip goes through to the screen below.
    tap();
    // Three frames, 0.06 s, have passed since the back, so the 0.1 s clip is still running and the
    // panel can still be read.
    EXPECT_EQ(over->charges, 1);
    EXPECT_EQ(below->charges, 1);

    Settle();
    // Called on the content itself, past its loader and stack, so the copy is not let go and the
    // pointer stays good for the show that follows.
    below->Hide();
    Settle();
    below->Show(std::make_shared<PanelShowArgs>());
    Settle();
    tap();
    EXPECT_EQ(below->charges, 2) << "shown again, a screen takes taps";
}

TEST_F(PanelFrameworkTest, AHideCutsAShowShortSoThatItNeverFinishes) {
    // Gets a content at once, without a request or a stack entry, so the show and hide below act
    // on the panel alone.
    PanelContent* panel = Loader(PanelType::SwipeFormsPanel).GetForcePanelContent();
    panel->Show(std::make_shared<PanelShowArgs>());
    // One frame, 0.02 s, leaves the show clip unfinished when the hide comes.
    Frame();
    panel->Hide();
    Settle();
    // No "shown" line may appear, even after settling: the interrupted show must not report its
    // end later.
    EXPECT_EQ(journal->Take(), (Strings{"start SwipeFormsPanel", "hidden SwipeFormsPanel"}));
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(panel->IsActive());
}

TEST_F(PanelFrameworkTest, ForcingAContentThatIsStillLoadingMakesNoSecondCopy) {
    PanelLoader& loader = Loader(PanelType::SwipeFormsPanel);
    // Runs the loader's own show routine without a stack, so the test can step in while it is
    // still loading.
    runner->StartRoutine(loader.Show(std::make_shared<PanelShowArgs>()));
    EXPECT_TRUE(loader.IsLoadingForShow());
    PanelContent* forced = loader.GetForcePanelContent();
    Settle();
    // The running show has to take over the content that was forced in the meantime; a second copy
    // would give another address here and two children below.
    EXPECT_EQ(loader.Content(), forced);
    EXPECT_EQ(loader.Owner().ChildCount(), 1u);
    EXPECT_TRUE(forced->IsShown());
}

}  // namespace
}  // namespace PanelsTests
