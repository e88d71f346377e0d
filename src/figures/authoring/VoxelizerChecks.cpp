// The author's checks of two surfaces or two mesh triangles: same surface, facing surfaces.

#include "engine/system/Log.h"
#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/SurfaceTriangles.h"

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};

// Alpha is halved too, so kGreen becomes (0, 0.5, 0, 0.5).
Color Half(const Color& c) {
    return {c.r / 2, c.g / 2, c.b / 2, c.a / 2};
}

}  // namespace

// Here the two indices count mesh triangles, not surfaces as in the checks below, and both are
// validated before anything is drawn.
void FigureVoxelizer::CheckOnOneSurface() {
    const size_t triangleCount = m_newTriangles.size() / 3;
    for (int index : {m_firstSurfaceIndex, m_secondSurfaceIndex})
        if (index < 0 || static_cast<size_t>(index) >= triangleCount) {
            Log::Error("triangle {} is not one of the {} triangles of the last surface collection", index,
                       triangleCount);
            return;
        }
    auto triangleSurface = [&](int triangle, const Color& color) {
        std::vector<Vec3> vertices;
        for (int k = 0; k < 3; ++k) {
            // Each triangle owns three consecutive entries of m_newTriangles, which index
            // m_allVertices: triangle 2 uses entries 6, 7 and 8.
            vertices.push_back(m_allVertices[m_newTriangles[3 * triangle + k]]);
            m_debug.CreateSphereInPoint(vertices.back(), Half(color), true);
        }
        SurfaceTriangles surface(vertices);
        // The box drawn next is a derived value, so it has to be computed first.
        surface.CalcBounds(false);
        m_debug.CreateQuad(surface.m_totalBound, color, true);
        return surface;
    };
    SurfaceTriangles first = triangleSurface(m_firstSurfaceIndex, kGreen);
    SurfaceTriangles second = triangleSurface(m_secondSurfaceIndex, kBlack);
    Log::Info("{}", first.OnOneSurface(second, false));
}

void FigureVoxelizer::CheckOnOneSurfaceBySurface() {
    if (!SurfaceIndexValid(m_firstSurfaceIndex, "m_firstSurfaceIndex") ||
        !SurfaceIndexValid(m_secondSurfaceIndex, "m_secondSurfaceIndex"))
        return;
    SurfaceTriangles& first = *m_surfaces[m_firstSurfaceIndex];
    SurfaceTriangles& second = *m_surfaces[m_secondSurfaceIndex];
    // These are the stored surfaces, not copies, so their derived values are refreshed in place
    // before the boxes are drawn.
    first.CalcBounds(false);
    second.CalcBounds(false);
    m_debug.CreateQuad(first.m_totalBound, kGreen, true);
    m_debug.CreateQuad(second.m_totalBound, kBlack, true);
    Log::Info("{}", first.OnOneSurface(second, false));
}

// Recomputes nothing: the boxes are drawn as the last CalcBounds left them. The first surface
// takes the role of the candidate mirror, as the other surface does in FindMirrorsNormals.
void FigureVoxelizer::CheckOnMirrorSurface() {
    if (!SurfaceIndexValid(m_firstSurfaceIndex, "m_firstSurfaceIndex") ||
        !SurfaceIndexValid(m_secondSurfaceIndex, "m_secondSurfaceIndex"))
        return;
    const SurfaceTriangles& first = *m_surfaces[m_firstSurfaceIndex];
    const SurfaceTriangles& second = *m_surfaces[m_secondSurfaceIndex];
    m_debug.CreateQuad(first.m_totalBound, kGreen, true);
    m_debug.CreateQuad(second.m_totalBound, kBlack, true);
    Log::Info("{}", first.OnMirrorSurfaceTotalBound(second, true));
}
