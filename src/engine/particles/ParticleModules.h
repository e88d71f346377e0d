#pragma once
// The settings of a particle system, grouped as the parts that author them: the main settings, emission, the
// emitter's shape and the changes over each particle's life.

#include "engine/math/Curve.h"
#include "engine/particles/ParticleValues.h"
#include "engine/scene/Ref.h"

#include <vector>

class Mesh;

enum class SimulationSpace { Local, World };
enum class EmitterShape { Sphere, Hemisphere, Cone, Box, Edge, Mesh };

struct ParticleMain {
    static void Describe(Type<ParticleMain>& type);
    /// Seconds of one cycle of emission.
    float duration = 5;
    bool looping = true;
    /// Seconds from Play to the first emission.
    float startDelay = 0;
    /// Seconds a particle lives.
    FloatRange startLifetime{5};
    /// World units per second along the shape's direction.
    FloatRange startSpeed{5};
    /// World units across.
    FloatRange startSize{1};
    ColorRange startColor;
    /// Degrees about the view axis (billboards) or the particle's own axis (meshes).
    FloatRange startRotation{0};
    /// Multiplies 9.81 units per second squared, downwards in world space.
    float gravityModifier = 0;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    /// Multiplies the time the system advances by.
    float simulationSpeed = 1;
    /// Advances on real time, so that it runs while the game is paused.
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    bool playOnAwake = true;
};

/// A number of particles emitted at once, `cycles` times, `interval` seconds apart, `time` seconds into a cycle.
struct ParticleBurst {
    static void Describe(Type<ParticleBurst>& type);
    float time = 0;
    FloatRange count{30};
    int cycles = 1;
    float interval = 0.01f;
    bool operator==(const ParticleBurst&) const = default;
};

struct ParticleEmission {
    static void Describe(Type<ParticleEmission>& type);
    bool enabled = true;
    /// Particles per second (drawn anew each frame when a range).
    FloatRange rateOverTime{10};
    std::vector<ParticleBurst> bursts;
};

/// Where particles are born and which way they leave, in the system's space: the cone, the hemisphere and the
/// box emit along +z, the edge lies along x and emits along +y; the mesh emits from its surface (a triangle drawn
/// by its area) along that triangle's normal.
struct ParticleShape {
    static void Describe(Type<ParticleShape>& type);
    bool enabled = true;
    EmitterShape type = EmitterShape::Cone;
    float radius = 1;
    /// Share of the radius particles are born in, from the rim inwards: 1 the whole volume, 0 the surface only.
    float radiusThickness = 1;
    /// Opening of the cone in degrees.
    float angle = 25;
    Vec3 boxSize{1};
    /// The surface of the mesh shape, in the system's space; without one it emits from the centre.
    Ref<Mesh> mesh;
    /// 1 gives each particle a direction at random instead of the shape's.
    float randomizeDirection = 0;
};

/// Velocity added per axis over the particle's normalised age, in units per second.
struct ParticleVelocityOverLifetime {
    static void Describe(Type<ParticleVelocityOverLifetime>& type);
    bool enabled = false;
    Curve x;
    Curve y;
    Curve z;
    SimulationSpace space = SimulationSpace::Local;
};

struct ParticleSizeOverLifetime {
    static void Describe(Type<ParticleSizeOverLifetime>& type);
    bool enabled = false;
    /// Multiplies the start size, over the normalised age.
    Curve size = Curve::Linear(0, 1, 1, 0);
};

struct ParticleColorOverLifetime {
    static void Describe(Type<ParticleColorOverLifetime>& type);
    bool enabled = false;
    /// Multiplies the start colour.
    Gradient color = Gradient::Between(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
};

struct ParticleRotationOverLifetime {
    static void Describe(Type<ParticleRotationOverLifetime>& type);
    bool enabled = false;
    /// Degrees per second.
    FloatRange angularVelocity{45};
};
