/*
 * Turns the particles of the system on the same object into one batch of instances per Collect
 * call. Collect works out each particle's depth and the drawing order, then writes one matrix and
 * one colour per particle into the slots that AddInstances returns. Locally simulated particles go
 * through the object's matrix, world-space ones are used as they are, and WorldBounds makes the
 * same choice. Size and colour curves are applied here from the particle's age, so the stored
 * particles stay unchanged.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

#include <numeric>

void ParticleSystemRenderer::Describe(Type<ParticleSystemRenderer>& type) {
    type.Base<Renderer>()
        .Field("m_renderMode", &ParticleSystemRenderer::renderMode)
        .Field("m_mesh", &ParticleSystemRenderer::mesh)
        .Field("m_lengthScale", &ParticleSystemRenderer::lengthScale)
        .Field("m_velocityScale", &ParticleSystemRenderer::velocityScale)
        .Field("m_sortByDistance", &ParticleSystemRenderer::sortByDistance);
}

// Built on the first call and then shared by every renderer that falls back to it, so a change to
// it shows in all of them. The static keeps ownership; callers must not delete the pointer.
Material* ParticleSystemRenderer::DefaultMaterial() {
    static std::unique_ptr<Material> material = [] {
        auto m = std::make_unique<Material>("Particles");
        m->SetName("Default-Particle");
        m->blend = BlendMode::Alpha;
        // Blended quads that wrote depth would hide the particles behind them that are drawn
        // later.
        m->zWrite = false;
        m->cull = CullMode::Off;
        m->SetFloat("_Shape", 1);
        return m;
    }();
    return material.get();
}

ParticleSystem* ParticleSystemRenderer::System() const {
    // The search repeats while the reference is empty, so a system added after the renderer is
    // still found.
    if (!m_system) m_system = GetComponent<ParticleSystem>();
    return m_system.Get();
}

Bounds ParticleSystemRenderer::WorldBounds() const {
    ParticleSystem* system = System();
    // Without a system the box has no size and sits at the object's position.
    if (!system) return {transform().Position(), Vec3(0)};
    if (system->main.simulationSpace == SimulationSpace::World) return system->SimulationBounds();
    return TransformBounds(system->SimulationBounds(), transform().LocalToWorld());
}

void ParticleSystemRenderer::Collect(DrawList& out, const CameraView& view) {
    ParticleSystem* system = System();
    if (!system || system->ParticleCount() == 0) return;
    Material* material = SharedMaterial() ? SharedMaterial() : DefaultMaterial();
    bool meshMode = renderMode == ParticleRenderMode::Mesh;
    Mesh* drawn =
        meshMode ? (mesh ? mesh.Get() : Mesh::Primitive(PrimitiveType::Cube)) : Mesh::Primitive(PrimitiveType::Quad);
    const auto& particles = system->Particles();
    bool local = system->main.simulationSpace == SimulationSpace::Local;
    const Mat4& toWorld = transform().LocalToWorld();

    // World positions, and the draw order: far to near for blended particles.
    auto count = static_cast<uint32_t>(particles.size());
    m_order.resize(count);
    // Starts as storage order, which is also the final order when no sorting is done.
    std::iota(m_order.begin(), m_order.end(), 0u);
    m_keys.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        Vec3 world = local ? Vec3(toWorld * Vec4(particles[i].position, 1)) : particles[i].position;
        // Depth along the view direction, not distance: a particle 5 ahead and 3 to the side gets
        // 5.
        m_keys[i] = glm::dot(world - view.position, view.forward);
    }
    bool blended = material->blend == BlendMode::Alpha || material->blend == BlendMode::Premultiplied;
    if (sortByDistance && blended)
        std::sort(m_order.begin(), m_order.end(), [this](uint32_t a, uint32_t b) { return m_keys[a] > m_keys[b]; });

    Vec4 tint = InstanceColor(*material);
    bool sizeCurve = system->sizeOverLifetime.enabled, colorCurve = system->colorOverLifetime.enabled;
    // The batch gets a single depth, that of the box centre; the sort above orders particles only
    // within it.
    Vec3 center =
        local ? Vec3(toWorld * Vec4(system->SimulationBounds().center, 1)) : system->SimulationBounds().center;
    InstanceData* instances =
        out.AddInstances(drawn, 0, material, count, ExtraProperties(), glm::dot(center - view.position, view.forward));
    for (uint32_t n = 0; n < count; ++n) {
        const Particle& p = particles[m_order[n]];
        // Runs from 0 at birth to 1 at death, the span the curves are defined over.
        float t = p.age / p.lifetime;
        float size = p.size * (sizeCurve ? system->sizeOverLifetime.size.Evaluate(t) : 1.0f);
        Color c = p.color;
        if (colorCurve) {
            Color g = system->colorOverLifetime.color.Evaluate(t);
            c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
        }
        Vec3 position = local ? Vec3(toWorld * Vec4(p.position, 1)) : p.position;
        Mat4& m = instances[n].model;
        float angle = p.rotation * Math::Deg2Rad;
        switch (renderMode) {
            case ParticleRenderMode::Billboard: {
                // Turns the camera's axes within the view plane: at 90 degrees right becomes
                // view.up and up becomes -view.right, a counterclockwise turn on screen.
                Vec3 right = view.right * std::cos(angle) + view.up * std::sin(angle);
                Vec3 up = view.up * std::cos(angle) - view.right * std::sin(angle);
                m = Mat4(Vec4(right * size, 0), Vec4(up * size, 0), Vec4(view.forward * size, 0), Vec4(position, 1));
                break;
            }
            case ParticleRenderMode::HorizontalBillboard: {
                // Lays the quad in the world's XZ plane. At angle 0 its axes are +X and +Z, and
                // the third column, -Y, is their cross product, which keeps the basis
                // right-handed.
                Vec3 right(std::cos(angle), 0, -std::sin(angle)), forward(std::sin(angle), 0, std::cos(angle));
                m = Mat4(Vec4(right * size, 0), Vec4(forward * size, 0), Vec4(0, -size, 0, 0), Vec4(position, 1));
                break;
            }
            case ParticleRenderMode::Stretched: {
                // The zero w leaves out the object's translation, which must not affect a
                // direction.
                Vec3 velocity = local ? Vec3(toWorld * Vec4(p.velocity, 0)) : p.velocity;
                float speed = glm::length(velocity);
                // A particle almost at rest has no usable direction, and dividing by its speed
                // would blow up.
                Vec3 along = speed > 1e-5f ? velocity / speed : view.up;
                // Orthographic view rays are parallel, so one direction serves all particles.
                Vec3 toCamera = view.orthographic ? -view.forward : view.position - position;
                Vec3 side = glm::cross(along, toCamera);
                float sideLength = glm::length(side);
                // The cross product vanishes when the particle moves straight towards or away from
                // the camera, so another axis has to stand in.
                side = sideLength > 1e-6f ? side / sideLength : view.right;
                // With size 0.5, lengthScale 2, speed 10 and velocityScale 0.1 this gives 1 + 1 =
                // 2, and the centre then moves back by 1.
                float length = size * lengthScale + speed * velocityScale;
                // The quad's far end trails behind the particle, as a streak does.
                m = Mat4(Vec4(side * size, 0), Vec4(along * length, 0), Vec4(glm::cross(side, along) * size, 0),
                         Vec4(position - along * (length * 0.5f), 1));
                break;
            }
            case ParticleRenderMode::Mesh: {
                Mat4 pose = Math::TRS(position, Math::AngleAxis(p.rotation, p.axis), Vec3(size));
                m = pose;
                break;
            }
        }
        instances[n].color = c.ToVec4() * tint;
    }
}
