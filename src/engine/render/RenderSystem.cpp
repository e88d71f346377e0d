#include "engine/render/RenderSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertySheet.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Display.h"
#include "engine/system/Time.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <numeric>

namespace {

RenderSystem* g_current = nullptr;

// The per-frame uniform block, std140: must match the prelude in ShaderSources.cpp.
struct FrameBlock {
    Mat4 viewProj;
    Mat4 view;
    Mat4 invViewProj;
    Vec4 cameraPos;
    Vec4 cameraForward;
    Vec4 fogColor;
    Vec4 fogParams;
    Vec4 ambient;
    Vec4 lightDir;
    Vec4 lightColor;
    Vec4 pointPos[4];
    Vec4 pointColor[4];
    Vec4 skyTop;
    Vec4 skyHorizon;
    Vec4 skyBottom;
    Vec4 screen;
    Vec4 zParams;
    Mat4 boxFromWorld;
    Vec4 boxCamera;
    Vec4 boxSize;
    Vec4 boxShape;
    Vec4 boxColor;
};
static_assert(sizeof(FrameBlock) == 4 * 64 + 24 * 16);

Vec4 Linear(const Color& c, float intensity = 1) {
    return {c.r * intensity, c.g * intensity, c.b * intensity, c.a};
}

// What GL is known to hold, so that draws change only what differs.
struct GlCache {
    unsigned program = ~0u;
    int blend = -1;
    int cull = -1;
    int zWrite = -1;
    int depthTest = -1;
    unsigned textures[8] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
    int activeUnit = -1;

    void Forget() { *this = GlCache(); }

    void UseProgram(unsigned p) {
        if (p != program) glUseProgram(program = p);
    }
    void SetBlend(BlendMode mode) {
        int m = static_cast<int>(mode);
        if (m == blend) return;
        if (mode == BlendMode::Opaque) {
            glDisable(GL_BLEND);
        } else {
            if (blend <= 0) glEnable(GL_BLEND);
            switch (mode) {
                case BlendMode::Alpha:
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode::Additive:
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                    break;
                case BlendMode::Premultiplied:
                    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode::Multiply:
                    glBlendFunc(GL_DST_COLOR, GL_ZERO);
                    break;
                case BlendMode::Opaque:
                    break;
            }
        }
        blend = m;
    }
    void SetCull(CullMode mode) {
        int m = static_cast<int>(mode);
        if (m == cull) return;
        if (mode == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            if (cull < 0 || cull == static_cast<int>(CullMode::Off)) glEnable(GL_CULL_FACE);
            glCullFace(mode == CullMode::Back ? GL_BACK : GL_FRONT);
        }
        cull = m;
    }
    void SetZWrite(bool on) {
        if (zWrite == static_cast<int>(on)) return;
        glDepthMask(on ? GL_TRUE : GL_FALSE);
        zWrite = on;
    }
    void SetDepthTest(DepthTest test) {
        int t = static_cast<int>(test);
        if (t == depthTest) return;
        glDepthFunc(test == DepthTest::Always ? GL_ALWAYS : GL_LEQUAL);
        depthTest = t;
    }
    void BindTexture(int unit, unsigned handle) {
        if (textures[unit] == handle) return;
        if (activeUnit != unit) glActiveTexture(GL_TEXTURE0 + (activeUnit = unit));
        glBindTexture(GL_TEXTURE_2D, handle);
        textures[unit] = handle;
    }
};

}  // namespace

struct RenderSystem::State {
    GlCache gl;
    unsigned frameBuffer = 0;
    unsigned instanceBuffer = 0;
    size_t instanceCapacity = 0;  // bytes
    unsigned emptyVao = 0;
    std::unique_ptr<Texture> white;
    std::unique_ptr<RenderTexture> offscreen;  // display cameras that need a depth texture draw here first
    Shader* sky = nullptr;
    Shader* blit = nullptr;
    FrameBlock frame{};
    DrawList list;
    std::vector<uint32_t> order;
    std::vector<Camera*> cameras;
    std::vector<InstanceData> packed;
    const Material* appliedMaterial = nullptr;
    const PropertySheet* appliedExtra = nullptr;

    void UploadFrame() {
        glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &frame);
    }
};

RenderSystem::RenderSystem() : m_state(std::make_unique<State>()) {
    GpuContext::BeginGeneration();
    State& s = *m_state;
    glGenBuffers(1, &s.frameBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, s.frameBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, ShaderSlots::FrameBlock, s.frameBuffer);
    glGenBuffers(1, &s.instanceBuffer);
    glGenVertexArrays(1, &s.emptyVao);
    Image white;
    white.width = white.height = 1;
    white.pixels = {255, 255, 255, 255};
    s.white = Texture::FromImage(white, TextureFilter::Nearest);
    s.sky = Shader::Find("Sky");
    s.blit = Shader::Find("Blit");
    g_current = this;
}

RenderSystem::~RenderSystem() {
    State& s = *m_state;
    glDeleteBuffers(1, &s.frameBuffer);
    glDeleteBuffers(1, &s.instanceBuffer);
    glDeleteVertexArrays(1, &s.emptyVao);
    s.white.reset();
    s.offscreen.reset();
    // GPU objects still alive belong to a context about to go: none may touch it again.
    GpuContext::BeginGeneration();
    if (g_current == this) g_current = nullptr;
}

RenderSystem* RenderSystem::Current() {
    return g_current;
}

namespace {

void SetUniform(const Shader::Uniform& u, const Vec4& v) {
    switch (u.type) {
        case GL_FLOAT:
            glUniform1f(u.location, v.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(u.location, v.x, v.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(u.location, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(u.location, v.x, v.y, v.z, v.w);
            break;
        case GL_INT:
        case GL_BOOL:
            glUniform1i(u.location, static_cast<int>(v.x));
            break;
        default:
            break;
    }
}

void FillEnvironment(FrameBlock& f, const CameraView& view) {
    const Environment& env = RenderSettings::Current();
    f.fogColor = Linear(env.fogColor);
    f.fogParams = Vec4(env.fogStart, env.fogEnd, env.fogDensity, static_cast<float>(env.fogMode));
    f.ambient = Linear(env.ambient);
    f.skyTop = Linear(env.skyTop);
    f.skyHorizon = Linear(env.skyHorizon);
    f.skyBottom = Linear(env.skyBottom);

    const Light* sun = nullptr;
    const Light* points[4] = {};
    float pointDistance[4] = {};
    int pointCount = 0;
    for (const Light* light : Light::All()) {
        if (light->type == LightType::Directional) {
            if (!sun || light->intensity > sun->intensity) sun = light;
            continue;
        }
        float d = glm::length(light->transform().Position() - view.position) - light->range;
        int slot = pointCount < 4 ? pointCount++ : -1;
        if (slot < 0) {
            slot = static_cast<int>(std::max_element(pointDistance, pointDistance + 4) - pointDistance);
            if (pointDistance[slot] <= d) continue;
        }
        points[slot] = light;
        pointDistance[slot] = d;
    }
    f.lightDir = sun ? Vec4(sun->transform().Forward(), 1) : Vec4(0, -1, 0, 0);
    f.lightColor = sun ? Linear(sun->color, sun->intensity) : Vec4(0);
    for (int i = 0; i < pointCount; ++i) {
        f.pointPos[i] = Vec4(points[i]->transform().Position(), std::max(points[i]->range, 1e-3f));
        f.pointColor[i] = Linear(points[i]->color, points[i]->intensity);
    }
    f.zParams.z = static_cast<float>(pointCount);
}

}  // namespace

namespace {

bool RectContains(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

}  // namespace

bool RenderSystem::PaintsOver(const Camera& later, const Camera& earlier) const {
    if (later.TargetTexture() != earlier.TargetTexture()) return false;
    bool sky = m_state->sky && m_state->sky->Program();
    bool coversColor = later.clear == CameraClear::SolidColor || (later.clear == CameraClear::Sky && sky);
    Rect rect = later.PixelRect();
    return coversColor && rect.width > 0 && rect.height > 0 && RectContains(rect, earlier.PixelRect());
}

void RenderSystem::OnDraw() {
    m_frame = {};
    Display* display = Display::Current();
    if (display && display->Minimized()) {
        m_lastFrame = m_frame;
        return;
    }
    bool displayDrawn = false;
    auto& cameras = m_state->cameras;
    Camera::AllInDrawOrder(cameras);
    for (size_t i = 0; i < cameras.size(); ++i) {
        displayDrawn |= cameras[i]->TargetTexture() == nullptr;
        bool hidden = std::any_of(cameras.begin() + static_cast<std::ptrdiff_t>(i) + 1, cameras.end(),
                                  [&](const Camera* later) { return PaintsOver(*later, *cameras[i]); });
        if (hidden)
            ++m_frame.hiddenCameras;
        else
            RenderCamera(*cameras[i]);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (display) glViewport(0, 0, display->Width(), display->Height());
    if (!displayDrawn) {
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    for (int unit = ShaderSlots::DepthTextureUnit; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    m_state->gl.Forget();
    m_lastFrame = m_frame;
}

namespace {

// Opaque: by queue, material and mesh, so that equal draws sit side by side, then near to far.
// Transparent: by queue and sorting order, then far to near.
bool DrawsBefore(const DrawList::Item& a, const DrawList::Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue >= RenderQueue::Transparent) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.material->SortId() < b.material->SortId();
    }
    if (a.material != b.material) return a.material->SortId() < b.material->SortId();
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
    return a.distance < b.distance;
}

bool MergesWith(const DrawList::Item& a, const DrawList::Item& b) {
    return a.queue == b.queue && a.mesh == b.mesh && a.subMesh == b.subMesh && a.material == b.material &&
           !a.properties && !b.properties;
}

// Within each opaque queue, moves the groups of draws that merge into one instanced draw into the order of their
// nearest member, so that the depth test rejects more hidden pixels before they are shaded. `order` comes sorted
// by DrawsBefore, which keeps each group together, nearest first.
void OrderOpaqueGroupsNearestFirst(std::vector<DrawList::Item>& items, std::vector<uint32_t>& order) {
    size_t opaque = 0;
    for (; opaque < order.size() && items[order[opaque]].queue < RenderQueue::Transparent; ++opaque) {
        DrawList::Item& item = items[order[opaque]];
        bool continues = opaque > 0 && MergesWith(items[order[opaque - 1]], item);
        item.nearest = continues ? items[order[opaque - 1]].nearest : item.distance;
        item.rank = static_cast<uint32_t>(opaque);
    }
    std::sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(opaque), [&items](uint32_t a, uint32_t b) {
        const DrawList::Item &x = items[a], &y = items[b];
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.nearest != y.nearest) return x.nearest < y.nearest;
        return x.rank < y.rank;
    });
}

// Whether a shader samples the camera's depth texture (the prelude declares it for all; only users keep it).
bool ReadsDepth(Shader& shader) {
    const auto& uniforms = shader.Uniforms();
    return std::any_of(uniforms.begin(), uniforms.end(),
                       [](const Shader::Uniform& u) { return u.unit == ShaderSlots::DepthTextureUnit; });
}

// Whether a shader can draw its surface already seen through a fog box: it says so, and that form of it builds (a
// shader that fails there would leave its draws out of the picture).
bool AddsBoxFog(Shader& shader) {
    return shader.Tag("BoxFog") == "Applies" && shader.Program(ShaderVariant::BoxFog) != 0;
}

// The variant bits a draw's own values ask for: a texture bound, edge lines drawn.
unsigned MaterialVariant(const Material& material, const PropertySheet* extra) {
    static const int edgeWidth = Shader::PropertyToID("_EdgeWidth");
    auto textured = [](const PropertySheet& sheet) {
        return std::any_of(sheet.Values().begin(), sheet.Values().end(), [](const PropertySheet::Value& v) {
            return v.kind == PropertyKind::Texture && v.texture.Get();
        });
    };
    unsigned bits = 0;
    if (textured(material.Values()) || (extra && textured(*extra))) bits |= ShaderVariant::Textured;
    const PropertySheet::Value* edge = extra ? extra->Find(edgeWidth) : nullptr;
    if (!edge) edge = material.Values().Find(edgeWidth);
    if (edge && edge->vector.x > 0) bits |= ShaderVariant::Edges;
    return bits;
}

// Whether a draw with this material hides what lies behind it and marks the pixels it covers in depth.
bool CoversWithDepth(const Material& material) {
    return material.blend == BlendMode::Opaque && material.zWrite && material.depthTest == DepthTest::LessEqual;
}

// A blended fog box ("Fog/Box Fog") may be drawn within the opaque pass instead of as a layer over it: each opaque
// surface and the sky then fade into the box's colour by the stretch of their own ray inside the box, which is what
// the layer reads back from the scene's depth, without the depth copy, the offscreen picture and the full-screen
// blend. That gives the same picture only while the layer would shade exactly the pixels whose ray crosses the box,
// once: its faces toward the camera, depth-tested, with the camera clearly outside; or its far faces drawn always.
// Fills the frame block's box fields and returns true when the draw can go that way.
bool FoldBoxFog(const DrawList::Item& item, const InstanceData& instance, Shader& shader, const CameraView& view,
                float nearClip, FrameBlock& f) {
    const Material& material = *item.material;
    if (shader.Tag("BoxFog") != "Volume" || view.orthographic || item.instanceCount != 1 ||
        material.blend != BlendMode::Alpha || material.zWrite)
        return false;
    auto value = [&](const char* name) {
        int id = Shader::PropertyToID(name);
        const PropertySheet::Value* v = item.properties ? item.properties->Find(id) : nullptr;
        if (!v) v = material.Values().Find(id);
        return v ? v->vector : Vec4(0);
    };
    Vec3 half = Vec3(value("_Size"));
    const Bounds& bounds = item.mesh->GetBounds();
    if (glm::length(bounds.center) > 1e-3f || glm::length(bounds.extents - half) > 1e-3f * glm::length(half))
        return false;
    Mat4 boxFromWorld = glm::inverse(instance.model);
    Vec3 camera = Vec3(boxFromWorld * Vec4(view.position, 1));
    float outside = glm::length(glm::max(glm::abs(camera) - half, Vec3(0)));
    bool nearFaces = material.cull == CullMode::Back && outside > 4 * nearClip;
    bool farFaces = material.cull == CullMode::Front && material.depthTest == DepthTest::Always;
    if (!nearFaces && !farFaces) return false;
    f.boxFromWorld = boxFromWorld;
    f.boxCamera = Vec4(camera, 1);
    f.boxSize = Vec4(half, 0);
    f.boxShape = Vec4(value("_Visibility").x, value("_Start").x, value("_End").x, 0);
    f.boxColor = instance.color;
    return true;
}

}  // namespace

void RenderSystem::RenderCamera(Camera& camera) {
    State& s = *m_state;
    // Whatever drew since (the interface, a texture upload) may have changed any state.
    s.gl.Forget();
    ++m_frame.cameras;
    int targetWidth = camera.TargetWidth(), targetHeight = camera.TargetHeight();
    Rect rect = camera.PixelRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    CameraView view = camera.MakeView();

    // Gather what this camera sees.
    DrawList& list = s.list;
    list.Clear();
    for (Renderer* renderer : Renderer::All()) {
        if (!(view.cullingMask & (1 << renderer->Owner().layer()))) continue;
        if (!view.Visible(renderer->WorldBounds())) {
            ++m_frame.culledRenderers;
            continue;
        }
        ++m_frame.visibleRenderers;
        list.sortingOrder = renderer->sortingOrder;
        renderer->Collect(list, view);
    }
    auto& items = list.Items();
    s.order.resize(items.size());
    std::iota(s.order.begin(), s.order.end(), 0u);
    std::sort(s.order.begin(), s.order.end(),
              [&items](uint32_t a, uint32_t b) { return DrawsBefore(items[a], items[b]); });
    OrderOpaqueGroupsNearestFirst(items, s.order);

    // Lay the instances out in draw order, so that each run of equal draws is one contiguous range.
    const auto& instances = list.Instances();
    s.packed.clear();
    for (uint32_t index : s.order) {
        DrawList::Item& item = items[index];
        uint32_t first = static_cast<uint32_t>(s.packed.size());
        s.packed.insert(s.packed.end(), instances.begin() + item.firstInstance,
                        instances.begin() + item.firstInstance + item.instanceCount);
        item.firstInstance = first;
    }
    size_t bytes = s.packed.size() * sizeof(InstanceData);
    glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
    if (bytes > s.instanceCapacity) {
        s.instanceCapacity = std::max(bytes, s.instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), s.packed.data());

    // A replacement shader draws in place of each object's own, or leaves out the objects it does not match.
    Shader* replacement = camera.ReplacementShader();
    const std::string& replacementTag = camera.ReplacementTag();
    std::string replacementValue = replacement && !replacementTag.empty() ? replacement->Tag(replacementTag) : "";
    auto shaderFor = [&](const Material& material) -> Shader* {
        Shader* own = material.GetShader();
        if (!replacement) return own;
        if (replacementTag.empty()) return replacement;
        return own && !replacementValue.empty() && own->Tag(replacementTag) == replacementValue ? replacement : nullptr;
    };
    size_t split = std::partition_point(s.order.begin(), s.order.end(),
                                        [&items](uint32_t i) { return items[i].queue < RenderQueue::Transparent; }) -
                   s.order.begin();
    // The sky lies at the far plane: drawn after the opaque draws and tested against their depth, it shades only
    // the pixels they left uncovered. That needs every opaque draw to leave depth behind where it covers colour.
    bool sky = camera.clear == CameraClear::Sky && s.sky && s.sky->Program();
    bool skyLast = sky && std::all_of(s.order.begin(), s.order.begin() + static_cast<std::ptrdiff_t>(split),
                                      [&](uint32_t i) { return CoversWithDepth(*items[i].material); });

    FrameBlock& f = s.frame;
    f = FrameBlock{};
    // The first transparent draw, when it is a fog box over nothing else transparent, goes into the opaque pass if
    // every shader of that pass and the sky add its fog.
    size_t transparentBegin = split;
    unsigned opaqueVariant = ShaderVariant::Plain;
    if (camera.depthTexture && skyLast && split < s.order.size()) {
        const DrawList::Item& first = items[s.order[split]];
        Shader* shader = shaderFor(*first.material);
        const Material* checked = nullptr;
        bool applies =
            AddsBoxFog(*s.sky) &&
            std::all_of(s.order.begin(), s.order.begin() + static_cast<std::ptrdiff_t>(split), [&](uint32_t i) {
                if (items[i].material == checked) return true;
                Shader* own = shaderFor(*items[i].material);
                checked = items[i].material;
                return own && AddsBoxFog(*own);
            });
        if (applies && shader && FoldBoxFog(first, s.packed[first.firstInstance], *shader, view, camera.nearClip, f)) {
            ++transparentBegin;
            ++m_frame.foldedFogBoxes;
            opaqueVariant = ShaderVariant::BoxFog;
        }
    }
    // The scene's depth is made only when a draw this frame reads it; a display camera then draws off screen.
    bool makeDepth = camera.depthTexture && std::any_of(s.order.begin() + static_cast<std::ptrdiff_t>(transparentBegin),
                                                        s.order.end(), [&](uint32_t i) {
                                                            Shader* shader = shaderFor(*items[i].material);
                                                            return shader && ReadsDepth(*shader);
                                                        });
    Display* display = Display::Current();
    RenderTexture* target = camera.TargetTexture();
    RenderTexture* drawTarget = target;
    if (makeDepth && !target && display) {
        if (!s.offscreen || s.offscreen->Width() != display->Width() || s.offscreen->Height() != display->Height())
            s.offscreen = std::make_unique<RenderTexture>(display->Width(), display->Height(),
                                                          std::max(display->Samples(), 1), true);
        drawTarget = s.offscreen.get();
    }
    if (makeDepth && drawTarget) drawTarget->EnsureDepthTexture();
    m_frame.depthTextures += makeDepth && drawTarget ? 1 : 0;
    m_frame.offscreenCopies += drawTarget && drawTarget != target ? 1 : 0;

    auto bindTarget = [&] {
        if (drawTarget)
            drawTarget->BindForDrawing();
        else
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                   static_cast<int>(rect.height));
    };
    bindTarget();

    f.viewProj = view.viewProjection;
    f.view = view.view;
    f.invViewProj = glm::inverse(view.viewProjection);
    f.cameraPos = Vec4(view.position, view.orthographic ? 1.0f : 0.0f);
    f.cameraForward = Vec4(view.forward, 0);
    f.screen = Vec4(targetWidth, targetHeight, 1.0f / targetWidth, 1.0f / targetHeight);
    f.zParams = Vec4(camera.nearClip, camera.farClip, 0, static_cast<float>(Time::Now()));
    FillEnvironment(f, view);
    glBindBufferBase(GL_UNIFORM_BUFFER, ShaderSlots::FrameBlock, s.frameBuffer);
    s.UploadFrame();

    // Clear only the camera's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
              static_cast<int>(rect.height));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    s.gl.SetZWrite(true);
    glEnable(GL_DEPTH_TEST);
    // Nothing draws with the stencil, but depth and stencil share their words: clearing both together fills them
    // without reading them first.
    GLbitfield clearBits = 0;
    if (camera.clear == CameraClear::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        clearBits = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    } else if (camera.clear == CameraClear::Sky || camera.clear == CameraClear::Depth) {
        clearBits = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    }
    if (clearBits) glClear(clearBits);
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CW);

    s.gl.BindTexture(ShaderSlots::DepthTextureUnit, s.white->Handle());
    s.appliedMaterial = nullptr;
    s.appliedExtra = nullptr;
    // What the whole frame asks of every shader: point lights, an exponential fog.
    unsigned frameVariant =
        (f.zParams.z > 0 ? ShaderVariant::PointLights : 0) | (f.fogParams.w > 1.5f ? ShaderVariant::ExponentialFog : 0);
    unsigned variant = opaqueVariant | frameVariant;

    auto applyMaterial = [&](const Material& material, const PropertySheet* extra) -> bool {
        // Set only after a program was found for this variant, and cleared whenever the variant changes.
        if (s.appliedMaterial == &material && s.appliedExtra == extra && !extra) return true;
        Shader* shader = shaderFor(material);
        unsigned own = variant | MaterialVariant(material, extra);
        unsigned program = shader ? shader->Program(own) : 0;
        if (!program) return false;
        s.gl.UseProgram(program);
        s.gl.SetBlend(material.blend);
        s.gl.SetCull(material.cull);
        s.gl.SetZWrite(material.zWrite);
        s.gl.SetDepthTest(material.depthTest);
        for (const Shader::Uniform& u : shader->Uniforms(own)) {
            if (u.unit == ShaderSlots::DepthTextureUnit) continue;
            const PropertySheet::Value* value = extra ? extra->Find(u.property) : nullptr;
            if (!value) value = material.Values().Find(u.property);
            if (u.unit >= 0) {
                Texture* texture = value ? value->texture.Get() : nullptr;
                s.gl.BindTexture(u.unit, texture ? texture->Handle() : s.white->Handle());
            } else {
                SetUniform(u, value ? value->vector : Vec4(0));
            }
        }
        s.appliedMaterial = &material;
        s.appliedExtra = extra;
        return true;
    };

    // Draws the run of like draws that starts at `i` (one instanced call) and returns where the next run starts;
    // depthOnly: only when its material lays its depth first, and then with the colour masked by the caller.
    auto drawRun = [&](size_t i, size_t end, bool depthOnly) -> size_t {
        const DrawList::Item& first = items[s.order[i]];
        uint32_t count = first.instanceCount;
        size_t j = i + 1;
        if (!first.properties)
            for (; j < end; ++j) {
                const DrawList::Item& next = items[s.order[j]];
                if (next.mesh != first.mesh || next.subMesh != first.subMesh || next.material != first.material ||
                    next.properties)
                    break;
                count += next.instanceCount;
            }
        if (depthOnly && !first.material->depthPrepass) return j;
        if (!count || !applyMaterial(*first.material, first.properties)) return j;
        if (!first.mesh->Bind()) return j;
        Mesh::Range range = first.mesh->SubMeshRange(first.subMesh);
        if (range.count == 0) return j;
        glBindBuffer(GL_ARRAY_BUFFER, s.instanceBuffer);
        auto stride = static_cast<GLsizei>(sizeof(InstanceData));
        size_t base = static_cast<size_t>(first.firstInstance) * sizeof(InstanceData);
        for (unsigned c = 0; c < 4; ++c)
            glVertexAttribPointer(VertexInput::Model + c, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(base + c * sizeof(Vec4)));
        glVertexAttribPointer(VertexInput::InstanceColor, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(InstanceData, color)));
        bool shortIndices = first.mesh->ShortIndices();
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.count),
                                shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<size_t>(range.offset) * (shortIndices ? 2 : 4)),
                                static_cast<GLsizei>(count));
        ++m_frame.drawCalls;
        m_frame.instances += static_cast<int>(count);
        m_frame.triangles += static_cast<int>(range.count / 3 * count);
        return j;
    };

    auto drawRange = [&](size_t begin, size_t end) {
        bool depthLaid = false;
        for (size_t i = begin; i < end;) {
            // At the first draw that lays its depth first, the depth of all such draws still to come goes in: what
            // was drawn before it, farther away, still shows through them.
            if (!depthLaid && items[s.order[i]].material->depthPrepass) {
                depthLaid = true;
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                for (size_t k = i; k < end;) k = drawRun(k, end, true);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            }
            i = drawRun(i, end, false);
        }
    };

    auto drawSky = [&](DepthTest test) {
        s.gl.UseProgram(s.sky->Program(variant));
        s.gl.SetBlend(BlendMode::Opaque);
        s.gl.SetCull(CullMode::Off);
        s.gl.SetZWrite(false);
        s.gl.SetDepthTest(test);
        glBindVertexArray(s.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        s.appliedMaterial = nullptr;
        ++m_frame.drawCalls;
    };
    if (sky && !skyLast) drawSky(DepthTest::Always);
    drawRange(0, split);
    if (skyLast) drawSky(DepthTest::LessEqual);

    // The folded fog box is in the picture now; the transparent draws go over it unfogged, as over the layer.
    variant = frameVariant;
    s.appliedMaterial = nullptr;
    if (makeDepth && drawTarget) {
        drawTarget->Resolve(false, true);
        bindTarget();
        s.gl.BindTexture(ShaderSlots::DepthTextureUnit, drawTarget->DepthTextureHandle());
        f.cameraForward.w = 1;
        s.UploadFrame();
    }
    drawRange(transparentBegin, s.order.size());
    glBindVertexArray(0);
    if (makeDepth && drawTarget) s.gl.BindTexture(ShaderSlots::DepthTextureUnit, s.white->Handle());

    if (drawTarget) drawTarget->Resolve(true, false);
    if (drawTarget && drawTarget != target && s.blit && s.blit->Program()) {
        // Show the offscreen picture in the camera's rectangle of the display.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, targetWidth, targetHeight);
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                  static_cast<int>(rect.height));
        s.gl.UseProgram(s.blit->Program());
        s.gl.SetBlend(BlendMode::Opaque);
        s.gl.SetCull(CullMode::Off);
        s.gl.SetDepthTest(DepthTest::Always);
        s.gl.BindTexture(0, drawTarget->ColorTexture().Handle());
        glBindVertexArray(s.emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
        ++m_frame.drawCalls;
        s.appliedMaterial = nullptr;
    }
}

Image RenderSystem::ReadDisplay() const {
    Image image;
    Display* display = Display::Current();
    if (!display) return image;
    image.width = display->Width();
    image.height = display->Height();
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    image.FlipVertically();
    return image;
}
