/*
 * Turns anchors, pivot and sizeDelta into a rectangle in the object's own space, with the pivot at
 * the origin, plus a local position. Place stores that rectangle and the parent's; the corner, hit
 * and size methods work from these stored values, so they reflect the latest placing.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/Type.h"

#include <algorithm>

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Base<Component>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("anchoredPosition", &RectTransform::anchoredPosition);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect& r = m_rect;
    const SceneObject& o = Owner();
    return {o.TransformPoint({r.x, r.y, 0}), o.TransformPoint({r.x, r.y + r.height, 0}),
            o.TransformPoint({r.x + r.width, r.y + r.height, 0}), o.TransformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::ScreenRect() const {
    auto corners = WorldCorners();
    Vec2 lo(corners[0]), hi(corners[0]);
    for (const Vec3& c : corners) {
        lo = glm::min(lo, Vec2(c));
        hi = glm::max(hi, Vec2(c));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Tests in local space, so rotation and scale are respected; points on the edges count as inside.
bool RectTransform::Contains(const Vec2& pixels) const {
    Vec3 local = Owner().InverseTransformPoint({pixels.x, pixels.y, 0});
    const Rect& r = m_rect;
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.width && local.y <= r.y + r.height;
}

void RectTransform::Stretch() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    sizeDelta = Vec2(0);
    anchoredPosition = Vec2(0);
}

// Changes only sizeDelta, against the parent size of the last Place; the stored rectangle follows
// at the next one.
void RectTransform::SetSize(int axis, float size) {
    float parentSize = axis == 0 ? m_parentRect.width : m_parentRect.height;
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize;
}

void RectTransform::Place(const Rect& parentRect) {
    m_parentRect = parentRect;
    Vec2 parentMin = parentRect.Min();
    Vec2 parentSize{parentRect.width, parentRect.height};
    Vec2 lo = parentMin + anchorMin * parentSize;
    Vec2 hi = parentMin + anchorMax * parentSize;
    // For a parent spanning 0 to 400, anchors 0.25 and 0.75, sizeDelta -20 and pivot 0.5, the size
    // is 200 - 20 = 180, the position 200 and the rectangle runs from -90 to 90.
    Vec2 size = glm::max(hi - lo + sizeDelta, Vec2(0));
    Vec2 at = lo + (hi - lo) * pivot + anchoredPosition;
    m_rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Vec3& now = Owner().LocalPosition();
    if (now.x != at.x || now.y != at.y) Owner().SetLocalPosition({at.x, at.y, now.z});
}
