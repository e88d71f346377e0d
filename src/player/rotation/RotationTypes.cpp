/*
 * Puts the touch rotator into the type registry under its class name.
 */
#include "player/rotation/RotationTypes.h"

#include "engine/scene/Type.h"
#include "player/rotation/InnertiaRotator.h"

void RegisterRotationTypes() {
    TypeRegistry::Register<InnertiaRotator>("InnertiaRotator");
}
