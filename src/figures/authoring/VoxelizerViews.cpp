// The author's views of the voxelizer's surfaces and boxes, and the inspector tests on hand-made inputs.

#include "engine/math/Random.h"
#include "engine/system/Log.h"
#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/SurfaceTriangles.h"
#include "figures/authoring/VoxelBox.h"

#include <fmt/format.h>

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr Color kHalfGray{0.25f, 0.25f, 0.25f, 0.5f};

}  // namespace

// Turns a position in a list into a colour: the first third rises from black to red, the second to
// green, the last to blue. With a count of 6, index 1 gives half red, index 3 gives a = 1.5 and
// half green, index 5 gives half blue. An empty list gets black, which avoids dividing by zero.
Color FigureVoxelizer::GetColorByProgress(int index, int count) {
    if (count == 0) return {0, 0, 0, 1};
    float a = static_cast<float>(index) * 3.0f / static_cast<float>(count);
    float red = a <= 1 ? a : 0;
    float green = a > 1 && a <= 2 ? a - 1 : 0;
    float blue = a > 2 && a <= 3 ? a - 2 : 0;
    return {red, green, blue, 1};
}

void FigureVoxelizer::ShowSurfaceTotalBound() {
    if (!SurfaceIndexValid(m_firstSurfaceIndex, "m_firstSurfaceIndex")) return;
    // One random value fills the three channels, so the box is a shade of grey that usually
    // differs from call to call.
    float v = Random::Value();
    m_debug.CreateQuad(m_surfaces[m_firstSurfaceIndex]->m_totalBound, Color(v, v, v, 1), true);
}

void FigureVoxelizer::ShowSurfaceBounds() {
    if (!SurfaceIndexValid(m_firstSurfaceIndex, "m_firstSurfaceIndex")) return;
    const SurfaceTriangles& surface = *m_surfaces[m_firstSurfaceIndex];
    const int n = static_cast<int>(surface.m_triangleBounds.size());
    for (int k = 0; k < n; ++k) {
        // The sphere marks the side the surface's direction points to: the inside of the solid.
        const Bounds& box = surface.m_triangleBounds[k];
        Color color = GetColorByProgress(k, n);
        int boxObject = m_debug.CreateQuad(box, color, true);
        int sphere = m_debug.CreateSphereInPoint(box.center + surface.m_direction * 0.1f, color, true);
        // The sphere hangs under its box, and the shared colour tells which pair belongs together.
        m_debug[sphere].parent = boxObject;
    }
}

void FigureVoxelizer::ShowSurfaceTriangles() {
    if (!SurfaceIndexValid(m_firstSurfaceIndex, "m_firstSurfaceIndex")) return;
    const std::vector<Vec3>& vertices = m_surfaces[m_firstSurfaceIndex]->m_triangles;
    const int n = static_cast<int>(vertices.size());
    // Colours follow the order of the vertex list, so the run from red through green to blue shows
    // the order in which the corners are stored.
    for (int k = 0; k < n; ++k) m_debug.CreateSphereInPoint(vertices[k], GetColorByProgress(k, n), true);
}

void FigureVoxelizer::ShowAllSurfaces() {
    const int n = static_cast<int>(m_surfaces.size());
    for (int i = 0; i < n; ++i) m_debug.CreateQuad(m_surfaces[i]->m_totalBound, GetColorByProgress(i, n), true);
}

void FigureVoxelizer::ShowLastCalculatedBounds() {
    const int n = static_cast<int>(m_lastCalculatedBounds.size());
    for (int i = 0; i < n; ++i) m_debug.CreateQuad(m_lastCalculatedBounds[i], GetColorByProgress(i, n), true);
}

void FigureVoxelizer::CreateLineRenderersForSurfaces() {
    for (size_t i = 0; i < m_surfaces.size(); ++i)
        CreateLineRenderer(fmt::format("Lines_{}", i), m_surfaces[i]->m_totalBound);
}

// Draws the outline of a flat box as one closed line of five points. The line object is created
// first and returned even when no flat axis is found; it then simply gets no points.
int FigureVoxelizer::CreateLineRenderer(const std::string& name, const Bounds& totalBound) {
    int line = m_debug.CreateLine(name);
    const Vec3 min = totalBound.Min(), max = totalBound.Max();
    int flat = -1;
    // The search stops at the first axis thinner than 0.01, so a box thin along two axes is
    // treated as flat along the lower-numbered one.
    for (int a = 0; a < 3 && flat < 0; ++a)
        if (std::fabs(min[a] - max[a]) < 0.01f) flat = a;
    if (flat < 0) {
        Log::Error("Bad syrface?!) HOW?");
        return line;
    }
    // A unit square in the flat plane, walked round and closed, then stretched over the box.
    static constexpr float kSquare[5][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // These are the two axes that are left: 1 and 2 for flat 0, 0 and 2 for flat 1, 0 and 1 for
    // flat 2.
    const int first = flat == 0 ? 1 : 0;
    const int second = flat == 2 ? 1 : 2;
    std::vector<Vec3> points;
    for (const auto& corner : kSquare) {
        Vec3 p;
        // For a box from (0, 0, 0.5) to (0.2, 0.4, 0.5) the flat axis is 2, and the points run (0,
        // 0, 0.5), (0, 0.4, 0.5), (0.2, 0.4, 0.5), (0.2, 0, 0.5) and back to the first.
        p[flat] = min[flat];
        p[first] = min[first] + corner[0] * (max[first] - min[first]);
        p[second] = min[second] + corner[1] * (max[second] - min[second]);
        points.push_back(p);
    }
    m_debug[line].linePoints = std::move(points);
    m_debug[line].endWidth = 0.1f;
    m_debug[line].startWidth = 0.1f;
    return line;
}

void FigureVoxelizer::ShowTestBounds() {
    m_debug.CreateQuad(m_b1, kBlack, true);
    m_debug.CreateQuad(m_b2, kWhite, true);
    m_debug.CreateQuad(m_b3, kGreen, true);
}

void FigureVoxelizer::TestBounds() {
    Log::Info("{}", m_b1.Intersects(m_b2));
}

void FigureVoxelizer::TestSurfDistances() {
    // Both indices are checked before either surface is read, so one bad index means that nothing
    // is drawn or logged.
    if (!SurfaceIndexValid(m_firstSurfaceIndex, "m_firstSurfaceIndex") ||
        !SurfaceIndexValid(m_secondSurfaceIndex, "m_secondSurfaceIndex"))
        return;
    const Bounds& first = m_surfaces[m_firstSurfaceIndex]->m_totalBound;
    const Bounds& second = m_surfaces[m_secondSurfaceIndex]->m_totalBound;
    m_debug.CreateQuad(first, kRed, true);
    m_debug.CreateQuad(second, kGreen, true);
    Log::Info("{}", VoxelBox::Text(GetBoundDist(first, second)));
}

void FigureVoxelizer::TestCutBounds() {
    ShowTestBounds();
    // The mutual box needs only the two test boxes, so it is drawn before the surface index is
    // checked and shows even when that index is invalid.
    Bounds mutual = GetMutualBound(m_b1, m_b2);
    m_debug[m_debug.CreateQuad(mutual, kGray, true)].name = "MutualBound";
    if (!SurfaceIndexValid(m_firstSurfaceIndex, "m_firstSurfaceIndex")) return;
    const SurfaceTriangles& surface = *m_surfaces[m_firstSurfaceIndex];
    // Expand changes mutual in place, which is why the plain box is drawn first. Abs drops the
    // sign of the direction, so a surface facing down an axis grows the box just as one facing up
    // it does.
    VoxelBox::Expand(mutual, Abs(surface.m_direction) * GetBoundDist(m_b1, m_b2));
    m_debug[m_debug.CreateQuad(mutual, kHalfGray, true)].name = "ExpandedMutualBound";
    // The cut works on m_b3 and the check box made from the surface and m_b1. The expanded mutual
    // box is only drawn for comparison and does not enter the result.
    BoxList result = CutBoundByOtherBounds2({m_b3}, GetCheckBound(surface, m_b1), -1);
    const int n = static_cast<int>(result.size());
    for (int i = 0; i < n; ++i)
        m_debug[m_debug.CreateQuad(result[i], GetColorByProgress(i, n), true)].name = fmt::format("{}.Cuted", i);
}

void FigureVoxelizer::TestSurfaces() {
    Log::Info("{}", m_s1->OnOneSurface(*m_s2, false));
    Log::Info("{}", m_s1->OnMirrorSurfaceTotalBound(*m_s2, true));
}

void FigureVoxelizer::TestFindMirrorsNormals() {
    FindMirrorsNormals(m_searchSurfaceStartIndex, m_searchSurfaceEndIndex);
}
