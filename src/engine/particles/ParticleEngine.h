#pragma once
// Advances every live particle system once per frame, after the updates (in the animation step).

#include "engine/scene/World.h"

/// Steps the live particle systems each frame.
class ParticleEngine : public EngineSystem {
public:
    void OnAnimate(float dt) override;
};

/// Registers ParticleSystem and ParticleSystemRenderer and the particle enumerations.
void RegisterParticleTypes();
