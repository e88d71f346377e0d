#pragma once
// The base of everything the interface draws, and the walk that finds it.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

#include <vector>

class Canvas;
class RectTransform;
class UiMesh;

/// Something drawn in its object's rectangle, with a colour; it takes the pointer when it is a raycast target.
class Graphic : public Component {
public:
    static void Describe(Type<Graphic>& type);

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    /// Multiplies the colour when drawing: selectables tint their target graphic with it. Not authored.
    Color tint{1, 1, 1, 1};

    RectTransform* rectTransform() const;
    /// Adds the graphic's triangles in its own units; `alpha` is the canvas groups' combined alpha.
    virtual void Populate(UiMesh& mesh, float alpha) const = 0;
    /// Whether a point in the graphic's own space hits it.
    virtual bool HitTest(const Vec2& local) const;

    void OnCreate() override;

protected:
    /// The colour times the tint and `alpha`.
    Color DrawColor(float alpha) const;
};

/// Clips everything under its object to its rectangle (the screen-aligned box around it), for scroll views.
class RectMask : public Component {
public:
    static void Describe(Type<RectMask>& type);
};

/// A graphic as the frame finds it under a live root canvas.
struct DrawnGraphic {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup::State group;
    bool clipped = false;
    Rect clip;  // pixels
};

/// Every enabled graphic under the live root canvases, in draw order: canvases by sort order, then the tree in
/// order, parents before children, siblings in order.
std::vector<DrawnGraphic> CollectGraphics();
/// The same for one canvas alone.
void CollectGraphics(Canvas& canvas, std::vector<DrawnGraphic>& out);
