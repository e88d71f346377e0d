/*
 * Puts the auto-player into the type registry under its class name.
 */
#include "player/autoplay/AutoplayTypes.h"

#include "engine/scene/Type.h"
#include "player/autoplay/AutoPlayer.h"

void RegisterAutoplayTypes() {
    TypeRegistry::Register<AutoPlayer>("AutoPlayer");
}
