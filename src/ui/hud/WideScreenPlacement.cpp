/*
 * Swaps one interface rectangle between its authored place and a second one set for wide screens.
 * Creation and each update both end in Refresh, which saves the authored values, works out the
 * aspect and calls Apply only when the answer has changed. Apply relies on Refresh having found
 * the RectTransform.
 */
#include "ui/hud/WideScreenPlacement.h"

#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/RectTransform.h"

void WideScreenPlacement::Describe(::Type<WideScreenPlacement>& type) {
    type.Base<Component>()
        .Field("m_minAspect", &WideScreenPlacement::m_minAspect)
        .Field("m_anchorMin", &WideScreenPlacement::m_anchorMin)
        .Field("m_anchorMax", &WideScreenPlacement::m_anchorMax)
        .Field("m_pivot", &WideScreenPlacement::m_pivot)
        .Field("m_anchoredPosition", &WideScreenPlacement::m_anchoredPosition)
        .Field("m_sizeDelta", &WideScreenPlacement::m_sizeDelta)
        .Field("m_scale", &WideScreenPlacement::m_scale);
}

void WideScreenPlacement::OnCreate() {
    Refresh();
}

void WideScreenPlacement::OnUpdate() {
    Refresh();
}

void WideScreenPlacement::Refresh() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    // The authored place must be saved before the first Apply, which overwrites the same fields; a
    // later capture could take the wide place for the authored one.
    if (!m_captured) {
        m_authored = {rect->anchorMin,        rect->anchorMax, rect->pivot,
                      rect->anchoredPosition, rect->sizeDelta, Owner().LocalScale().x};
        m_captured = true;
    }
    int height = Screen::Height();
    // At a threshold of 1, 1920 by 1080 gives 1.78 and is wide, 1080 by 1920 gives 0.56 and is
    // not. An aspect equal to the threshold counts as wide, and a height of 0 as not wide.
    bool wide = height > 0 && static_cast<float>(Screen::Width()) / static_cast<float>(height) >= m_minAspect;
    if (static_cast<int>(wide) == m_placedWide) return;
    m_placedWide = wide;
    Apply(wide ? Place{m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition, m_sizeDelta, m_scale} : m_authored);
}

void WideScreenPlacement::Apply(const Place& place) {
    auto* rect = GetComponent<RectTransform>();
    rect->anchorMin = place.anchorMin;
    rect->anchorMax = place.anchorMax;
    rect->pivot = place.pivot;
    rect->anchoredPosition = place.anchoredPosition;
    rect->sizeDelta = place.sizeDelta;
    Owner().SetLocalScale(Vec3(place.scale, place.scale, Owner().LocalScale().z));
}
