#include "VoxelizerTestSupport.h"

#include "figures/authoring/FigureDrawing.h"
#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/Segment.h"
#include "figures/authoring/SurfaceTriangles.h"

#include <cfloat>

using namespace VoxelizerTest;

namespace {

/// Runs the pipeline up to the inside test.
void Cells(FigureVoxelizer& voxelizer, const FigureMesh& mesh) {
    voxelizer.m_mesh = mesh;
    voxelizer.CollectSurfaces();
    voxelizer.CalcSurfacesBounds();
    voxelizer.CreateSegmentsByVertex();
    voxelizer.CheckIsAllowed();
}

/// The exposed faces of unit cubes at the given whole-unit places (each from 0 to 2).
FigureMesh UnitCubes(const std::vector<glm::ivec3>& cubes) {
    FigureDrawing drawing;
    for (const glm::ivec3& c : cubes) drawing.SetFilled(c.x + 2, c.y + 2, c.z + 2, true);
    FigureMesh mesh = drawing.ToMesh();
    for (Vec3& p : mesh.positions) p *= 5.0f;
    return mesh;
}

}  // namespace

TEST(VoxelizerCells, GridFollowsVertexCoordinatesAndTheInsideTestFindsTheNotch) {
    FigureVoxelizer cube;
    Cells(cube, BoxMesh(Vec3(-0.5f), Vec3(0.5f)));
    ASSERT_EQ(cube.m_segments.size(), 1u);
    ExpectBox(cube.m_segments[0].m_bounds, Vec3(0), Vec3(1));
    EXPECT_TRUE(cube.m_segments[0].m_isAllowed);

    FigureVoxelizer twoCubes;
    Cells(twoCubes, UnitCubes({{0, 0, 0}, {1, 0, 0}}));
    ASSERT_EQ(twoCubes.m_segments.size(), 2u);
    EXPECT_TRUE(twoCubes.m_segments[0].m_isAllowed && twoCubes.m_segments[1].m_isAllowed);

    // An L of three unit cubes: the fourth cell of its 2 x 2 grid, in the notch, is outside.
    FigureVoxelizer l;
    Cells(l, UnitCubes({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    ASSERT_EQ(l.m_segments.size(), 4u);
    std::vector<bool> inside;
    for (const auto& s : l.m_segments) inside.push_back(s.m_isAllowed);
    EXPECT_EQ(inside, (std::vector<bool>{true, true, true, false}));  // x fastest, then y
}

TEST(VoxelizerCells, FlatAndSliverCellsAreNotMade) {
    FigureVoxelizer flat;
    flat.m_allVertices = {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(0, 1, 1)};
    flat.CreateSegmentsByVertex();
    EXPECT_TRUE(flat.m_segments.empty());

    FigureVoxelizer sliver;
    sliver.m_allVertices = {Vec3(0, 0, 0), Vec3(0.005f, 1, 1), Vec3(1, 0, 1)};
    sliver.CreateSegmentsByVertex();
    ASSERT_EQ(sliver.m_segments.size(), 1u);
    ExpectBox(sliver.m_segments[0].m_bounds, Vec3(0.5025f, 0.5f, 0.5f), Vec3(0.995f, 1, 1));
}

TEST(VoxelizerCells, InsideTestDecidesByTheNearestCoveringBoxAndItsSide) {
    using Surface = FigureVoxelizer::SurfaceTriangles;
    auto square = [](float z, bool facingPlusZ, float x = 0) {
        Vec3 a(x, 0, z), b(x + 1, 0, z), c(x + 1, 1, z), d(x, 1, z);
        auto s = facingPlusZ ? std::make_shared<Surface>(std::vector<Vec3>{a, b, c, a, c, d})
                             : std::make_shared<Surface>(std::vector<Vec3>{a, c, b, a, d, c});
        s->CalcBounds(false);
        return s;
    };
    auto floor = square(0, false);   // the bottom of a solid above z = 0: its direction is +z
    auto ceiling = square(1, true);  // the top of that solid: its direction is -z
    struct Case {
        const char* what;
        Vec3 center;
        std::vector<FigureVoxelizer::SurfacePtr> surfaces;
        bool inside;
    };
    std::vector<Case> cases = {
        {"between floor and ceiling", {0.5f, 0.5f, 0.4f}, {floor, ceiling}, true},
        {"above the ceiling", {0.5f, 0.5f, 1.5f}, {floor, ceiling}, false},
        {"below the floor", {0.5f, 0.5f, -0.5f}, {floor, ceiling}, false},
        {"in the plane of a positive direction", {0.5f, 0.5f, 0}, {floor}, true},
        {"in the plane of a negative direction", {0.5f, 0.5f, 1}, {ceiling}, false},
        {"beside the squares", {2, 0.5f, 0.5f}, {floor, ceiling}, false},
    };
    for (const Case& c : cases) {
        FigureVoxelizer::Segment cell(VoxelBox::FromCenterSize(c.center, Vec3(0.1f)));
        cell.CheckAllowed(c.surfaces, nullptr);
        EXPECT_EQ(cell.m_isAllowed, c.inside) << c.what;
    }

    FigureVoxelizer::Segment beside(VoxelBox::FromCenterSize({2, 0.5f, 0.5f}, Vec3(0.1f)));
    beside.CheckAllowed({floor, ceiling}, nullptr);
    EXPECT_EQ(beside.m_bestDistance, FLT_MAX);
    EXPECT_EQ(beside.m_bestSurface, nullptr);

    // Equally near boxes: the one of the earlier surface wins.
    FigureVoxelizer::Segment middle(VoxelBox::FromCenterSize({0.5f, 0.5f, 0.5f}, Vec3(0.1f)));
    middle.CheckAllowed({ceiling, floor}, nullptr);
    EXPECT_EQ(middle.m_bestSurface, ceiling);
    EXPECT_FLOAT_EQ(middle.m_bestDistance, 0.5f);

    // Tested again against surfaces that do not cover it, a cell starts its distance afresh but keeps the box that
    // decided it, and with it its verdict.
    ASSERT_TRUE(middle.m_isAllowed);
    middle.CheckAllowed({square(1, true, 3)}, nullptr);
    EXPECT_EQ(middle.m_bestDistance, FLT_MAX);
    EXPECT_EQ(middle.m_bestSurface, ceiling);
    EXPECT_TRUE(middle.m_isAllowed);
}

TEST(VoxelizerCells, CheckIsAllowedOneLeavesItsStepsAsDebugObjects) {
    FigureVoxelizer voxelizer;
    Cells(voxelizer, BoxMesh(Vec3(-0.5f), Vec3(0.5f)));
    voxelizer.CheckIsAllowedOne();
    const DebugScene& debug = voxelizer.m_debug;
    ASSERT_GT(debug.Count(), 0);
    EXPECT_EQ(debug[0].color, Color(0, 1, 0, 1));  // the cell, green once found inside
    int dummy = debug.Find("dummy");
    ASSERT_GE(dummy, 0);
    EXPECT_FALSE(debug.ActiveInHierarchy(dummy));
    // Every face of the cube covers the centre: six surface boxes under "dummy", each with its triangle box and
    // the closest point, named by its signed distance.
    EXPECT_EQ(debug.Children(dummy).size(), 6u);
    EXPECT_TRUE(debug.Find("0.5") >= 0 || debug.Find("-0.5") >= 0);

    voxelizer.m_segmentIndexForCheck = 3;
    LogCapture log;
    voxelizer.CheckIsAllowedOne();
    EXPECT_EQ(log.lines.size(), 1u);  // refused: there is one cell
}
