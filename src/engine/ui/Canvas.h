#pragma once
// The root of an interface drawn over the screen.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

class Camera;

/// Covers the screen with a rectangle in canvas units: the reference resolution scaled to the screen by a blend
/// of the width and height ratios. Several canvases draw in order of sort order (higher on top), then of the
/// order in which they came alive. A canvas under another canvas is laid out as part of it.
class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);
    ~Canvas() override;

    Vec2 referenceResolution{540, 960};
    /// 0 scales by the width ratio, 1 by the height ratio; between blends them logarithmically.
    float matchWidthOrHeight = 0.5f;
    /// Never scales past the width ratio, so that on a window narrower than the reference's shape the reference's
    /// width stays in view with its margins.
    bool fitWidth = false;
    int sortOrder = 0;
    /// When set, the canvas covers that camera's render texture instead of the screen: it is drawn into the
    /// texture by UiRenderSystem::DrawCanvasesOf, never on the screen, and the pointer does not reach it.
    Ref<Camera> targetCamera;

    /// Pixels per canvas unit, as last laid out.
    float ScaleFactor() const { return m_scale; }
    /// The canvas's size in canvas units.
    Vec2 Size() const;
    /// Whether no canvas is above this one.
    bool IsRoot() const;

    /// Places the canvas over the screen and lays out every rectangle under it.
    void UpdateLayout();
    /// Lays out every live root canvas.
    static void UpdateAllLayouts();
    /// The live root canvases of the screen in draw order.
    static std::vector<Canvas*> RootCanvases();
    /// The live root canvases that draw into `camera`'s render texture, in draw order.
    static std::vector<Canvas*> CanvasesOf(const Camera& camera);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_scale = 1;
    long m_aliveOrder = 0;
};
