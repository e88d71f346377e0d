/*
 * Runs the voxelizer from end to end on fixture files, on drawings made in code and on malformed
 * input. Derive is the common path: a mesh goes into a fresh FigureVoxelizer, and the tests then
 * compare its m_figurePoints and m_boxColliders with expected values. Drawings take a longer
 * route, from cells to a mesh, through the voxelizer, and back to a comparison with the same
 * cells. Fixture paths are relative, so the tests must run from the folder that holds tests/.
 */
#include "TestPaths.h"
#include "VoxelizerTestSupport.h"

#include "TestClock.h"

#include "author/FigureFiles.h"
#include "figures/authoring/FigureDrawing.h"
#include "figures/authoring/FigureVoxelizer.h"

#include <fstream>
#include <random>

#include <time.h>

using namespace VoxelizerTest;

namespace {

/// The whole derivation, as the authoring program runs it.
void Derive(FigureVoxelizer& voxelizer, const FigureMesh& mesh) {
    voxelizer.m_mesh = mesh;
    voxelizer.ShowInfoAll();
    // Must come after ShowInfoAll: the points depend on the surfaces found there, and without
    // surfaces the list stays empty.
    voxelizer.FillFigurePoints();
}

// An expected collider as centre and full size, the form ExpectBox takes.
struct Box {
    Vec3 center, size;
};

}  // namespace

// Points and boxes are compared index by index, so the tables pin the order of the output as well
// as its contents. Points run with x outermost and y inside it.
TEST(VoxelizerFixtures, HandWrittenMeshesGiveTheirCellsAndBoxes) {
    struct Case {
        const char* file;
        std::vector<Vec3> points;
        std::vector<Box> boxes;
    };
    // A cell is 0.2 wide, so a bar of three cells is 0.6 long. In ell.obj the cells at x = -0.2, 0
    // and 0.2 in the row y = -0.2 give the box centred on (0, -0.2, 0), reaching from -0.3 to 0.3
    // in x. The corner cell (-0.2, -0.2, 0) lies in both bars, so boxes may overlap.
    const Vec3 across(0.6f, 0.2f, 0.2f), upright(0.2f, 0.6f, 0.2f);
    std::vector<Case> cases = {
        {"ell.obj",
         {{-0.2f, -0.2f, 0}, {-0.2f, 0, 0}, {-0.2f, 0.2f, 0}, {0, -0.2f, 0}, {0.2f, -0.2f, 0}},
         {{{0, -0.2f, 0}, across}, {{-0.2f, 0, 0}, upright}}},
        {"u.obj",
         {{-0.2f, -0.2f, 0},
          {-0.2f, 0, 0},
          {-0.2f, 0.2f, 0},
          {0, -0.2f, 0},
          {0.2f, -0.2f, 0},
          {0.2f, 0, 0},
          {0.2f, 0.2f, 0}},
         {{{0, -0.2f, 0}, across}, {{-0.2f, 0, 0}, upright}, {{0.2f, 0, 0}, upright}}},
        {"ring.obj",
         {{-0.2f, -0.2f, 0},
          {-0.2f, 0, 0},
          {-0.2f, 0.2f, 0},
          {0, -0.2f, 0},
          {0, 0.2f, 0},
          {0.2f, -0.2f, 0},
          {0.2f, 0, 0},
          {0.2f, 0.2f, 0}},
         {{{0.2f, 0, 0}, upright}, {{0, 0.2f, 0}, across}, {{0, -0.2f, 0}, across}, {{-0.2f, 0, 0}, upright}}},
    };
    for (const Case& c : cases) {
        FigureMesh mesh;
        std::string error;
        ASSERT_TRUE(ReadObjMesh(Fixture(c.file), mesh, error)) << error;
        FigureVoxelizer voxelizer;
        Derive(voxelizer, mesh);
        // A wrong count ends the test here, before the loop could index past the end of the
        // shorter list.
        ASSERT_EQ(voxelizer.m_figurePoints.size(), c.points.size()) << c.file;
        for (size_t i = 0; i < c.points.size(); ++i)
            EXPECT_TRUE(Math::Approximately(voxelizer.m_figurePoints[i], c.points[i])) << c.file << " point " << i;
        ASSERT_EQ(voxelizer.m_boxColliders.size(), c.boxes.size()) << c.file;
        for (size_t i = 0; i < c.boxes.size(); ++i)
            ExpectBox(voxelizer.m_boxColliders[i], c.boxes[i].center, c.boxes[i].size);
    }
}

TEST(VoxelizerFixtures, DrawingsRoundTripToExactlyTheirCells) {
    std::vector<std::string> files = {"tee.txt", "steps.txt"};
    std::vector<FigureDrawing> drawings;
    for (const std::string& file : files) {
        FigureInput input;
        std::string error;
        ASSERT_TRUE(ReadFigureInput(Fixture(file), input, error)) << error;
        // Has to hold before the dereference below; a failed ASSERT leaves the test at once.
        ASSERT_TRUE(input.drawing);
        drawings.push_back(*input.drawing);
    }
    // Random drawings as well: connected or not, touching on edges and corners, with holes.
    std::mt19937 random(7);
    for (int n = 0; n < 12; ++n) {
        FigureDrawing drawing;
        drawing.name = "Random" + std::to_string(n);
        // About a third of the cells are filled. The seed is fixed and the standard defines the
        // output of mt19937, so each run gets the same drawings. A distribution class would lose
        // that between standard libraries.
        for (bool& cell : drawing.filled) cell = random() % 3 == 0;
        // Guarantees one filled cell, since a drawing without any is refused when its text is
        // parsed again below. Index 62 is 2 * 25 + 2 * 5 + 2, the middle of the 5 by 5 by 5 block
        // whichever axis runs fastest.
        drawing.filled[62] = true;
        drawings.push_back(drawing);
    }
    for (const FigureDrawing& drawing : drawings) {
        FigureVoxelizer voxelizer;
        Derive(voxelizer, drawing.ToMesh());
        // An empty string means that points and boxes agree with the drawing; on failure the
        // drawing itself is printed, which is the only way to see a random one.
        EXPECT_EQ(drawing.Mismatch(voxelizer.m_figurePoints, voxelizer.m_boxColliders), "") << drawing.name << "\n"
                                                                                            << drawing.ToText();
        std::string error;
        // ToText must write what Parse accepts. Only the cells are compared afterwards, not the
        // name.
        auto again = FigureDrawing::Parse(drawing.ToText(), error);
        ASSERT_TRUE(again) << error;
        EXPECT_EQ(again->filled, drawing.filled);
    }
}

TEST(VoxelizerFixtures, TheFullBlockTakesUnderFiveSeconds) {
#ifndef NDEBUG
    // GTEST_SKIP returns from the test, so a build without NDEBUG runs nothing below.
    GTEST_SKIP() << "timed in optimised builds only";
#endif
    FigureInput block;
    std::string error;
    ASSERT_TRUE(ReadFigureInput(Fixture("block.txt"), block, error)) << error;
    FigureVoxelizer voxelizer;
    // The voxelizer runs on one thread: its own processor time does not grow when other programs load the machine.
    const double start = Tests::ThreadSeconds();
    Derive(voxelizer, block.mesh);
    // Only Derive lies between the two clock readings; reading the fixture is not counted.
    EXPECT_LT(Tests::ThreadSeconds() - start, 5.0);
    EXPECT_EQ(voxelizer.m_figurePoints.size(), 125u);
    // The second point is one 0.2 step in z away from the corner cell (-0.4, -0.4, -0.4), which
    // shows that z runs fastest in the list.
    EXPECT_TRUE(Math::Approximately(voxelizer.m_figurePoints[1], Vec3(-0.4f, -0.4f, -0.2f)));
    ASSERT_EQ(voxelizer.m_boxColliders.size(), 1u);
    // Five cells of 0.2 along each axis add up to the unit cube around the origin, covered by a
    // single box.
    ExpectBox(voxelizer.m_boxColliders[0], Vec3(0), Vec3(1));
}

TEST(VoxelizerFixtures, DrawingMeshKeepsOnlyExposedFaces) {
    FigureDrawing two;
    two.name = "Two";
    two.SetFilled(2, 2, 2, true);
    two.SetFilled(3, 2, 2, true);
    FigureMesh mesh = two.ToMesh();
    EXPECT_EQ(mesh.TriangleCount(), 20u);  // 12 faces of two cubes but the shared two
    // Two separate cubes would have 16 corners; the four on the shared face are stored once, which
    // leaves 12.
    EXPECT_EQ(mesh.positions.size(), 12u);
    EXPECT_EQ(mesh.Problem(), "");
}

TEST(VoxelizerFixtures, MalformedInputIsRefused) {
    struct Case {
        const char* file;
        // Null means that no file is written, whereas "" creates an empty file.
        const char* contents;
        // A fragment of the message, looked up as a substring, so the wording around it may change
        // freely.
        const char* error;
    };
    // The .obj cases expect mesh errors and the .txt cases drawing errors. OBJ faces count
    // vertices from 1 but the range message counts from 0, so face number 9 is reported as vertex
    // 8.
    std::vector<Case> cases = {
        {"empty.obj", "", "the mesh has no vertices"},
        {"points.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\n", "the mesh has no triangles"},
        {"short.obj", "v 0 0\n", "line 1: a vertex line"},
        {"words.obj", "v 0 0 0\nv one 0 0\n", "line 2: a vertex line"},
        {"edge.obj", "v 0 0 0\nv 1 0 0\nf 1 2\n", "line 3: a face needs at least three vertices"},
        {"index.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 x\n", "line 4: \"x\" is not a vertex number"},
        {"range.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n", "uses vertex 8, but the mesh has 3 vertices"},
        {"blank.txt", "\n\n", "the drawing is empty"},
        {"unnamed.txt", "slice 1\n", "line 1: a drawing begins with \"figure NAME\""},
        {"wide.txt", "figure W\nslice 1\n......\n", "line 3: a row is five characters"},
        {"order.txt", "figure W\nslice 2\n", "line 2: expected \"slice 1\""},
        {"short.txt", "figure W\nslice 1\n.....\nslice 2\n", "line 4: slice 1 has 1 rows, not 5"},
        {"nothing.txt",
         "figure Nothing\nslice 1\n.....\n.....\n.....\n.....\n.....\nslice 2\n.....\n.....\n.....\n.....\n.....\n"
         "slice 3\n.....\n.....\n.....\n.....\n.....\nslice 4\n.....\n.....\n.....\n.....\n.....\n"
         "slice 5\n.....\n.....\n.....\n.....\n.....\n",
         "the drawing has no filled cell"},
        {"missing.obj", nullptr, "cannot open"},
    };
    const std::filesystem::path folder = Tests::ScratchFolder("voxelizer-malformed");
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        std::filesystem::path file = folder / c.file;
        // Clears what an interrupted run may have left, so that the case without contents really
        // meets an absent file. Removing a file that does not exist is no error.
        std::filesystem::remove(file);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        if (c.contents) std::ofstream(file) << c.contents;
        FigureInput input;
        std::string error;
        EXPECT_FALSE(ReadFigureInput(file, input, error)) << c.file;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.file << ": " << error;
    }
    std::filesystem::remove_all(folder);

    // The voxelizer itself refuses an unusable mesh with an error and derives nothing.
    FigureVoxelizer voxelizer;
    LogCapture log;
    voxelizer.ShowInfoAll();
    // The whole list is compared, so any further log line would fail the test too.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"ShowInfoAll: the mesh has no vertices"}));
    EXPECT_TRUE(voxelizer.m_boxColliders.empty());
}

TEST(VoxelizerFixtures, ResultAsJson) {
    // Whole numbers keep a decimal place (0.0) and fractions print in short form (-0.4), so the
    // text below is matched character for character.
    std::string json = FigureJson({Vec3(-0.4f, 0, 0.2f)}, {VoxelBox::FromCenterSize(Vec3(0), Vec3(0.6f, 0.2f, 0.2f))});
    EXPECT_EQ(json,
              "{\n  \"points\": [\n    [-0.4,0.0,0.2]\n  ],\n  \"boxes\": [\n"
              "    {\"center\":[0.0,0.0,0.0],\"size\":[0.6,0.2,0.2]}\n  ]\n}\n");
    // Empty lists close on the same line instead of opening an indented block.
    EXPECT_EQ(FigureJson({}, {}), "{\n  \"points\": [],\n  \"boxes\": []\n}\n");
}
