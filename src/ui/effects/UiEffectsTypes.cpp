/*
 * Puts the effect types of the heads-up display into the type registry in one call, each under a
 * string name, with the nested MultiplierColor ahead of DeltaScore.
 */
#include "ui/effects/UiEffectsTypes.h"

#include "engine/scene/Type.h"
#include "ui/effects/AnimatedParameter.h"
#include "ui/effects/DeltaLabels.h"
#include "ui/effects/DynamicPoints.h"

void RegisterUiEffectsTypes() {
    TypeRegistry::Register<DynamicPoints>("DynamicPoints");
    TypeRegistry::Register<DeltaScore::MultiplierColor>("DeltaScore.MultiplierColor");
    TypeRegistry::Register<DeltaScore>("DeltaScore");
    TypeRegistry::Register<DeltaPlastic>("DeltaPlastic");
    TypeRegistry::Register<AnimatedParameter>("AnimatedParameter");
    TypeRegistry::Register<AnimatedParameterByPlayerSpeed>("AnimatedParameterByPlayerSpeed");
}
