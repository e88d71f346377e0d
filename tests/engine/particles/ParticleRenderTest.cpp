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
