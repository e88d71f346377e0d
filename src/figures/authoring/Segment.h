#pragma once
// One grid cell of the voxelizer, or one merged box.

#include "figures/authoring/FigureVoxelizer.h"

/// A cell with the result of its inside test: whether its centre lies inside the shape, and the nearest covering
/// triangle box that decided it. Merged boxes use only the box.
class FigureVoxelizer::Segment {
public:
    Segment() = default;
    explicit Segment(const Bounds& bounds) : m_bounds(bounds) {}

    /// The inside test of the cell's centre against surfaces whose derived values are computed. With debug
    /// objects given, it also leaves the objects that show its steps there.
    void CheckAllowed(const std::vector<SurfacePtr>& allSurfaces, DebugScene* withObjects);

    Bounds m_bounds;
    bool m_isAllowed = false;
    /// Distance from the centre to the nearest candidate triangle box; the largest float without candidates.
    float m_bestDistance = 0;
    SurfacePtr m_bestSurface;
    Bounds m_bestBounds;
};
