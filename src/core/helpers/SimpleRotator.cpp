/*
 * Turns the object by m_speed on each update, with no scaling by elapsed time.
 */
#include "core/helpers/SimpleRotator.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

void SimpleRotator::Describe(Type<SimpleRotator>& type) {
    type.Base<Component>().Field("m_speed", &SimpleRotator::m_speed);
}

void SimpleRotator::OnUpdate() {
    transform().Rotate(m_speed);
}
