/*
 * Places axis-aligned and turned boxes through the fixture and checks what casts, rays and overlap
 * tests report about them: which collider, at what distance and in what order. Expected distances
 * are worked out by hand from how far a box reaches along the cast. Apart from one deliberate
 * step, the tests query straight after placing boxes, so they also rely on queries not waiting for
 * a physics step.
 */
#include "PhysicsFixture.h"

#include <cmath>

namespace {

using QueriesTest = PhysicsFixture;

// About 0.7071: how far a unit cube turned 45 degrees about one axis reaches along the other two.
const float kHalfDiagonal = std::sqrt(2.0f) / 2;

// The reported distance is how far the cast box's centre travels before contact, so both reaches
// come off the 5 units between centres: 5 - 0.7071 - 0.25 = 4.0429 for the first row, 3.9393 for
// the second and 4.25 for the third.
TEST_F(QueriesTest, BoxCastStopsAtATurnedBox) {
    struct Row {
        const char* name;
        Quat castTurn, targetTurn;
        float castReach, targetReach;  // how far each box reaches towards the other from its centre
    };
    // The target is a unit cube at x = 5; turned 45 degrees about y it shows the cast its vertical edge.
    const Row rows[] = {
        {"face meets edge", Math::Identity(), Math::Euler(0, 45, 0), 0.25f, kHalfDiagonal},
        {"edge across edge", Math::Euler(0, 0, 45), Math::Euler(0, 45, 0), 0.5f * kHalfDiagonal, kHalfDiagonal},
        {"face meets face", Math::Identity(), Math::Identity(), 0.25f, 0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BoxCollider* target = Box("Target", Vec3(5, 0.1f, 0), Vec3(1), row.targetTurn);
        float expected = 5 - row.targetReach - row.castReach;
        RaycastHit hit;
        ASSERT_TRUE(Physics::BoxCast(Vec3(0), Vec3(0.25f), Math::Right, row.castTurn, 10, Physics::AllLayers, hit));
        EXPECT_EQ(hit.collider, target);
        EXPECT_NEAR(hit.distance, expected, 1e-5f);
        EXPECT_TRUE(Math::Approximately(hit.normal, -Math::Right));
        EXPECT_NEAR(hit.point.x, 5 - row.targetReach, 1e-5f);
        // A limit 0.01 short of the contact must miss, which pins the maximum distance to the same
        // measure as the reported one.
        EXPECT_FALSE(Physics::BoxCast(Vec3(0), Vec3(0.25f), Math::Right, row.castTurn, expected - 0.01f,
                                      Physics::AllLayers, hit));
        // The next target stands in the same place. A turned one left behind would reach x = 4.29
        // and be hit before the unturned face at 4.5.
        SceneObject::DestroyNow(&target->Owner());
    }
}

TEST_F(QueriesTest, BoxCastsPassStartingOverlapsAndFilterByLayerAndTrigger) {
    // A figure box sweeping through a gate: it starts inside its own trigger, passes the hole trigger and
    // must meet the wall behind it.
    BoxCollider* own = Box("Own", Vec3(0), Vec3(0.17f), Math::Identity(), true);
    BoxCollider* hole = Box("Hole", Vec3(2, 0, 0), Vec3(0.1f, 1, 1), Math::Identity(), true);
    BoxCollider* wall = Box("Wall", Vec3(3, 0, 0), Vec3(0.1f, 1, 1));
    BoxCollider* elsewhere = Box("Elsewhere", Vec3(2.5f, 0, 0), Vec3(0.1f, 1, 1));
    elsewhere->Owner().SetLayer(5);
    // Half of the 0.17 box less a margin of 0.02 gives 0.065, so the swept box starts wholly
    // inside its own collider.
    Vec3 half(0.085f - 0.02f);
    uint32_t defaultOnly = Physics::GetMask({"Default"});
    // The hole is met at 2 - 0.05 - 0.065 = 1.885 and the wall at 2.885; the box on layer 5, at
    // 2.385, is masked out.
    std::vector<RaycastHit> hits = Physics::BoxCastAll(Vec3(0), half, Math::Right, Math::Identity(), 5, defaultOnly);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, own);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_TRUE(Math::Approximately(hits[0].normal, -Math::Right));
    EXPECT_EQ(hits[1].collider, hole);
    EXPECT_EQ(hits[2].collider, wall);
    EXPECT_NEAR(hits[2].distance, 3 - 0.05f - 0.065f, 1e-5f);

    RaycastHit hit;
    // Unlike the list above, the single cast passes over the box it starts in and reports the
    // hole. The final false leaves out triggers, so the wall is next.
    ASSERT_TRUE(Physics::BoxCast(Vec3(0), half, Math::Right, Math::Identity(), 5, defaultOnly, hit));
    EXPECT_EQ(hit.collider, hole);
    ASSERT_TRUE(Physics::BoxCast(Vec3(0), half, Math::Right, Math::Identity(), 5, defaultOnly, hit, false));
    EXPECT_EQ(hit.collider, wall);
    ASSERT_TRUE(Physics::BoxCast(Vec3(0), half, Math::Right, Math::Identity(), 5, Physics::AllLayers, hit, false));
    EXPECT_EQ(hit.collider, elsewhere);
}

TEST_F(QueriesTest, RaysReportNearestFirstAndSkipTheBoxTheyStartIn) {
    BoxCollider* first = Box("First", Vec3(3, 0, 0));
    BoxCollider* second = Box("Second", Vec3(6, 0, 0));
    BoxCollider* third = Box("Third", Vec3(9, 0, 0), Vec3(1), Math::Identity(), true);
    second->Owner().SetLayer(1);
    // The direction has length 2 on purpose: a distance of 5.5 to the second box shows that
    // distances are in world units, not multiples of the vector.
    std::vector<RaycastHit> hits = Physics::RaycastAll(Vec3(0), Vec3(2, 0, 0), 100);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, first);
    EXPECT_EQ(hits[1].collider, second);
    EXPECT_EQ(hits[2].collider, third);
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-5f);
    EXPECT_TRUE(Math::Approximately(hits[1].point, Vec3(5.5f, 0, 0)));
    EXPECT_EQ(Physics::RaycastAll(Vec3(0), Math::Right, 100, Physics::GetMask({"Default"}), false).size(), 1u);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(3, 0, 0), Math::Right, 100, Physics::AllLayers, hit));
    EXPECT_EQ(hit.collider, second);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Math::Right, 2.4f, Physics::AllLayers, hit));
    // A zero direction is a miss, not an error.
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0), 100, Physics::AllLayers, hit));
}

TEST_F(QueriesTest, QueriesSeeTheTransformsAndCollidersAsTheyAreNow) {
    BoxCollider* box = Box("Box", Vec3(3, 0, 0));
    Step();
    RaycastHit hit;
    // Moved after the step and queried before another, so an answer from the stepped position
    // would fail here.
    box->Owner().SetPosition(Vec3(3, 5, 0));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Math::Right, 100, Physics::AllLayers, hit));
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 5, 0), Math::Right, 100, Physics::AllLayers, hit));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 5, 0), Math::Right, 100, Physics::AllLayers, hit));
    EXPECT_TRUE(Physics::OverlapBox(Vec3(3, 5, 0), Vec3(0.1f), Math::Identity()).empty());
    box->SetEnabled(true);
    // Turned 45 degrees, the probe reaches 0.1414 down: from 5.6 to 5.459, below the box's top at
    // 5.5, but from 5.65 just to 5.509.
    std::vector<Collider*> found = Physics::OverlapBox(Vec3(3, 5.6f, 0), Vec3(0.1f), Math::Euler(0, 0, 45));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], box);
    EXPECT_TRUE(Physics::OverlapBox(Vec3(3, 5.65f, 0), Vec3(0.1f), Math::Euler(0, 0, 45)).empty());
}

}  // namespace
