/*
 * Tests how triangles are grouped into surfaces, how a surface gets its boxes, normal and
 * direction, and when two surfaces count as facing each other across the solid. Surfaces are built
 * directly from vertex lists, three vertices to a triangle, or collected from a cube mesh with
 * CollectSurfaces followed by CalcSurfacesBounds. The facing test works on normals and boxes, so
 * the bounds are calculated before it is called; OnOneSurface is used here without that step.
 */
#include "VoxelizerTestSupport.h"

#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/SurfaceTriangles.h"

using namespace VoxelizerTest;
using Surface = FigureVoxelizer::SurfaceTriangles;

namespace {

/// A square in the plane z = `z` from (x0, y0) to (x0 + 1, y0 + 1), as two triangles facing -z or +z.
Surface Square(float x0, float y0, float z, bool facingPlusZ) {
    Vec3 a(x0, y0, z), b(x0 + 1, y0, z), c(x0 + 1, y0 + 1, z), d(x0, y0 + 1, z);
    // The corners run counter-clockwise seen from +z: (b - a) x (c - a) is (1, 0, 0) x (1, 1, 0) =
    // (0, 0, 1). The other order swaps two corners in each triangle and so flips the normal.
    if (facingPlusZ) return Surface({a, b, c, a, c, d});
    return Surface({a, c, b, a, d, c});
}

}  // namespace

TEST(VoxelizerSurfaces, CubeMeshGivesSixFacesOfOneBoxInTwoPasses) {
    FigureVoxelizer voxelizer;
    voxelizer.m_mesh = BoxMesh(Vec3(-0.5f), Vec3(0.5f));
    LogCapture log;
    voxelizer.CollectSurfaces();
    voxelizer.CalcSurfacesBounds();
    // One candidate per triangle of the cube, two for each of its six faces.
    EXPECT_TRUE(log.Has("potentialSurfaces 12"));
    EXPECT_TRUE(log.Has("Find surfaces iterations 2; surfaces found 6"));
    ASSERT_EQ(voxelizer.m_surfaces.size(), 6u);
    for (const auto& surface : voxelizer.m_surfaces) {
        // These are vertices, not triangles: two triangles of three corners each.
        EXPECT_EQ(surface->m_triangles.size(), 6u);
        // Both halves of a square have the same bounding box, so just one is kept.
        ASSERT_EQ(surface->m_triangleBounds.size(), 1u);
        // The direction points into the solid, towards the cube's centre.
        EXPECT_TRUE(Math::Approximately(surface->m_direction, -surface->m_center * 2.0f));
        // For the face at x = 0.5 the centre is (0.5, 0, 0), which gives the direction (-1, 0, 0)
        // and the normal (1, 0, 0).
        EXPECT_TRUE(Math::Approximately(surface->m_normal, -surface->m_direction));
    }
}

TEST(VoxelizerSurfaces, SameSurfaceNeedsOnePlaneOneFacingAndATouch) {
    struct Case {
        const char* what;
        Surface a, b;
        bool same;
    };
    Vec3 o(0, 0, 0), x(1, 0, 0), y(0, 1, 0), xy(1, 1, 0);
    // Touching at a single vertex is enough: the squares from (0, 0) and (1, 1) share only the
    // corner (1, 1). A shared edge does not help when the winding differs, as {o, x, xy} faces +z
    // and {o, y, xy} faces -z.
    std::vector<Case> cases = {
        {"two halves of one square", Surface({o, x, xy}), Surface({o, xy, y}), true},
        {"coplanar, apart", Square(0, 0, 0, true), Square(3, 0, 0, true), false},
        {"coplanar, one shared corner", Square(0, 0, 0, true), Square(1, 1, 0, true), true},
        {"shared edge, opposite facing", Surface({o, x, xy}), Surface({o, y, xy}), false},
        {"shared edge at a right angle", Surface({o, x, xy}), Surface({o, Vec3(0, 0, 1), x}), false},
        {"parallel planes", Square(0, 0, 0, true), Square(0, 0, 0.5f, true), false},
        {"an empty surface", Square(0, 0, 0, true), Surface(), false},
    };
    for (Case& c : cases) EXPECT_EQ(c.a.OnOneSurface(c.b, false), c.same) << c.what;
}

TEST(VoxelizerSurfaces, TriangleBoxesMergeByContainment) {
    Surface single({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(1, 1, 0)});
    single.CalcBounds(false);
    // A lone triangle adds nothing to the list; its box is found only in m_totalBound.
    EXPECT_TRUE(single.m_triangleBounds.empty());
    ExpectBox(single.m_totalBound, Vec3(0.5f, 0.5f, 0), Vec3(1, 1, 0));
    EXPECT_TRUE(Math::Approximately(single.m_normal, Vec3(0, 0, 1)));

    // A small triangle first, then a large one holding it: only the large box stays.
    Surface grown({Vec3(0, 0, 0), Vec3(0.5f, 0, 0), Vec3(0.5f, 0.5f, 0), Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(2, 2, 0)});
    grown.CalcBounds(false);
    ASSERT_EQ(grown.m_triangleBounds.size(), 1u);
    ExpectBox(grown.m_triangleBounds[0], Vec3(1, 1, 0), Vec3(2, 2, 0));
    Vec3 center = grown.m_center;
    // Calculating again must start afresh: appended boxes or a centre summed onto the old one
    // would show up here.
    grown.CalcBounds(false);
    EXPECT_EQ(grown.m_triangleBounds.size(), 1u);
    EXPECT_EQ(grown.m_center, center);

    // The first triangle has its corners on one line, so its cross product is zero. The second
    // triangle is sound but does not supply the normal instead, and the result is an exact zero
    // vector rather than NaN.
    Surface degenerate({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0), Vec3(0, 0, 0), Vec3(1, 1, 0), Vec3(0, 1, 0)});
    degenerate.CalcBounds(false);
    EXPECT_EQ(degenerate.m_normal, Vec3(0));
    EXPECT_EQ(degenerate.m_direction, Vec3(0));
}

TEST(VoxelizerSurfaces, FacingTestNeedsOppositeFacingOverlapAndTheInnerSide) {
    FigureVoxelizer voxelizer;
    voxelizer.m_mesh = BoxMesh(Vec3(-0.5f), Vec3(0.5f));
    voxelizer.CollectSurfaces();
    voxelizer.CalcSurfacesBounds();
    auto& s = voxelizer.m_surfaces;
    int opposite = 0;
    for (size_t i = 0; i < s.size(); ++i)
        for (size_t j = 0; j < s.size(); ++j) {
            if (i == j) continue;
            bool facing = s[i]->OnMirrorSurfaceTotalBound(*s[j], false);
            bool isOpposite = Math::Approximately(s[i]->m_normal, -s[j]->m_normal);
            EXPECT_EQ(facing, isOpposite) << i << " and " << j;
            opposite += facing;
        }
    // Ordered pairs are counted: three axes, each seen from both of its faces.
    EXPECT_EQ(opposite, 6);

    // Two adjacent faces: the first face's direction and the second's normal are logged.
    LogCapture log;
    Surface& first = *s[0];
    Surface* adjacent = nullptr;
    // The faces are axis-aligned, so an exact 0 picks the neighbours: the face itself gives 1 and
    // the opposite one -1. The last match is used.
    for (auto& other : s)
        if (glm::dot(other->m_normal, first.m_normal) == 0) adjacent = other.get();
    ASSERT_NE(adjacent, nullptr);
    EXPECT_FALSE(first.OnMirrorSurfaceTotalBound(*adjacent, true));
    EXPECT_TRUE(log.Has(VoxelBox::Text(first.m_direction) + " != " + VoxelBox::Text(adjacent->m_normal)));

    // Two parallel squares one unit apart, normals pointing away from each other, shifted in their plane.
    struct Shift {
        float by;
        bool facing;
    };
    // Unit squares shifted by 0.5 overlap by 0.5, which is enough; shifted by 0.95 they share a
    // strip of only 0.05 at the edge, which is not.
    for (Shift shift : {Shift{0.5f, true}, Shift{0.95f, false}}) {
        Surface bottom = Square(0, 0, 0, false);
        Surface top = Square(shift.by, 0, 1, true);
        bottom.CalcBounds(false);
        top.CalcBounds(false);
        LogCapture shifted;
        EXPECT_EQ(bottom.OnMirrorSurfaceTotalBound(top, true), shift.facing) << shift.by;
        // A successful test logs nothing even with logging on; a refusal logs a single line with
        // its reason.
        EXPECT_EQ(shifted.lines.size(), shift.facing ? 0u : 1u);
        if (!shift.facing) {
            EXPECT_NE(shifted.lines[0].find(" not Intersects "), std::string::npos);
        }
        // Seen from the other side, the top square lies on the side its normal points to: not facing.
        Surface outside = Square(shift.by, 0, -1, true);
        outside.CalcBounds(false);
        EXPECT_FALSE(bottom.OnMirrorSurfaceTotalBound(outside, false));
    }

    // A facing strip 0.05 wide in the middle of a unit square still passes: its shrunk size is negative.
    Surface bottom = Square(0, 0, 0, false);
    Surface strip({Vec3(0.475f, 0, 1), Vec3(0.525f, 0, 1), Vec3(0.525f, 1, 1), Vec3(0.475f, 0, 1), Vec3(0.525f, 1, 1),
                   Vec3(0.475f, 1, 1)});
    bottom.CalcBounds(false);
    strip.CalcBounds(false);
    // This overlap is as wide as the refused one above, 0.05, but lies in the middle, so the width
    // alone does not decide.
    EXPECT_TRUE(bottom.OnMirrorSurfaceTotalBound(strip, false));
}

TEST(VoxelizerSurfaces, ClosestVertexDistance) {
    Surface a = Square(0, 0, 0, true), b = Square(0, 0, 2, true);
    EXPECT_FLOAT_EQ(a.GetClosetDist(b), 2.0f);
    // With no vertex pair to compare, the result is the root of the starting value FLT_MAX, about
    // 1.8e19. The search therefore works on squared distances, and a caller cannot recognise
    // "none" by comparing with FLT_MAX itself.
    EXPECT_FLOAT_EQ(a.GetClosetDist(Surface()), std::sqrt(FLT_MAX));
}
