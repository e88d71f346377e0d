/*
 * Checks the voxelizer's box arithmetic on small boxes with results worked out by hand, then its
 * search for facing surfaces on a unit cube. The box helpers are static and need no setup. The
 * search needs a mesh, then CollectSurfaces, then CalcSurfacesBounds, and leaves its boxes in
 * m_lastCalculatedBounds and its progress in the log, so the tests read both.
 */
#include "VoxelizerTestSupport.h"

#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/SurfaceTriangles.h"

using namespace VoxelizerTest;

TEST(VoxelizerBoxes, OverlapAndContainmentWithTolerance) {
    Bounds a = MinMax(Vec3(0), Vec3(1)), b = MinMax(Vec3(1, 0, 0), Vec3(2, 1, 1));
    ExpectBox(FigureVoxelizer::GetMutualBound(a, b), Vec3(1, 0.5f, 0.5f), Vec3(0, 1, 1));
    // ExpectBox takes a centre and a size. For boxes that lie apart the result is flat and midway:
    // one ends at x = 1 and the other starts at 3, which gives a centre of 2 and a size of 0, not
    // -2.
    ExpectBox(FigureVoxelizer::GetMutualBound(a, MinMax(Vec3(3, 0, 0), Vec3(4, 1, 1))), Vec3(2, 0.5f, 0.5f),
              Vec3(0, 1, 1));

    EXPECT_TRUE(FigureVoxelizer::Bound2InBound1Rounded(a, a));
    // An overhang of 0.004 still counts as inside and one of 0.006 does not.
    EXPECT_TRUE(FigureVoxelizer::Bound2InBound1Rounded(a, MinMax(Vec3(0), Vec3(1.004f, 1, 1))));
    EXPECT_FALSE(FigureVoxelizer::Bound2InBound1Rounded(a, MinMax(Vec3(0), Vec3(1.006f, 1, 1))));
    EXPECT_FALSE(FigureVoxelizer::Bound2InBound1Rounded(MinMax(Vec3(0), Vec3(1.004f, 1, 1)), MinMax(Vec3(0), Vec3(2))));

    // Touching counts as intersecting, also at a single corner.
    EXPECT_TRUE(a.Intersects(MinMax(Vec3(1), Vec3(2))));
    EXPECT_FALSE(a.Intersects(MinMax(Vec3(1.001f), Vec3(2))));
    // A box with negative extents keeps them: its min lies above its max and it contains nothing.
    Bounds inverted = VoxelBox::FromCenterSize(Vec3(0.5f), Vec3(-0.1f, 1, 1));
    EXPECT_GT(inverted.Min().x, inverted.Max().x);
    EXPECT_FALSE(VoxelBox::Contains(inverted, Vec3(0.5f)));
    // Here x runs from 0.55 down to 0.45, yet the box still counts as intersecting, so Intersects
    // cannot be used to rule out inverted boxes.
    EXPECT_TRUE(inverted.Intersects(a));
}

TEST(VoxelizerBoxes, BoxCutting) {
    struct Case {
        const char* what;
        std::vector<Bounds> cuts;
        Bounds box;
        std::vector<Bounds> result;
    };
    Bounds unit = MinMax(Vec3(0), Vec3(1));
    // The results are the largest boxes left once the cuts are taken away. They may overlap each
    // other and reach beyond the box passed in: in the corner case both include the unit cube, and
    // each extends to 2 along one axis.
    std::vector<Case> cases = {
        {"nothing to cut away", {}, unit, {unit}},
        {"half cut away", {unit}, MinMax(Vec3(0), Vec3(2, 1, 1)), {MinMax(Vec3(1, 0, 0), Vec3(2, 1, 1))}},
        {"all cut away", {unit}, unit, {}},
        {"inside a cut", {MinMax(Vec3(-1), Vec3(2))}, unit, {}},
        {"a corner box",
         {MinMax(Vec3(1, 1, 0), Vec3(2, 2, 1))},
         unit,
         {MinMax(Vec3(0), Vec3(2, 1, 1)), MinMax(Vec3(0), Vec3(1, 2, 1))}},
        {"a flat box", {}, MinMax(Vec3(0), Vec3(1, 1, 0)), {}},
    };
    for (const Case& c : cases) {
        FigureVoxelizer voxelizer;
        std::vector<Bounds> cuts = c.cuts;
        FigureVoxelizer::BoxList result = voxelizer.CutBoundByOtherBounds2(cuts, c.box, 2);
        ASSERT_EQ(result.size(), c.result.size()) << c.what;
        for (size_t i = 0; i < result.size(); ++i)
            EXPECT_TRUE(VoxelBox::Same(result[i], c.result[i])) << c.what << ": " << VoxelBox::Text(result[i]);
        EXPECT_EQ(cuts.size(), c.cuts.size());
        EXPECT_EQ(voxelizer.m_debug.Count(), 0) << "log type 2 makes no debug objects";
    }

    FigureVoxelizer logged;
    LogCapture log;
    // With log type -1 the same cut writes to the log and leaves named debug groups.
    logged.CutBoundByOtherBounds2({unit}, MinMax(Vec3(0), Vec3(2, 1, 1)), -1);
    EXPECT_TRUE(log.Has("CutBoundByOtherBounds2"));
    EXPECT_TRUE(log.Has("Cut count: 1"));
    EXPECT_GE(logged.m_debug.Find("CutBoundByOtherBounds2"), 0);
    EXPECT_GE(logged.m_debug.Find("CutBounds"), 0);
    EXPECT_GE(logged.m_debug.Find("Segments"), 0);
}

TEST(VoxelizerFacingSearch, ACubeIsItsOwnGapBox) {
    FigureVoxelizer voxelizer;
    voxelizer.m_mesh = BoxMesh(Vec3(-0.5f), Vec3(0.5f));
    voxelizer.CollectSurfaces();
    voxelizer.CalcSurfacesBounds();
    LogCapture log;
    voxelizer.FindMirrorsNormals(0, 2);
    // Three surfaces each find their opposite face, and each pair encloses the whole cube, yet a
    // single box remains.
    ASSERT_EQ(voxelizer.m_lastCalculatedBounds.size(), 1u);
    ExpectBox(voxelizer.m_lastCalculatedBounds[0], Vec3(0), Vec3(1));
    int found = 0;
    for (const std::string& line : log.lines)
        if (line.find(") Found mirrors 1: ") != std::string::npos) ++found;
    EXPECT_EQ(found, 3);  // surfaces 0, 1 and 2

    LogCapture single;
    // With a first index above the last, just the surface at the first index is processed.
    voxelizer.FindMirrorsNormals(4, 2);
    int processed = 0;
    for (const std::string& line : single.lines)
        if (line.find(") Found mirrors ") != std::string::npos) {
            ++processed;
            EXPECT_EQ(line.substr(0, 3), "4) ");
        }
    EXPECT_EQ(processed, 1);
}

TEST(VoxelizerFacingSearch, HelpersOfTheSearch) {
    Bounds low = MinMax(Vec3(0), Vec3(1, 1, 0)), high = MinMax(Vec3(0, 0, 2), Vec3(1, 1, 2));
    EXPECT_FLOAT_EQ(FigureVoxelizer::GetBoundDist(low, high), 2.0f);
    // Overlapping boxes are at distance 0, never a negative one.
    EXPECT_FLOAT_EQ(FigureVoxelizer::GetBoundDist(MinMax(Vec3(0), Vec3(1)), MinMax(Vec3(0.5f), Vec3(2))), 0.0f);

    // In this vertex order the cross product of the edges points to -z, while the stored direction
    // is +z, into the solid above the floor.
    FigureVoxelizer::SurfaceTriangles floor({Vec3(0, 0, 0), Vec3(1, 1, 0), Vec3(1, 0, 0)});
    floor.CalcBounds(false);
    ASSERT_TRUE(Math::Approximately(floor.m_direction, Vec3(0, 0, 1)));
    // The flat box is thickened by 0.05 along the surface's direction, so it spans z from 0 to
    // 0.05.
    ExpectBox(FigureVoxelizer::GetCheckBound(floor, low), Vec3(0.5f, 0.5f, 0.025f), Vec3(1, 1, 0.05f));
    ExpectBox(FigureVoxelizer::ConnectBounds(low, high), Vec3(0.5f, 0.5f, 1), Vec3(1, 1, 2));
    ExpectBox(FigureVoxelizer::SetOnSurface(floor, high), Vec3(0.5f, 0.5f, 0), Vec3(1, 1, 0));
    // The extent along the direction stays 0.2 while the other two become 1 about the same centre,
    // so x and y run from -0.4 to 0.6.
    ExpectBox(FigureVoxelizer::CutDirectionFromBound(floor, MinMax(Vec3(0), Vec3(0.2f))), Vec3(0.1f), Vec3(1, 1, 0.2f));
}
