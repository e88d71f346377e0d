#pragma once
// Scroll views.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandlers.h"

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

/// Moves its content inside its viewport by dragging, horizontally, vertically or both. After a release the
/// content glides on and slows down (inertia); pulled past its edges it stretches and springs back (elastic) or
/// stops there (clamped). Put a RectMask on the viewport to clip the content. Runs on real time.
class ScrollRect : public Component, public PointerDownHandler, public DragHandler {
public:
    static void Describe(Type<ScrollRect>& type);

    Ref<RectTransform> content;
    /// The window onto the content; the scroll view's own rectangle when none is set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes to spring back from past its edges.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that gliding content keeps after one second.
    float decelerationRate = 0.135f;
    /// Called whenever the content moved.
    EventList<> onValueChanged;

    /// 0 to 1 on each axis: (0, 0) shows the content's bottom-left corner, (1, 1) its top-right.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vec2& position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    /// Canvas units per second.
    const Vec2& Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = Vec2(0); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    /// Both boxes in the viewport's space, canvas units.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    /// How far the content would stand past the viewport's edges after moving by `delta`.
    Vec2 Offset(const Vec2& delta) const;
    Vec2 ViewPoint(const Vec2& pixels) const;
    void SetContentPosition(Vec2 position);

    bool m_dragging = false;
    Vec2 m_pointerStart{0};
    Vec2 m_contentStart{0};
    Vec2 m_velocity{0};
    Vec2 m_previous{0};
};
