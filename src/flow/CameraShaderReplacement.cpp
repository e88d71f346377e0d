/*
 * Describes the type through its base alone, adding no fields.
 */
#include "flow/CameraShaderReplacement.h"

#include "engine/scene/Type.h"

void CameraShaderReplacement::Describe(Type<CameraShaderReplacement>& type) {
    type.Base<CameraDrawReplacer>();
}
