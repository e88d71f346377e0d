/*
 * Describes the particle settings to the type registry by pairing each field's text name with its
 * member pointer. ParticleSystem::Describe registers these structs as fields of the component, so
 * together they form one nested description.
 */
#include "engine/particles/ParticleModules.h"

#include "engine/render/Mesh.h"

#include "engine/scene/Type.h"

void ParticleMain::Describe(Type<ParticleMain>& type) {
    type.Field("duration", &ParticleMain::duration)
        .Field("looping", &ParticleMain::looping)
        .Field("startDelay", &ParticleMain::startDelay)
        .Field("startLifetime", &ParticleMain::startLifetime)
        .Field("startSpeed", &ParticleMain::startSpeed)
        .Field("startSize", &ParticleMain::startSize)
        .Field("startColor", &ParticleMain::startColor)
        .Field("startRotation", &ParticleMain::startRotation)
        .Field("gravityModifier", &ParticleMain::gravityModifier)
        .Field("simulationSpace", &ParticleMain::simulationSpace)
        .Field("simulationSpeed", &ParticleMain::simulationSpeed)
        .Field("useUnscaledTime", &ParticleMain::useUnscaledTime)
        .Field("maxParticles", &ParticleMain::maxParticles)
        .Field("playOnAwake", &ParticleMain::playOnAwake);
}

void ParticleBurst::Describe(Type<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count)
        .Field("cycles", &ParticleBurst::cycles)
        .Field("interval", &ParticleBurst::interval);
}

// The number of bursts may change while a system plays; EmitFor resizes its counters to match.
void ParticleEmission::Describe(Type<ParticleEmission>& type) {
    type.Field("enabled", &ParticleEmission::enabled)
        .Field("rateOverTime", &ParticleEmission::rateOverTime)
        .Field("bursts", &ParticleEmission::bursts);
}

// Which fields matter depends on the type: the cone reads radius, thickness and angle, the edge
// takes radius as half its length, and the box reads only its size.
void ParticleShape::Describe(Type<ParticleShape>& type) {
    type.Field("enabled", &ParticleShape::enabled)
        .Field("type", &ParticleShape::type)
        .Field("radius", &ParticleShape::radius)
        .Field("radiusThickness", &ParticleShape::radiusThickness)
        .Field("angle", &ParticleShape::angle)
        .Field("mesh", &ParticleShape::mesh)
        .Field("boxSize", &ParticleShape::boxSize)
        .Field("randomizeDirection", &ParticleShape::randomizeDirection);
}

// An axis whose curve has no keys evaluates to 0 and adds no velocity.
void ParticleVelocityOverLifetime::Describe(Type<ParticleVelocityOverLifetime>& type) {
    type.Field("enabled", &ParticleVelocityOverLifetime::enabled)
        .Field("x", &ParticleVelocityOverLifetime::x)
        .Field("y", &ParticleVelocityOverLifetime::y)
        .Field("z", &ParticleVelocityOverLifetime::z)
        .Field("space", &ParticleVelocityOverLifetime::space);
}

// Enabled with its default curve, it shrinks particles steadily: half the start size at half their
// life, nothing at the end.
void ParticleSizeOverLifetime::Describe(Type<ParticleSizeOverLifetime>& type) {
    type.Field("enabled", &ParticleSizeOverLifetime::enabled).Field("size", &ParticleSizeOverLifetime::size);
}

void ParticleColorOverLifetime::Describe(Type<ParticleColorOverLifetime>& type) {
    type.Field("enabled", &ParticleColorOverLifetime::enabled).Field("color", &ParticleColorOverLifetime::color);
}

// EmitOne samples the velocity once at birth, so enabling this later leaves the particles already
// in flight as they are.
void ParticleRotationOverLifetime::Describe(Type<ParticleRotationOverLifetime>& type) {
    type.Field("enabled", &ParticleRotationOverLifetime::enabled)
        .Field("angularVelocity", &ParticleRotationOverLifetime::angularVelocity);
}
