/*
 * Lists the graphics of the screen's root canvases in draw order, each with the group state and
 * clip that apply to it. CollectGraphics starts one Walk per canvas, which goes depth first,
 * parents before children. Drawing colour and hit tests are worked out by each Graphic itself.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void Graphic::Describe(Type<Graphic>& type) {
    type.Base<Component>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

bool Graphic::HitTest(const Vec2& local) const {
    RectTransform* rect = rectTransform();
    if (!rect) return false;
    const Rect& r = rect->LocalRect();
    // All four edges count as inside.
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

void Graphic::OnCreate() {
    if (!rectTransform()) Owner().AddComponent<RectTransform>();
}

Color Graphic::DrawColor(float alpha) const {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
}

void RectMask::Describe(Type<RectMask>& type) {
    type.Base<Component>();
}

namespace {

// Passed by value, so what one branch adds never reaches its siblings.
struct WalkState {
    CanvasGroup::State group;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
    Vec2 lo = glm::max(a.Min(), b.Min());
    // Raising the far corner to the near one keeps sizes from going negative: spans 0 to 10 and 20
    // to 30 give a start of 20 and a width of 0.
    Vec2 hi = glm::max(glm::min(a.Max(), b.Max()), lo);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Walk(const SceneObject& o, WalkState state, Canvas* canvas, std::vector<DrawnGraphic>& out) {
    // Comes before the graphics are listed, so a group also affects those on its own object.
    state.group = CanvasGroup::Apply(o, state.group);
    bool masks = false;
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (!c->Alive() || !c->Enabled()) continue;
        if (auto* graphic = dynamic_cast<Graphic*>(c))
            out.push_back({graphic, canvas, state.group, state.clipped, state.clip});
        masks = masks || dynamic_cast<RectMask*>(c);
    }
    // Applied after this object's graphics are listed, so a mask clips its children but not
    // itself. Nested masks narrow the clip.
    if (masks) {
        if (auto* rect = o.GetComponent<RectTransform>()) {
            Rect box = rect->ScreenRect();
            state.clip = state.clipped ? Intersect(state.clip, box) : box;
            state.clipped = true;
        }
    }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        const SceneObject* child = o.Child(i);
        // An inactive child takes its whole branch out. A nested canvas is walked like any object,
        // and its graphics are recorded under the root canvas.
        if (child->ActiveSelf() && child->Alive()) Walk(*child, state, canvas, out);
    }
}

}  // namespace

void CollectGraphics(Canvas& canvas, std::vector<DrawnGraphic>& out) {
    WalkState state;
    // Groups above the canvas count too (a canvas inside a faded branch of the scene).
    if (const SceneObject* parent = canvas.Owner().Parent()) state.group = CanvasGroup::Of(*parent);
    Walk(canvas.Owner(), state, &canvas, out);
}

std::vector<DrawnGraphic> CollectGraphics() {
    std::vector<DrawnGraphic> out;
    for (Canvas* canvas : Canvas::RootCanvases()) CollectGraphics(*canvas, out);
    return out;
}
