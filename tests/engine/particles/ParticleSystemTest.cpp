#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// Steps of an eighth of a second add up exactly in binary, so ages land on lifetimes exactly.
constexpr double kStep = 0.125;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineOptions options;
        options.graphics = false;
        options.audio = false;
        engine = std::make_unique<Engine>(options);
    }
    ParticleSystem* MakeSystem(const char* name = "Particles", SceneObject* parent = nullptr) {
        ParticleSystem* system = SceneObject::Create(name, parent)->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.startLifetime = 1;
        system->main.startSpeed = 0;
        system->emission.rateOverTime = 0;
        system->Stop(false, true);  // it started on creation, as systems that play on awake do
        return system;
    }
    void Run(double seconds) {
        for (long i = 0, frames = std::lround(seconds / kStep); i < frames; ++i) engine->RunFrame(kStep);
    }
    std::unique_ptr<Engine> engine;
};

TEST_F(ParticleSystemTest, CountFollowsRateAndLifetime) {
    ParticleSystem* system = MakeSystem();
    system->emission.rateOverTime = 8;
    system->Play();
    std::vector<int> counts;
    for (int i = 0; i < 12; ++i) {
        engine->RunFrame(kStep);
        counts.push_back(system->ParticleCount());
    }
    // One particle per step; each lives eight steps, so the count levels off at eight.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 8}));

    system->emission.rateOverTime = 16;  // the rate can change while playing
    Run(2);
    EXPECT_EQ(system->ParticleCount(), 16);
    system->main.maxParticles = 10;
    Run(2);
    EXPECT_EQ(system->ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, SimulationSpeedScalesItsClock) {
    ParticleSystem* system = MakeSystem();
    system->emission.rateOverTime = 8;
    system->main.simulationSpeed = 2;
    system->Play();
    std::vector<int> counts;
    for (int i = 0; i < 6; ++i) {
        engine->RunFrame(kStep);
        counts.push_back(system->ParticleCount());
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 4, 6, 8, 8, 8}));
}

TEST_F(ParticleSystemTest, BurstsFireAtTheirTimeEachCycle) {
    ParticleSystem* system = MakeSystem();
    system->main.duration = 1;
    system->main.startLifetime = 100;
    system->emission.bursts = {{0.25f, 5, 3, 0.125f}};
    system->Play();
    Run(0.25);
    EXPECT_EQ(system->ParticleCount(), 0);
    Run(0.125);
    EXPECT_EQ(system->ParticleCount(), 5);
    Run(0.5);
    EXPECT_EQ(system->ParticleCount(), 15);  // three cycles of the burst
    Run(1);
    EXPECT_EQ(system->ParticleCount(), 30);  // and again in the next loop
}

TEST_F(ParticleSystemTest, OneShotPlaysOutThenStops) {
    ParticleSystem* system = MakeSystem();
    system->main.duration = 1;
    system->main.looping = false;
    system->main.startLifetime = 0.5f;
    system->emission.bursts = {{0, 30, 1, 0.01f}};
    system->Play();
    engine->RunFrame(kStep);
    EXPECT_EQ(system->ParticleCount(), 30);
    EXPECT_TRUE(system->IsPlaying());
    Run(0.5);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());  // still inside its duration
    Run(0.5);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesRunOutAndClearRemovesThem) {
    ParticleSystem* system = MakeSystem();
    system->emission.rateOverTime = 8;
    system->Play();
    Run(1);
    system->Stop();
    EXPECT_FALSE(system->IsEmitting());
    Run(0.5);
    EXPECT_EQ(system->ParticleCount(), 4);
    EXPECT_TRUE(system->IsPlaying());  // playing until the last particle has died
    EXPECT_TRUE(system->IsAlive());
    Run(0.5);
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    Run(1);
    system->Stop(true, true);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayWithOrWithoutChildren) {
    ParticleSystem* parent = MakeSystem("Parent");
    ParticleSystem* child = MakeSystem("Child", &parent->Owner());
    parent->Play(false);
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    parent->Play(true);
    EXPECT_TRUE(child->IsPlaying());
    child->Emit(3);
    parent->Stop(true);
    EXPECT_FALSE(child->IsEmitting());
    parent->Clear(false);
    EXPECT_EQ(child->ParticleCount(), 3);
    EXPECT_TRUE(parent->IsAlive(true));
    parent->Clear(true);
    EXPECT_EQ(child->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsWhenActivated) {
    SceneObject* o = SceneObject::Create("Effect");
    o->SetActive(false);
    auto* system = o->AddComponent<ParticleSystem>();
    EXPECT_FALSE(system->IsPlaying());
    o->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitterAndFall) {
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleSystem* system = MakeSystem();
        system->main.simulationSpace = space;
        system->main.gravityModifier = 1;
        system->main.startLifetime = 10;
        system->shape.enabled = false;
        auto* renderer = system->Owner().AddComponent<ParticleSystemRenderer>();
        system->Emit(1);
        system->Owner().SetPosition({5, 0, 0});
        Run(1);
        Bounds bounds = renderer->WorldBounds();
        EXPECT_NEAR(bounds.center.x, space == SimulationSpace::World ? 0 : 5, 1e-4);
        // Eight steps of falling from rest: 9.81 × (1 + 2 + ... + 8) / 64 units.
        EXPECT_NEAR(bounds.center.y, -9.81 * 36 / 64, 1e-3);
        SceneObject::DestroyNow(&system->Owner());
    }
}

TEST_F(ParticleSystemTest, ShapesPlaceParticlesWhereTheySay) {
    struct Case {
        EmitterShape shape;
        float radius;
        float thickness;
        bool (*inside)(const Particle&);
    };
    const Case cases[] = {
        {EmitterShape::Sphere, 2, 0,
         [](const Particle& p) {
             return std::abs(glm::length(p.position) - 2) < 1e-3f && glm::length(p.velocity) > 0;
         }},
        {EmitterShape::Hemisphere, 1, 1, [](const Particle& p) { return p.position.z >= 0 && p.velocity.z >= 0; }},
        {EmitterShape::Cone, 1, 1,
         [](const Particle& p) { return p.position.z == 0 && glm::length(p.position) <= 1 && p.velocity.z > 0; }},
        {EmitterShape::Box, 1, 1,
         [](const Particle& p) { return glm::all(glm::lessThanEqual(glm::abs(p.position), Vec3(0.5f))); }},
        {EmitterShape::Edge, 3, 1,
         [](const Particle& p) { return std::abs(p.position.x) <= 3 && p.position.y == 0 && p.velocity.y > 0; }},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = MakeSystem();
        system->shape.type = c.shape;
        system->shape.radius = c.radius;
        system->shape.radiusThickness = c.thickness;
        system->main.startSpeed = 1;
        system->Emit(50);
        int good = 0;
        for (const Particle& p : system->Particles()) good += c.inside(p) ? 1 : 0;
        EXPECT_EQ(good, 50) << static_cast<int>(c.shape);
        SceneObject::DestroyNow(&system->Owner());
    }
}

TEST_F(ParticleSystemTest, AMeshShapeEmitsFromItsSurfaceOutwardsByArea) {
    // A flat box of 4 x 1 x 1: its two large faces along x hold most of the surface, the small ends little.
    std::unique_ptr<Mesh> box = Mesh::Create(PrimitiveType::Cube);
    for (Vec3& p : box->positions) p.x *= 4;
    ParticleSystem* system = MakeSystem();
    system->shape.type = EmitterShape::Mesh;
    system->shape.mesh = box.get();
    system->main.startSpeed = 1;
    system->main.maxParticles = 2000;
    system->Emit(2000);
    int onSurface = 0, outwards = 0, onEnds = 0;
    for (const Particle& p : system->Particles()) {
        const Vec3 a = glm::abs(p.position);
        const bool end = std::abs(a.x - 2) < 1e-4f;
        onSurface += end || std::abs(a.y - 0.5f) < 1e-4f || std::abs(a.z - 0.5f) < 1e-4f ? 1 : 0;
        outwards += glm::dot(p.velocity, p.position) > 0 ? 1 : 0;
        onEnds += end ? 1 : 0;
    }
    EXPECT_EQ(onSurface, 2000);
    EXPECT_EQ(outwards, 2000);
    // The ends are 2 of 18 units of area.
    EXPECT_NEAR(onEnds, 2000.0 * 2 / 18, 80);

    // Without a mesh it emits from its centre.
    system->Clear();
    system->shape.mesh = nullptr;
    system->Emit(5);
    for (const Particle& p : system->Particles()) EXPECT_EQ(p.position, Vec3(0));
}

}  // namespace
