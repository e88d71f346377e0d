#pragma once
// A figure's mesh as the authoring tools read it: vertex positions and triangles.

#include "engine/math/Math.h"

#include <string>
#include <vector>

/// Vertex positions in the figure's local coordinates and three vertex indices per triangle. Each triangle
/// A, B, C is wound so that Cross(B - A, C - A) points out of the solid.
struct FigureMesh {
    std::vector<Vec3> positions;
    std::vector<int> triangles;

    size_t TriangleCount() const { return triangles.size() / 3; }
    /// What makes the mesh unusable, in a sentence; empty when it is usable.
    std::string Problem() const;
};
