#pragma once
// The sizes that content asks for, and the pass that places every rectangle under a canvas.

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

class RectTransform;

/// Content that knows how big it would like to be: text, pictures, layout groups. Axis 0 is the width, 1 the
/// height; `width` is the width for which a height is asked (text wraps to it), negative for the current one.
class LayoutSource {
public:
    virtual float MinSize(int /*axis*/) const { return 0; }
    virtual float PreferredSize(int axis, float width) const = 0;
    virtual float FlexibleSize(int /*axis*/) const { return 0; }

protected:
    ~LayoutSource() = default;
};

/// Overrides what layout groups see of its object; a negative value leaves that size to the content.
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its own rectangle to what its content asks for, on either axis.
class ContentSizeFitter : public Component {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

namespace Layout {

struct Sizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

/// What an object asks for on one axis.
Sizes Of(const SceneObject& object, int axis, float width = -1);
/// Whether a layout group places this child: active, with a rectangle, not ignoring layout.
bool Takes(const SceneObject& child);
/// Places one rectangle inside its parent's (in the parent's space) and everything under it.
void Node(RectTransform& rect, const Rect& parentRect);
/// Places the children of `parent` inside `parentRect`, the parent's own rectangle.
void Children(SceneObject& parent, const Rect& parentRect);

}  // namespace Layout
