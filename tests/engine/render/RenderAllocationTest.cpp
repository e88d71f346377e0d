// A steady frame of drawing and particles allocates nothing: the renderer and the particle systems reuse their
// buffers. Counts every C++ allocation made while the counter is armed.

#include "RenderTestSupport.h"

#include "engine/particles/ParticleEngine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
}  // namespace

// The sanitizer build keeps its own allocator, which checks that every new meets its delete.
#ifndef __SANITIZE_ADDRESS__
// The replacement pair below is malloc and free; inlined into this file, gcc cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

TEST_F(RenderTest, SteadyFramesAllocateNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are not counted under the address sanitizer";
#endif
    RenderSettings::Current() = Environment{};
    RenderSettings::Current().fogMode = FogMode::Exponential;
    SceneObject::Create("Sun")->AddComponent<Light>();
    Light* lamp = SceneObject::Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    Material material;
    material.SetFloat("_EdgeWidth", 0.05f);
    MaterialPropertyBlock block;
    for (int i = 0; i < 50; ++i) {
        SceneObject* o = SceneObject::Create("Cube");
        const int row = i / 10;  // ten cubes a row
        o->SetPosition({i % 10 - 5.0f, 0, row * 1.5f});
        o->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
        auto* renderer = o->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(&material);
        block.SetColor("_Color", Color(i / 50.0f, 0.5f, 0.5f));
        renderer->SetPropertyBlock(block);
    }
    auto* line = SceneObject::Create("Line")->AddComponent<LineRenderer>();
    line->positions = {{-2, 1, 0}, {0, 2, 1}, {2, 1, 0}};
    auto* particles = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
    particles->main.startLifetime = 0.5f;
    particles->emission.rateOverTime = 200;
    particles->emission.bursts = {{0.1f, 20, 2, 0.1f}};
    particles->main.duration = 0.4f;
    particles->Owner().AddComponent<ParticleSystemRenderer>();
    SceneObject* eye = SceneObject::Create("Camera");
    eye->SetPosition({0, 1, -8});
    eye->AddComponent<Camera>()->depthTexture = true;
    Camera* overlay = SceneObject::Create("Overlay")->AddComponent<Camera>();
    overlay->clear = CameraClear::Depth;
    overlay->viewport = Rect{0, 0, 0.5f, 0.5f};
    overlay->depth = 1;

    for (int i = 0; i < 60; ++i) engine->RunFrame(1.0 / 30);
    ParticleEngine simulation;
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 10; ++i) {
        simulation.OnAnimate(1.0f / 30);
        engine->renderer()->OnDraw();
    }
    g_counting = false;
    EXPECT_EQ(g_allocations, 0);
    EXPECT_GT(particles->ParticleCount(), 50);
    EXPECT_GT(engine->renderer()->Stats().drawCalls, 4);
}

}  // namespace
