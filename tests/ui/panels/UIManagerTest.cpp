/*
 * Drives a UIManager through scene loads, show requests and back presses, and checks which panel
 * ends up shown and who handles the key. The tests post show requests on the shared broadcast bus,
 * let frames pass, and read the outcome back through the manager's loader lookups. Frames(2) stops
 * while a panel is still moving, whereas Settle comes before the checks of a finished switch. The
 * fixture starts in the Menu scene, and one test moves on to Game to see the old stacks go.
 */
#include "PanelsTestKit.h"

#include "core/bus/BroadcastEventManagerExtensions.h"
#include "ui/panels/PanelStack.h"
#include "ui/panels/UIManager.h"

namespace PanelsTests {
namespace {

class UIManagerTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        ui.Init(*runner);
        EnterScene("Menu");
    }
    void TearDown() override {
        ui.DeInit();
        PanelsTest::TearDown();
    }
    // The order matters: the old loaders are let go before LoadScene replaces the scene they were
    // collected from, and the new ones can be collected only after it.
    void EnterScene(const char* name) {
        ui.RemoveAllLoaders();
        SceneManager::Get().LoadScene(name);
        ui.CollectAllLoaders();
    }
    // Posts on the global bus instead of calling ui, so a test covers the path from the message to
    // the loader.
    void Request(PanelType type) {
        BroadcastEventManagerExtensions::ShowPanel(BroadcastEvent::BroadcastEventManager::Instance(), type);
    }
    // A type with no collected loader counts as not shown.
    bool IsShown(PanelType type) {
        PanelLoader* loader = ui.GetLoaderByPanelType(type);
        return loader && loader->IsShown();
    }

    UIManager ui;
};

TEST_F(UIManagerTest, TheBackKeyStepsBackButLeavesTheBasePanelAndIsSwallowedWhileAPanelMoves) {
    NeedShowPanelEventArg modes;
    modes.Type = PanelType::SelectModePanel;
    // Puts an entry beneath the panel requested next, so that Back has something to return to.
    PanelLoader* added = ui.AddPanelToStackWithoutShowing(modes);
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->IsContentActive()) << "added without a show";
    Request(PanelType::SwipeFormsPanel);
    EXPECT_TRUE(ui.OnBackPressedEvaluate(false)) << "swallowed while the panel loads";
    Frames(2);
    EXPECT_TRUE(ui.GetLoaderByPanelType(PanelType::SwipeFormsPanel)->IsContentInShowHideProcess());
    EXPECT_TRUE(ui.OnBackPressedEvaluate(false)) << "swallowed while the panel animates";
    Settle();
    EXPECT_TRUE(IsShown(PanelType::SwipeFormsPanel));

    EXPECT_TRUE(ui.OnBackPressedEvaluate(false));
    Settle();
    EXPECT_TRUE(IsShown(PanelType::SelectModePanel));
    EXPECT_EQ(modes.Args->Type, PanelType::SelectModePanel) << "stamped when Back shows the entry";
    EXPECT_FALSE(ui.OnBackPressedEvaluate(false)) << "the base panel is the flow's to handle";
    EXPECT_TRUE(IsShown(PanelType::SelectModePanel));
    // With true even the last panel is hidden, unlike the refused call above; once none is left,
    // the same call returns false.
    EXPECT_TRUE(ui.OnBackPressedEvaluate(true));
    Settle();
    EXPECT_EQ(ui.GetLoaderWhichShowOrLoadForShow(), nullptr);
    EXPECT_FALSE(ui.OnBackPressedEvaluate(true));
}

TEST_F(UIManagerTest, TheBackKeyIsSwallowedWhileTheScreenBeforeHidesForTheNext) {
    Request(PanelType::SelectModePanel);
    Settle();
    ASSERT_TRUE(IsShown(PanelType::SelectModePanel));
    Request(PanelType::SwipeFormsPanel);
    // Two frames land inside the hide of SelectModePanel, before the next panel is reported as
    // shown or loading.
    Frames(2);
    ASSERT_TRUE(ui.GetLoaderByPanelType(PanelType::SelectModePanel)->IsContentInShowHideProcess());
    ASSERT_EQ(ui.GetLoaderWhichShowOrLoadForShow(), nullptr) << "no screen is up half-way through the switch";
    EXPECT_TRUE(ui.OnBackPressedEvaluate(false)) << "the key is not the flow's while the screens switch";
    Settle();
    EXPECT_TRUE(IsShown(PanelType::SwipeFormsPanel));
}

TEST_F(UIManagerTest, RequestsGoToTheFirstCollectedLoaderAndTheKeyToTheStackMadeFirst) {
    Request(PanelType::SwipeFormsPanel);
    Settle();
    Request(PanelType::SettingsPanel);
    Settle();
    // The owner's name tells which loader took the request, which the panel type alone would not.
    PanelLoader* forms = ui.GetLoaderByPanelType(PanelType::SwipeFormsPanel);
    EXPECT_EQ(forms->Owner().Name(), "Forms");
    EXPECT_TRUE(forms->IsShown());
    EXPECT_EQ(ui.GetLoaderWhichShowOrLoadForShow(), forms);

    EXPECT_TRUE(ui.OnBackPressedEvaluate(true));
    Settle();
    EXPECT_FALSE(forms->IsContentActive());
    EXPECT_TRUE(IsShown(PanelType::SettingsPanel)) << "the overlay's stack switches on its own";
}

TEST_F(UIManagerTest, TheStacksOfAnUnloadedSceneAreDroppedAndRequestsReachTheNewScene) {
    Request(PanelType::SwipeFormsPanel);
    Request(PanelType::SettingsPanel);
    Settle();
    EnterScene("Game");
    EXPECT_EQ(ui.StackCount(), 0u) << "the menu's stacks went with its scene";
    EXPECT_EQ(ui.GetLoaderWhichShowOrLoadForShow(), nullptr);
    EXPECT_EQ(ui.GetLoaderByPanelType(PanelType::SwipeFormsPanel), nullptr);
    // Discards what the scene change wrote, so the check below sees only entries caused by the
    // back message.
    journal->Take();
    BroadcastEventManagerExtensions::BackPanel(BroadcastEvent::BroadcastEventManager::Instance(),
                                               PanelType::SwipeFormsPanel);
    Settle();
    EXPECT_TRUE(journal->Take().empty()) << "a back for a screen of the old scene does nothing";

    Request(PanelType::HUDPanel);
    Settle();
    Request(PanelType::PausePanel);
    Settle();
    PanelLoader* hud = ui.GetLoaderByPanelType(PanelType::HUDPanel);
    ASSERT_NE(ui.StackOf(*hud), nullptr);
    EXPECT_EQ(ui.StackOf(*hud)->GetCount(), 2u);
    EXPECT_EQ(ui.StackCount(), 1u);
    EXPECT_EQ(ui.GetLoaderWhichShowOrLoadForShow(), ui.GetLoaderByPanelType(PanelType::PausePanel));
}

}  // namespace
}  // namespace PanelsTests
