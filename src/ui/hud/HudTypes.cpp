#include "ui/hud/HudTypes.h"

#include "engine/scene/Type.h"
#include "ui/hud/ComplexBar.h"

void RegisterHudTypes() {
    TypeRegistry::Register<ComplexBar>("ComplexBar");
    TypeRegistry::Register<ComplexHealthBar>("ComplexHealthBar");
    TypeRegistry::Register<ComplexMultiplierBar>("ComplexMultiplierBar");
}
