// The test driver's way home: `home S` gets back to the menu's first screen as a player can, by the Back key and the
// screens' own menu buttons, within S game seconds; it fails when that cannot be done.

#include "Script.h"

#include "engine/assets/Data.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/Probe.h"
#include "platform/screens/FullScreenActivity.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

/// The screen the menu opens on after a launch.
constexpr const char* kMenuStartPanel = "SelectModePanel";

std::string Text(const Data& state, const char* key) {
    const Data* value = state.Find(key);
    return value ? value->AsString() : std::string();
}

bool Loading(const Data& state) {
    const Data* value = state.Find("loading");
    return value && value->AsBool().value_or(false);
}

/// The menu's first screen, up and still, with no screen of the phone's own over it.
bool AtMenuStart(const Data& state) {
    return Text(state, "scene") == "MainMenu" && !Loading(state) && Text(state, "activity") == "none" &&
           Text(state, "panel") == kMenuStartPanel;
}

}  // namespace

void ScriptRunner::DefineHome() {
    m_commands["home"] = [this](const ScriptLine& line, std::string& error) {
        std::optional<double> seconds;
        if (line.words.size() == 2) seconds = Data::String(line.words[1]).AsFloat();
        if (!seconds || *seconds <= 0) {
            error = "home takes a number of seconds";
            return false;
        }
        const double end = *m_clock + *seconds;
        std::string last;
        int presses = 0;
        while (*m_clock < end) {
            Data state = Game::Probe();
            if (AtMenuStart(state)) return true;
            const Data* buttons = state.Find("buttons");
            last = fmt::format("scene {}, panel {}, activity {}, {} buttons", Text(state, "scene"),
                               Text(state, "panel"), Text(state, "activity"), buttons ? buttons->Items().size() : 0);
            // The pause and result screens lead home by their menu button; everywhere else Back steps back.
            auto tappables = EventSystem::Tappables();
            auto menu = std::find_if(tappables.begin(), tappables.end(),
                                     [](const EventSystem::Tappable& t) { return t.name == "Menu"; });
            auto back = std::find_if(tappables.begin(), tappables.end(),
                                     [](const EventSystem::Tappable& t) { return t.name == "Back"; });
            if (Platform::FullScreenActivity::Current()) {
                // The phone's own screen hears Back as the window's Escape.
                Platform::FullScreenActivity::Back();
                Step();
            } else if (!Loading(state) && menu != tappables.end() && Text(state, "scene") == "Game") {
                Gesture(menu->center, menu->center, 0);
            } else if (!Loading(state) && back != tappables.end() && (++presses % 2) == 0) {
                // Every other time the screen's own back button, as a player would try both.
                Gesture(back->center, back->center, 0);
            } else if (!Loading(state)) {
                Input::InjectBack();
                Step();
            }
            // A screen eases in and out; give it a second before the next press.
            for (int i = 0; i < static_cast<int>(1.0 / m_frame); ++i) Step();
        }
        error = "could not get back to the menu within " + line.words[1] + " s; last seen: " + last;
        return false;
    };
}
