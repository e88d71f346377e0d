/*
 * Measures and positions the children of rows, columns and grids. Size queries run while ancestors
 * are still being laid out, so they predict the arrangement from a given width; Arrange runs once
 * the group's own rectangle is placed and writes the result into the children through Place. Both
 * start from PlacedChildren, so they count the same objects. Widths are settled before heights
 * throughout, because the height of wrapping content depends on its width.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Type.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

void RectOffset::Describe(Type<RectOffset>& type) {
    type.Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    RegisterAlignmentNames();
    type.Base<Component>()
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

std::vector<RectTransform*> LayoutGroup::PlacedChildren() const {
    std::vector<RectTransform*> children;
    const SceneObject& o = Owner();
    for (size_t i = 0; i < o.ChildCount(); ++i)
        if (Layout::Takes(*o.Child(i))) children.push_back(o.Child(i)->GetComponent<RectTransform>());
    return children;
}

// Pins both anchors to the left or top edge, so the position becomes an offset from that edge to
// the pivot. Y grows upwards, hence the minus sign: position 10, size 40 and pivot 0.5 give y =
// -(10 + 20) = -30. The stretch test has to come before the anchors are made equal, or it could no
// longer tell.
void LayoutGroup::Place(RectTransform& child, int axis, float position, float size, bool setSize) {
    // A child stretched on this axis keeps the size it had when its anchors come together.
    if (child.anchorMin[axis] != child.anchorMax[axis]) child.sizeDelta[axis] = child.Size()[axis];
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    if (setSize) child.sizeDelta[axis] = size;
    float own = child.sizeDelta[axis];
    if (axis == 0)
        child.anchoredPosition.x = position + child.pivot.x * own;
    else
        child.anchoredPosition.y = -(position + (1 - child.pivot.y) * own);
}

// With the anchors together sizeDelta is the size itself, current even if the child has not been
// placed since it changed. On a stretched child it is only the difference from the anchors' span,
// so Size() is used.
float LayoutGroup::OwnSize(const RectTransform& child, int axis) {
    return child.anchorMin[axis] == child.anchorMax[axis] ? child.sizeDelta[axis] : child.Size()[axis];
}

float LayoutGroup::AlignmentFraction(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFraction(childAlignment);
}

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("controlChildWidth", &LinearLayoutGroup::controlChildWidth)
        .Field("controlChildHeight", &LinearLayoutGroup::controlChildHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight)
        .Field("reverseArrangement", &LinearLayoutGroup::reverseArrangement);
}

void HorizontalLayoutGroup::Describe(Type<HorizontalLayoutGroup>& type) {
    type.Base<LinearLayoutGroup>();
}

void VerticalLayoutGroup::Describe(Type<VerticalLayoutGroup>& type) {
    type.Base<LinearLayoutGroup>();
}

Layout::Sizes LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis, float width) const {
    Layout::Sizes sizes;
    if (Controls(axis)) {
        sizes = Layout::Of(child.Owner(), axis, width);
    } else {
        sizes.min = sizes.preferred = OwnSize(child, axis);
    }
    // Forced expansion sets a floor of 1 and adds nothing to a larger request: a child asking for
    // 3 still gets three times the share of one that asked for 0.
    if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// Two children asking for 20 to 60 and 40 to 80, with spacing 10 and room 110, total 70 at minimum
// and 150 preferred. The share is (110 - 70) / 80 = 0.5, so they get 40 and 60, which with the gap
// fill the room. With less room than the minimum total the share stays 0 and the children
// overflow.
void LinearLayoutGroup::Distribute(const std::vector<RectTransform*>& children, int axis, float room,
                                   const std::vector<float>& widths, std::vector<float>& positions,
                                   std::vector<float>& sizes) const {
    std::vector<Layout::Sizes> asked;
    float min = 0, preferred = 0, flexible = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        asked.push_back(ChildSizes(*children[i], axis, widths.empty() ? -1 : widths[i]));
        min += asked.back().min;
        preferred += asked.back().preferred;
        flexible += asked.back().flexible;
    }
    // The empty case is separate because size() is unsigned and 0 - 1 would wrap to a huge count.
    float gaps = spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
    min += gaps;
    preferred += gaps;
    // Between the minimum and preferred totals every child gets the same share of its range; past the preferred
    // total the spare room goes to the flexible children.
    float share = preferred > min ? Math::Clamp01((room - min) / (preferred - min)) : 1.0f;
    float spare = room - preferred;
    // A spare 40 between children with flexible 1 and 3 makes 10 per unit, so they grow by 10 and
    // 30.
    float perFlexible = spare > 0 && flexible > 0 ? spare / flexible : 0;
    float position = padding.Start(axis);
    // Flexible children use up the spare room, so the row as a whole is shifted only when there
    // are none.
    if (spare > 0 && flexible <= 0) position += spare * AlignmentFraction(axis);
    positions.clear();
    sizes.clear();
    for (const Layout::Sizes& s : asked) {
        float size = Math::LerpUnclamped(s.min, s.preferred, share) + s.flexible * perFlexible;
        positions.push_back(position);
        sizes.push_back(size);
        position += size + spacing;
    }
}

// A flexible child fills the room and others stop at their preferred size. The minimum is applied
// last and wins: a child with minimum 50 in a room of 40 gets 50 and sticks out.
float LinearLayoutGroup::CrossSize(const RectTransform& child, int axis, float room, float width) const {
    if (!Controls(axis)) return OwnSize(child, axis);
    Layout::Sizes s = ChildSizes(child, axis, width);
    float most = s.flexible > 0 ? room : s.preferred;
    return std::max(s.min, std::min(room, most));
}

// Predicts the widths Arrange would give the children if the group were this wide, so that their
// heights can be asked for without placing anything.
std::vector<float> LinearLayoutGroup::ChildWidths(const std::vector<RectTransform*>& children, float width) const {
    float room = width - padding.Along(0);
    std::vector<float> widths;
    if (m_vertical) {
        for (RectTransform* child : children) widths.push_back(CrossSize(*child, 0, room, -1));
    } else {
        std::vector<float> positions;
        Distribute(children, 0, room, {}, positions, widths);
        // Distribute returns slots, which forced expansion may have widened; a child that the
        // group does not size keeps its own width inside its slot.
        if (!controlChildWidth)
            for (size_t i = 0; i < children.size(); ++i) widths[i] = OwnSize(*children[i], 0);
    }
    return widths;
}

// Adds the children up along the row or column and takes the largest across it. A negative width
// means the group's current one, read from the RectTransform that must then be on the same object.
float LinearLayoutGroup::Total(int axis, float width, bool preferred) const {
    auto children = PlacedChildren();
    if (width < 0) width = GetComponent<RectTransform>()->Size().x;
    std::vector<float> widths = axis == 1 ? ChildWidths(children, width) : std::vector<float>{};
    bool along = (axis == 1) == m_vertical;
    float total = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        Layout::Sizes s = ChildSizes(*children[i], axis, widths.empty() ? -1 : widths[i]);
        float size = preferred ? s.preferred : s.min;
        total = along ? total + size : std::max(total, size);
    }
    if (along && !children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    return total + padding.Along(axis);
}

float LinearLayoutGroup::MinSize(int axis) const {
    return Total(axis, -1, false);
}

float LinearLayoutGroup::PreferredSize(int axis, float width) const {
    return Total(axis, width, true);
}

void LinearLayoutGroup::Arrange(RectTransform& self) {
    auto children = PlacedChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    Vec2 size = self.Size();
    int along = m_vertical ? 1 : 0;
    std::vector<float> widths;
    // Axis 0 goes first in rows and columns alike, since the height requests of axis 1 need the
    // final widths.
    for (int axis = 0; axis < 2; ++axis) {
        float room = size[axis] - padding.Along(axis);
        if (axis == along) {
            std::vector<float> positions, sizes;
            Distribute(children, axis, room, widths, positions, sizes);
            for (size_t i = 0; i < children.size(); ++i) {
                float own = Controls(axis) ? sizes[i] : OwnSize(*children[i], axis);
                // An uncontrolled child can be smaller than its slot and is aligned within it: 60
                // wide in a slot of 100 at fraction 0.5 moves in by 20.
                float offset = (sizes[i] - own) * AlignmentFraction(axis);
                Place(*children[i], axis, positions[i] + offset, own, Controls(axis));
            }
            if (axis == 0) widths = sizes;
        } else {
            for (size_t i = 0; i < children.size(); ++i) {
                float cross = CrossSize(*children[i], axis, room, axis == 0 ? -1 : widths[i]);
                // The difference is negative when the child is larger than the room, so at
                // fraction 0.5 it overhangs both sides equally.
                float position = padding.Start(axis) + (room - cross) * AlignmentFraction(axis);
                Place(*children[i], axis, position, cross, Controls(axis));
                if (axis == 0) widths.push_back(cross);
            }
        }
        // After a row is distributed, widths holds slot sizes; heights must be asked for the width
        // each child really has.
        if (axis == 0 && !controlChildWidth)
            for (size_t i = 0; i < children.size(); ++i) widths[i] = OwnSize(*children[i], 0);
    }
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    RegisterEnum<GridConstraint>({{"Flexible", GridConstraint::Flexible},
                                  {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                  {"FixedRowCount", GridConstraint::FixedRowCount}});
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

int GridLayoutGroup::Columns(float width, int count) const {
    // At least 1, since it is used as a divisor below.
    int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case GridConstraint::FixedColumnCount:
            return fixed;
        case GridConstraint::FixedRowCount:
            // Rounds up so that the rows never exceed the count: 7 children with a count of 3 need
            // (7 + 2) / 3 = 3 columns.
            return std::max(1, (count + fixed - 1) / fixed);
        case GridConstraint::Flexible:
            break;
    }
    // With no width to fit, a roughly square grid is assumed: 7 children give ceil(2.65) = 3
    // columns.
    if (width < 0) return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    // One extra spacing is added because n cells have only n - 1 gaps: a width of 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small tolerance stops float rounding from
    // losing a column that fits exactly.
    float room = width - padding.Along(0) + spacing.x;
    return std::max(1, static_cast<int>(std::floor((room + 0.001f) / (cellSize.x + spacing.x))));
}

// Cells do not shrink, so the minimum height equals the preferred one. In width, a flexible grid
// can fall back to a single column, while a fixed one needs its columns, though no more than it
// has children.
float GridLayoutGroup::MinSize(int axis) const {
    if (axis == 1) return PreferredSize(1, -1);
    int count = static_cast<int>(PlacedChildren().size());
    int columns = constraint == GridConstraint::Flexible ? 1 : std::min(Columns(-1, count), std::max(count, 1));
    return padding.Along(0) + static_cast<float>(columns) * (cellSize.x + spacing.x) - spacing.x;
}

float GridLayoutGroup::PreferredSize(int axis, float width) const {
    int count = static_cast<int>(PlacedChildren().size());
    if (axis == 0) {
        int columns = std::min(Columns(-1, count), std::max(count, 1));
        return padding.Along(0) + static_cast<float>(columns) * (cellSize.x + spacing.x) - spacing.x;
    }
    if (width < 0) width = GetComponent<RectTransform>()->Size().x;
    int columns = Columns(width, count);
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    // With no children the rows are 0 and the formula would give -spacing.y; the clamp leaves just
    // the padding.
    return padding.Along(1) + std::max(0.0f, static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y);
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    auto children = PlacedChildren();
    if (children.empty()) return;
    Vec2 size = self.Size();
    int count = static_cast<int>(children.size());
    int columns = Columns(size.x, count);
    // Aligns by the columns in use: 2 children in a grid with room for 5 are centred as a block of
    // 2.
    int usedColumns = std::min(columns, count);
    int rows = (count + columns - 1) / columns;
    Vec2 block{static_cast<float>(usedColumns) * (cellSize.x + spacing.x) - spacing.x,
               static_cast<float>(rows) * (cellSize.y + spacing.y) - spacing.y};
    // Places the block as a whole, so a partly filled last row starts at the block's left edge and
    // is not aligned by itself.
    Vec2 start{padding.left + (size.x - padding.Along(0) - block.x) * AlignmentFraction(0),
               padding.top + (size.y - padding.Along(1) - block.y) * AlignmentFraction(1)};
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;  // whole rows
        Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
        Place(*children[i], 0, start.x + cell.x * (cellSize.x + spacing.x), cellSize.x, true);
        Place(*children[i], 1, start.y + cell.y * (cellSize.y + spacing.y), cellSize.y, true);
    }
}
