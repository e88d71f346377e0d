/*
 * Exercises the menu carousel: animated moves, instant jumps, the arrows, the visibility filter,
 * clearing, and the swipe that asks for a move. Build fills the fixture prefab and records each
 * reported change of current element; tests then issue a request and run frames to let the move
 * and the arrow fades play. A move makes its target active at once but changes the current element
 * only when it ends, so checks made halfway and afterwards see different states.
 */
#include "MenuTestKit.h"

#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/menu/ElementSwitcher.h"

#include <set>
#include <vector>

namespace MenuTests {
namespace {

/// The fixture carousel with `count` plain elements, the first shown.
class CarouselTest : public MenuTest {
protected:
    void Build(int count) {
        root = Make("Prefabs/Test/Carousel");
        carousel = root->GetComponent<ElementSwitcher>();
        for (int i = 0; i < count; ++i) {
            SceneObject* element = SceneObject::Create("E" + std::to_string(i));
            elements.push_back(element);
            carousel->AddElement(element, false);
        }
        // The filter reads the live hidden set, but a change to that set takes effect only when
        // UpdateVisibleElements is called again.
        carousel->VisibleCondition = [this](SceneObject* e) { return !hidden.count(e->Name()); };
        carousel->OnCurrentChanged().Listeners().Add(
            this, std::function<void(SceneObject*)>([this](SceneObject* e) { changes.push_back(e); }));
        carousel->UpdateVisibleElements();
        // Whatever was reported while the first element was being chosen is dropped, so tests
        // count just their own moves.
        changes.clear();
    }
    SceneObject& Arrow(bool prev) { return *root->Find(prev ? "PrevArrow" : "NextArrow"); }
    float Alpha(bool prev) {
        auto* group = Arrow(prev).GetComponent<CanvasGroup>();
        // An arrow without a CanvasGroup has nothing to dim it and counts as fully drawn.
        return group ? group->alpha : 1.0f;
    }
    /// Whether the arrow is active and drawn whole.
    bool Shown(bool prev) { return Arrow(prev).ActiveSelf() && Alpha(prev) == 1.0f; }

    SceneObject* root = nullptr;
    ElementSwitcher* carousel = nullptr;
    std::vector<SceneObject*> elements;
    std::vector<SceneObject*> changes;
    std::set<std::string> hidden;
};

TEST_F(CarouselTest, AMoveEasesBetweenTagsChangesTheCurrentAtItsEndAndDropsRequestsMeanwhile) {
    Build(3);
    ASSERT_EQ(carousel->CurrentElement(), elements[0]);
    EXPECT_TRUE(elements[0]->ActiveSelf());
    EXPECT_FALSE(elements[1]->ActiveSelf());

    carousel->OnShowNext();
    EXPECT_TRUE(elements[1]->ActiveSelf());
    EXPECT_EQ(carousel->Target(), elements[1]);
    Run(0.2);
    // Next comes in from x = 1 towards 0 while the old element leaves for -1, so a fifth of a
    // second in it must lie strictly between.
    EXPECT_GT(elements[1]->LocalPosition().x, 0.0f);
    EXPECT_LT(elements[1]->LocalPosition().x, 1.0f);
    carousel->OnShowNext();  // dropped: a move runs
    carousel->OnShowPrev();
    EXPECT_TRUE(changes.empty());
    Run(0.5);

    // One entry shows that the two requests made during the move were dropped, not queued.
    EXPECT_EQ(changes, (std::vector<SceneObject*>{elements[1]}));
    EXPECT_EQ(carousel->CurrentElement(), elements[1]);
    EXPECT_EQ(elements[1]->LocalPosition(), Vec3(0, 0, 0));
    EXPECT_EQ(elements[0]->LocalPosition(), Vec3(-1, 0, 0));
    EXPECT_FALSE(elements[0]->ActiveSelf());
    EXPECT_FALSE(elements[2]->ActiveSelf());
}

TEST_F(CarouselTest, ArrowsFadeAtTheEndsAndAnArrowThatIsOnIsDrawnWhole) {
    Build(3);
    EXPECT_FALSE(Arrow(true).ActiveSelf());
    EXPECT_TRUE(Shown(false));

    carousel->OnShowNext();
    // This stops within the fade, where the arrow is already active but only partly drawn.
    Run(0.15);
    EXPECT_TRUE(Arrow(true).ActiveSelf());
    EXPECT_GT(Alpha(true), 0.0f);
    EXPECT_LT(Alpha(true), 1.0f);
    Run(0.5);
    EXPECT_TRUE(Shown(true));

    carousel->OnShowNext();  // onto the last: the next arrow fades out and goes
    Run(0.6);
    EXPECT_FALSE(Arrow(false).ActiveSelf());
    carousel->OnShowNext();  // nothing beyond the last
    EXPECT_FALSE(carousel->IsMoving());

    // Turning the circle on refreshes both arrows within the call; next from the last element then
    // leads to the first.
    carousel->SetCircleNavigation(true);
    EXPECT_TRUE(Shown(true));
    EXPECT_TRUE(Shown(false));
    carousel->OnShowNext();
    Run(0.6);
    EXPECT_EQ(carousel->CurrentElement(), elements[0]);
    EXPECT_TRUE(Shown(true));
    EXPECT_TRUE(Shown(false));

    carousel->ForceHideButtons = true;
    // ForceHideButtons is a plain field, so the arrows learn of it through this call.
    carousel->UpdateButtons();
    EXPECT_FALSE(Arrow(true).ActiveSelf());
    EXPECT_FALSE(Arrow(false).ActiveSelf());
}

TEST_F(CarouselTest, AFilteredOutCurrentElementGivesWayToTheFirstVisibleOne) {
    Build(3);
    carousel->SetCurrentImmediately(2);
    ASSERT_EQ(carousel->CurrentElement(), elements[2]);
    hidden = {"E0", "E2"};
    carousel->UpdateVisibleElements();
    EXPECT_EQ(carousel->CurrentElement(), elements[1]);
    EXPECT_TRUE(elements[1]->ActiveSelf());
    EXPECT_EQ(elements[1]->LocalPosition(), Vec3(0, 0, 0));
    // Both filtered-out indices resolve to 1, the single element left. The result counts in the
    // full list; among visible elements alone it would be 0.
    EXPECT_EQ(carousel->GetVisibleIndex(2), 1);
    EXPECT_EQ(carousel->GetVisibleIndex(0), 1);
    EXPECT_FALSE(Arrow(true).ActiveSelf());
    EXPECT_FALSE(Arrow(false).ActiveSelf());
}

TEST_F(CarouselTest, AJumpToTheCurrentOrAHiddenOrMissingElementDoesNothing) {
    Build(3);
    hidden = {"E1"};
    carousel->UpdateVisibleElements();
    // In order: the current element, a filtered-out one, one past the end and one below zero. The
    // animated and the instant jump must both ignore them.
    for (int index : {0, 1, 7, -1}) {
        carousel->OnShowTarget(index, nullptr);
        EXPECT_FALSE(carousel->IsMoving()) << index;
        carousel->SetCurrentImmediately(index);
        EXPECT_EQ(carousel->CurrentElement(), elements[0]) << index;
    }
    EXPECT_TRUE(elements[0]->ActiveSelf());

    // The jump passes over hidden E1. E0 is still visible, so the previous arrow ends up whole.
    carousel->OnShowTarget(2, nullptr);
    Run(0.6);
    EXPECT_EQ(carousel->CurrentElement(), elements[2]);
    EXPECT_FALSE(elements[0]->ActiveSelf());
    EXPECT_TRUE(Shown(true));
    EXPECT_FALSE(Arrow(false).ActiveSelf());
}

TEST_F(CarouselTest, ClearDestroysEveryElementAndReportsNoCurrent) {
    Build(2);
    // The pointers in elements dangle after this and must not be followed; the check below looks
    // the object up by name instead.
    carousel->Clear();
    Frame();
    EXPECT_EQ(carousel->CurrentElement(), nullptr);
    EXPECT_EQ(changes, (std::vector<SceneObject*>{nullptr}));
    EXPECT_TRUE(carousel->Elements().empty());
    EXPECT_EQ(engine->world().FindObject("E0"), nullptr);
}

TEST_F(CarouselTest, ASwipeAsksOncePerPressAndOnlyPastFifteenPixels) {
    Screen::SetHeadlessSize(540, 960);
    SceneObject* swipe = Make("Prefabs/Test/Swipe");
    auto* counter = swipe->GetComponent<SwipeCounter>();
    Frame();
    struct Case {
        float dx;
        int prev, next;
    };
    // The limit is exclusive: 15 pixels ask for nothing, 15.1 ask once. A drag to the right means
    // previous, to the left next.
    for (Case c : {Case{15, 0, 0}, Case{15.1f, 1, 0}, Case{-40, 0, 1}, Case{200, 1, 0}}) {
        counter->prev = counter->next = 0;
        Vec2 start(270, 480);
        Input::InjectPointerDown(start);
        Frame();
        // For 200 the finger visits 100, 200, 100 and 200 pixels, each past the limit, yet one
        // request is allowed until the finger lifts.
        for (float x : {c.dx / 2, c.dx, c.dx / 2, c.dx}) {
            // Out to the distance, back and out again: at most one request.
            Input::InjectPointerMove(start + Vec2(x, 0));
            Frame();
        }
        Input::InjectPointerUp(start + Vec2(c.dx, 0));
        Frame();
        EXPECT_EQ(counter->prev, c.prev) << c.dx;
        EXPECT_EQ(counter->next, c.next) << c.dx;
    }
}

}  // namespace
}  // namespace MenuTests
