#pragma once
// The camera's shader replacement as the scenes' cameras name it.

#include "core/screen/CameraDrawReplacer.h"

/// Makes the camera on its object draw with one replacement shader while it is enabled; the same switch as the
/// screen utilities' replacer, under the name the camera rigs use.
class CameraShaderReplacement : public CameraDrawReplacer {
public:
    static void Describe(Type<CameraShaderReplacement>& type);
};
