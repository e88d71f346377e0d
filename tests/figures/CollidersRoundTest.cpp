/*
 * Rounds the box colliders of a small object tree and checks sizes and centres, then rounds again
 * to show that a second pass changes nothing. A child that is switched off must keep its size.
 */
#include "figures/CollidersRound.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

TEST(CollidersRoundTest, SizesSnapToTenthsLessThreeHundredthsAndCentresToHundredths) {
    World world;
    SceneObject* root = SceneObject::Create("Corner");
    auto* box = root->AddComponent<BoxCollider>();
    box->size = Vec3(0.2f, 0.4f, 0.6f);
    box->center = Vec3(0.1049f, 0.106f, -0.106f);
    auto* tiny = SceneObject::Create("Tiny", root)->AddComponent<BoxCollider>();
    // 0.17 rounds up to 0.2 and, less 0.03, comes back to 0.17. 0.25 goes down to 0.2 and ends at
    // 0.17 as well.
    tiny->size = Vec3(0.04f, 0.17f, 0.25f);
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    hidden->SetActive(false);
    auto* untouched = hidden->AddComponent<BoxCollider>();
    untouched->size = Vec3(0.2f);

    CollidersRound::RoundAll(*root);
    EXPECT_NEAR(box->size.x, 0.17f, 1e-6);
    EXPECT_NEAR(box->size.y, 0.37f, 1e-6);
    EXPECT_NEAR(box->size.z, 0.57f, 1e-6);
    EXPECT_NEAR(box->center.x, 0.10f, 1e-6);
    EXPECT_NEAR(box->center.y, 0.11f, 1e-6);
    EXPECT_NEAR(box->center.z, -0.11f, 1e-6);
    EXPECT_EQ(tiny->size.x, 0.0f);  // 0.04 rounds to 0, and a size never goes below 0
    EXPECT_NEAR(tiny->size.y, 0.17f, 1e-6);
    EXPECT_NEAR(tiny->size.z, 0.17f, 1e-6);
    EXPECT_EQ(untouched->size, Vec3(0.2f));

    // Compared exactly, without tolerance: 0.17 has to round to 0.2 and return to the very same
    // float, so repeated rounding cannot drift.
    Vec3 once = box->size, onceTiny = tiny->size, onceCentre = box->center;
    CollidersRound::RoundAll(*root);
    EXPECT_EQ(box->size, once);
    EXPECT_EQ(tiny->size, onceTiny);
    EXPECT_EQ(box->center, onceCentre);
    world.Quit();
}

}  // namespace
