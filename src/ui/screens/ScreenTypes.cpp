/*
 * Enters the in-run screen components in the TypeRegistry, one call per type.
 */
#include "ui/screens/ScreenTypes.h"

#include "engine/scene/Type.h"
#include "ui/screens/FigureOpenedPanels.h"
#include "ui/screens/PanelBound.h"
#include "ui/screens/PauseScreens.h"

// Each name is a literal independent of the C++ identifier, so renaming a class does not change
// the name it is registered under.
void RegisterScreenTypes() {
    TypeRegistry::Register<PausePanel>("PausePanel");
    TypeRegistry::Register<CountingPanel>("CountingPanel");
    TypeRegistry::Register<PauseBackground>("PauseBackground");
    TypeRegistry::Register<NextFigureOpenedPanel>("NextFigureOpenedPanel");
    TypeRegistry::Register<LastFigureScoreReachedPanel>("LastFigureScoreReachedPanel");
    TypeRegistry::Register<DisableByPanel>("DisableByPanel");
    TypeRegistry::Register<DisableByPanelShowing>("DisableByPanelShowing");
    TypeRegistry::Register<OpenPanelButton>("OpenPanelButton");
}
