/*
 * Tests a mesh for missing data, broken triangle counts, non-finite coordinates and bad vertex
 * indices, and reports the first problem it meets.
 */
#include "figures/authoring/FigureMesh.h"

#include <fmt/format.h>

std::string FigureMesh::Problem() const {
    if (positions.empty()) return "the mesh has no vertices";
    if (triangles.empty()) return "the mesh has no triangles";
    // Once this passes, code may read the indices in steps of three without a partial triangle at
    // the end.
    if (triangles.size() % 3 != 0)
        return fmt::format("the mesh has {} triangle indices, not a multiple of three", triangles.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vec3& p = positions[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return fmt::format("vertex {} has a coordinate that is not a finite number", i);
    }
    for (size_t i = 0; i < triangles.size(); ++i) {
        int index = triangles[i];
        // The sign is tested before the cast to the unsigned size type. Dividing i by 3 names the
        // triangle: entry 7 belongs to triangle 2.
        if (index < 0 || static_cast<size_t>(index) >= positions.size())
            return fmt::format("triangle {} uses vertex {}, but the mesh has {} vertices", i / 3, index,
                               positions.size());
    }
    return {};
}
