#pragma once
// The anchored rectangle of an interface object.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include <array>

/// Places an interface object in its parent's rectangle by anchors (fractions of the parent), a pivot (fraction of
/// its own rectangle), a size added to the anchors' span and the pivot's offset from the anchors, all in canvas
/// units. The layout pass writes the object's local position from these, so children of a screen canvas have world
/// coordinates in pixels.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 anchoredPosition{0};

    /// The rectangle in the object's own space, canvas units, relative to the pivot, as last placed.
    const Rect& LocalRect() const { return m_rect; }
    Vec2 Size() const { return {m_rect.width, m_rect.height}; }
    /// World corners (pixels for a screen canvas): bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The bounding box of the world corners, pixels.
    Rect ScreenRect() const;
    /// Whether a screen point (pixels) lies inside the rectangle.
    bool Contains(const Vec2& pixels) const;

    /// Stretches over the whole parent.
    void Stretch();
    /// Sets the size on one axis (0 is x, 1 is y), whatever the anchors.
    void SetSize(int axis, float size);

    /// Computes the rectangle inside the parent's (in the parent's own space) and moves the object there.
    void Place(const Rect& parentRect);
    /// Places again inside the parent rectangle of the last layout, after fields changed within a frame.
    void Refresh() { Place(m_parentRect); }
    const Rect& ParentRect() const { return m_parentRect; }

private:
    friend class Canvas;  // a canvas's rectangle is the screen's, not its parent's

    Rect m_rect{-50, -50, 100, 100};
    Rect m_parentRect;
};
