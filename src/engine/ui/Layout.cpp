/*
 * Sizes objects from their content and walks the tree parent first, settling each rectangle before
 * anything beneath it. Of merges the requests of an object's enabled layout sources and then
 * applies LayoutElement overrides; fitters and the groups that control their children read sizes
 * through it. Node handles one rectangle and hands its local rectangle to Children, which calls
 * Node again for each child. A group's Arrange only writes its children's anchors, sizes and
 * positions, which take effect when the walk reaches those children.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Type.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Base<Component>()
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    RegisterEnum<FitMode>({{"Unconstrained", FitMode::Unconstrained},
                           {"MinSize", FitMode::MinSize},
                           {"PreferredSize", FitMode::PreferredSize}});
    type.Base<Component>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

namespace {

template <typename T>
T* Enabled(const SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* c = dynamic_cast<T*>(object.ComponentAt(i)); c && c->Alive() && c->Enabled()) return c;
    return nullptr;
}

// Solves for the sizeDelta that gives the wanted size, because placing adds the anchors' span of
// the parent to it. With anchors 0 and 1 in a parent 300 wide, a wanted 120 gives 120 - 300 =
// -180.
void Fit(RectTransform& rect, const ContentSizeFitter& fitter, const Rect& parentRect) {
    const SceneObject& o = rect.Owner();
    auto pick = [](FitMode mode, const Layout::Sizes& s) { return mode == FitMode::MinSize ? s.min : s.preferred; };
    if (fitter.horizontalFit != FitMode::Unconstrained) {
        float size = pick(fitter.horizontalFit, Layout::Of(o, 0));
        rect.sizeDelta.x = size - (rect.anchorMax.x - rect.anchorMin.x) * parentRect.width;
    }
    if (fitter.verticalFit != FitMode::Unconstrained) {
        // Worked out from sizeDelta, after the horizontal fit may have changed it, since the
        // rectangle is not placed yet and its stored size would be the previous one.
        float width = (rect.anchorMax.x - rect.anchorMin.x) * parentRect.width + rect.sizeDelta.x;
        float size = pick(fitter.verticalFit, Layout::Of(o, 1, width));
        rect.sizeDelta.y = size - (rect.anchorMax.y - rect.anchorMin.y) * parentRect.height;
    }
}

}  // namespace

namespace Layout {

Sizes Of(const SceneObject& object, int axis, float width) {
    Sizes sizes;
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component* c = object.ComponentAt(i);
        auto* source = dynamic_cast<LayoutSource*>(c);
        if (!source || !c->Alive() || !c->Enabled()) continue;
        sizes.min = std::max(sizes.min, source->MinSize(axis));
        sizes.preferred = std::max(sizes.preferred, source->PreferredSize(axis, width));
        sizes.flexible = std::max(sizes.flexible, source->FlexibleSize(axis));
    }
    if (auto* e = Enabled<LayoutElement>(object)) {
        float min = axis == 0 ? e->minWidth : e->minHeight;
        float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
        float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (min >= 0) sizes.min = min;
        if (preferred >= 0) sizes.preferred = preferred;
        if (flexible >= 0) sizes.flexible = flexible;
    }
    // An override can lift the minimum above the preferred size, as minWidth 80 does over content
    // preferring 50. Raising the preferred size to 80 keeps min <= preferred for the callers that
    // interpolate between them.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

bool Takes(const SceneObject& child) {
    if (!child.ActiveSelf() || !child.GetComponent<RectTransform>()) return false;
    auto* element = Enabled<LayoutElement>(child);
    return !element || !element->ignoreLayout;
}

void Node(RectTransform& rect, const Rect& parentRect) {
    SceneObject& o = rect.Owner();
    // The order matters: placing reads the sizeDelta that fitting writes, and the group divides up
    // the size that placing has just settled.
    if (auto* fitter = Enabled<ContentSizeFitter>(o)) Fit(rect, *fitter, parentRect);
    rect.Place(parentRect);
    if (auto* group = Enabled<LayoutGroup>(o)) group->Arrange(rect);
    Children(o, rect.LocalRect());
}

void Children(SceneObject& parent, const Rect& parentRect) {
    for (size_t i = 0; i < parent.ChildCount(); ++i) {
        SceneObject* child = parent.Child(i);
        if (!child->ActiveSelf() || !child->Alive()) continue;
        // An object without a rectangle passes an empty one down, so its children's anchors span
        // nothing and their sizes come from sizeDelta alone.
        if (auto* rect = child->GetComponent<RectTransform>())
            Node(*rect, parentRect);
        else
            Children(*child, Rect{});
    }
}

}  // namespace Layout
