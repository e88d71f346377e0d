/*
 * Renders small scenes in a real engine, reads the frame back and compares single pixels and the
 * renderer's counters with values worked out by hand. Most tests start from a black-cleared camera
 * at z = -4 looking along +z, so a cube at the origin covers the middle pixel (80, 60). Image rows
 * count from the top, while the camera's screen points count from the bottom, so looking up a
 * world point flips y. The counters describe the latest frame and have to be read before the next
 * one is drawn. A few tests on meshes and materials need no frame.
 */
#include "RenderTestSupport.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace {

// The cube mesh is shared and one unit wide, so at size 1 and the origin its front face lies at z
// = -0.5. The material stays the caller's and has to live through the frames that use it.
SceneObject* MakeCube(const char* name, Material* material, const Vec3& position, float size = 1) {
    SceneObject* o = SceneObject::Create(name);
    o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    o->SetPosition(position);
    o->SetLocalScale(Vec3(size));
    return o;
}

// Leaves the camera's defaults alone; tests that need a plain background set one themselves.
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
    // Its front face is at z = 200, far past the fog's end at 40, so it must show pure fog colour.
    // The near cube, 3.5 from the camera, lies before the fog's start and stays red.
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
    EXPECT_EQ(engine->renderer()->Stats().drawCalls, 2);  // both cubes in one instanced draw, then the sky
}

}  // namespace

namespace {

// An unlit material shows exactly its colour, so tests can compare pixels without working out
// lighting. The vector owns it on the heap, so the returned pointer stays valid as the vector
// grows. Blended materials do not write depth, or a near one could hide another drawn after it.
Material* Flat(std::vector<std::unique_ptr<Material>>& keep, const Color& color, BlendMode blend = BlendMode::Opaque) {
    auto m = std::make_unique<Material>("Unlit");
    m->SetMainColor(color);
    if (blend != BlendMode::Opaque) {
        m->blend = blend;
        m->zWrite = false;
    }
    keep.push_back(std::move(m));
    return keep.back().get();
}

class RenderSceneTest : public RenderTest {
protected:
    // The environment is global and is reset here, so no test inherits another's fog or sky. The
    // black background keeps blending sums simple and needs no sky draw, which the draw counts
    // below rely on.
    void SetUp() override {
        RenderTest::SetUp();
        RenderSettings::Current() = Environment{};
        camera = MakeCamera({0, 0, -4});
        camera->clear = CameraClear::SolidColor;
        camera->backgroundColor = Color(0, 0, 0);
    }
    std::vector<std::unique_ptr<Material>> materials;
    Camera* camera = nullptr;
};

TEST_F(RenderSceneTest, CullingMaskPicksLayers) {
    SceneObject* red = MakeCube("Red", Flat(materials, Color(1, 0, 0)), {0, 0, 0});
    // Stands in front of the red cube, so red can appear in the middle only when layer 8 is masked
    // out.
    SceneObject* green = MakeCube("Green", Flat(materials, Color(0, 1, 0)), {0, 0, -1});
    green->SetLayer(8);
    struct Case {
        int mask;
        Color expected;
    };
    // -1 has every bit set and shows the nearer green; clearing bit 8 uncovers red; bit 3 alone
    // matches neither cube and leaves the black background.
    for (Case c : {Case{-1, Color(0, 1, 0)}, Case{~(1 << 8), Color(1, 0, 0)}, Case{1 << 8, Color(0, 1, 0)},
                   Case{1 << 3, Color(0, 0, 0)}}) {
        camera->cullingMask = c.mask;
        EXPECT_LT(Distance(Pixel(DrawFrame(), 80, 60), c.expected), 0.02f) << "mask " << c.mask;
    }
    EXPECT_NE(red, nullptr);
}

TEST_F(RenderSceneTest, FrustumCullingSkipsWhatIsBehindTheCamera) {
    Material* white = Flat(materials, Color(1, 1, 1));
    // From z = -10 to -14, all behind the camera at -4.
    for (int i = 0; i < 5; ++i) MakeCube("Behind", white, {0, 0, -10.0f - i});
    MakeCube("Front", white, {0, 0, 0});
    DrawFrame();
    EXPECT_EQ(engine->renderer()->Stats().culledRenderers, 5);
    EXPECT_EQ(engine->renderer()->Stats().visibleRenderers, 1);
}

TEST_F(RenderSceneTest, TransparentDrawsFarToNearWhateverTheOrderOfCreation) {
    // Half-transparent red in front of half-transparent green over black: red over (green over black).
    const Color expected(0.5f, 0.25f, 0);
    for (bool nearFirst : {true, false}) {
        Material* red = Flat(materials, Color(1, 0, 0, 0.5f), BlendMode::Alpha);
        Material* green = Flat(materials, Color(0, 1, 0, 0.5f), BlendMode::Alpha);
        SceneObject* a = nearFirst ? MakeCube("Near", red, {0, 0, 0}) : MakeCube("Far", green, {0, 0, 2});
        SceneObject* b = nearFirst ? MakeCube("Far", green, {0, 0, 2}) : MakeCube("Near", red, {0, 0, 0});
        // Blended in the wrong order, green over red, the pixel would be (0.25, 0.5, 0), well
        // outside the tolerance.
        EXPECT_LT(Distance(Pixel(DrawFrame(), 80, 60), expected), 0.03f) << (nearFirst ? "near first" : "far first");
        SceneObject::DestroyNow(a);
        SceneObject::DestroyNow(b);
    }
}

TEST_F(RenderSceneTest, ADepthPrepassMaterialBlendsOnlyItsNearestFacesOverWhatIsFartherAway) {
    // Two half-transparent red cubes of one fading shape, one behind the other, in front of half-transparent green:
    // the red blends once over (green over black). Without the depth laid first it would blend twice (0.75, 0.125).
    Material* red = Flat(materials, Color(1, 0, 0, 0.5f), BlendMode::Alpha);
    // Flat turns depth writing off for blended materials; it is switched back on so that the near
    // cube's depth can reject the faces of the one behind.
    red->zWrite = true;
    red->depthPrepass = true;
    MakeCube("Near", red, {0, 0, 0});
    MakeCube("Behind", red, {0, 0, 1.5f});
    MakeCube("Far", Flat(materials, Color(0, 1, 0, 0.5f), BlendMode::Alpha), {0, 0, 4});
    EXPECT_LT(Distance(Pixel(DrawFrame(), 80, 60), Color(0.5f, 0.25f, 0)), 0.03f);
}

TEST_F(RenderSceneTest, PropertyBlockRecoloursOneRendererAndKeepsTheBatch) {
    Material* shared = Flat(materials, Color(1, 0, 0));
    SceneObject* left = MakeCube("Left", shared, {-1.5f, 0, 0});
    MakeCube("Right", shared, {1.5f, 0, 0});
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0, 0, 1));
    left->GetComponent<MeshRenderer>()->SetPropertyBlock(block);

    Image image = DrawFrame();
    // Projects points on the front faces to find where the cubes appear, so the check does not
    // depend on the field of view.
    Vec3 l = camera->WorldToScreenPoint({-1.5f, 0, -0.5f}), r = camera->WorldToScreenPoint({1.5f, 0, -0.5f});
    // Screen points count up from the bottom and image rows down from the top.
    int row = image.height - 1 - static_cast<int>(l.y);
    EXPECT_LT(Distance(Pixel(image, static_cast<int>(l.x), row), Color(0, 0, 1)), 0.02f);
    EXPECT_LT(Distance(Pixel(image, static_cast<int>(r.x), row), Color(1, 0, 0)), 0.02f);
    // The override must live with the renderer: the shared material keeps its red, and both cubes
    // still go out in one draw.
    EXPECT_EQ(shared->color(), Color(1, 0, 0));
    EXPECT_EQ(engine->renderer()->Stats().drawCalls, 1);

    MaterialPropertyBlock readBack;
    left->GetComponent<MeshRenderer>()->GetPropertyBlock(readBack);
    EXPECT_EQ(readBack.GetColor("_Color"), Color(0, 0, 1));
    // An empty block takes the override away, and the material's own colour returns.
    left->GetComponent<MeshRenderer>()->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_LT(Distance(Pixel(DrawFrame(), static_cast<int>(l.x), row), Color(1, 0, 0)), 0.02f);
}

TEST_F(RenderSceneTest, CameraDrawsIntoARenderTextureAndReadsBack) {
    MakeCube("Cube", Flat(materials, Color(0, 1, 0)), {0, 0, 0});
    // Run with one sample and with four, so that reading back a multisampled target is covered
    // too.
    for (int samples : {1, 4}) {
        RenderTexture target(64, 32, samples);
        camera->SetTargetTexture(&target);
        Image display = DrawFrame();
        Image picture = target.ReadPixels();
        ASSERT_EQ(picture.width, 64);
        EXPECT_LT(Distance(Pixel(picture, 32, 16), Color(0, 1, 0)), 0.02f) << samples;
        EXPECT_LT(Distance(Pixel(picture, 1, 1), Color(0, 0, 0)), 0.02f) << samples;
        // No camera draws on the display now: it is cleared, not showing the cube.
        EXPECT_LT(Distance(Pixel(display, 80, 60), Color(0, 0, 0)), 0.02f) << samples;
        // The texture is local to this pass of the loop, so the camera must let go of it before it
        // is destroyed.
        camera->SetTargetTexture(nullptr);
    }
    // The screenshot has its own size, separate from the display's, so its middle is at (20, 20).
    Image shot = Screenshot::OfCamera(*camera, 40, 40);
    EXPECT_LT(Distance(Pixel(shot, 20, 20), Color(0, 1, 0)), 0.02f);
}

// Projects a point to the screen and back, then checks that the ray through the same pixel passes
// through it: a zero cross product puts the point on the ray's line, and a positive dot product
// puts it ahead of the origin. Turning the camera keeps an error in one axis from cancelling out.
TEST_F(RenderSceneTest, ScreenPointsAndRaysRoundTrip) {
    camera->transform().SetEulerAngles({20, 30, 0});
    for (bool ortho : {false, true}) {
        camera->orthographic = ortho;
        Vec3 world(0.7f, -0.4f, 3);
        Vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_TRUE(glm::length(camera->ScreenToWorldPoint(screen) - world) < 1e-3f) << ortho;
        // The depth is dropped here, so the ray depends on the pixel alone.
        Ray ray = camera->ScreenPointToRay(Vec2(screen));
        Vec3 toWorld = world - ray.origin;
        EXPECT_LT(glm::length(glm::cross(toWorld, ray.direction)), 1e-3f) << ortho;
        EXPECT_GT(glm::dot(toWorld, ray.direction), 0) << ortho;
    }
    camera->transform().SetEulerAngles({0, 0, 0});
    camera->orthographic = false;
    Vec3 center = camera->WorldToScreenPoint({0, 0, 6});
    EXPECT_NEAR(center.x, 80, 1e-3);
    EXPECT_NEAR(center.y, 60, 1e-3);
    // The third component is the distance in front of the camera: from z = -4 to 6 is 10.
    EXPECT_NEAR(center.z, 10, 1e-4);
}

// A camera drawn before another that paints over its whole rectangle is left out: the picture stays the later
// camera's, and a later camera that leaves some of the earlier one's pixels (a smaller rectangle, a depth-only
// clear) lets it draw.
TEST_F(RenderSceneTest, ACameraPaintedOverByALaterOneIsNotDrawn) {
    MakeCube("Red", Flat(materials, Color(1, 0, 0)), {0, 0, 0});
    Camera* later = MakeCamera({0, 0, -4});
    later->depth = 1;
    // Draws no objects, so what it adds to the picture is its blue background, wherever it clears.
    later->cullingMask = 0;
    later->backgroundColor = Color(0, 0, 1);
    struct Case {
        CameraClear clear;
        Rect viewport;
        int hidden;
        Color centre;
    };
    const Rect whole{0, 0, 1, 1};
    // The second rectangle covers columns 64 to 159: blue in the middle, yet the earlier camera
    // still shows on the left and must be drawn. The third ends at column 32 and leaves the middle
    // red. Clearing depth alone paints nothing, so the last case hides nothing either.
    for (Case c : {Case{CameraClear::SolidColor, whole, 1, Color(0, 0, 1)},
                   Case{CameraClear::SolidColor, {0.4f, 0, 0.6f, 1}, 0, Color(0, 0, 1)},
                   Case{CameraClear::SolidColor, {0, 0, 0.2f, 1}, 0, Color(1, 0, 0)},
                   Case{CameraClear::Depth, whole, 0, Color(1, 0, 0)}}) {
        later->clear = c.clear;
        later->viewport = c.viewport;
        Image image = DrawFrame();
        const RenderStats& stats = engine->renderer()->Stats();
        EXPECT_EQ(stats.hiddenCameras, c.hidden) << c.viewport.x << " " << c.viewport.width;
        EXPECT_EQ(stats.cameras, 2 - c.hidden);
        EXPECT_LT(Distance(Pixel(image, 80, 60), c.centre), 0.02f) << c.viewport.x << " " << c.viewport.width;
    }
}

TEST_F(RenderSceneTest, LineRendererDrawsAColouredRibbon) {
    SceneObject* o = SceneObject::Create("Line");
    auto* line = o->AddComponent<LineRenderer>();
    line->positions = {{-3, 0, 0}, {3, 0, 0}};
    line->startWidth = line->endWidth = 0.4f;
    line->startColor = line->endColor = Color(1, 1, 0);
    Image image = DrawFrame();
    EXPECT_LT(Distance(Pixel(image, 80, 60), Color(1, 1, 0)), 0.02f);
    // Thirty rows above the ribbon is background, so its width is bounded as well as its colour.
    EXPECT_LT(Distance(Pixel(image, 80, 30), Color(0, 0, 0)), 0.02f);
}

}  // namespace

namespace {

TEST_F(RenderSceneTest, FogBoxThickensWithTheSceneDepthBehindIt) {
    Material* white = Flat(materials, Color(1, 1, 1));
    MakeCube("Shallow", white, {-1.2f, 0, 0.7f});  // front face 0.2 inside the box
    MakeCube("Deep", white, {1.2f, 0, 8.5f});      // front face 8 inside the box

    SceneObject* box = SceneObject::Create("FogBox");
    box->SetPosition({0, 0, 10});
    // A mesh of its own is needed because its vertices are scaled below; changing the shared
    // primitive would resize every other cube.
    std::unique_ptr<Mesh> mesh = Mesh::Create(PrimitiveType::Cube);
    // The unit cube's corners at 0.5 move out to 10, so around z = 10 the box spans 0 to 20. This
    // has to agree with the half extents given to the shader as _Size.
    for (Vec3& p : mesh->positions) p *= 20.0f;
    // The bounds still describe the small cube until they are recomputed.
    mesh->RecalculateBounds();
    box->AddComponent<MeshFilter>()->SetOwnedMesh(std::move(mesh));
    auto fog = std::make_unique<Material>("Fog/Box Fog");
    fog->blend = BlendMode::Alpha;
    fog->zWrite = false;
    // Draws the box's far faces and ignores depth. Those faces lie at z = 20, behind both cubes,
    // and an ordinary depth test would discard the fog just where the cubes stand.
    fog->cull = CullMode::Front;
    fog->depthTest = DepthTest::Always;
    fog->SetMainColor(Color(0, 0, 1));
    fog->SetVector("_Size", Vec4(10, 10, 10, 0));
    fog->SetFloat("_Visibility", 4);
    fog->SetFloat("_Start", 10);
    fog->SetFloat("_End", 20);
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(fog.get());

    // Reads the pixel that shows a world point, flipping y from screen to image rows.
    auto at = [this](const Vec3& world, const Image& image) {
        Vec3 s = camera->WorldToScreenPoint(world);
        return Pixel(image, static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    };
    camera->depthTexture = true;
    Image withDepth = DrawFrame();
    Color shallow = at({-1.2f, 0, 0.2f}, withDepth), deep = at({1.2f, 0, 8}, withDepth);
    // The cubes are white and the fog blue, so the red channel tells how much of a cube still
    // shows: most of it behind 0.2 of fog, almost none behind 8.
    EXPECT_GT(shallow.r, 0.75f);
    EXPECT_LT(deep.r, 0.1f);
    EXPECT_GT(deep.b, 0.9f);
    EXPECT_EQ(engine->renderer()->Stats().depthTextures, 1);
    EXPECT_EQ(engine->renderer()->Stats().offscreenCopies, 1);

    // With the box out of sight nothing reads the depth: the camera draws straight onto the display.
    box->SetActive(false);
    Image withoutBox = DrawFrame();
    EXPECT_GT(at({1.2f, 0, 8}, withoutBox).r, 0.9f);
    EXPECT_EQ(engine->renderer()->Stats().depthTextures, 0);
    EXPECT_EQ(engine->renderer()->Stats().offscreenCopies, 0);
    // Active again, so that the last frame differs from the first in the missing depth texture
    // alone.
    box->SetActive(true);

    // Without the scene's depth the box cannot tell what stands inside it: both read as deep fog.
    camera->depthTexture = false;
    EXPECT_LT(at({-1.2f, 0, 0.2f}, DrawFrame()).r, 0.1f);
}

}  // namespace

namespace {

TEST_F(RenderSceneTest, SkyShowsOnlyWhereNoOpaqueDrawCovers) {
    Environment& env = RenderSettings::Current();
    // One colour for the whole sky, so that a pixel anywhere in it can be compared with the same
    // value.
    env.skyTop = env.skyHorizon = env.skyBottom = Color(0, 0, 1);
    camera->clear = CameraClear::Sky;
    Material* red = Flat(materials, Color(1, 0, 0));
    MakeCube("Near", red, {0, 0, 0});
    // The cube writes depth, so the sky can be drawn after it and fill in just what is left. Both
    // frames must give the same picture although the order differs.
    Image image = DrawFrame();
    EXPECT_LT(Distance(Pixel(image, 80, 60), Color(1, 0, 0)), 0.02f);
    EXPECT_LT(Distance(Pixel(image, 5, 5), Color(0, 0, 1)), 0.02f);

    // An opaque draw that leaves no depth cannot hold the sky back, so the sky goes first again.
    red->zWrite = false;
    image = DrawFrame();
    EXPECT_LT(Distance(Pixel(image, 80, 60), Color(1, 0, 0)), 0.02f);
    EXPECT_LT(Distance(Pixel(image, 5, 5), Color(0, 0, 1)), 0.02f);
}

TEST_F(RenderSceneTest, InstantiateCopiesTheDescribedFields) {
    Material* material = Flat(materials, Color(1, 0, 1));
    SceneObject* original = MakeCube("Original", material, {0, 0, 0});
    Camera* eye = original->AddComponent<Camera>();
    eye->fieldOfView = 35;
    eye->cullingMask = 1 << 4;
    eye->clear = CameraClear::Depth;
    auto* line = original->AddComponent<LineRenderer>();
    line->positions = {{0, 0, 0}, {1, 2, 3}};
    line->endColor = Color(0, 1, 0);

    SceneObject* copy = SceneObject::Instantiate(*original);
    // The copy points to the same mesh and material instead of getting its own.
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->SharedMesh(), Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->SharedMaterial(), material);
    Camera* copiedEye = copy->GetComponent<Camera>();
    EXPECT_EQ(copiedEye->fieldOfView, 35);
    EXPECT_EQ(copiedEye->cullingMask, 1 << 4);
    EXPECT_EQ(copiedEye->clear, CameraClear::Depth);
    // Compared by value: the list of points must arrive in the copy in full.
    EXPECT_EQ(copy->GetComponent<LineRenderer>()->positions, line->positions);
    EXPECT_EQ(copy->GetComponent<LineRenderer>()->endColor, Color(0, 1, 0));
}

}  // namespace

namespace {

TEST_F(RenderSceneTest, CamerasDrawInDepthOrderIntoTheirRectangles) {
    camera->backgroundColor = Color(1, 0, 0);
    Camera* right = MakeCamera({0, 0, -4});
    // The right half of the display, columns 80 to 159. Its higher depth makes it draw after the
    // full camera.
    right->viewport = Rect{0.5f, 0, 0.5f, 1};
    right->clear = CameraClear::SolidColor;
    right->backgroundColor = Color(0, 1, 0);
    right->depth = 1;
    Image image = DrawFrame();
    EXPECT_LT(Distance(Pixel(image, 20, 60), Color(1, 0, 0)), 0.02f);
    EXPECT_LT(Distance(Pixel(image, 140, 60), Color(0, 1, 0)), 0.02f);

    // Drawn first now, the right camera is covered by the full one.
    right->depth = -1;
    EXPECT_LT(Distance(Pixel(DrawFrame(), 140, 60), Color(1, 0, 0)), 0.02f);

    // Clearing only depth, an overlay camera draws its cube over what the first camera left.
    right->depth = 1;
    right->clear = CameraClear::Depth;
    right->cullingMask = 1 << 5;
    MakeCube("Overlay", Flat(materials, Color(0, 0, 1)), {0, 0, 0})->SetLayer(5);
    // Keeps the overlay cube out of the first camera's view, where it would appear around (80,
    // 60); that pixel is checked for red below.
    camera->cullingMask = ~(1 << 5);
    Image overlay = DrawFrame();
    EXPECT_LT(Distance(Pixel(overlay, 120, 60), Color(0, 0, 1)), 0.02f);  // the cube, centred in the right half
    // Inside the overlay's rectangle but beside its cube: the first camera's red must survive a
    // clear that touches depth alone.
    EXPECT_LT(Distance(Pixel(overlay, 150, 10), Color(1, 0, 0)), 0.02f);
    EXPECT_LT(Distance(Pixel(overlay, 80, 60), Color(1, 0, 0)), 0.02f);
    EXPECT_EQ(Camera::Main(), camera);
}

TEST(MeshTest, CombineMergesOrKeepsSubmeshesAndPlacesVertices) {
    Mesh two;
    two.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    two.SetTriangles({0, 1, 2}, 0);
    // The same triangle wound the other way, so the two submeshes can be told apart by their
    // indices.
    two.SetTriangles({0, 2, 1}, 1);
    Mesh* cube = Mesh::Primitive(PrimitiveType::Cube);
    Mat4 shifted = Math::TRS({3, 0, 0}, Math::Identity(), Vec3(1));

    Mesh merged;
    // Each input is a mesh, one of its submeshes and a placement. Moved by 3, the cube's right
    // face goes from 0.5 to 3.5.
    merged.Combine({{cube, 0, shifted}, {&two, 1, Mat4(1)}});
    EXPECT_EQ(merged.SubMeshCount(), 1);
    EXPECT_EQ(merged.Triangles(0).size(), 36u + 3u);
    EXPECT_NEAR(merged.GetBounds().Max().x, 3.5f, 1e-5);
    EXPECT_EQ(merged.Triangles(0)[36], 24u);  // the second input's indices follow the cube's 24 vertices

    Mesh kept;
    kept.Combine({{&two, 0, Mat4(1)}, {&two, 1, Mat4(1)}}, false);
    EXPECT_EQ(kept.SubMeshCount(), 2);
    // Vertices are added again for each input, even from the same mesh, so 0, 2, 1 becomes 3, 5, 4
    // after the first three.
    EXPECT_EQ(kept.Triangles(1), (std::vector<uint32_t>{3, 5, 4}));

    // A mirroring placement keeps front faces in front by reversing the winding.
    Mesh mirrored;
    mirrored.Combine({{&two, 0, Math::TRS(Vec3(0), Math::Identity(), Vec3(-1, 1, 1))}});
    EXPECT_EQ(mirrored.Triangles(0), (std::vector<uint32_t>{0, 2, 1}));
}

TEST(MaterialTest, ReadsFromDataAndSharesPropertyIds) {
    // The type descriptions are registered before the material is read through TypeOf.
    RegisterRenderTypes();
    Data data = Data::Map();
    data["m_shader"] = Data::String("Unlit");
    data["m_blend"] = Data::String("Additive");
    Data color = Data::Map();
    color["name"] = Data::String("_Color");
    color["value"] = Data::String("#FF000080");
    data["m_colors"] = Data::List();
    data["m_colors"].Push(color);
    Material material;
    ReadContext context;
    TypeOf<Material>().Read(&material, data, context);
    EXPECT_EQ(material.ShaderName(), "Unlit");
    EXPECT_EQ(material.blend, BlendMode::Additive);
    // The data names no depth writing; reading an additive blend must turn it off by itself.
    EXPECT_FALSE(material.zWrite);
    EXPECT_TRUE(material.IsTransparent());
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(material.GetColor(Shader::PropertyToID("_Color")).a, 0.5f, 0.01f);
    EXPECT_EQ(Shader::PropertyToID("_Color"), Shader::PropertyToID("_Color"));
    EXPECT_NE(Shader::PropertyToID("_Color"), Shader::PropertyToID("_EdgeColor"));
}

}  // namespace

namespace {

TEST_F(RenderSceneTest, TexturesComeFromTheMaterialOrTheBlock) {
    // A picture of 2 by 2 equal pixels, sampled without smoothing, so that its colour reaches the
    // screen unchanged. The result is held by the caller while materials and blocks refer to it.
    auto solid = [](uint8_t r, uint8_t g, uint8_t b) {
        Image image;
        image.width = image.height = 2;
        for (int i = 0; i < 4; ++i) image.pixels.insert(image.pixels.end(), {r, g, b, 255});
        return Texture::FromImage(image, TextureFilter::Nearest);
    };
    auto yellow = solid(255, 255, 0), cyan = solid(0, 255, 255);
    // White, because the main colour is multiplied with the texture and must not tint it.
    Material* material = Flat(materials, Color(1, 1, 1));
    material->SetTexture("_MainTex", yellow.get());
    SceneObject* cube = MakeCube("Cube", material, {0, 0, 0});
    EXPECT_LT(Distance(Pixel(DrawFrame(), 80, 60), Color(1, 1, 0)), 0.02f);
    MaterialPropertyBlock block;
    block.SetTexture("_MainTex", cyan.get());
    cube->GetComponent<MeshRenderer>()->SetPropertyBlock(block);
    // The block's texture takes precedence while the material keeps its own.
    EXPECT_LT(Distance(Pixel(DrawFrame(), 80, 60), Color(0, 1, 1)), 0.02f);
    material->SetTexture("_MainTex", nullptr);  // none: white
    cube->GetComponent<MeshRenderer>()->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_LT(Distance(Pixel(DrawFrame(), 80, 60), Color(1, 1, 1)), 0.02f);
}

TEST_F(RenderSceneTest, AMipmappedPictureSeenFromAfarShowsTheMeanOfItsPixels) {
    // Columns one texel wide, alternately black and white: only the smaller levels give the mean grey.
    Image stripes;
    stripes.width = stripes.height = 128;
    for (int y = 0; y < stripes.height; ++y)
        for (int x = 0; x < stripes.width; ++x) {
            uint8_t v = x % 2 ? 255 : 0;
            stripes.pixels.insert(stripes.pixels.end(), {v, v, v, 255});
        }
    auto texture = Texture::FromImage(stripes);
    Material* material = Flat(materials, Color(1, 1, 1));
    material->SetTexture("_MainTex", texture.get());
    // Small, so that 128 columns are squeezed into a narrow strip of pixels.
    MakeCube("Cube", material, {0, 0, 0}, 0.4f);
    Image image = DrawFrame();
    // A patch of 25 pixels and not just one: reading the full-size picture could hit grey by
    // chance in one place, but would scatter black and white over the patch.
    for (int y = 58; y <= 62; ++y)
        for (int x = 78; x <= 82; ++x) EXPECT_NEAR(Pixel(image, x, y).r, 0.5f, 0.1f) << x << "," << y;
}

// Each of these shows only in a program built for it: the draw's edge width, the frame's point light and its
// exponential fog must each pick their program.
TEST_F(RenderSceneTest, EdgeLinesPointLightsAndExponentialFogEachShowWhenAskedFor) {
    Material material;
    material.SetMainColor(Color(0.5f, 0.5f, 0.5f));
    material.SetFloat("_Unlit", 1);
    material.SetFloat("_EdgeWidth", 0.1f);
    material.SetColor("_EdgeColor", Color(1, 0, 0));
    MakeCube("Cube", &material, {0, 0, 0});
    Image edged = DrawFrame();
    EXPECT_LT(Distance(Pixel(edged, 80, 60), Color(0.5f, 0.5f, 0.5f)), 0.02f);  // the middle of the face
    EXPECT_LT(Distance(Pixel(edged, 66, 60), Color(1, 0, 0)), 0.1f);            // just inside its left edge

    material.SetFloat("_Unlit", 0);
    material.SetFloat("_EdgeWidth", 0);
    // With the flat look and the edges off and no light in the scene yet, this is the baseline
    // that the bulb has to raise.
    float unlit = Pixel(DrawFrame(), 80, 60).r;
    SceneObject* bulb = SceneObject::Create("Bulb");
    // One unit in front of the face at z = -0.5, well within its range of 4.
    bulb->SetPosition({0, 0, -1.5f});
    Light* light = bulb->AddComponent<Light>();
    light->type = LightType::Point;
    light->range = 4;
    EXPECT_GT(Pixel(DrawFrame(), 80, 60).r, unlit + 0.2f);

    Environment& env = RenderSettings::Current();
    env.fogMode = FogMode::Exponential;
    // At density 1, the 3.5 units from camera to face leave e^-3.5, about 3 percent, of the
    // surface colour, so the pixel is almost pure fog.
    env.fogDensity = 1;
    env.fogColor = Color(0, 0, 1);
    EXPECT_LT(Distance(Pixel(DrawFrame(), 80, 60), Color(0, 0, 1)), 0.05f);
}

// A face turned to the camera and away from the sun: lit by the ambient alone, more of it with a gain, and by the
// fill from the camera in the sun's colour; a lift pales the colour that light falls on.
TEST_F(RenderSceneTest, GainFillAndLiftLightTheFaceTurnedToTheCameraAwayFromTheSun) {
    RenderSettings::Current().ambient = Color(0.2f, 0.2f, 0.2f);
    SceneObject* sun = SceneObject::Create("Sun");
    sun->SetEulerAngles({90, 0, 0});  // straight down: the face towards the camera gets none of it
    sun->AddComponent<Light>()->intensity = 0.8f;
    Material material;
    material.SetMainColor(Color(0.5f, 0.5f, 0.5f));
    MakeCube("Cube", &material, {0, 0, 0});
    struct Case {
        float gain, fill, lift, face;
    };
    // The expected face is surface * (0.2 * (1 + gain) + 0.8 * fill), where a lift of 0.5 raises
    // the surface from 0.5 to 0.75. With all three set: 0.75 * (0.4 + 0.4) = 0.6.
    for (const Case& c : {Case{0, 0, 0, 0.1f}, Case{1, 0, 0, 0.2f}, Case{0, 0.5f, 0, 0.3f}, Case{1, 0.5f, 0, 0.4f},
                          Case{0, 0, 0.5f, 0.15f}, Case{1, 0.5f, 0.5f, 0.6f}}) {
        material.SetFloat("_Gain", c.gain);
        material.SetFloat("_Fill", c.fill);
        material.SetFloat("_Lift", c.lift);
        EXPECT_NEAR(Pixel(DrawFrame(), 80, 60).r, c.face, 0.02f)
            << "gain " << c.gain << ", fill " << c.fill << ", lift " << c.lift;
    }
}

}  // namespace

namespace {

// Paints everything in one flat colour: a stand-in for a debug view's replacement shader.
const char* const kPaintGreen = R"(
#pragma tag RenderType Opaque
#ifdef VERTEX
void main() { gl_Position = u_ViewProj * (InstanceModel() * vec4(a_Position, 1.0)); }
#endif
#ifdef FRAGMENT
void main() { o_Color = vec4(0.0, 1.0, 0.0, 1.0); }
#endif
)";

TEST_F(RenderSceneTest, ReplacementShaderDrawsTheObjectsWhoseTagMatchesAndLeavesOutTheRest) {
    Shader* green = Shader::Add("Test/Paint Green", kPaintGreen);
    // The source now holds two RenderType lines. The first one counts, which is why the last case
    // below leaves this cube out.
    Shader::Add("Test/Special", std::string("#pragma tag RenderType Special\n") + kPaintGreen);
    MakeCube("Opaque", Flat(materials, Color(1, 0, 0)), {-1, 0, 0}, 0.8f);
    auto special = std::make_unique<Material>("Test/Special");
    // Has no visible effect: the shader paints green whatever the material's colour, so the right
    // cube is green without a replacement too.
    special->SetMainColor(Color(0, 0, 1));
    MakeCube("Special", special.get(), {1, 0, 0}, 0.8f);
    struct Case {
        const char* tag;
        bool replaced;
        Color left, right;
    };
    // An empty tag replaces the shader of every object. With a tag name, an object is drawn when
    // its shader's value equals the replacement's, here Opaque; the special cube does not match
    // and leaves black.
    for (Case c : {Case{"", false, Color(1, 0, 0), Color(0, 1, 0)}, Case{"", true, Color(0, 1, 0), Color(0, 1, 0)},
                   Case{"RenderType", true, Color(0, 1, 0), Color(0, 0, 0)}}) {
        if (c.replaced)
            camera->SetReplacementShader(green, c.tag);
        else
            camera->ResetReplacementShader();
        Image image = DrawFrame();
        EXPECT_LT(Distance(Pixel(image, 55, 60), c.left), 0.02f) << "tag '" << c.tag << "' " << c.replaced;
        EXPECT_LT(Distance(Pixel(image, 105, 60), c.right), 0.02f) << "tag '" << c.tag << "' " << c.replaced;
    }
    EXPECT_EQ(green->Tag("RenderType"), "Opaque");
    // A tag that the shader does not declare reads as an empty string.
    EXPECT_EQ(green->Tag("Queue"), "");
}

}  // namespace

namespace {

// A fog box drawn within the opaque pass must give the picture of the blended layer that reads the depth back, and
// an opaque shader that cannot add the box's fog itself sends it back to being that layer.
TEST_F(RenderSceneTest, FogBoxWithinTheOpaquePassMatchesTheLayerOverIt) {
    Environment& env = RenderSettings::Current();
    env.skyTop = env.skyHorizon = env.skyBottom = Color(1, 0, 0);
    camera->clear = CameraClear::Sky;
    camera->depthTexture = true;
    Material* white = Flat(materials, Color(1, 1, 1));
    MakeCube("Shallow", white, {-1.2f, 0, 0.7f});
    MakeCube("Deep", white, {1.2f, 0, 8.5f});
    Shader::Add("Test/Paint Green", kPaintGreen);
    auto green = std::make_unique<Material>("Test/Paint Green");
    // Its shader does not claim to add box fog, so while this cube is active the fog has to be
    // drawn as a layer. It sits in a corner so the rest of the picture can be compared.
    SceneObject* plain = MakeCube("Plain", green.get(), {-4.2f, 3.2f, 2}, 0.3f);  // in the top left corner
    // Says it adds the box's fog, but that form of it does not build.
    Shader::Add("Test/Broken Fog",
                std::string("#pragma tag BoxFog Applies\n#ifdef BOX_FOG\nbroken\n#endif\n") + kPaintGreen);
    auto broken = std::make_unique<Material>("Test/Broken Fog");
    SceneObject* brokenFog = MakeCube("Broken fog", broken.get(), {-4.2f, 3.2f, 2}, 0.3f);

    SceneObject* box = SceneObject::Create("FogBox");
    box->SetPosition({0, 0, 10});
    std::unique_ptr<Mesh> mesh = Mesh::Create(PrimitiveType::Cube);
    // Scaled to corners at 10 units, matching _Size, so the box spans z = 0 to 20 and the camera
    // stays outside it.
    for (Vec3& p : mesh->positions) p *= 20.0f;
    mesh->RecalculateBounds();
    box->AddComponent<MeshFilter>()->SetOwnedMesh(std::move(mesh));
    auto fog = std::make_unique<Material>("Fog/Box Fog");
    fog->blend = BlendMode::Alpha;
    fog->zWrite = false;
    fog->SetMainColor(Color(0, 0, 1, 0.9f));
    fog->SetVector("_Size", Vec4(10, 10, 10, 0));
    fog->SetFloat("_Visibility", 6);
    fog->SetFloat("_Start", 0);
    fog->SetFloat("_End", 4);
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(fog.get());

    // A reference to the live counters: the values change with each DrawFrame below.
    const RenderStats& stats = engine->renderer()->Stats();
    // Near faces with the ordinary depth test, then far faces without one. From outside the box
    // both must give the same fog.
    for (auto [cull, test] : {std::pair{CullMode::Back, DepthTest::LessEqual}, {CullMode::Front, DepthTest::Always}}) {
        fog->cull = cull;
        fog->depthTest = test;
        // Still active from the previous pass, when it forced the layer.
        plain->SetActive(false);
        brokenFog->SetActive(true);
        DrawFrame();
        // The fog's program fails to build for the broken shader, so folding must be given up for
        // this frame rather than leave its cube without fog.
        EXPECT_EQ(stats.foldedFogBoxes, 0);
        brokenFog->SetActive(false);
        Image within = DrawFrame();
        EXPECT_EQ(stats.foldedFogBoxes, 1);
        // Adding the fog inside the opaque pass must save the depth texture and the copy, not just
        // look right.
        EXPECT_EQ(stats.depthTextures + stats.offscreenCopies, 0);
        EXPECT_EQ(stats.drawCalls, 2);  // the cubes, then the sky
        plain->SetActive(true);
        // The reference picture: the plain cube turns folding off, and the fog is blended from the
        // depth as a separate layer.
        Image layer = DrawFrame();
        EXPECT_EQ(stats.foldedFogBoxes, 0);
        EXPECT_EQ(stats.depthTextures, 1);

        // Every eighth pixel each way, 300 in all, less the 25 in the corner where just one of the
        // pictures has the plain cube.
        for (int y = 4; y < 120; y += 8)
            for (int x = 4; x < 160; x += 8) {
                if (x < 40 && y < 40) continue;  // the plain cube
                EXPECT_LT(Distance(Pixel(within, x, y), Pixel(layer, x, y)), 0.02f) << x << "," << y;
            }
        // Checks that there is fog to compare at all, since two pictures without any would match
        // too. White cubes and red sky both lose red to the blue fog, so a lower red means more of
        // it.
        Color shallow = Pixel(within, 55, 60), deep = Pixel(within, 90, 60), sky = Pixel(within, 80, 2);
        EXPECT_GT(shallow.r, 0.7f);
        EXPECT_LT(deep.r, 0.3f);
        EXPECT_GT(sky.r, 0.3f);  // high in the box, where its fog thins out
    }
}

}  // namespace
