// The test driver's drag between two things on the screen that move with the run:
//   dragto KEY.N KEY.N SECONDS   a finger goes down on item N of one state key's list of screen positions
//                                ("X Y", fractions from the top left) and lifts on item N of another's
// Place-gate pieces are dragged so: `dragto pieces.0 places.0 0.3`.

#include "Script.h"

#include "engine/assets/Data.h"
#include "game/Probe.h"

#include <cstdio>
#include <cstdlib>

namespace {

/// Item N of the state key's list as screen fractions; false with a reason when there is none.
bool ScreenPosition(const Data& state, const std::string& word, double& fx, double& fy, std::string& error) {
    size_t dot = word.rfind('.');
    char* end = nullptr;
    long index = dot == std::string::npos ? -1 : std::strtol(word.c_str() + dot + 1, &end, 10);
    if (index < 0 || (end && *end)) {
        error = "dragto takes KEY.N KEY.N SECONDS, such as pieces.0 places.0 0.3";
        return false;
    }
    const Data* list = state.Find(word.substr(0, dot));
    if (!list || !list->IsList() || static_cast<size_t>(index) >= list->Items().size()) {
        error = "the state has no " + word;
        return false;
    }
    const std::string text = list->Items()[static_cast<size_t>(index)].AsString();
    if (std::sscanf(text.c_str(), "%lf %lf", &fx, &fy) != 2) {
        error = word + " is not a screen position: '" + text + "'";
        return false;
    }
    return true;
}

}  // namespace

void ScriptRunner::DefineStateDrag() {
    m_commands["dragto"] = [this](const ScriptLine& line, std::string& error) {
        char* end = nullptr;
        double seconds = line.words.size() == 4 ? std::strtod(line.words[3].c_str(), &end) : -1;
        if (line.words.size() != 4 || *end || seconds < 0) {
            error = "dragto takes KEY.N KEY.N SECONDS, such as pieces.0 places.0 0.3";
            return false;
        }
        Data state = Game::Probe();
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (!ScreenPosition(state, line.words[1], x1, y1, error) ||
            !ScreenPosition(state, line.words[2], x2, y2, error))
            return false;
        Gesture(ToPixels(x1, y1), ToPixels(x2, y2), seconds);
        return true;
    };
}
