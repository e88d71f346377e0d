/*
 * Gives the configuration base an empty description, adding no fields itself.
 */
#include "engine/assets/ConfigAsset.h"

#include "engine/scene/Type.h"

void ConfigAsset::Describe(Type<ConfigAsset>&) {}
