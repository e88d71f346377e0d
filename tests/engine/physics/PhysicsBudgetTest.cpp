#include "PhysicsFixture.h"

#include "TestClock.h"

#include "engine/math/Random.h"

namespace {

Vec3 Scatter(float size) {
    return Vec3(Random::Range(-size, size), Random::Range(-size, size), Random::Range(-size, size));
}

/// Flies its object along +x in every physics step, as the player flies the figure.
struct Flyer : Component {
    float speed = 8;  // units per second
    void OnPhysicsStep() override { Owner().Translate(Vec3(speed * Time::Delta(), 0, 0), true); }
};

class PhysicsBudgetTest : public PhysicsFixture {
protected:
    /// A run in miniature: 30 sections, 10 gates of 18 boxes, a figure of 27 cubes with two detectors,
    /// and 60 cubes of an explosion in flight: 299 colliders.
    void BuildTrack() {
        for (int i = 0; i < 30; ++i) Box("Section", Vec3(10.0f * i, -1, 0), Vec3(10, 0.5f, 6), Math::Identity(), true);
        for (int g = 0; g < 10; ++g) {
            BoxCollider* gate = Box("Gate", Vec3(10.0f * g + 5, 0, 0), Vec3(0.3f, 3, 3), Math::Identity(), true);
            Box("Hole", Vec3(0), Vec3(0.2f, 0.6f, 0.6f), Math::Identity(), true, &gate->Owner());
            for (int k = 0; k < 16; ++k) {
                float angle = k * Math::Pi / 8;
                Box("Wall", Vec3(0, std::sin(angle), std::cos(angle)) * 0.8f, Vec3(0.2f, 0.4f, 0.4f),
                    Math::Euler(angle * Math::Rad2Deg, 0, 0), false, &gate->Owner());
            }
        }
        SceneObject* player = SceneObject::Create("Player");
        player->AddComponent<Flyer>();
        Box("CreateDetector", Vec3(12, 0, 0), Vec3(1, 4, 6), Math::Identity(), true, player);
        Box("DestroyDetector", Vec3(-12, 0, 0), Vec3(1, 4, 6), Math::Identity(), true, player);
        SceneObject* figure = SceneObject::Create("Figure", player);
        figure->AddComponent<Rigidbody>()->SetIsKinematic(true);
        Listen(*figure);
        for (int i = 0; i < 27; ++i)
            Box("Cube", Vec3(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1) * 0.2f, Vec3(0.17f), Math::Identity(), true, figure);
        for (int i = 0; i < 60; ++i) {
            BoxCollider* cube = Box("Shard", Scatter(0.5f), Vec3(0.17f));
            auto* body = cube->Owner().AddComponent<Rigidbody>();
            body->SetVelocity(Scatter(3) + Vec3(8, 2, 0));
            body->SetAngularVelocity(Scatter(5));
        }
    }
};

TEST_F(PhysicsBudgetTest, AFrameWithThreeHundredCollidersStaysFarUnderTheBudget) {
#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
    GTEST_SKIP() << "timings mean nothing in a debug or sanitizer build";
#endif
    Time::SetFixedDelta(0.01f);  // the shortest physics step the run uses: the most steps per frame
    BuildTrack();
    ASSERT_EQ(engine.physics().Colliders().size(), 299u);
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0 / 60, false);  // warm up
    // The best of many short batches of the thread's own processor time: other work on the machine only ever adds
    // time (through shared caches, even to processor time).
    double best = 1e9;
    for (int batch = 0; batch < 20; ++batch) {
        const int frames = 50;
        const double start = Tests::ThreadSeconds();
        for (int i = 0; i < frames; ++i) engine.RunFrame(1.0 / 60, false);
        best = std::min(best, (Tests::ThreadSeconds() - start) * 1000 / frames);
    }
    std::printf("physics: %.4f ms per frame with 299 colliders\n", best);
    EXPECT_LT(best, 0.1);
    EXPECT_FALSE(log.empty());  // the figure met the gates on the way
}

}  // namespace
