/*
 * Sizes, scales and poses a canvas so that it covers the screen or its target camera's texture,
 * then hands its children to Layout. Enabled canvases sit in one static list, which OnEnable fills
 * and OnDisable and the destructor clear. RootCanvases and CanvasesOf filter that list by camera
 * and sort it into draw order. Poses and scale are as old as the last UpdateLayout, so it has to
 * run before they are used for drawing or hit tests.
 */
#include "engine/ui/Canvas.h"

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<Canvas*>& Live() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

long g_aliveCounter = 0;

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<Component>()
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("fitWidth", &Canvas::fitWidth)
        .Field("sortOrder", &Canvas::sortOrder)
        .Field("targetCamera", &Canvas::targetCamera);
}

Canvas::~Canvas() {
    // Covers a canvas destroyed while still listed; after OnDisable the erase finds nothing.
    std::erase(Live(), this);
}

Vec2 Canvas::Size() const {
    auto* rect = GetComponent<RectTransform>();
    return rect ? rect->Size() : Vec2(0);
}

bool Canvas::IsRoot() const {
    for (const SceneObject* o = Owner().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::OnCreate() {
    if (!GetComponent<RectTransform>()) Owner().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    // Each enabling takes a new number, so a canvas switched off and on again draws above its
    // equals in sort order.
    m_aliveOrder = ++g_aliveCounter;
    Live().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Live(), this);
}

void Canvas::UpdateLayout() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Camera* camera = targetCamera.Get();
    float width = static_cast<float>(camera ? camera->TargetWidth() : Screen::Width());
    float height = static_cast<float>(camera ? camera->TargetHeight() : Screen::Height());
    // A reference side of zero or less becomes 1, which keeps the divisions below finite.
    Vec2 reference = glm::max(referenceResolution, Vec2(1));
    // Blending logarithms lets doubling and halving cancel out: ratios 2 and 0.5 at a match of 0.5
    // give 1 and -1, blend 0 and scale 1, where a plain average would give 1.25.
    float logScale = Math::LerpUnclamped(std::log2(width / reference.x), std::log2(height / reference.y),
                                         Math::Clamp01(matchWidthOrHeight));
    m_scale = std::exp2(logScale);
    // With the default reference, 270 by 960 pixels blend to about 0.71 and a canvas 382 units
    // wide; the cap of 0.5 brings it back to 540.
    if (fitWidth) m_scale = std::min(m_scale, width / reference.x);
    Vec2 size{width / m_scale, height / m_scale};
    rect->anchorMin = rect->anchorMax = rect->pivot = Vec2(0.5f);
    rect->anchoredPosition = Vec2(0);
    rect->sizeDelta = size;
    rect->m_rect = {-size.x / 2, -size.y / 2, size.x, size.y};
    // The canvas object maps canvas units to pixels with the origin at the screen's bottom-left corner. Under a
    // parent it still covers the screen: its world pose is what counts.
    SceneObject& o = Owner();
    Vec3 center{width / 2, height / 2, 0};
    Vec3 scale{m_scale, m_scale, 1};
    if (const SceneObject* parent = o.Parent()) {
        if (!Math::Approximately(o.Position(), center)) o.SetPosition(center);
        if (Math::Angle(o.Rotation(), Math::Identity()) > 1e-3f) o.SetRotation(Math::Identity());
        // The local scale is multiplied by the parent's, so that is divided out first: a wanted 2
        // under a parent of 4 is stored as 0.5.
        scale /= parent->LossyScale();
    } else {
        if (o.LocalPosition() != center) o.SetLocalPosition(center);
        if (o.LocalRotation() != Math::Identity()) o.SetLocalRotation(Math::Identity());
    }
    if (!Math::Approximately(o.LocalScale(), scale)) o.SetLocalScale(scale);
    Layout::Children(o, rect->LocalRect());
}

void Canvas::UpdateAllLayouts() {
    // RootCanvases leaves out canvases with a target camera; those need their own UpdateLayout
    // call.
    for (Canvas* canvas : RootCanvases()) canvas->UpdateLayout();
}

namespace {

std::vector<Canvas*> RootsDrawingInto(const Camera* camera) {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Live())
        if (canvas->IsRoot() && canvas->targetCamera.Get() == camera) roots.push_back(canvas);
    return roots;
}

}  // namespace

std::vector<Canvas*> Canvas::CanvasesOf(const Camera& camera) {
    std::vector<Canvas*> roots = RootsDrawingInto(&camera);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->m_aliveOrder < b->m_aliveOrder;
    });
    return roots;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots = RootsDrawingInto(nullptr);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortOrder != b->sortOrder ? a->sortOrder < b->sortOrder : a->m_aliveOrder < b->m_aliveOrder;
    });
    return roots;
}
