/*
 * Makes the end-of-run screens known to the type registry under the string names given here.
 */
#include "ui/result/ResultTypes.h"

#include "engine/scene/Type.h"
#include "ui/result/FigureProgressPanel.h"
#include "ui/result/ResultPanel.h"

void RegisterResultTypes() {
    TypeRegistry::Register<ResultPanel>("ResultPanel");
    TypeRegistry::Register<FigureProgressPanel>("FigureProgressPanel");
}
