// The voxelizer's grid of cells along every vertex coordinate, and the inside test over it.

#include "engine/system/Log.h"
#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/Segment.h"
#include "figures/authoring/SurfaceTriangles.h"
#include "figures/authoring/VoxelBox.h"

// Splits the mesh's box at each distinct vertex coordinate, one axis per round. With 3 distinct x,
// 3 y and 2 z values the rounds leave 2, 4 and 4 boxes. No vertices, or a mesh exactly flat on one
// axis, leave no cells.
void FigureVoxelizer::CreateSegmentsByVertex() {
    std::vector<Bounds> boxes(1);
    for (int a = 0; a < 3; ++a) {
        std::vector<float> values;
        for (const Vec3& v : m_allVertices)
            if (std::find(values.begin(), values.end(), v[a]) == values.end()) values.push_back(v[a]);
        std::sort(values.begin(), values.end());
        std::vector<Bounds> next;
        for (size_t k = 0; k + 1 < values.size(); ++k)
            for (const Bounds& box : boxes) {
                Bounds cell = box;
                VoxelBox::SetMinMaxOnAxis(cell, a, values[k], values[k + 1]);
                next.push_back(cell);
            }
        boxes = std::move(next);
    }
    m_segments.clear();
    // Coordinates are told apart by exact equality, so nearly equal ones make slivers, which are
    // dropped here; cell indices count only what remains.
    for (const Bounds& box : boxes)
        if (!IsPlane(box)) m_segments.emplace_back(box);
}

bool FigureVoxelizer::IsPlane(const Bounds& segmentBound) {
    Vec3 size = VoxelBox::Size(segmentBound);
    return size.x < 0.01f || size.y < 0.01f || size.z < 0.01f;
}

void FigureVoxelizer::CheckIsAllowed() {
    for (Segment& segment : m_segments) segment.CheckAllowed(m_surfaces, nullptr);
}

void FigureVoxelizer::CheckIsAllowedOne() {
    if (m_segmentIndexForCheck < 0 || static_cast<size_t>(m_segmentIndexForCheck) >= m_segments.size()) {
        Log::Error("m_segmentIndexForCheck is {}, but there are {} cells", m_segmentIndexForCheck, m_segments.size());
        return;
    }
    // The same test as in CheckIsAllowed, but for one cell and with the debug drawing passed in.
    m_segments[m_segmentIndexForCheck].CheckAllowed(m_surfaces, &m_debug);
}
