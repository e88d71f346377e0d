/*
 * Keeps a content rectangle scrolling inside a view rectangle by changing the content's
 * anchoredPosition. Pointer handlers turn a drag into a wanted position, and OnUpdate takes over
 * between drags to glide, spring back or clamp. Both paths ask Offset for the correction at the
 * edges and end in SetContentPosition, which also tells the listeners. All bounds are compared in
 * the view's own space, where y grows upward. The velocity measured while dragging is what the
 * glide starts from after the release.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

/// Eases `current` to `target` like a critically damped spring that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // True when the step went past the target, seen from the side it started on; the value then
    // lands on the target and stops instead of swinging back.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

/// How far content pulled `overshoot` past an edge shows past it: less and less the further it is pulled.
float Rubber(float overshoot, float viewSize) {
    // Avoids dividing by an empty view. In a view of 100, a pull of 100 shows as about 35.5, and
    // no pull reaches the full 100. The result keeps the sign of `overshoot`.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.0f : 1.0f);
}

}  // namespace

void ScrollRect::Describe(Type<ScrollRect>& type) {
    RegisterEnum<MovementType>({{"Unrestricted", MovementType::Unrestricted},
                                {"Elastic", MovementType::Elastic},
                                {"Clamped", MovementType::Clamped}});
    type.Base<Component>()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

// Null when no viewport is set and the object has no RectTransform itself; the callers check for
// that.
RectTransform* ScrollRect::View() const {
    RectTransform* view = viewport.Get();
    return view ? view : GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* view = View();
    return view ? view->LocalRect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c) return {};
    // Starts inside out, so the first corner sets both limits. Going through the world corners
    // takes in any scale or rotation between the content and the view.
    Vec2 lo(1e30f), hi(-1e30f);
    for (const Vec3& corner : c->WorldCorners()) {
        Vec2 p(view->Owner().InverseTransformPoint(corner));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Rect bounds{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    // Content smaller than the view sits at its top-left corner.
    Rect v = ViewBounds();
    if (bounds.width < v.width) bounds.width = v.width;
    if (bounds.height < v.height) {
        // y must move before the height is overwritten. With a view 300 high and content 100 high
        // whose bottom is at -100, y becomes -300 and the top stays at 0.
        bounds.y -= v.height - bounds.height;
        bounds.height = v.height;
    }
    return bounds;
}

// Returns the correction to add to the position, so its sign is opposite to the pull: a view from
// 0 to 100 and content from 20 to 220 give -20. ContentBounds is at least as large as the view, so
// both edges of an axis cannot be exposed at once. A disabled axis gives 0.
Vec2 ScrollRect::Offset(const Vec2& delta) const {
    Rect c = ContentBounds(), v = ViewBounds();
    Vec2 lo = c.Min() + delta, hi = c.Max() + delta;
    Vec2 offset{0};
    if (movementType == MovementType::Unrestricted) return offset;
    if (horizontal) {
        if (lo.x > v.x)
            offset.x = v.x - lo.x;
        else if (hi.x < v.x + v.width)
            offset.x = v.x + v.width - hi.x;
    }
    if (vertical) {
        if (hi.y < v.y + v.height)
            offset.y = v.y + v.height - hi.y;
        else if (lo.y > v.y)
            offset.y = v.y - lo.y;
    }
    return offset;
}

Vec2 ScrollRect::ViewPoint(const Vec2& pixels) const {
    RectTransform* view = View();
    return view ? Vec2(view->Owner().InverseTransformPoint({pixels.x, pixels.y, 0})) : pixels;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    // A disabled axis keeps its present value, so callers may pass any number for it.
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    // Listeners hear of real changes only, and one that sets the same position again does not
    // start a loop.
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    // Moves the object at once instead of at the next layout, so ContentBounds is right for later
    // calls in this frame and for the listeners.
    c->Refresh();
    onValueChanged.Invoke();
}

void ScrollRect::OnPointerDown(const PointerEventData& /*event*/) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    if (!content) return;
    m_dragging = true;
    m_velocity = Vec2(0);
    // Measured from where the finger went down, so that the content stays under it.
    m_pointerStart = ViewPoint(event.pressPosition);
    // Each drag event is worked out from this fixed start, not added to the last one, so content
    // held at an edge follows again only once the pointer has come back.
    m_contentStart = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* c = content.Get();
    if (!m_dragging || !c) return;
    Vec2 position = m_contentStart + ViewPoint(event.position) - m_pointerStart;
    Vec2 offset = Offset(position - c->anchoredPosition);
    // Now exactly at the edge; the elastic case gives back a damped part of the pull. With an
    // offset of -100 in a view of 100, subtracting Rubber's -35.5 leaves the content 35.5 past the
    // edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Rect v = ViewBounds();
        if (offset.x != 0) position.x -= Rubber(offset.x, v.width);
        if (offset.y != 0) position.y -= Rubber(offset.y, v.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData& /*event*/) {
    // The velocity stays, because OnUpdate glides on with it.
    m_dragging = false;
}

void ScrollRect::OnDisable() {
    m_dragging = false;
    m_velocity = Vec2(0);
}

void ScrollRect::OnUpdate() {
    RectTransform* c = content.Get();
    float dt = Time::UnscaledDelta();
    // A zero time step would divide by zero in the velocity measurement below.
    if (!c || dt <= 0) return;
    Vec2 offset = Offset(Vec2(0));
    if (!m_dragging && (offset != Vec2(0) || m_velocity != Vec2(0))) {
        Vec2 position = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring replaces the glide, even without inertia, and starts from
            // the speed the content already has.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = m_velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                m_velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power makes slowing independent of the frame rate: at 0.135, a speed of 1000
                // is 135 after one second, however many frames that took.
                m_velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(m_velocity[axis]) < 1) m_velocity[axis] = 0;
                position[axis] += m_velocity[axis] * dt;
            } else {
                m_velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += Offset(position - c->anchoredPosition);
        SetContentPosition(position);
    }
    if (m_dragging && inertia) {
        Vec2 moved = (c->anchoredPosition - m_previous) / dt;
        // Blends in a share of the newest speed, about a sixth at 60 frames a second, so one jerky
        // frame before the release does not decide the glide.
        m_velocity = Math::Lerp(m_velocity, moved, dt * 10);
    }
    // Also kept up to date outside drags, so that a drag's first measurement does not include
    // earlier gliding.
    m_previous = c->anchoredPosition;
}

Vec2 ScrollRect::NormalizedPosition() const {
    Rect c = ContentBounds(), v = ViewBounds();
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        // Content that fits has nowhere to scroll and would divide by zero, so it reports 0.
        // Content from -50 to 250 in a view from 0 to 100 gives 50 / 200 = 0.25. Stretched content
        // can give values outside 0 to 1.
        return contentSize <= viewSize ? 0.0f : (viewMin - contentMin) / (contentSize - viewSize);
    };
    return {axis(c.x, c.width, v.x, v.width), axis(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(const Vec2& position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect bounds = ContentBounds(), v = ViewBounds();
    // The inverse of NormalizedPosition: where the content's lower left corner must lie. For 0.25
    // with a content width of 300 and a view from 0 to 100, that is -50.
    Vec2 wanted{v.x - position.x * (bounds.width - v.width), v.y - position.y * (bounds.height - v.height)};
    Vec2 shift = wanted - bounds.Min();
    if (bounds.width <= v.width) shift.x = 0;
    if (bounds.height <= v.height) shift.y = 0;
    m_velocity = Vec2(0);
    SetContentPosition(c->anchoredPosition + shift);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    // Passes the other axis's present value back in, so that axis stays where it is.
    SetNormalizedPosition({x, NormalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedPosition({NormalizedPosition().x, y});
}
