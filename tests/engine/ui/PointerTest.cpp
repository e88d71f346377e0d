/*
 * Plays taps and drags on a canvas without graphics and checks which element reacts. The fixture
 * gives each test a fresh engine and a way to make buttons that count their clicks. Tests build
 * the interface, send pointer input through Tap, Drag or the Input injection calls, and then look
 * at the counters, at toggle or scroll state, or at what a raycast hits.
 */
#include "UiTestKit.h"

#include "engine/input/AnyTouchRecognizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using namespace uitest;

// The middle of a 540 x 960 screen, where images made without an offset are centred.
const Vec2 kCenter{270, 480};

class PointerTest : public ::testing::Test {
protected:
    Engine engine{EngineOptions{.graphics = false}};

    Button* MakeButton(SceneObject* parent, const std::string& name, Vec2 size, int* clicks) {
        UiImage* image = MakeImage(parent, name, size);
        auto* button = image->Owner().AddComponent<Button>();
        // The listener keeps the pointer, not the count, so the counter has to live as long as the
        // button can still be clicked.
        button->onClick.Listeners().Add(this, [clicks] { ++*clicks; });
        return button;
    }
};

TEST_F(PointerTest, TheTopmostGraphicTakesThePointer) {
    SceneObject* top = MakeCanvas("Top", 5);  // made first, drawn last: its sort order is higher
    SceneObject* canvas = MakeCanvas("Main");
    int backClicks = 0, topClicks = 0;
    MakeButton(canvas, "Back", {200, 200}, &backClicks);
    UiImage* cover = MakeImage(canvas, "Cover", {100, 100});  // a later sibling draws over the button
    engine.RunFrame(0.02, false);
    // An image with no button on it still takes the pointer from whatever it covers.
    EXPECT_EQ(EventSystem::Raycast(kCenter), cover);
    Tap(engine, kCenter);
    EXPECT_EQ(backClicks, 0);
    // 80 to the side is past the cover's half width of 50 but within the button's 100.
    Tap(engine, kCenter + Vec2(80, 0));  // beside the cover, still on the button
    EXPECT_EQ(backClicks, 1);

    // A group that does not block lets the pointer through to the button.
    cover->Owner().AddComponent<CanvasGroup>()->blocksPointer = false;
    Tap(engine, kCenter);
    EXPECT_EQ(backClicks, 2);

    // A canvas of higher sort order is on top, whatever the order the canvases came in.
    Button* over = MakeButton(top, "Over", {60, 60}, &topClicks);
    Tap(engine, kCenter);
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(backClicks, 2);

    // Not interactable through a group: the button still takes the pointer but does not click.
    over->Owner().AddComponent<CanvasGroup>()->interactable = false;
    Tap(engine, kCenter);
    EXPECT_EQ(topClicks, 1);
    // Unlike blocksPointer = false, interactable = false does not pass the tap on to the button
    // underneath.
    EXPECT_EQ(backClicks, 2);
}

TEST_F(PointerTest, ATapClicksOnceAndADragPastTheThresholdDoesNot) {
    SceneObject* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas, "Play", {300, 120}, &clicks);
    // In pixels: the wobble of (6, -5) is about 7.8 long and stays a tap, while 40 is a drag.
    EventSystem::SetDragThreshold(10);
    struct Gesture {
        const char* name;
        Vec2 to;
        int clicks;
    };
    const Gesture gestures[] = {
        {"tap", kCenter, 1},
        {"wobble within the threshold", kCenter + Vec2(6, -5), 1},
        {"drag past the threshold", kCenter + Vec2(40, 0), 0},
        {"drag off and back", kCenter, 0},
    };
    for (const Gesture& g : gestures) {
        clicks = 0;
        // This gesture ends where it began, so only the path tells it from a tap. It is injected
        // step by step with a frame after each event, so that the far point is seen. 50 up is
        // still on the button, which reaches 60 from its centre: crossing the threshold alone
        // costs the click, and coming back does not restore it.
        if (std::string(g.name) == "drag off and back") {
            Input::InjectPointerDown(kCenter);
            engine.RunFrame(0.02, false);
            Input::InjectPointerMove(kCenter + Vec2(0, 50));
            engine.RunFrame(0.02, false);
            Input::InjectPointerMove(kCenter);
            engine.RunFrame(0.02, false);
            Input::InjectPointerUp(kCenter);
            engine.RunFrame(0.02, false);
        } else {
            Drag(engine, kCenter, g.to);
        }
        EXPECT_EQ(clicks, g.clicks) << g.name;
    }
}

TEST_F(PointerTest, AScrollViewTakesTheDragFromAButtonInside) {
    SceneObject* canvas = MakeCanvas();
    UiImage* view = MakeImage(canvas, "View", {300, 300});
    view->Owner().AddComponent<RectMask>();
    // The content is 900 high in a view of 300, which leaves 600 units to scroll. It hangs from
    // the view's top, so an anchored y of 0 is the start and 600 the end.
    RectTransform* content = MakeRect(&view->Owner(), "Content", {0, 1}, {1, 1}, {0, 900}, {0, 0}, {0.5f, 1});
    content->Owner().AddComponent<UiImage>();
    auto* scroll = view->Owner().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    // Without inertia the content stops where the drag leaves it, so the position can be checked
    // exactly.
    scroll->inertia = false;
    int clicks = 0;
    Button* button = MakeButton(&content->Owner(), "Item", {200, 100}, &clicks);
    // Anchored to the top of the content, the button moves along when the content scrolls.
    button->GetComponent<RectTransform>()->anchorMin = button->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
    button->GetComponent<RectTransform>()->anchoredPosition = {0, -100};
    engine.RunFrame(0.02, false);
    Vec2 onItem = button->GetComponent<RectTransform>()->ScreenRect().Center();
    EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);

    Drag(engine, onItem, onItem + Vec2(0, 120));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_NEAR(content->anchoredPosition.y, 120, 0.01f);
    // The vertical position runs from 1 at the top to 0 at the end, so 120 of 600 units gives 0.8.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1 - 120.0f / 600.0f, 0.001f);

    // Pulled past the end, it stretches and then springs back to the end.
    Drag(engine, onItem, onItem + Vec2(0, 800));
    // From 120, a pull of 800 more aims well past the end at 600. Sixty frames of 0.02 s give the
    // spring 1.2 s to settle, and the wider tolerance allows for a remainder.
    for (int i = 0; i < 60; ++i) engine.RunFrame(0.02, false);
    EXPECT_NEAR(content->anchoredPosition.y, 600, 0.5f);

    // Content outside the view's mask is not hit.
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01f);
    // The view reaches 150 below its centre, so this point is 50 outside it but still over the
    // tall content. Contains looks at the rectangle alone, whereas Raycast also respects the mask.
    Vec2 below = view->GetComponent<RectTransform>()->ScreenRect().Center() - Vec2(0, 200);
    EXPECT_TRUE(content->Contains(below));
    EXPECT_EQ(EventSystem::Raycast(below), nullptr);
}

TEST_F(PointerTest, FingersOnTheInterfaceAreHiddenFromGestures) {
    SceneObject* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas, "Pause", {100, 100}, &clicks);
    AnyTouchRecognizer touch;
    int entered = 0;
    touch.onEntered.Add(this, [&] { ++entered; });
    // The recognizer is registered before the taps, so the count of 0 after the first one means
    // that the button kept the touch from it.
    touch.Register();
    Tap(engine, kCenter);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(entered, 0);
    // Far from the 100-unit button in the middle, so the touch belongs to no interface element.
    Tap(engine, {20, 20});
    EXPECT_EQ(entered, 1);
}

TEST_F(PointerTest, TogglesInAGroupKeepOneOn) {
    SceneObject* canvas = MakeCanvas();
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        // The boxes are 80 wide and centred at -100, 0 and 100 from the middle, so a tap at +100
        // hits only the third.
        UiImage* box = MakeImage(canvas, "Toggle", {80, 80}, {static_cast<float>(i - 1) * 100, 0});
        UiImage* mark = MakeImage(&box->Owner(), "Mark", {40, 40});
        auto* toggle = box->Owner().AddComponent<Toggle>();
        toggle->graphic = mark;
        // The starting state is set before the listener is added, and without notifying, so the
        // counters hold only what the taps cause.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        toggle->onValueChanged.Listeners().Add(this, [&changes, i](bool) { ++changes[i]; });
        toggles.push_back(toggle);
    }
    engine.RunFrame(0.02, false);
    Tap(engine, kCenter + Vec2(100, 0));
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->graphic->Enabled());
    EXPECT_TRUE(toggles[2]->graphic->Enabled());
    Tap(engine, kCenter + Vec2(100, 0));  // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    // The first toggle reports going off and the third going on; the second tap on the third
    // changes nothing and reports nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));
}

TEST_F(PointerTest, TappablesAreTheButtonsAFingerCanReach) {
    SceneObject* canvas = MakeCanvas();
    int clicks = 0;
    MakeButton(canvas, "Play", {200, 80}, &clicks);
    MakeButton(canvas, "Covered", {100, 80}, &clicks)->GetComponent<RectTransform>()->anchoredPosition = {0, 200};
    // The sheet comes later and is larger than the "Covered" button, so it hides it completely.
    // Having no button itself, it is not listed either.
    MakeImage(canvas, "Sheet", {300, 100}, {0, 200});
    Button* off = MakeButton(canvas, "Off", {100, 80}, &clicks);
    off->interactable = false;
    off->GetComponent<RectTransform>()->anchoredPosition = {0, -200};
    auto tappables = EventSystem::Tappables();
    ASSERT_EQ(tappables.size(), 1u);
    EXPECT_EQ(tappables[0].name, "Play");
    EXPECT_EQ(tappables[0].path, "Canvas/Play");
    EXPECT_NEAR(tappables[0].center.x, 270, 0.01f);
    EXPECT_NEAR(tappables[0].center.y, 480, 0.01f);
}

}  // namespace
