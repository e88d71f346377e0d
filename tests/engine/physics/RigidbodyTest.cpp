/*
 * Steps bodies through the fixture and compares their motion with closed formulas for the
 * integration, drag, explosion forces and sleeping, then checks that copying an object keeps its
 * settings. Forces and velocities are set first and take effect in the following Step, so
 * expectations are written per step of 0.02 seconds. The formulas follow the discrete integration
 * and not the continuous law, so a changed order of updates shows up as a failure.
 */
#include "PhysicsFixture.h"

namespace {

using RigidbodyTest = PhysicsFixture;

// Gravity is set explicitly in both cases, so a test does not depend on the component's default.
Rigidbody* Body(SceneObject& object, bool gravity = true) {
    auto* body = object.AddComponent<Rigidbody>();
    body->useGravity = gravity;
    return body;
}

TEST_F(RigidbodyTest, DynamicBodiesFlyBallisticallyAndKinematicOnesStay) {
    SceneObject* ball = SceneObject::Create("Ball");
    Rigidbody* body = Body(*ball);
    body->SetVelocity(Vec3(1, 5, 0));
    body->SetAngularVelocity(Vec3(0, Math::Pi, 0));
    // Without this, drag could eat into the spin, and pi radians per second would not make a half
    // turn in one second.
    body->angularDrag = 0;
    SceneObject* anchor = SceneObject::Create("Anchor");
    Rigidbody* kinematic = Body(*anchor);
    kinematic->SetIsKinematic(true);
    // Neither this force nor gravity may move a kinematic body.
    kinematic->AddForce(Vec3(100, 0, 0));
    const int steps = 50;
    for (int i = 0; i < steps; ++i) Step();
    // Velocity first, then position, every step: y = v t + g dt^2 n (n + 1) / 2.
    float y = 5 * steps * kStep - 9.81f * kStep * kStep * steps * (steps + 1) / 2;
    EXPECT_NEAR(ball->Position().x, 1, 1e-4f);
    // Fifty steps make one second: 5 - 9.81 * 0.0004 * 1275 = -0.0031. Moving before updating the
    // velocity, or the continuous formula's 0.095, would miss the tolerance.
    EXPECT_NEAR(ball->Position().y, y, 1e-4f);
    EXPECT_LT(Math::Angle(ball->Rotation(), Math::Euler(0, 180, 0)), 0.05f);
    EXPECT_TRUE(Math::Approximately(anchor->Position(), Vec3(0)));

    kinematic->SetIsKinematic(false);
    Step();
    EXPECT_LT(anchor->Position().y, 0);
}

TEST_F(RigidbodyTest, DragSlowsAndAMovingParentCarriesTheBody) {
    SceneObject* carrier = SceneObject::Create("Carrier");
    SceneObject* cube = SceneObject::Create("Cube", carrier);
    Rigidbody* body = Body(*cube, false);
    body->drag = 1;
    body->SetVelocity(Vec3(0, 10, 0));
    for (int i = 0; i < 50; ++i) {
        // The body has no velocity along x, so the 5 units it ends up at come from its parent
        // alone.
        carrier->SetPosition(Vec3(0.1f * (i + 1), 0, 0));
        Step();
    }
    // Drag divides the velocity by 1 + drag * step each time, giving 10 / 1.02^50 = 3.715;
    // multiplying by 0.98 instead would give 3.642.
    EXPECT_NEAR(body->Velocity().y, 10 / std::pow(1 + kStep, 50.0f), 1e-4f);
    EXPECT_NEAR(cube->Position().x, 5, 1e-4f);
}

TEST_F(RigidbodyTest, ExplosionPushesAwayWithLinearFalloff) {
    // Gravity would add about 0.2 downwards in the one step and spoil the expected velocities.
    Physics::SetGravity(Vec3(0));
    const Vec3 blast(0.0f, 0.0f, 0.0f);
    struct Row {
        Vec3 position;
        float upwards;
        Vec3 velocity;  // expected after one step
    };
    // Cubes of 0.2; the distance is to a cube's near face: force 3 at radius 1.5, mass 0.5, as an impulse.
    const Row rows[] = {
        {Vec3(0.6f, 0, 0), 0, Vec3(4, 0, 0)},
        {Vec3(0, 0, -1.1f), 0, Vec3(0, 0, -2)},
        {Vec3(-1.4f, 0, 0), 0, Vec3(-0.8f, 0, 0)},
        {Vec3(0, 0, 2.0f), 0, Vec3(0)},
        // Lowering the blast by 0.5 turns the push 45 degrees upwards; the falloff keeps the true distance.
        {Vec3(0.6f, 0, 0), 0.5f, Vec3(4, 4, 0) * std::sqrt(0.5f)},
    };
    // The change in velocity is 3 * (1 - distance / 1.5) / 0.5. For the first row the near face is
    // at 0.5, so 3 * 2/3 / 0.5 = 4; in the fourth it is at 1.9, beyond the radius, so nothing
    // happens.
    for (const Row& row : rows) {
        Rigidbody* body = Body(Box("Cube", row.position, Vec3(0.2f))->Owner());
        body->mass = 0.5f;
        body->AddExplosionForce(3, blast, 1.5f, row.upwards, ForceMode::Impulse);
        Step();
        EXPECT_TRUE(Math::Approximately(body->Velocity() * 1e-2f, row.velocity * 1e-2f))
            << row.position.x << "," << row.position.z << " up " << row.upwards << ": " << body->Velocity().x << ","
            << body->Velocity().y << "," << body->Velocity().z;
        // The raised push acts at the near face on a slant that misses the centre, so spin is
        // ruled out for the level rows alone.
        if (row.upwards == 0) {
            EXPECT_LT(glm::length(body->AngularVelocity()), 1e-4f);  // pushed through its centre
        }
        SceneObject::DestroyNow(&body->Owner());
    }
    // As a force it acts over one step; off the centre line it also sets the cube spinning.
    Rigidbody* body = Body(Box("Cube", Vec3(0.6f, 0.3f, 0), Vec3(0.2f))->Owner());
    body->mass = 0.5f;
    body->AddExplosionForce(3, blast, 1.5f);
    Step();
    // The nearest point of the cube is (0.5, 0.2, 0), 0.539 away, which gives 6 * 0.641 * 0.02 =
    // 0.077.
    EXPECT_NEAR(glm::length(body->Velocity()), 6 * (1 - glm::length(Vec3(0.5f, 0.2f, 0)) / 1.5f) * kStep, 1e-4f);
    EXPECT_GT(body->AngularVelocity().z, 0);
}

TEST_F(RigidbodyTest, ABodyThatNothingMovesFallsAsleepUntilPushed) {
    SceneObject* drifter = SceneObject::Create("Drifter");
    Rigidbody* body = Body(*drifter, false);
    body->SetVelocity(Vec3(0.05f, 0, 0));
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_TRUE(body->IsSleeping());
    float restX = drifter->Position().x;
    EXPECT_GT(restX, 0);
    Step();
    // Exact equality is meant: a sleeping body is not integrated, so not even rounding may shift
    // it.
    EXPECT_EQ(drifter->Position().x, restX);
    body->AddForce(Vec3(0, 1, 0), ForceMode::VelocityChange);
    EXPECT_FALSE(body->IsSleeping());
    Step();
    // A velocity change of 1 acts whatever the mass, and moves the body 0.02 in one step.
    EXPECT_NEAR(drifter->Position().y, kStep, 1e-6f);
    // Gravity keeps a body awake: nothing holds it up.
    Rigidbody* falling = Body(*SceneObject::Create("Falling"));
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_FALSE(falling->IsSleeping());
}

TEST_F(RigidbodyTest, CopiesKeepTheAuthoredFieldsOfBoxesAndBodies) {
    BoxCollider* box = Box("Cube", Vec3(0), Vec3(4, 5, 6), Math::Identity(), true);
    box->center = Vec3(1, 2, 3);
    Rigidbody* body = Body(box->Owner(), false);
    body->mass = 2;
    body->drag = 0.5f;
    body->SetIsKinematic(true);
    SceneObject* copy = SceneObject::Instantiate(box->Owner());
    auto* copiedBox = copy->GetComponent<BoxCollider>();
    auto* copiedBody = copy->GetComponent<Rigidbody>();
    ASSERT_TRUE(copiedBox && copiedBody);
    EXPECT_TRUE(copiedBox->isTrigger);
    EXPECT_EQ(copiedBox->center, Vec3(1, 2, 3));
    EXPECT_EQ(copiedBox->size, Vec3(4, 5, 6));
    EXPECT_EQ(copiedBody->mass, 2);
    EXPECT_EQ(copiedBody->drag, 0.5f);
    EXPECT_FALSE(copiedBody->useGravity);
    EXPECT_TRUE(copiedBody->IsKinematic());
    // The copy must also be registered with the physics world, not just carry the right values.
    EXPECT_TRUE(copiedBox->InPhysicsWorld());
}

}  // namespace
