#include "engine/physics/OrientedBox.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>

namespace {

const float kHalfDiagonal = std::sqrt(2.0f) / 2;  // centre to edge of a unit cube turned 45 degrees
const float kHalfSpace = std::sqrt(3.0f) / 2;     // centre to corner of a unit cube

/// Turns a cube so that its corner (1, 1, 1) points along +x.
Quat CornerForward() {
    Vec3 from = glm::normalize(Vec3(1, 1, 1));
    return Math::AngleAxis(std::acos(from.x) * Math::Rad2Deg, glm::normalize(glm::cross(from, Math::Right)));
}

/// Two boxes whose features meet along x: A at the origin reaches `aReach` along +x, B reaches `bReach`
/// along -x, so they touch when B's centre is at aReach + bReach.
struct NearTouch {
    const char* name;
    Quat rotA, rotB;
    Vec3 sizeA, sizeB;
    float aReach, bReach;
};

const NearTouch kCases[] = {
    {"face on face", Math::Identity(), Math::Identity(), Vec3(1), Vec3(0.5f, 2, 0.7f), 0.5f, 0.25f},
    {"edge on face", Math::Euler(0, 45, 0), Math::Identity(), Vec3(1), Vec3(1), kHalfDiagonal, 0.5f},
    // Only the cross product of the two edges separates these: no face axis does.
    {"edge across edge", Math::Euler(0, 45, 0), Math::Euler(0, 0, 45), Vec3(1), Vec3(1), kHalfDiagonal, kHalfDiagonal},
    {"corner on face", CornerForward(), Math::Identity(), Vec3(1), Vec3(1), kHalfSpace, 0.5f},
    {"figure cubes, edge across edge", Math::Euler(0, 45, 0), Math::Euler(0, 0, 45), Vec3(0.17f), Vec3(0.17f),
     0.17f * kHalfDiagonal, 0.17f * kHalfDiagonal},
};

/// The whole arrangement is turned and moved far along the track, as a gate there would be.
const Quat kTurn = Math::Euler(23, 41, 67);
const Vec3 kPlace(112.3f, -4.5f, 10.7f);

OrientedBox Place(const Vec3& center, const Quat& rotation, const Vec3& size) {
    return OrientedBox::FromRotation(kPlace + kTurn * center, size * 0.5f, kTurn * rotation);
}

float DistanceTo(const OrientedBox& box, const Vec3& p) {
    return glm::length(box.ClosestPoint(p) - p);
}

TEST(BoxGeometryTest, NearlyTouchingTurnedBoxesOverlapOnlyOnceTheGapCloses) {
    for (const NearTouch& c : kCases) {
        SCOPED_TRACE(c.name);
        OrientedBox a = Place(Vec3(0), c.rotA, c.sizeA);
        auto b = [&](float gap) { return Place(Vec3(c.aReach + c.bReach + gap, 0, 0), c.rotB, c.sizeB); };
        EXPECT_FALSE(BoxGeometry::Overlap(a, b(0.015f)));
        EXPECT_FALSE(BoxGeometry::Overlap(b(0.015f), a));
        EXPECT_TRUE(BoxGeometry::Overlap(a, b(-0.005f)));  // 0.02 closer
        EXPECT_TRUE(BoxGeometry::Overlap(b(-0.005f), a));
    }
}

TEST(BoxGeometryTest, TouchingCountsAndNoMarginHidesAGap) {
    // Coordinates that floats hold exactly: the faces meet at x = 0.5 with nothing to round.
    OrientedBox a = OrientedBox::FromRotation(Vec3(0), Vec3(0.5f), Math::Identity());
    OrientedBox b = OrientedBox::FromRotation(Vec3(1, 0.25f, 0), Vec3(0.5f), Math::Identity());
    EXPECT_TRUE(BoxGeometry::Overlap(a, b));
    b.center.x = 1.0001f;
    EXPECT_FALSE(BoxGeometry::Overlap(a, b));
}

TEST(BoxGeometryTest, SweepStopsWhereTheBoxesTouch) {
    Vec3 towardsA = kTurn * -Math::Right;
    for (const NearTouch& c : kCases) {
        SCOPED_TRACE(c.name);
        OrientedBox a = Place(Vec3(0), c.rotA, c.sizeA);
        OrientedBox b = Place(Vec3(c.aReach + c.bReach + 0.5f, 0, 0), c.rotB, c.sizeB);
        CastContact hit;
        ASSERT_TRUE(BoxGeometry::Sweep(b, towardsA, 10, a, hit));
        EXPECT_FALSE(hit.startedInside);
        EXPECT_NEAR(hit.distance, 0.5f, 2e-5f);
        EXPECT_GT(glm::dot(hit.normal, kTurn * Math::Right), 0.9999f);
        // The point lies on both boxes where they meet, on the plane where A ends.
        b.center += towardsA * hit.distance;
        EXPECT_LT(DistanceTo(a, hit.point), 2e-5f);
        EXPECT_LT(DistanceTo(b, hit.point), 2e-5f);
        EXPECT_NEAR(glm::dot(hit.point - kPlace, kTurn * Math::Right), c.aReach, 2e-5f);

        EXPECT_FALSE(BoxGeometry::Sweep(Place(Vec3(c.aReach + c.bReach + 0.5f, 0, 0), c.rotB, c.sizeB), towardsA, 0.49f,
                                        a, hit));
    }
}

TEST(BoxGeometryTest, SweepsThatStartOverlappingOrMoveAwayAreTold) {
    OrientedBox a = OrientedBox::FromRotation(Vec3(0), Vec3(0.5f), Math::Euler(10, 20, 30));
    OrientedBox b = OrientedBox::FromRotation(Vec3(0.6f, 0, 0), Vec3(0.5f), Math::Identity());
    CastContact hit;
    ASSERT_TRUE(BoxGeometry::Sweep(b, Math::Right, 5, a, hit));
    EXPECT_TRUE(hit.startedInside);
    EXPECT_EQ(hit.distance, 0);
    b.center = Vec3(3, 0, 0);
    EXPECT_FALSE(BoxGeometry::Sweep(b, Math::Right, 5, a, hit));
    // Passing beside a box with 0.015 to spare meets nothing.
    b.center = Vec3(-3, 0, 1.015f);
    OrientedBox upright = OrientedBox::FromRotation(Vec3(0), Vec3(0.5f), Math::Identity());
    EXPECT_FALSE(BoxGeometry::Sweep(b, Math::Right, 10, upright, hit));
}

TEST(BoxGeometryTest, RayMeetsTheFaceItEnters) {
    OrientedBox box = OrientedBox::FromRotation(Vec3(5, 0, 0), Vec3(0.5f), Math::Euler(0, 30, 0));
    CastContact hit;
    ASSERT_TRUE(BoxGeometry::Raycast(box, Vec3(0), Math::Right, 10, hit));
    // From the centre back along -x, the face with normal -(box x axis) is crossed at 0.5 / cos 30.
    EXPECT_NEAR(hit.distance, 5 - 0.5f / std::cos(30 * Math::Deg2Rad), 1e-5f);
    EXPECT_TRUE(Math::Approximately(hit.normal, -(Math::Euler(0, 30, 0) * Math::Right)));
    EXPECT_FALSE(BoxGeometry::Raycast(box, Vec3(0), Math::Right, 4.4f, hit));
    ASSERT_TRUE(BoxGeometry::Raycast(box, Vec3(5, 0, 0), Math::Right, 10, hit));
    EXPECT_TRUE(hit.startedInside);
}

TEST(BoxGeometryTest, BoxFromMatrixTakesScaleAndRotationOfTheObject) {
    Mat4 m = Math::TRS(Vec3(1, 2, 3), Math::Euler(0, 90, 0), Vec3(0.2f, 0.5f, 2));
    OrientedBox box = OrientedBox::FromMatrix(m, Vec3(1, 0, 0), Vec3(0.85f, 1, 1));
    EXPECT_TRUE(Math::Approximately(box.center, Vec3(1, 2, 3) + Math::Euler(0, 90, 0) * Vec3(0.2f, 0, 0)));
    EXPECT_TRUE(Math::Approximately(box.extents, Vec3(0.085f, 0.25f, 1)));
    EXPECT_TRUE(Math::Approximately(box.axes[0], Math::Euler(0, 90, 0) * Math::Right));
    // A flattened axis keeps a direction, so the box still has three axes at right angles.
    OrientedBox flat =
        OrientedBox::FromMatrix(Math::TRS(Vec3(0), Math::Euler(0, 0, 30), Vec3(1, 0, 1)), Vec3(0), Vec3(1));
    EXPECT_NEAR(glm::length(flat.axes[1]), 1, 1e-6f);
    EXPECT_NEAR(glm::dot(flat.axes[0], flat.axes[1]), 0, 1e-6f);
    EXPECT_EQ(flat.extents.y, 0);
}

}  // namespace
