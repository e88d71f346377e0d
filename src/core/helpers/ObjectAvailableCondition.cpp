/*
 * Registers Invert as a field on top of what Component describes.
 */
#include "core/helpers/ObjectAvailableCondition.h"

#include "engine/scene/Type.h"

void ObjectAvailableCondition::Describe(Type<ObjectAvailableCondition>& type) {
    type.Base<Component>().Field("Invert", &ObjectAvailableCondition::Invert);
}
