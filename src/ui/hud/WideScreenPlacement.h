#pragma once
// A second placement of an interface object for wide screens.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

/// Moves its interface rectangle to another place while the screen is wider than m_minAspect, and back to its
/// authored place otherwise. On a wide screen the 3D view is a portrait band in the middle, so the display puts
/// what would cover the figure or the gate beside that band.
class WideScreenPlacement : public Component {
public:
    static void Describe(::Type<WideScreenPlacement>& type);

    /// Takes the place that suits the screen's present aspect.
    void Refresh();

    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Place {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 anchoredPosition{0};
        Vec2 sizeDelta{100};
        float scale = 1;
    };
    void Apply(const Place& place);

    /// Width over height from which the screen counts as wide.
    float m_minAspect = 1;
    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_anchoredPosition{0};
    Vec2 m_sizeDelta{100};
    /// Uniform scale of the object on a wide screen.
    float m_scale = 1;

    Place m_authored;
    bool m_captured = false;
    int m_placedWide = -1;  // -1 before the first placement, then 0 or 1
};
