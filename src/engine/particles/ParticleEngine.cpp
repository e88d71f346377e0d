/*
 * Steps the live particle systems once per animation step and registers the particle types by
 * name. The list it walks is the one ParticleSystem keeps up to date as systems go live or leave.
 */
#include "engine/particles/ParticleEngine.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"

// Systems run in list order and draw from the shared Random, so that order affects a repeatable
// run.
void ParticleEngine::OnAnimate(float dt) {
    // Simulation neither adds nor removes systems, so the live list holds still while it runs.
    for (ParticleSystem* system : ParticleSystem::All())
        system->Simulate(system->main.useUnscaledTime ? Time::UnscaledDelta() : dt);
}

// Pairs each enumerator with its text name, then registers the two component types.
void RegisterParticleTypes() {
    RegisterEnum<SimulationSpace>({{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
    RegisterEnum<EmitterShape>({{"Sphere", EmitterShape::Sphere},
                                {"Hemisphere", EmitterShape::Hemisphere},
                                {"Cone", EmitterShape::Cone},
                                {"Box", EmitterShape::Box},
                                {"Edge", EmitterShape::Edge},
                                {"Mesh", EmitterShape::Mesh}});
    RegisterEnum<ParticleRenderMode>({{"Billboard", ParticleRenderMode::Billboard},
                                      {"Stretched", ParticleRenderMode::Stretched},
                                      {"HorizontalBillboard", ParticleRenderMode::HorizontalBillboard},
                                      {"Mesh", ParticleRenderMode::Mesh}});
    TypeRegistry::Register<ParticleSystem>("ParticleSystem");
    TypeRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
}
