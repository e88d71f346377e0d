// A busy frame: thousands of cubes of a few materials, many recoloured through property blocks.

#include "RenderTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

#include <chrono>

namespace {

class RenderLoadTest : public RenderTest {
protected:
    // Replaces the base set-up with a hidden window at the default display size and no sound.
    void SetUp() override {
        EngineOptions options;
        options.display.visible = false;
        options.audio = false;
        engine = std::make_unique<Engine>(options);
    }
};

TEST_F(RenderLoadTest, ThousandsOfCubesTakeAFewInstancedDraws) {
    RenderSettings::Current() = Environment{};
    RenderSettings::Current().fogMode = FogMode::Linear;
    SceneObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({45, 30, 0});
    std::vector<std::unique_ptr<Material>> materials;
    for (int i = 0; i < 4; ++i) {
        materials.push_back(std::make_unique<Material>());
        materials.back()->SetMainColor(Color(0.3f + 0.2f * i, 0.6f, 0.8f));
        materials.back()->SetFloat("_EdgeWidth", 0.05f);
        materials.back()->SetColor("_EdgeColor", Color(1, 1, 1, 0.8f));
    }
    MaterialPropertyBlock block;
    int count = 0;
    // 20 by 150 makes 3000 cubes. A third of them carry a colour of their own, and as 3 and 4
    // share no factor, these spread over the four materials and would break up each batch if an
    // override needed its own draw.
    for (int x = -10; x < 10; ++x)
        for (int z = 0; z < 150; ++z, ++count) {
            SceneObject* o = SceneObject::Create("Cube");
            o->SetPosition({x * 1.2f, (x + z) % 3 - 2.0f, z * 1.2f});
            o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
            auto* renderer = o->AddComponent<MeshRenderer>();
            renderer->SetSharedMaterial(materials[count % 4].get());
            if (count % 3 == 0) {
                block.SetColor("_Color", Color(1, count % 7 / 7.0f, 0.2f));
                renderer->SetPropertyBlock(block);
            }
        }
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->SetPosition({0, 3, -6});
    cameraObject->SetEulerAngles({15, 0, 0});
    // The last row is at z = 178.8, about 185 from the camera, so the far plane does not thin out
    // the load.
    cameraObject->AddComponent<Camera>()->farClip = 200;

    // The first frame is drawn before the clock starts, so one-time work such as uploads does not
    // count towards the mean.
    DrawFrame();
    auto start = std::chrono::steady_clock::now();
    const int frames = 10;
    for (int i = 0; i < frames; ++i) engine->RunFrame(1.0 / 60);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    // The time is recorded and printed but not checked, since it depends on the machine.
    RecordProperty("milliseconds_per_frame", std::to_string(ms));
    const RenderStats& stats = engine->renderer()->Stats();
    EXPECT_GT(stats.visibleRenderers, 1000);
    EXPECT_LT(stats.culledRenderers, count);
    // One draw for each of the four materials and one for the sky.
    EXPECT_LE(stats.drawCalls, 5);
    std::printf("%d cubes, %d visible, %d draw calls, %.1f ms per frame\n", count, stats.visibleRenderers,
                stats.drawCalls, ms);
}

}  // namespace
