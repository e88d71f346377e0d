/*
 * Enters the panel enumerations and component classes in the type registry under fixed names, and
 * has to run before anything looks one up by name.
 */
#include "ui/panels/PanelTypes.h"

#include "engine/scene/Type.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/panels/boards/MessageBoardPanel.h"

void RegisterPanelTypes() {
    RegisterEnum<CountingPanelReason>(
        {{"ReturnFromPause", CountingPanelReason::ReturnFromPause}, {"Dead", CountingPanelReason::Dead}});
    RegisterEnum<CountingPanelAdsPossible>(
        {{"Possible", CountingPanelAdsPossible::Possible}, {"NotPossible", CountingPanelAdsPossible::NotPossible}});
    RegisterEnum<ResultPanelReason>(
        {{"None", ResultPanelReason::None}, {"OpenedFigure", ResultPanelReason::OpenedFigure}});

    // The text is the registered name, separate from the C++ identifier, so renaming a class
    // leaves its name in the registry unchanged.
    TypeRegistry::Register<PanelContent>("PanelContent");
    TypeRegistry::Register<PanelLoader>("PanelLoader");
    TypeRegistry::Register<MessageBoardPanel>("MessageBoardPanel");
    TypeRegistry::Register<MessageBoardManager>("MessageBoardManager");
}
