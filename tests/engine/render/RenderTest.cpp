#include "RenderTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

namespace {

SceneObject* MakeCube(const char* name, Material* material, const Vec3& position, float size = 1) {
    SceneObject* o = SceneObject::Create(name);
    o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    o->SetPosition(position);
    o->SetLocalScale(Vec3(size));
    return o;
}

Camera* MakeCamera(const Vec3& position) {
    SceneObject* o = SceneObject::Create("Camera");
    o->SetPosition(position);
    return o->AddComponent<Camera>();
}

TEST_F(RenderTest, LitCubeInFrontFogFarAwaySkyBehind) {
    Environment& env = RenderSettings::Current();
    env = Environment{};
    env.fogMode = FogMode::Linear;
    env.fogStart = 8;
    env.fogEnd = 40;
    env.fogColor = Color(0.2f, 0.6f, 0.9f);
    env.skyTop = Color(0, 0, 1);
    env.skyHorizon = Color(0.2f, 0.6f, 0.9f);
    SceneObject* sun = SceneObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->SetEulerAngles({50, 0, 0});  // shines down and forward, onto the faces that look at the camera

    Material red;
    red.SetMainColor(Color(1, 0, 0));
    MakeCube("Near", &red, {0, 0, 0});
    MakeCube("Far", &red, {0, 0, 300}, 200);
    MakeCamera({0, 0, -4});

    Image image = DrawFrame();
    Color near = Pixel(image, 80, 60);
    EXPECT_GT(near.r, 0.5f);
    EXPECT_LT(near.g, 0.2f);
    Color far = Pixel(image, 80, 20);  // above the near cube: the far cube, past the fog's end
    Color sky = Pixel(image, 80, 0);
    EXPECT_LT(Distance(far, env.fogColor), 0.03f);
    EXPECT_GT(sky.b, 0.8f);
    EXPECT_LT(sky.g, 0.4f);
    EXPECT_EQ(engine->renderer()->Stats().drawCalls, 2);  // sky, then both cubes in one instanced draw
}

}  // namespace
