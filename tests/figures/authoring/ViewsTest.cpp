/*
 * Tests the debug side of the voxelizer: the objects it adds to m_debug, the inspector commands
 * that create them and the picture drawn from them. Creating methods return an index into m_debug,
 * while Find looks an object up by name and its result must be checked for being non-negative
 * before use. Most tests load a cube and run ShowInfoAll first, because the views show surfaces
 * and segments that it derives.
 */
#include "VoxelizerTestSupport.h"

#include "figures/authoring/DebugRender.h"
#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/Segment.h"
#include "figures/authoring/SurfaceTriangles.h"

using namespace VoxelizerTest;

TEST(VoxelizerViews, ColourRamp) {
    struct Case {
        int index, count;
        Color color;
    };
    // The values follow index / count through three equal parts: red rises to 1 over the first,
    // green over the second, blue over the third. So 1 / 2 is halfway through green and 5 / 6
    // halfway through blue, both 0.5. A count of 0 gives black.
    for (Case c : {Case{0, 5, {0, 0, 0, 1}}, Case{1, 3, {1, 0, 0, 1}}, Case{2, 3, {0, 1, 0, 1}},
                   Case{1, 2, {0, 0.5f, 0, 1}}, Case{5, 6, {0, 0, 0.5f, 1}}, Case{3, 0, {0, 0, 0, 1}}})
        EXPECT_EQ(FigureVoxelizer::GetColorByProgress(c.index, c.count), c.color) << c.index << "/" << c.count;
}

TEST(VoxelizerViews, OutlineOfAFlatBox) {
    FigureVoxelizer voxelizer;
    int line = voxelizer.CreateLineRenderer("Lines_0", MinMax(Vec3(0, 0, 2), Vec3(1, 3, 2)));
    // Four corners and the first one again, which closes the loop.
    EXPECT_EQ(voxelizer.m_debug[line].linePoints,
              (std::vector<Vec3>{{0, 0, 2}, {0, 3, 2}, {1, 3, 2}, {1, 0, 2}, {0, 0, 2}}));
    EXPECT_EQ(voxelizer.m_debug[line].startWidth, 0.1f);
    // Two axes have no extent here, so the order in which they are tried decides the outline.
    int both = voxelizer.CreateLineRenderer("x and y", MinMax(Vec3(0, 0, 0), Vec3(0, 0, 1)));
    EXPECT_EQ(voxelizer.m_debug[both].linePoints[1], Vec3(0, 0, 1));  // x is the flat axis: (min_x, 0, 1)

    LogCapture log;
    int solid = voxelizer.CreateLineRenderer("solid", MinMax(Vec3(0), Vec3(1)));
    EXPECT_TRUE(log.Has("Bad syrface?!) HOW?"));
    // A box with no flat axis still gets its object and a valid index, only without points.
    EXPECT_TRUE(voxelizer.m_debug[solid].linePoints.empty());
}

TEST(VoxelizerViews, DebugBoxesAndTheirCache) {
    FigureVoxelizer voxelizer;
    int quad = voxelizer.m_debug.CreateQuad(VoxelBox::FromCenterSize(Vec3(0), Vec3(1, 0, 2)), std::nullopt, false);
    // A side of size 0 is drawn 0.01 thick; the other two keep their size.
    EXPECT_EQ(voxelizer.m_debug[quad].scale, Vec3(1, 0.01f, 2));
    EXPECT_FALSE(voxelizer.m_debug[quad].rendererEnabled);

    Bounds box = VoxelBox::FromCenterSize(Vec3(0), Vec3(0.2f));
    int cached = voxelizer.GetObj(box);
    // The cache matches boxes loosely: a shift of 0.05 finds the same object, while a shift by a
    // whole cell of 0.2 creates another.
    EXPECT_EQ(voxelizer.GetObj(VoxelBox::FromCenterSize(Vec3(0.05f, 0, 0), Vec3(0.2f))), cached);
    EXPECT_NE(voxelizer.GetObj(VoxelBox::FromCenterSize(Vec3(0.2f, 0, 0), Vec3(0.2f))), cached);

    voxelizer.FillFigurePoints();
    EXPECT_TRUE(voxelizer.m_figurePoints.empty());  // no surfaces yet
    voxelizer.m_mesh = BoxMesh(Vec3(-0.5f), Vec3(0.5f));
    voxelizer.ShowInfoAll();
    // The GetObj calls above filled the cache; ShowInfoAll has to empty it.
    EXPECT_TRUE(voxelizer.m_dict.empty());
    voxelizer.FillFigurePoints();
    voxelizer.ShowSegmentsBounds();
    int seventh = voxelizer.m_debug.Find("007");
    ASSERT_GE(seventh, 0);
    // The parent is itself an index into m_debug. Segment objects are named by number, padded to
    // three digits.
    EXPECT_EQ(voxelizer.m_debug[voxelizer.m_debug[seventh].parent].name, "Allowed");
}

TEST(VoxelizerViews, InspectorTestsWithTheDefaultBoxes) {
    FigureVoxelizer voxelizer;
    voxelizer.m_mesh = BoxMesh(Vec3(-0.5f), Vec3(0.5f));
    voxelizer.ShowInfoAll();
    LogCapture log;
    voxelizer.TestBounds();
    EXPECT_EQ(log.lines.back(), "true");  // the default boxes touch at one point

    voxelizer.TestCutBounds();
    int mutual = voxelizer.m_debug.Find("MutualBound");
    ASSERT_GE(mutual, 0);
    EXPECT_TRUE(Math::Approximately(voxelizer.m_debug[mutual].position, Vec3(0, 0.5f, 0.5f)));
    EXPECT_EQ(voxelizer.m_debug[mutual].scale, Vec3(0.01f));  // a box of size 0 shows 0.01 thick
    EXPECT_GE(voxelizer.m_debug.Find("ExpandedMutualBound"), 0);
    EXPECT_GE(voxelizer.m_debug.Find("0.Cuted"), 0);

    // The default test surfaces are empty: neither test passes.
    log.lines.clear();
    voxelizer.TestSurfaces();
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front(), "false");
    EXPECT_EQ(log.lines.back(), "false");
}

TEST(VoxelizerViews, PictureHasARowPerViewThatDrawsSomething) {
    FigureVoxelizer voxelizer;
    voxelizer.m_mesh = BoxMesh(Vec3(-0.5f), Vec3(0.5f));
    // With no debug objects there is nothing to draw, and the image is empty rather than blank.
    EXPECT_TRUE(RenderDebugViews(voxelizer.m_debug).Empty());
    voxelizer.RunCommand("ShowInfoAll");
    voxelizer.RunCommand("ShowSegmentsBounds");
    voxelizer.RunCommand("ShowAllSurfaces");
    Image one = RenderDebugViews(voxelizer.m_debug, 128);
    voxelizer.RunCommand("ShowExpandedSegmentsBounds");
    Image two = RenderDebugViews(voxelizer.m_debug, 128);
    ASSERT_FALSE(one.Empty());
    EXPECT_EQ(one.width, two.width);
    // The extra view adds a row below the others and leaves the width alone.
    EXPECT_GT(two.height, one.height);
    // The inside cell is drawn green somewhere in the first row.
    bool green = false;
    // Four bytes per pixel, red first. The limits are loose so that shading or blending does not
    // hide the green.
    for (size_t i = 0; i < one.pixels.size(); i += 4)
        green |= one.pixels[i] < 60 && one.pixels[i + 1] > 150 && one.pixels[i + 2] < 60;
    EXPECT_TRUE(green);
}
