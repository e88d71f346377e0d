/*
 * Sends panel and pause messages over the broadcast bus and checks how widgets tied to a screen
 * react. One kind of widget goes away between two messages, another settles its state the moment
 * its component is added, and the pause buttons follow the pause and its reason. The bus delivers
 * before Call returns, so the tests read ActiveSelf and interactable straight after sending, with
 * no frame between.
 */
#include "HudFixture.h"

#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/ui/Button.h"
#include "ui/panels/PanelLoader.h"
#include "ui/screens/PanelBound.h"
#include "ui/screens/PauseScreens.h"

namespace HudTests {
namespace {

using PauseReason = SetPauseEventArgs::PauseReason;

class PanelBoundTest : public HudTest {
protected:
    void Pause(bool isPause, PauseReason reason) {
        SetPauseEventArgs message;
        message.IsPause = isPause;
        message.Reason = reason;
        BroadcastEvent::BroadcastEventManager::Instance().Call(message);
    }
};

TEST_F(PanelBoundTest, AWidgetHiddenWhileItsPanelIsUpComesBackWhenThePanelHasHidden) {
    SceneObject* widget = SceneObject::Create("Widget");
    widget->AddComponent<DisableByPanelShowing>();
    Frame();
    auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
    // No panel type is set on the widget, so its default counts: this message must leave it alone,
    // and the HUDPanel one must hide it.
    bus.Call(PanelShowStartEvent(PanelType::PausePanel, nullptr));
    EXPECT_TRUE(widget->ActiveSelf()) << "another panel";
    bus.Call(PanelShowStartEvent(PanelType::HUDPanel, nullptr));
    EXPECT_FALSE(widget->ActiveSelf());
    // The widget is inactive by now, so its subscription has to outlive deactivation; otherwise
    // nothing would bring it back.
    bus.Call(PanelHideFinishEvent(PanelType::HUDPanel, nullptr));
    EXPECT_TRUE(widget->ActiveSelf()) << "it listens while inactive";
}

TEST_F(PanelBoundTest, AWidgetInsideAPanelShowsOnlyWhenThatPanelIsNotOfItsType) {
    struct Case {
        const char* what;
        bool underLoader;
        PanelType type;
        bool shown;
    };
    // With no loader above it the widget hides as well, so a missing panel counts like a match.
    for (const Case& c : {Case{"the pause screen", true, PanelType::PausePanel, true},
                          Case{"the heads-up display", true, PanelType::HUDPanel, false},
                          Case{"no screen", false, PanelType::PausePanel, false}}) {
        SCOPED_TRACE(c.what);
        SceneObject* loader = SceneObject::Create("Loader");
        // The type goes in before DisableByPanel is added, because the check below runs without a
        // frame. Content sits between loader and widget, so the lookup must climb past the direct
        // parent.
        if (c.underLoader) loader->AddComponent<PanelLoader>()->m_type = c.type;
        SceneObject* widget = SceneObject::Create("Widget", SceneObject::Create("Content", loader));
        widget->AddComponent<DisableByPanel>();
        EXPECT_EQ(widget->ActiveSelf(), c.shown);
        SceneObject::DestroyNow(loader);
    }
}

TEST_F(PanelBoundTest, ThePauseButtonsFollowThePauseAndItsReason) {
    SceneObject* buttons = Make("Prefabs/Test/PauseButtons");
    auto* plain = buttons->Find("Plain")->GetComponent<Button>();
    auto* opened = buttons->Find("Opened")->GetComponent<Button>();
    EXPECT_FALSE(plain->interactable) << "off until a pause";
    struct Case {
        bool isPause;
        PauseReason reason;
        bool plain, opened;
    };
    // The cases run in order on the same two buttons: the second hands the pause from plain to
    // opened, the third switches both off.
    for (Case c : {Case{true, PauseReason::None, true, false}, Case{true, PauseReason::FigureOpened, false, true},
                   Case{false, PauseReason::None, false, false}}) {
        Pause(c.isPause, c.reason);
        EXPECT_EQ(plain->interactable, c.plain);
        EXPECT_EQ(opened->interactable, c.opened);
    }
    buttons->SetActive(false);
    // The last case left plain off, so hearing this message would turn it on.
    Pause(true, PauseReason::None);
    EXPECT_FALSE(plain->interactable) << "disabled, it does not listen";
}

}  // namespace
}  // namespace HudTests
