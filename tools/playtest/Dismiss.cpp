// The test driver's `dismiss`: closes, with Back as a player would, every message board that is up (a rating
// question, a tip, a daily offer), so that a script goes on with the screen under it whatever boards its launches
// happen to bring. With no board up it does nothing.

#include "Script.h"

#include "core/PanelType.h"
#include "engine/input/Input.h"
#include "flow/MainManager.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"

#include <string>

/// Message boards have the panel types from 200 on; one is up while its content shows or loads to show.
bool MessageBoardUp() {
    MainManager* flow = MainManager::TryInstance();
    UIManager* ui = flow ? flow->UiManager() : nullptr;
    if (!ui) return false;
    for (const Ref<PanelLoader>& loader : ui->Loaders())
        if (loader && static_cast<int>(loader->Type()) >= static_cast<int>(PanelType::MessageBoardSimple) &&
            (loader->IsLoadingForShow() || loader->IsContentActive()))
            return true;
    return false;
}

void ScriptRunner::DefineDismiss() {
    m_commands["dismiss"] = [this](const ScriptLine& line, std::string& error) {
        if (line.words.size() != 1) {
            error = "dismiss takes nothing";
            return false;
        }
        // A board eases out before the next can be seen; a few at most come up at once.
        for (int boards = 0; boards < 4 && MessageBoardUp(); ++boards) {
            Input::InjectBack();
            for (double waited = 0; waited < 1.0; waited += m_frame) Step();
        }
        if (MessageBoardUp()) {
            error = "a board stays up after Back";
            return false;
        }
        return true;
    };
}
