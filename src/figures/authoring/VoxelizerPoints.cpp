// The figure's cube points from the fixed grid, and the debug boxes of the cells and merged boxes.

#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/Segment.h"
#include "figures/authoring/VoxelBox.h"

#include <fmt/format.h>

// Both lists are rebuilt from empty, so a repeated call adds no duplicates. CheckIsAllowed runs
// after the cells exist and before the last loop, which reads their m_isAllowed flags.
void FigureVoxelizer::FillFigurePoints() {
    // Five cells of 0.2 units per axis fill the cube from -0.5 to 0.5 that every figure is built in.
    m_segments.clear();
    // Whole steps divided by five put the centres at -0.4, -0.2, 0, 0.2 and 0.4. With half a cell
    // of 0.1 on either side, the outer faces land on -0.5 and 0.5.
    for (int x = -2; x <= 2; ++x)
        for (int y = -2; y <= 2; ++y)
            for (int z = -2; z <= 2; ++z)
                m_segments.emplace_back(VoxelBox::FromCenterSize(Vec3(x, y, z) / 5.0f, Vec3(1) / 5.0f));
    CheckIsAllowed();
    m_figurePoints.clear();
    for (const Segment& segment : m_segments)
        if (segment.m_isAllowed) m_figurePoints.push_back(segment.m_bounds.center);
}

// Walks the stored boxes instead of looking the key up, because a match allows for rounding:
// centre and size may each be off by less than 0.1 in length. Neighbouring cells, 0.2 apart, give
// 0.04 and stay distinct. A miss creates a hidden box and remembers it.
int FigureVoxelizer::GetObj(const Bounds& bounds) {
    for (const auto& [key, object] : m_dict)
        if (VoxelBox::SqrLength(key.center - bounds.center) < 0.01f &&
            VoxelBox::SqrLength(VoxelBox::Size(key) - VoxelBox::Size(bounds)) < 0.01f)
            return object;
    int object = m_debug.CreateQuad(bounds, std::nullopt, false);
    m_debug[object].rendererEnabled = false;
    m_dict.emplace_back(bounds, object);
    return object;
}

void FigureVoxelizer::ShowSegmentsBounds() {
    ShowSegments(m_segments);
}

void FigureVoxelizer::ShowExpandedSegmentsBounds() {
    ShowSegments(m_expandedSegments);
}

void FigureVoxelizer::ShowSegments(const std::vector<Segment>& segments) {
    int root = m_debug.CreateEmpty("Segments");
    int allowed = m_debug.CreateEmpty("Allowed", root);
    int notAllowed = m_debug.CreateEmpty("NotAllowed", root);
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& segment = segments[i];
        int box =
            m_debug.CreateQuad(segment.m_bounds, segment.m_isAllowed ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1), false);
        m_debug[box].parent = segment.m_isAllowed ? allowed : notAllowed;
        // The zero-padded number is the index in the given list, so segment 7 is named 007 in
        // either group.
        m_debug[box].name = fmt::format("{:03}", i);
    }
}
