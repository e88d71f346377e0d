/*
 * Makes corner copies that remember the template they came from, fetches a corner's colliders on
 * first use, and spaces out repeats with an all-or-nothing chance.
 */
#include "level/gates/GateCorner.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "figures/CollidersRound.h"
#include "level/gates/Gate.h"

namespace Level {

void GateCorner::Describe(Type<GateCorner>& type) {
    type.Base<Component>().Method("RoundColliders", &GateCorner::RoundColliders).Authoring();
}

GateCorner* GateCorner::Instantiate(GateCorner& templ) {
    SceneObject* copy = SceneObject::InstantiateInactive(templ.Owner());
    auto* corner = copy->GetComponent<GateCorner>();
    corner->m_template = &templ;
    return corner;
}

void GateCorner::SetMyGate(Gate* gate) {
    m_myGate = gate;
}

const std::vector<Collider*>& GateCorner::Colliders() {
    if (!m_collidersFetched) {
        Owner().GetComponents(m_colliders);
        m_collidersFetched = true;
    }
    return m_colliders;
}

void GateCorner::RoundColliders() {
    CollidersRound::RoundAll(Owner());
}

float GateCorner::GetChance(int currentIndex) const {
    // With a minimum of 3 and a last index of 10, index 13 still gives 0 and 14 is the first to
    // give 1. An index of -1 stands for never generated.
    if (m_lastGenerationIndex == -1 || currentIndex - m_lastGenerationIndex > m_minSegmentsForGenerate) return 1;
    return 0;
}

}  // namespace Level
