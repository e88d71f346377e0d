/*
 * Enters the display, its bars, its task rows and the placement component in TypeRegistry, each
 * under a string equal to its class name. ComplexBar goes in before SingleOpenNextFormProgress and
 * RandomScoresProgress, which name it as their base.
 */
#include "ui/hud/HudTypes.h"

#include "engine/scene/Type.h"
#include "ui/hud/ComplexBar.h"
#include "ui/hud/HUDPanel.h"
#include "ui/hud/ProgressBars.h"
#include "ui/hud/TaskRatingElement.h"
#include "ui/hud/WideScreenPlacement.h"

void RegisterHudTypes() {
    TypeRegistry::Register<ComplexBar>("ComplexBar");
    TypeRegistry::Register<ComplexHealthBar>("ComplexHealthBar");
    TypeRegistry::Register<ComplexMultiplierBar>("ComplexMultiplierBar");
    TypeRegistry::Register<SingleOpenNextFormProgress>("SingleOpenNextFormProgress");
    TypeRegistry::Register<RandomScoresProgress>("RandomScoresProgress");
    TypeRegistry::Register<TaskRatingElement>("TaskRatingElement");
    TypeRegistry::Register<HUDPanel>("HUDPanel");
    TypeRegistry::Register<WideScreenPlacement>("WideScreenPlacement");
}
