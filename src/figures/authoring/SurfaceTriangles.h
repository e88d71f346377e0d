#pragma once
// One planar surface of a figure's mesh: coplanar, same-facing triangles that touch.

#include "figures/authoring/FigureVoxelizer.h"

/// A group of coplanar, same-facing triangles with its derived centre, normal, direction and boxes. The derived
/// values are stale until CalcBounds runs. The direction points into the solid.
class FigureVoxelizer::SurfaceTriangles {
public:
    /// Coordinate tolerance of the same-surface test, in units.
    static constexpr float Tolerance = 0.001f;

    SurfaceTriangles();
    explicit SurfaceTriangles(const std::vector<Vec3>& vertices);

    /// Appends the other surface's vertices; the derived values wait for the next CalcBounds.
    void Concat(const SurfaceTriangles& otherSurface);
    void CalcBounds(bool withLog);
    /// Widens min and max, set by the caller to the first vertex, over the vertices from the second on.
    static void FillMinMaxForBounds(Vec3& min, Vec3& max, const std::vector<Vec3>& vertices);

    /// Same plane, same facing, touching; recomputes both surfaces' derived values first.
    bool OnOneSurface(SurfaceTriangles& otherSurface, bool withLog);
    /// Whether this surface faces the other across the solid, overlapping it seen along the normal.
    bool OnMirrorSurfaceTotalBound(const SurfaceTriangles& otherSurface, bool withLog) const;
    bool OnMirrorBoundToBound(Bounds myBound, Bounds otherBound, bool withLog) const;
    /// Smallest distance between a vertex of this surface and one of the other.
    float GetClosetDist(const SurfaceTriangles& mirrSurface) const;

    Vec3 m_center{0};
    Vec3 m_normal{0};
    Vec3 m_direction{0};
    /// Three vertices per triangle, in the order the triangles were added.
    std::vector<Vec3> m_triangles;
    Bounds m_totalBound;
    /// The triangles' boxes, merged by containment.
    BoxList m_triangleBounds;
};
