#pragma once
// Groups that place their children in a row, a column or a grid.

#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"

#include <vector>

/// Space kept clear inside a rectangle's edges, canvas units.
struct RectOffset {
    static void Describe(Type<RectOffset>& type);
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    /// Left and right (axis 0) or top and bottom (axis 1) together.
    float Along(int axis) const { return axis == 0 ? left + right : top + bottom; }
    /// Left (axis 0) or top (axis 1): where placing starts.
    float Start(int axis) const { return axis == 0 ? left : top; }
};

/// The base of the groups: padding, and where the children sit when there is room to spare. The group sets its
/// children's anchors to its top-left corner and their positions (and sizes, where it controls them).
class LayoutGroup : public Component, public LayoutSource {
public:
    static void Describe(Type<LayoutGroup>& type);

    RectOffset padding;
    Alignment childAlignment = Alignment::UpperLeft;

    /// Places the children inside the group's rectangle (the layout pass calls this).
    virtual void Arrange(RectTransform& self) = 0;

protected:
    std::vector<RectTransform*> PlacedChildren() const;
    /// Puts a child `position` in from the group's left (axis 0) or top (axis 1) edge; sets its size when asked.
    static void Place(RectTransform& child, int axis, float position, float size, bool setSize);
    /// The child's own size on an axis when the group does not control it.
    static float OwnSize(const RectTransform& child, int axis);
    float AlignmentFraction(int axis) const;
};

/// Places its children one after another, in a row or a column, with spacing; optionally sizes them.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    float spacing = 0;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    /// Children share the room left over, even those that ask for none.
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    float MinSize(int axis) const override;
    float PreferredSize(int axis, float width) const override;
    void Arrange(RectTransform& self) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : m_vertical(vertical) {}

private:
    Layout::Sizes ChildSizes(const RectTransform& child, int axis, float width) const;
    /// Sizes along the row or column for the room available, and the position of each child.
    void Distribute(const std::vector<RectTransform*>& children, int axis, float room, const std::vector<float>& widths,
                    std::vector<float>& positions, std::vector<float>& sizes) const;
    float CrossSize(const RectTransform& child, int axis, float room, float width) const;
    std::vector<float> ChildWidths(const std::vector<RectTransform*>& children, float width) const;
    float Total(int axis, float width, bool preferred) const;
    bool Controls(int axis) const { return axis == 0 ? controlChildWidth : controlChildHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    bool m_vertical;
};

/// Children side by side, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(Type<HorizontalLayoutGroup>& type);
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

/// Children one under another, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    static void Describe(Type<VerticalLayoutGroup>& type);
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Children in cells of one size, row by row from the top-left corner.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// Flexible fits as many columns as the width allows.
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    float MinSize(int axis) const override;
    float PreferredSize(int axis, float width) const override;
    void Arrange(RectTransform& self) override;

private:
    int Columns(float width, int count) const;
};
