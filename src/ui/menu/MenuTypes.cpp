/*
 * Enters the menu's component types in the TypeRegistry, each under a string equal to its C++
 * class name. RegisterMenuTypes keeps no state and creates no objects; it runs the registrations
 * one after another, using the class definitions that the included headers supply.
 */
#include "ui/menu/MenuTypes.h"

#include "engine/scene/Type.h"
#include "ui/menu/ElementSwitcher.h"
#include "ui/menu/MenuHelpers.h"
#include "ui/menu/ModeSlider.h"
#include "ui/menu/RotateTriggers.h"
#include "ui/menu/SelectModePanel.h"
#include "ui/menu/SliderInfo.h"
#include "ui/menu/SwipeFormsPanel.h"
#include "ui/menu/SwipeLocationsPanel.h"
#include "ui/menu/TargetFormRotator.h"

void RegisterMenuTypes() {
    // The literal is not tied to the class by the compiler: renaming a class leaves its registered
    // name unchanged until the string is edited too, so lookups by name keep using the old one.
    TypeRegistry::Register<ElementSwitcher>("ElementSwitcher");
    TypeRegistry::Register<SwipeFormChanger>("SwipeFormChanger");
    TypeRegistry::Register<RotateTriggers>("RotateTriggers");
    TypeRegistry::Register<TargetFormRotator>("TargetFormRotator");
    TypeRegistry::Register<UiOpenProgressCurrentNext>("UiOpenProgressCurrentNext");
    TypeRegistry::Register<TipRandom>("TipRandom");
    TypeRegistry::Register<TipSingle>("TipSingle");
    TypeRegistry::Register<FormDeniedView>("FormDeniedView");
    TypeRegistry::Register<RandomViewMeshSwitcher>("RandomViewMeshSwitcher");
    TypeRegistry::Register<ModeSlider>("ModeSlider");
    TypeRegistry::Register<SwipeFormsPanel>("SwipeFormsPanel");
    TypeRegistry::Register<SelectModePanel>("SelectModePanel");
    TypeRegistry::Register<SetModeToggle>("SetModeToggle");
    TypeRegistry::Register<SelectFormPanel>("SelectFormPanel");
    TypeRegistry::Register<StartGameButton>("StartGameButton");
    TypeRegistry::Register<StartPlaceGateMode>("StartPlaceGateMode");
    TypeRegistry::Register<SwipeLocationsPanel>("SwipeLocationsPanel");
    TypeRegistry::Register<LocationView>("LocationView");
    TypeRegistry::Register<MaxAspectPage>("MaxAspectPage");
}
