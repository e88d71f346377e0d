/*
 * Tests how inside cells merge into larger boxes and how a small set of them is chosen to cover
 * the figure. Expand skips the mesh stages: it writes cells straight into m_segments, runs
 * ExpandSegments and hands back the last log line, while the merged boxes are read from
 * m_expandedSegments. The last test goes through ShowInfoAll instead, to check which colliders
 * survive and that a second run does not pile up results.
 */
#include "VoxelizerTestSupport.h"

#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/Segment.h"

using namespace VoxelizerTest;

namespace {

/// Inside cells of the given boxes, merged; the log line of the merge is returned.
std::string Expand(FigureVoxelizer& voxelizer, const std::vector<Bounds>& cells) {
    // Drops cells from an earlier call, so one voxelizer can be expanded repeatedly.
    voxelizer.m_segments.clear();
    for (const Bounds& box : cells) {
        voxelizer.m_segments.emplace_back(box);
        // Marks the cell as inside the figure. The merged boxes come out with this flag false,
        // which the first test checks.
        voxelizer.m_segments.back().m_isAllowed = true;
    }
    LogCapture log;
    voxelizer.ExpandSegments();
    return log.lines.empty() ? std::string() : log.lines.back();
}

// A box of unit width and depth with its lowest corner at (x, y, z); only the height in y can
// vary.
Bounds Cube(float x, float y = 0, float z = 0, float height = 1) {
    return MinMax(Vec3(x, y, z), Vec3(x + 1, y + height, z + 1));
}

}  // namespace

TEST(VoxelizerMerge, MergedBoxesAndTheSearchLogLine) {
    struct Case {
        const char* what;
        std::vector<Bounds> cells;
        // Left empty where the log line is not checked.
        std::string line;
        std::vector<Bounds> result;
    };
    // In these cases boxes fuse where their union is itself a box: two cubes sharing a face become
    // one of 2 by 1 by 1. A cube beside a box of height 2 touches only half of its side, so both
    // stay. The results are compared in order.
    std::vector<Case> cases = {
        {"no cell", {}, "0. iterations 1; deep=0; res.count=1", {}},
        {"one cell", {Cube(0)}, "1. iterations 1; deep=1; res.count=1", {Cube(0)}},
        {"two sharing a face",
         {Cube(0), Cube(1)},
         "6. iterations 2; deep=2; res.count=2",
         {MinMax(Vec3(0), Vec3(2, 1, 1))}},
        {"three in a row", {Cube(0), Cube(1), Cube(2)}, "", {MinMax(Vec3(0), Vec3(3, 1, 1))}},
        {"a cube beside a taller box", {Cube(0), Cube(1, 0, 0, 2)}, "", {Cube(0), Cube(1, 0, 0, 2)}},
        // The search moves the box it tries first to the end of its list.
        {"two sharing an edge", {Cube(0), Cube(1, 1)}, "", {Cube(1, 1), Cube(0)}},
    };
    for (const Case& c : cases) {
        FigureVoxelizer voxelizer;
        std::string line = Expand(voxelizer, c.cells);
        if (!c.line.empty()) {
            EXPECT_EQ(line, c.line) << c.what;
        }
        ASSERT_EQ(voxelizer.m_expandedSegments.size(), c.result.size()) << c.what;
        for (size_t i = 0; i < c.result.size(); ++i) {
            EXPECT_TRUE(VoxelBox::Same(voxelizer.m_expandedSegments[i].m_bounds, c.result[i]))
                << c.what << ": " << VoxelBox::Text(voxelizer.m_expandedSegments[i].m_bounds);
            EXPECT_FALSE(voxelizer.m_expandedSegments[i].m_isAllowed);
        }
    }
    FigureVoxelizer row;
    // The number at the start of the line is left out of the match; only the iteration count is
    // pinned, one more than for two cubes.
    EXPECT_NE(Expand(row, {Cube(0), Cube(1), Cube(2)}).find(". iterations 3;"), std::string::npos);
}

// The corner cube belongs to both bars: one reaches from 0 to 2 in x, the other from 0 to 2 in y.
// The cover keeps each bar at full length rather than cutting one short to avoid the overlap.
TEST(VoxelizerMerge, AnLIsCoveredByTwoOverlappingBars) {
    FigureVoxelizer voxelizer;
    Expand(voxelizer, {Cube(0), Cube(1), Cube(0, 1)});
    ASSERT_EQ(voxelizer.m_expandedSegments.size(), 2u);
    EXPECT_TRUE(VoxelBox::Same(voxelizer.m_expandedSegments[0].m_bounds, MinMax(Vec3(0), Vec3(2, 1, 1))));
    EXPECT_TRUE(VoxelBox::Same(voxelizer.m_expandedSegments[1].m_bounds, MinMax(Vec3(0), Vec3(1, 2, 1))));
}

TEST(VoxelizerMerge, CoverSearchHelpers) {
    // The first box holds the next two exactly, and the last stands apart from all of them.
    FigureVoxelizer::BoxList boxes = {MinMax(Vec3(0), Vec3(2, 1, 1)), Cube(0), Cube(1), Cube(5)};
    FigureVoxelizer::BoxList copy = boxes;
    EXPECT_TRUE(FigureVoxelizer::ClearByIndex(copy, 4));  // index 4 of 4 is the first box
    // Cube(0) and Cube(1) lie inside the chosen box and are dropped; Cube(5) stays, and the chosen
    // box moves to the end.
    EXPECT_EQ(copy.size(), 2u);
    EXPECT_TRUE(VoxelBox::Exactly(copy.back(), boxes[0]));
    copy = boxes;
    // Index 3 picks Cube(5), which holds none of the others, so the call returns false.
    EXPECT_FALSE(FigureVoxelizer::ClearByIndex(copy, 3));
    EXPECT_TRUE(VoxelBox::Exactly(copy.back(), Cube(5)));

    // A negative result puts the first argument ahead, so larger boxes sort to the front; equal
    // sizes give 0 wherever the boxes stand.
    EXPECT_LT(FigureVoxelizer::SortBoundBySizeDec(boxes[0], boxes[1]), 0);
    EXPECT_GT(FigureVoxelizer::SortBoundBySizeDec(boxes[1], boxes[0]), 0);
    EXPECT_EQ(FigureVoxelizer::SortBoundBySizeDec(boxes[1], boxes[2]), 0);
}

TEST(VoxelizerMerge, TheFirstColliderStaysAndTheOthersAreReplaced) {
    FigureVoxelizer voxelizer;
    voxelizer.m_mesh = BoxMesh(Vec3(-0.5f), Vec3(0.5f));
    voxelizer.m_boxColliders = {Cube(7), Cube(8), Cube(9)};
    voxelizer.ShowInfoAll();
    // Three colliders go in and two come out: the first is kept untouched, and the single box
    // derived from the cube takes the place of the other two.
    ASSERT_EQ(voxelizer.m_boxColliders.size(), 2u);
    EXPECT_TRUE(VoxelBox::Exactly(voxelizer.m_boxColliders[0], Cube(7)));
    ExpectBox(voxelizer.m_boxColliders[1], Vec3(0), Vec3(1));

    auto surfaces = voxelizer.m_surfaces.size();
    auto cells = voxelizer.m_segments.size();
    // A second run must rebuild surfaces and cells rather than append to them, and must not treat
    // its own earlier box as one to keep.
    voxelizer.ShowInfoAll();
    EXPECT_EQ(voxelizer.m_surfaces.size(), surfaces);
    EXPECT_EQ(voxelizer.m_segments.size(), cells);
    ASSERT_EQ(voxelizer.m_boxColliders.size(), 2u);
    EXPECT_TRUE(VoxelBox::Exactly(voxelizer.m_boxColliders[0], Cube(7)));
}
