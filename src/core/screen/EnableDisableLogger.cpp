/*
 * Logs a line with the object's name at each switch, passing the object along as well so that the
 * entry refers to it.
 */
#include "core/screen/EnableDisableLogger.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"

void EnableDisableLogger::Describe(Type<EnableDisableLogger>& type) {
    type.Base<Component>();
}

void EnableDisableLogger::OnEnable() {
    Log::Write(LogType::Info, "enabled " + Owner().Name(), &Owner());
}

void EnableDisableLogger::OnDisable() {
    Log::Write(LogType::Info, "disabled " + Owner().Name(), &Owner());
}
