#pragma once
// What interface components implement to hear about the pointer. The event system delivers each kind to the
// nearest enabled component of it at or above the graphic that the finger went down on.

#include "engine/math/Math.h"

class PhysicsRaycaster;

struct PointerEventData {
    int pointerId = 0;
    /// Pixels, origin bottom-left.
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Movement since the previous frame, pixels.
    Vec2 delta{0};
    /// The pointer's current ray cast into 3D: the ray caster that met a collider under it (none when none did)
    /// and the world point of that contact.
    PhysicsRaycaster* module = nullptr;
    Vec3 worldPosition{0};
};

class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;

protected:
    ~PointerDownHandler() = default;
};

/// Hears the release of a press it took, or that the press became someone else's drag.
class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& event) = 0;

protected:
    ~PointerUpHandler() = default;
};

/// A press and release over the same object that never travelled past the drag threshold.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& event) = 0;

protected:
    ~PointerClickHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) = 0;

protected:
    ~DragHandler() = default;
};
