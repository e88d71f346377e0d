#pragma once
// A particle emitter: emits over time and in bursts from a shape, moves each particle under gravity and velocity
// over its life, and ages it out. Its ParticleSystemRenderer on the same object draws the particles.

#include "engine/particles/ParticleModules.h"
#include "engine/scene/Component.h"

#include <vector>

/// One particle, in the system's simulation space.
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    /// Axis that mesh particles turn about.
    Vec3 axis{0, 0, 1};
    Color color{1, 1, 1, 1};
    float age = 0;       // seconds
    float lifetime = 1;  // seconds
    float size = 1;
    float rotation = 0;         // degrees
    float angularVelocity = 0;  // degrees per second
};

/// Emits, moves and ages particles.
class ParticleSystem : public Component {
public:
    static void Describe(Type<ParticleSystem>& type);
    ~ParticleSystem() override;

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    ParticleVelocityOverLifetime velocityOverLifetime;
    ParticleSizeOverLifetime sizeOverLifetime;
    ParticleColorOverLifetime colorOverLifetime;
    ParticleRotationOverLifetime rotationOverLifetime;

    /// Starts emitting from the start of a cycle; a system already playing goes on undisturbed.
    void Play(bool withChildren = true);
    /// Stops emitting; living particles run out (or vanish at once with `clear`).
    void Stop(bool withChildren = true, bool clear = false);
    /// Stop, with children, leaving the particles to run out (for event lists).
    void StopEmitting() { Stop(true, false); }
    /// Removes every living particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now, playing or not.
    void Emit(int count);
    /// Advances the system by `seconds` of game time, times its simulation speed (the engine calls this).
    void Simulate(float seconds);

    /// True from Play until it has stopped emitting and its last particle has died.
    bool IsPlaying() const { return m_playing; }
    bool IsEmitting() const { return m_emitting; }
    /// Playing or holding particles (this system, or with `withChildren` any system below it).
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& Particles() const { return m_particles; }
    /// Box around the particles in simulation space, sizes included.
    const Bounds& SimulationBounds() const { return m_bounds; }

    /// Live systems.
    static const std::vector<ParticleSystem*>& All();

    void OnEnable() override;

protected:
    void OnLiveChanged(bool live) override;

private:
    void ForEachSystem(bool withChildren, void (ParticleSystem::*action)());
    void StartPlaying();
    void HaltEmission() { m_emitting = false; }
    void StopAndClear();
    void ClearParticles() { m_particles.clear(); }
    void EmitOne();
    void Advance(float dt);
    void EmitFor(float from, float to);
    void RefreshBounds();

    std::vector<Particle> m_particles;
    std::vector<int> m_burstsFired;  // per burst, cycles fired in the current cycle
    Bounds m_bounds;
    float m_cycleTime = 0;
    float m_delayLeft = 0;
    float m_emitCarry = 0;  // fraction of a particle owed by the emission rate
    bool m_playing = false;
    bool m_emitting = false;
    int m_slot = -1;
};
