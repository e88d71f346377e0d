#include "../render/RenderTestSupport.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace {

class ParticleRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RenderSettings::Current() = Environment{};
        SceneObject* eye = SceneObject::Create("Camera");
        eye->SetPosition({0, 0, -10});
        camera = eye->AddComponent<Camera>();
        camera->clear = CameraClear::SolidColor;
        camera->backgroundColor = Color(0, 0, 0);
    }
    /// A still cloud of particles at the origin.
    ParticleSystem* Cloud(ParticleRenderMode mode, const Color& color, int count) {
        SceneObject* o = SceneObject::Create("Cloud");
        auto* system = o->AddComponent<ParticleSystem>();
        system->Stop(false, true);
        system->main.startSpeed = 0;
        system->main.startSize = 1;
        system->main.startColor = color;
        system->main.startLifetime = 100;
        system->shape.type = EmitterShape::Sphere;
        system->shape.radius = 0.3f;
        o->AddComponent<ParticleSystemRenderer>()->renderMode = mode;
        system->Emit(count);
        return system;
    }
    Camera* camera = nullptr;
};

TEST_F(ParticleRenderTest, EachSystemIsOneInstancedDraw) {
    for (ParticleRenderMode mode : {ParticleRenderMode::Billboard, ParticleRenderMode::Mesh}) {
        ParticleSystem* system = Cloud(mode, Color(1, 0, 0), 200);
        Image image = DrawFrame();
        EXPECT_GT(Pixel(image, 80, 60).r, 0.6f) << static_cast<int>(mode);
        EXPECT_LT(Pixel(image, 5, 5).r, 0.05f) << static_cast<int>(mode);
        EXPECT_EQ(engine->renderer()->Stats().drawCalls, 1) << static_cast<int>(mode);
        EXPECT_EQ(engine->renderer()->Stats().instances, 200) << static_cast<int>(mode);
        SceneObject::DestroyNow(&system->Owner());
    }
}

TEST_F(ParticleRenderTest, ColourAndSizeFollowTheParticlesAge) {
    ParticleSystem* system = Cloud(ParticleRenderMode::Billboard, Color(1, 1, 1), 0);
    system->shape.enabled = false;
    system->main.startLifetime = 1;
    system->main.startSize = 2;
    system->colorOverLifetime.enabled = true;
    system->colorOverLifetime.color = Gradient::Between(Color(1, 0, 0), Color(0, 0, 1));
    system->sizeOverLifetime.enabled = true;
    system->sizeOverLifetime.size = Curve::Linear(0, 1, 1, 0);
    auto square = std::make_unique<Material>("Particles");
    square->SetFloat("_Shape", 2);
    system->Owner().GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(square.get());
    system->Emit(1);
    engine->RunFrame(0.25);
    Image early = DrawFrame(0);
    Vec3 edge = camera->WorldToScreenPoint({0.6f, 0, 0});  // inside at size 1.5, outside at size 0.5
    int row = early.height - 1 - static_cast<int>(edge.y);
    EXPECT_LT(Distance(Pixel(early, 80, 60), Color(0.75f, 0, 0.25f)), 0.03f);
    EXPECT_GT(Pixel(early, static_cast<int>(edge.x), row).r, 0.5f);
    engine->RunFrame(0.25);
    engine->RunFrame(0.25);  // frames are capped at a third of a second
    Image late = DrawFrame(0);
    EXPECT_LT(Distance(Pixel(late, 80, 60), Color(0.25f, 0, 0.75f)), 0.03f);
    EXPECT_LT(Pixel(late, static_cast<int>(edge.x), row).b, 0.05f);
}

TEST_F(ParticleRenderTest, SpeedLinesStretchAlongTheirVelocity) {
    ParticleSystem* system = Cloud(ParticleRenderMode::Stretched, Color(1, 1, 1), 0);
    system->shape.enabled = false;
    system->main.startSpeed = 4;
    system->main.startSize = 0.2f;
    system->main.gravityModifier = 0;
    system->Owner().SetEulerAngles({0, 90, 0});  // emits along +x
    auto* renderer = system->Owner().GetComponent<ParticleSystemRenderer>();
    renderer->lengthScale = 1;
    renderer->velocityScale = 1;  // 0.2 + 4 units long, trailing the particle
    system->Emit(1);
    engine->RunFrame(0.25);  // the particle has moved to x = 1: the streak trails back to x = -3.2
    Image image = DrawFrame(0);
    auto at = [&](float x, float y) {
        Vec3 s = camera->WorldToScreenPoint({x, y, 0});
        return Pixel(image, static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    };
    EXPECT_GT(at(-2.4f, 0).r, 0.3f);
    EXPECT_GT(at(0.2f, 0).r, 0.3f);
    EXPECT_LT(at(-1.1f, 0.5f).r, 0.05f);
    EXPECT_LT(at(1.5f, 0).r, 0.05f);
}

}  // namespace
