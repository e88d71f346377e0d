/*
 * Turns each frame's touches into pointer, click and drag calls on interface components and on
 * colliders that have handlers. UiInputSystem lays out the canvases first, then Process collects
 * the drawn graphics once and routes each finger through Begin, Move or End by its phase. A Press,
 * kept by touch id in one static state, carries what a finger took from its first frame to its
 * last. Reset, the selection and the drag threshold work on that same state.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <map>

namespace {

// What one finger holds while it is down. The targets are Refs that As resolves again before each
// call, since a handler may have been disabled since the last frame.
struct Press {
    Ref<Component> pressed;  // takes down, up and click
    Ref<Component> dragger;  // takes the drag past the threshold
    Ref<SceneObject> hit;
    Vec2 pressPosition{0};
    bool dragging = false;
    bool clickable = true;
};

struct EventState {
    std::map<int, Press> presses;
    float dragThreshold = 10;
    Ref<SceneObject> selected;
};

EventState& S() {
    static EventState state;
    return state;
}

// The list is in draw order, so walking it backwards meets the topmost graphic first. The point is
// in screen pixels and goes into each graphic's local space for its own HitTest.
Graphic* RaycastIn(const std::vector<DrawnGraphic>& graphics, const Vec2& p) {
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const DrawnGraphic& g = *it;
        if (!g.graphic->raycastTarget || !g.group.blocksPointer) continue;
        if (g.clipped && !g.clip.Contains(p)) continue;
        Vec3 local = g.graphic->Owner().InverseTransformPoint({p.x, p.y, 0});
        if (g.graphic->HitTest({local.x, local.y})) return g.graphic;
    }
    return nullptr;
}

// Climbs from the object to the root and returns the first active component that implements T, or
// null. The result stays a Component so that a Ref can hold it.
template <typename T>
Component* FindHandler(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent()) {
        for (size_t i = 0; i < o->ComponentCount(); ++i) {
            Component* c = o->ComponentAt(i);
            if (c->Alive() && c->IsActiveAndEnabled() && dynamic_cast<T*>(c)) return c;
        }
    }
    return nullptr;
}

template <typename T>
T* As(const Ref<Component>& target) {
    Component* c = target.Get();
    return c && c->IsActiveAndEnabled() ? dynamic_cast<T*>(c) : nullptr;
}

// Casts into the physics scene for each event, so a handler gets the world point and module under
// the finger even when a graphic took the press.
PointerEventData EventOf(const Touch& touch, const Press& press) {
    PointerEventData event{touch.id, touch.position, press.pressPosition, touch.delta};
    RaycastHit hit;
    if (PhysicsRaycaster::PointerRaycast(touch.position, hit, event.module)) event.worldPosition = hit.point;
    return event;
}

bool HasHandler(SceneObject& object) {
    return FindHandler<PointerDownHandler>(&object) || FindHandler<PointerClickHandler>(&object) ||
           FindHandler<DragHandler>(&object);
}

/// Where no graphic takes the finger, the nearest collider under it does when something there handles pointers;
/// otherwise the finger stays the game's.
SceneObject* HitObject(const Touch& touch, const std::vector<DrawnGraphic>& graphics) {
    // A graphic wins over any collider, even if no handler sits at or above it; the finger then
    // still counts as over the interface.
    if (Graphic* graphic = RaycastIn(graphics, touch.position)) return &graphic->Owner();
    RaycastHit hit;
    PhysicsRaycaster* module = nullptr;
    if (!PhysicsRaycaster::PointerRaycast(touch.position, hit, module) || !hit.collider) return nullptr;
    return HasHandler(hit.collider->Owner()) ? &hit.collider->Owner() : nullptr;
}

void Begin(const Touch& touch, const std::vector<DrawnGraphic>& graphics) {
    SceneObject* hit = HitObject(touch, graphics);
    if (!hit) return;
    Input::MarkOverUi(touch.id);
    Press& press = S().presses[touch.id];
    press = Press{};
    press.hit = hit;
    press.pressPosition = touch.position;
    // Pointer-down handlers are sought along the whole chain before click handlers, so one on a
    // parent takes the press ahead of a click handler on the child.
    press.pressed = FindHandler<PointerDownHandler>(hit);
    if (!press.pressed) press.pressed = FindHandler<PointerClickHandler>(hit);
    press.dragger = FindHandler<DragHandler>(hit);
    // A press on something that is not a Selectable leaves the earlier selection in place.
    if (dynamic_cast<Selectable*>(press.pressed.Get())) S().selected = &press.pressed->Owner();
    if (auto* down = As<PointerDownHandler>(press.pressed)) down->OnPointerDown(EventOf(touch, press));
}

void Move(const Touch& touch, Press& press) {
    PointerEventData event = EventOf(touch, press);
    if (press.dragging) {
        // A finger that rests during a drag sends nothing.
        if (touch.phase != TouchPhase::Moved) return;
        if (auto* drag = As<DragHandler>(press.dragger)) drag->OnDrag(event);
        return;
    }
    // The distance is measured from where the finger went down and must exceed the threshold: at
    // 10 pixels, a move of (6, 8) is exactly 10 and stays a press, while (8, 8) is about 11.3 and
    // passes.
    if (glm::length(touch.position - press.pressPosition) <= S().dragThreshold) return;
    // Set even when nothing takes the drag, so a finger that wandered off and came back does not
    // click.
    press.clickable = false;
    auto* drag = As<DragHandler>(press.dragger);
    if (!drag) return;
    press.dragging = true;
    // The press becomes the drag's: whoever took the press hears it released, without a click.
    if (press.pressed && press.pressed.Get() != press.dragger.Get()) {
        if (auto* up = As<PointerUpHandler>(press.pressed)) up->OnPointerUp(event);
        press.pressed = nullptr;
    }
    drag->OnBeginDrag(event);
    drag->OnDrag(event);
}

void End(const Touch& touch, Press& press, const std::vector<DrawnGraphic>& graphics) {
    PointerEventData event = EventOf(touch, press);
    // Covers a finger that travels far and lifts within one frame, without a Move between.
    if (glm::length(touch.position - press.pressPosition) > S().dragThreshold) press.clickable = false;
    if (press.dragging) {
        if (auto* drag = As<DragHandler>(press.dragger)) drag->OnEndDrag(event);
    }
    Component* pressed = press.pressed.Get();
    if (!pressed) return;
    // The release is delivered whether or not a click follows, and after OnEndDrag when the same
    // component took both press and drag.
    if (auto* up = As<PointerUpHandler>(press.pressed)) up->OnPointerUp(event);
    if (!press.clickable) return;
    Graphic* over = RaycastIn(graphics, touch.position);
    // The topmost graphic may be the pressed object's own or one below it, such as a label on a
    // button; anything else covering the point cancels the click.
    bool stillOver = over && (&over->Owner() == &pressed->Owner() || over->Owner().IsChildOf(pressed->Owner()));
    if (!stillOver) return;
    if (auto* click = As<PointerClickHandler>(press.pressed)) click->OnPointerClick(event);
}

}  // namespace

float EventSystem::DragThreshold() {
    return S().dragThreshold;
}

void EventSystem::SetDragThreshold(float pixels) {
    S().dragThreshold = pixels;
}

void EventSystem::Process() {
    const auto& touches = Input::Touches();
    // Leftover presses keep the function going without touches, so that the clean-up at its end
    // can drop them.
    if (touches.empty() && S().presses.empty()) return;
    std::vector<DrawnGraphic> graphics = CollectGraphics();
    // Handlers may change the tree or the input; work from a copy of this frame's fingers.
    std::vector<Touch> frame = touches;
    for (const Touch& touch : frame) {
        // A handler that throws is logged, and the other fingers are still served.
        Log::Guard(
            [&] {
                if (touch.phase == TouchPhase::Began) {
                    Begin(touch, graphics);
                    return;
                }
                auto it = S().presses.find(touch.id);
                if (it == S().presses.end()) return;
                if (touch.phase == TouchPhase::Ended) {
                    // The press is copied and removed before its handlers run, so it is gone even
                    // if one of them throws, and IsPointerOverUi already answers false inside
                    // them.
                    Press press = it->second;
                    S().presses.erase(it);
                    End(touch, press, graphics);
                } else {
                    Move(touch, it->second);
                }
            },
            [] { return std::string("an interface handler"); });
    }
    // Fingers that vanished without ending (input was reset) release their presses quietly.
    std::erase_if(S().presses, [](const auto& entry) { return !Input::FindTouch(entry.first); });
}

Graphic* EventSystem::Raycast(const Vec2& pixels) {
    return RaycastIn(CollectGraphics(), pixels);
}

bool EventSystem::IsPointerOverUi(int pointerId) {
    return S().presses.count(pointerId) > 0;
}

std::vector<EventSystem::Tappable> EventSystem::Tappables() {
    // Brings the rectangles up to date first, as the centres and hit tests below depend on them.
    Canvas::UpdateAllLayouts();
    std::vector<DrawnGraphic> graphics = CollectGraphics();
    std::vector<Tappable> out;
    for (Canvas* canvas : Canvas::RootCanvases()) {
        std::vector<Selectable*> selectables;
        canvas->Owner().GetComponentsInChildren(selectables);
        for (Selectable* s : selectables) {
            auto* rect = s->GetComponent<RectTransform>();
            if (!s->IsActiveAndEnabled() || !s->IsInteractable() || !rect) continue;
            Rect box = rect->ScreenRect();
            Vec2 center = box.Center();
            Graphic* hit = RaycastIn(graphics, center);
            if (!hit || !(&hit->Owner() == &s->Owner() || hit->Owner().IsChildOf(s->Owner()))) continue;
            out.push_back({s->Owner().Name(), s->Owner().Path(), center, box});
        }
    }
    return out;
}

// Handlers get no release or end of drag for the presses dropped here. The drag threshold is kept.
void EventSystem::Reset() {
    S().presses.clear();
    S().selected = nullptr;
}

SceneObject* EventSystem::Selected() {
    return S().selected.Get();
}

void EventSystem::SetSelected(SceneObject* object) {
    S().selected = object;
}

UiInputSystem::UiInputSystem() {
    // The state is static and outlives any one system, so a new system clears what an earlier one
    // left.
    EventSystem::Reset();
}

void UiInputSystem::OnInput() {
    Canvas::UpdateAllLayouts();
    EventSystem::Process();
}
