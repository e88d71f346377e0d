/*
 * Emits, moves and retires particles, and keeps the list of live systems that the engine steps.
 * Simulate first ages and moves the existing particles, then spends the step on the start delay
 * and on emission cycles, and finally refreshes the bounds. All emission, timed, burst or by hand,
 * ends in EmitOne, which draws a birth place from the shape and samples the start values.
 * Positions stay in the chosen simulation space, either the system's own or the world's.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace {

// Pointers to the live systems, not owned. Each system's m_slot is its index here, or -1 when it
// is not listed.
std::vector<ParticleSystem*> g_systems;

// Uniform over the sphere: equal slices of z cover equal areas, so z and the angle can be drawn
// independently. The max keeps rounding from putting a negative number under the root.
Vec3 RandomDirection() {
    float z = Random::Range(-1.0f, 1.0f);
    float phi = Random::Range(0.0f, 2 * Math::Pi);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}

/// A point on the mesh's surface, the triangle drawn by its area, and that triangle's normal (the front is the
/// side its cross product points to); false for a mesh without triangles of any area.
bool SampleMesh(const Mesh& mesh, Vec3& position, Vec3& direction) {
    const std::vector<Vec3>& points = mesh.positions;
    float total = 0;
    std::vector<float> areas;
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        const std::vector<uint32_t>& t = mesh.Triangles(sub);
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            float area = 0;
            // A triangle with an index out of range gets area 0 but still takes an entry, so
            // positions in the list match triangle numbers. The cross product is twice the area,
            // which does no harm as only the ratios count.
            if (t[i] < points.size() && t[i + 1] < points.size() && t[i + 2] < points.size())
                area = glm::length(glm::cross(points[t[i + 1]] - points[t[i]], points[t[i + 2]] - points[t[i]]));
            areas.push_back(area);
            total += area;
        }
    }
    if (total <= 0) return false;
    // The walk subtracts each area it passes. With areas 1 and 3 and a pick of 2, it passes the
    // first and stops in the second with 1 left.
    float pick = Random::Value() * total;
    size_t chosen = 0;
    while (chosen + 1 < areas.size() && (pick >= areas[chosen] || areas[chosen] <= 0)) pick -= areas[chosen++];
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        const std::vector<uint32_t>& t = mesh.Triangles(sub);
        size_t count = t.size() / 3;
        // The chosen number runs across all submeshes: with 10 and 5 triangles, number 12 is
        // number 2 of the second.
        if (chosen >= count) {
            chosen -= count;
            continue;
        }
        const Vec3 a = points[t[chosen * 3]], b = points[t[chosen * 3 + 1]], c = points[t[chosen * 3 + 2]];
        float u = Random::Value(), v = Random::Value();
        // Points past the diagonal lie in the other half of the parallelogram; mirroring folds
        // them back evenly, so (0.8, 0.6) becomes (0.2, 0.4).
        if (u + v > 1) {
            u = 1 - u;
            v = 1 - v;
        }
        position = a + (b - a) * u + (c - a) * v;
        direction = glm::normalize(glm::cross(b - a, c - a));
        return true;
    }
    return false;
}

/// A birth place and direction in the system's own space.
void SampleShape(const ParticleShape& shape, Vec3& position, Vec3& direction) {
    // These defaults stand for a disabled shape, and the box keeps the direction.
    position = Vec3(0);
    direction = Math::Forward;
    if (!shape.enabled) return;
    float thickness = Math::Clamp01(shape.radiusThickness);
    switch (shape.type) {
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            direction = RandomDirection();
            if (shape.type == EmitterShape::Hemisphere) direction.z = std::abs(direction.z);
            // The cube root spreads births evenly by volume: with thickness 1, half the radius
            // holds only an eighth of the particles.
            float r = shape.radius * (1 - thickness + thickness * std::cbrt(Random::Value()));
            position = direction * r;
            break;
        }
        case EmitterShape::Cone: {
            float a = Random::Range(0.0f, 2 * Math::Pi);
            // The square root does the same for the area of a disc.
            float share = 1 - thickness + thickness * std::sqrt(Random::Value());
            Vec2 rim(std::cos(a), std::sin(a));
            position = Vec3(rim * (share * shape.radius), 0);
            // The tilt grows from the axis outwards. At 25 degrees the rim leaves at the full 25,
            // a particle halfway out at about 13, and the centre straight ahead.
            float tilt = std::sin(shape.angle * Math::Deg2Rad) * share;
            direction = glm::normalize(Vec3(rim * tilt, std::cos(shape.angle * Math::Deg2Rad)));
            break;
        }
        case EmitterShape::Box:
            position = (Vec3(Random::Value(), Random::Value(), Random::Value()) - 0.5f) * shape.boxSize;
            break;
        case EmitterShape::Edge:
            position = Vec3(Random::Range(-shape.radius, shape.radius), 0, 0);
            direction = Math::Up;
            break;
        case EmitterShape::Mesh:
            // SampleMesh writes its results only on success, so after a failure the position is
            // still the centre.
            if (!shape.mesh || !SampleMesh(*shape.mesh, position, direction)) direction = RandomDirection();
            break;
    }
    if (shape.randomizeDirection > 0) {
        Vec3 mixed = glm::mix(direction, RandomDirection(), Math::Clamp01(shape.randomizeDirection));
        // Two opposite directions can cancel to almost nothing when mixed; normalising that would
        // give NaN, so the shape's direction stays.
        if (glm::dot(mixed, mixed) > 1e-8f) direction = glm::normalize(mixed);
    }
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Component>()
        .Field("main", &ParticleSystem::main)
        .Field("emission", &ParticleSystem::emission)
        .Field("shape", &ParticleSystem::shape)
        .Field("velocityOverLifetime", &ParticleSystem::velocityOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("rotationOverLifetime", &ParticleSystem::rotationOverLifetime)
        .Method("Play", &ParticleSystem::Play)
        .Method("StopEmitting", &ParticleSystem::StopEmitting)
        .Method("Clear", &ParticleSystem::Clear)
        .Method("Emit", &ParticleSystem::Emit);
}

// Leaves the list if still in it, so no pointer to a destroyed system remains.
ParticleSystem::~ParticleSystem() {
    if (m_slot >= 0) OnLiveChanged(false);
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return g_systems;
}

// Removal moves the last system into the freed slot, which takes constant time but changes the
// order. The own slot is reset last because this system may itself be the last one.
void ParticleSystem::OnLiveChanged(bool live) {
    if (live && m_slot < 0) {
        m_slot = static_cast<int>(g_systems.size());
        g_systems.push_back(this);
    } else if (!live && m_slot >= 0) {
        ParticleSystem* last = g_systems.back();
        g_systems[m_slot] = last;
        last->m_slot = m_slot;
        g_systems.pop_back();
        m_slot = -1;
    }
}

// The state is cleared first because StartPlaying returns early for a system that is already
// playing and emitting.
void ParticleSystem::OnEnable() {
    if (!main.playOnAwake) return;
    StopAndClear();
    StartPlaying();
}

// Acts on this system first and skips it in the collected list, so the action runs on it once.
void ParticleSystem::ForEachSystem(bool withChildren, void (ParticleSystem::*action)()) {
    (this->*action)();
    if (!withChildren) return;
    std::vector<ParticleSystem*> below;
    Owner().GetComponentsInChildren(below);
    for (ParticleSystem* system : below)
        if (system != this) (system->*action)();
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, &ParticleSystem::StartPlaying);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEachSystem(withChildren, clear ? &ParticleSystem::StopAndClear : &ParticleSystem::HaltEmission);
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, &ParticleSystem::ClearParticles);
}

// Leaves a running system undisturbed, but restarts one that is playing out its last particles.
// Those particles are kept; only the cycle, delay, carry and burst counts start again.
void ParticleSystem::StartPlaying() {
    if (m_playing && m_emitting) return;
    m_playing = true;
    m_emitting = true;
    m_cycleTime = 0;
    m_delayLeft = main.startDelay;
    m_emitCarry = 0;
    m_burstsFired.assign(emission.bursts.size(), 0);
}

void ParticleSystem::StopAndClear() {
    m_emitting = false;
    m_playing = false;
    m_particles.clear();
}

// Particles in flight keep a system alive after its emission has ended.
bool ParticleSystem::IsAlive(bool withChildren) const {
    if (m_playing || !m_particles.empty()) return true;
    if (!withChildren) return false;
    std::vector<ParticleSystem*> below;
    Owner().GetComponentsInChildren(below);
    for (ParticleSystem* system : below)
        if (system != this && system->IsAlive(false)) return true;
    return false;
}

// Works on a stopped system too, as Simulate goes on while there are particles.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    RefreshBounds();
}

void ParticleSystem::EmitOne() {
    // At the limit the new particle is dropped; older ones are not replaced.
    if (static_cast<int>(m_particles.size()) >= main.maxParticles) return;
    // Reserving the whole limit at the first birth avoids reallocations later, unless the limit is
    // raised.
    if (m_particles.capacity() == 0) m_particles.reserve(static_cast<size_t>(std::max(main.maxParticles, 1)));
    Vec3 position, direction;
    SampleShape(shape, position, direction);
    // World particles are converted once, at birth, and no longer follow the transform.
    if (main.simulationSpace == SimulationSpace::World) {
        position = transform().TransformPoint(position);
        direction = transform().TransformDirection(direction);
    }
    Particle& p = m_particles.emplace_back();
    p.position = position;
    p.velocity = direction * main.startSpeed.Sample();
    // The lower limit keeps the division of age by lifetime in Advance away from zero.
    p.lifetime = std::max(main.startLifetime.Sample(), 1e-4f);
    p.size = main.startSize.Sample();
    p.color = main.startColor.Sample();
    p.rotation = main.startRotation.Sample();
    p.angularVelocity = rotationOverLifetime.enabled ? rotationOverLifetime.angularVelocity.Sample() : 0;
    p.axis = RandomDirection();
}

void ParticleSystem::Simulate(float seconds) {
    float dt = seconds * main.simulationSpeed;
    if (dt <= 0 || (!m_playing && m_particles.empty())) return;
    // Runs before emission, so particles born in this step start at age 0 and first move in the
    // next one.
    Advance(dt);
    if (m_emitting) {
        float step = dt;
        // The delay uses up only its own part: with 0.3 left and a step of 0.5, emission gets 0.2.
        if (m_delayLeft > 0) {
            float wait = std::min(m_delayLeft, step);
            m_delayLeft -= wait;
            step -= wait;
        }
        // A step can cross the end of a cycle: with duration 1, cycle time 0.9 and step 0.3, it
        // emits for 0.1, starts over and emits for 0.2.
        while (step > 0 && m_emitting) {
            float cycleLeft = main.duration - m_cycleTime;
            float run = std::min(step, std::max(cycleLeft, 0.0f));
            EmitFor(m_cycleTime, m_cycleTime + run);
            m_cycleTime += run;
            step -= run;
            if (m_cycleTime >= main.duration) {
                if (!main.looping) {
                    m_emitting = false;
                    break;
                }
                m_cycleTime = 0;
                std::fill(m_burstsFired.begin(), m_burstsFired.end(), 0);
                // Without a duration no run uses up any of the step, so the loop would not end.
                if (main.duration <= 0) break;
            }
        }
    }
    // A system whose emission is over counts as playing until its last particle is gone.
    if (!m_emitting && m_particles.empty()) m_playing = false;
    RefreshBounds();
}

void ParticleSystem::Advance(float dt) {
    Vec3 gravity(0, -9.81f * main.gravityModifier, 0);
    bool local = main.simulationSpace == SimulationSpace::Local;
    // Gravity points down in the world, so a rotated system needs it in its own axes.
    if (local && main.gravityModifier != 0) gravity = transform().InverseTransformDirection(gravity);
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, and the index stays so that it is advanced too. The
            // order of particles is not kept.
            p = m_particles.back();
            m_particles.pop_back();
            continue;
        }
        p.velocity += gravity * dt;
        Vec3 extra(0);
        if (velocityOverLifetime.enabled) {
            float t = p.age / p.lifetime;
            extra = Vec3(velocityOverLifetime.x.Evaluate(t), velocityOverLifetime.y.Evaluate(t),
                         velocityOverLifetime.z.Evaluate(t));
            // The curves are turned only when their space differs from the simulation's.
            bool moduleLocal = velocityOverLifetime.space == SimulationSpace::Local;
            if (moduleLocal && !local)
                extra = transform().TransformDirection(extra);
            else if (!moduleLocal && local)
                extra = transform().InverseTransformDirection(extra);
        }
        // The curve's velocity is added for this step only and does not build up in p.velocity,
        // unlike gravity.
        p.position += (p.velocity + extra) * dt;
        p.rotation += p.angularVelocity * dt;
        ++i;
    }
}

void ParticleSystem::EmitFor(float from, float to) {
    if (!emission.enabled) return;
    // The fraction carries over: a rate of 10 at 60 steps per second adds about 0.17 each time, so
    // a particle appears roughly every sixth step.
    m_emitCarry += std::max(emission.rateOverTime.Sample(), 0.0f) * (to - from);
    int count = static_cast<int>(m_emitCarry);
    m_emitCarry -= static_cast<float>(count);
    for (int i = 0; i < count; ++i) EmitOne();
    if (m_burstsFired.size() != emission.bursts.size()) m_burstsFired.resize(emission.bursts.size(), 0);
    for (size_t b = 0; b < emission.bursts.size(); ++b) {
        const ParticleBurst& burst = emission.bursts[b];
        int& fired = m_burstsFired[b];
        while (fired < burst.cycles) {
            float due = burst.time + static_cast<float>(fired) * burst.interval;
            // The end is exclusive, and several cycles can fire in one call: with time 0, interval
            // 0.01 and an end of 0.0167, those due at 0 and 0.01 fire and the one at 0.02 waits.
            if (due >= to) break;
            int n = static_cast<int>(std::lround(burst.count.Sample()));
            for (int i = 0; i < n; ++i) EmitOne();
            ++fired;
        }
    }
}

void ParticleSystem::RefreshBounds() {
    if (m_particles.empty()) {
        // Without particles the box shrinks to a point at the system, expressed in the simulation
        // space.
        m_bounds = {main.simulationSpace == SimulationSpace::World ? transform().Position() : Vec3(0), Vec3(0)};
        return;
    }
    // Starts inside out, so the first particle sets both corners.
    Vec3 lo(1e30f), hi(-1e30f);
    float size = 0;
    for (const Particle& p : m_particles) {
        lo = glm::min(lo, p.position);
        hi = glm::max(hi, p.position);
        size = std::max(size, p.size);
    }
    // Stretched billboards reach further along their velocity; half a size more covers the common case.
    m_bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vec3(size)};
}
