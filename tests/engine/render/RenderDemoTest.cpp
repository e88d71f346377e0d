// Draws a small scene in the game's look and writes it to build/render_demo.png, to be looked at.

#include "RenderTestSupport.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace {

class RenderDemoTest : public RenderTest {
protected:
    // Builds its own engine in place of the base set-up, to get a tall 270 by 480 picture from a
    // hidden window without sound.
    void SetUp() override {
        EngineOptions options;
        options.display.width = 270;
        options.display.height = 480;
        options.display.visible = false;
        options.audio = false;
        engine = std::make_unique<Engine>(options);
    }
};

// Blocks share one cube mesh and take their shape from the scale. With a shared material as well,
// they can be drawn together, which the draw count at the end relies on.
SceneObject* Block(Material* material, const Vec3& position, const Vec3& scale) {
    SceneObject* o = SceneObject::Create("Block");
    o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    o->SetPosition(position);
    o->SetLocalScale(scale);
    return o;
}

TEST_F(RenderDemoTest, WritesAPictureOfTheLook) {
    Environment& env = RenderSettings::Current();
    // The settings are global, so they start from defaults before this look is laid on top.
    env = Environment{};
    env.fogMode = FogMode::Linear;
    env.fogStart = 6;
    env.fogEnd = 60;
    // The fog has the colour of the sky's horizon and bottom, so the farthest pieces, centred at z
    // = 78 and past the fog's end, fade into the background without an outline.
    env.fogColor = Color::FromHex("#F3D9E6");
    env.skyTop = Color::FromHex("#8FB8F0");
    env.skyHorizon = Color::FromHex("#F3D9E6");
    env.skyBottom = Color::FromHex("#F3D9E6");
    env.ambient = Color(0.62f, 0.6f, 0.68f);
    SceneObject* sun = SceneObject::Create("Sun");
    Light* light = sun->AddComponent<Light>();
    light->color = Color(1, 0.96f, 0.9f);
    light->intensity = 0.55f;
    sun->SetEulerAngles({40, -30, 0});

    // The caller holds the returned material; blocks get a plain pointer to it, so it has to stay
    // alive while frames are drawn.
    auto edged = [](const char* hex, float edge) {
        auto m = std::make_unique<Material>();
        m->SetMainColor(Color::FromHex(hex));
        m->SetFloat("_EdgeWidth", edge);
        m->SetColor("_EdgeColor", Color(1, 1, 1, 0.85f));
        return m;
    };
    auto track = edged("#C9B6D9", 0.02f);
    auto pillar = edged("#B3A1CC", 0.015f);
    auto figure = edged("#FF8A5C", 0.07f);
    auto gate = edged("#7FD1C7", 0.03f);

    // Pieces 5.6 long every 6 units leave gaps of 0.4. A pillar's centre rises by half of what its
    // height gains, so the feet stay level: on the left, heights 3, 5 and 7 at centres -2, -1 and
    // 0 all start at -3.5.
    for (int i = 0; i < 14; ++i) {
        float z = i * 6.0f;
        Block(track.get(), {0, -1.5f, z}, {4, 0.4f, 5.6f});
        Block(pillar.get(), {-4.5f, -2 + (i % 3), z + 2}, {1.2f, 3 + (i % 3) * 2.0f, 1.2f});
        Block(pillar.get(), {4.5f, -1 + (i % 2), z + 4}, {1.2f, 4 + (i % 2) * 2.0f, 1.2f});
    }
    // A figure of four cubes, and a gate ahead with a hole of its shape.
    const Vec3 cells[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    for (const Vec3& c : cells) Block(figure.get(), Vec3(-0.5f, -0.8f, 2) + c * 0.5f, Vec3(0.5f));
    // A grid of 9 by 9 cubes with four left out, 77 in all. Subtracting 1 puts cell 0 in column
    // -1, at x = -0.5, the same column as the figure's.
    for (int x = -4; x <= 4; ++x)
        for (int y = -2; y <= 6; ++y) {
            bool hole = false;
            for (const Vec3& c : cells) hole |= (x == static_cast<int>(c.x) - 1 && y == static_cast<int>(c.y) - 1);
            if (!hole) Block(gate.get(), {x * 0.5f, -0.8f + y * 0.5f, 9}, Vec3(0.5f, 0.5f, 0.3f));
        }

    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->SetPosition({0, 1.6f, -3.5f});
    cameraObject->SetEulerAngles({14, 0, 0});
    cameraObject->AddComponent<Camera>()->fieldOfView = 55;

    // Plankton drifting around, speed lines rushing past, and shards of a knocked cube.
    auto emitter = [](const char* name, const Vec3& at, ParticleRenderMode mode) {
        SceneObject* o = SceneObject::Create(name);
        o->SetPosition(at);
        auto* system = o->AddComponent<ParticleSystem>();
        o->AddComponent<ParticleSystemRenderer>()->renderMode = mode;
        return system;
    };
    ParticleSystem* plankton = emitter("Plankton", {0, 1, 6}, ParticleRenderMode::Billboard);
    plankton->shape.type = EmitterShape::Box;
    plankton->shape.boxSize = Vec3(9, 6, 12);
    plankton->main.startSpeed = FloatRange(0.05f, 0.2f);
    plankton->main.startSize = FloatRange(0.04f, 0.12f);
    plankton->main.startColor = Color(1, 1, 1, 0.8f);
    // Emitted by hand after the shape and start values are set, so the picture has its particles
    // at once instead of waiting for an emission rate.
    plankton->Emit(150);
    ParticleSystem* lines = emitter("SpeedLines", {0, 1, 14}, ParticleRenderMode::Stretched);
    // Turned half round, the emitter faces back towards the camera, which looks along +z.
    lines->Owner().SetEulerAngles({0, 180, 0});
    lines->shape.type = EmitterShape::Box;
    lines->shape.boxSize = Vec3(8, 5, 1);
    lines->main.startSpeed = 30;
    lines->main.startSize = 0.03f;
    lines->main.startColor = Color(1, 1, 1, 0.6f);
    lines->GetComponent<ParticleSystemRenderer>()->velocityScale = 0.08f;
    lines->Emit(25);
    ParticleSystem* shards = emitter("Shards", {0.8f, 0.4f, 8.6f}, ParticleRenderMode::Mesh);
    shards->shape.type = EmitterShape::Hemisphere;
    shards->shape.radius = 0.2f;
    shards->Owner().SetEulerAngles({0, 180, 0});
    shards->main.startSpeed = FloatRange(1, 3);
    shards->main.startSize = FloatRange(0.08f, 0.16f);
    shards->main.gravityModifier = 0.3f;
    shards->main.startRotation = FloatRange(0, 360);
    // The flying pieces take the gate's own material, so they look broken off it.
    shards->GetComponent<ParticleSystemRenderer>()->SetSharedMaterial(gate.get());
    shards->Emit(24);
    // A tenth of a second in all: enough for the speed lines, at 30 units per second, to cover 3
    // units and for the shards to spread.
    for (int i = 0; i < 6; ++i) engine->RunFrame(1.0 / 60, false);

    Image image = DrawFrame();
    // The path is relative to the working directory, and the folder may not exist yet.
    std::filesystem::create_directories("build");
    ASSERT_TRUE(image.SavePng("build/render_demo.png"));
    // Every block of one material is one draw: sky, track, pillars, figure, gate; and one per particle system.
    EXPECT_LE(engine->renderer()->Stats().drawCalls, 8);
}

}  // namespace
