/*
 * Writes an authored local pose over the object's own in OnStart; Describe registers each target
 * as a field on top of the Component ones.
 */
#include "core/helpers/ChangeLocalPose.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

void ChangeLocalPosition::Describe(Type<ChangeLocalPosition>& type) {
    type.Base<Component>().Field("m_targetLocalPos", &ChangeLocalPosition::m_targetLocalPos);
}

void ChangeLocalPosition::OnStart() {
    transform().SetLocalPosition(m_targetLocalPos);
}

void ChangeLocalRotation::Describe(Type<ChangeLocalRotation>& type) {
    type.Base<Component>().Field("m_targetLocalRot", &ChangeLocalRotation::m_targetLocalRot);
}

void ChangeLocalRotation::OnStart() {
    transform().SetLocalRotation(m_targetLocalRot);
}
