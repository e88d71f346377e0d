// The test driver's restart: `restart [DAYS]` ends the game as a player closing it would, and the script goes on in
// a new launch of the program on the same data folder, the calendar moved on by DAYS days (default 0). The new
// launch is this program started afresh, so that nothing of the first launch lives on but what it saved.

#include "Script.h"

#include <cmath>
#include <string>

namespace {

bool ParseDays(const std::string& word, int& days) {
    try {
        size_t used = 0;
        days = std::stoi(word, &used);
        return used == word.size() && days >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void ScriptRunner::DefineRelaunch() {
    m_commands["restart"] = [this](const ScriptLine& line, std::string& error) {
        int days = 0;
        if (line.words.size() > 2 || (line.words.size() == 2 && !ParseDays(line.words[1], days))) {
            error = "restart takes a number of days the calendar moves on, or nothing";
            return false;
        }
        m_relaunch = Relaunch{line.number + 1, days};
        return true;
    };
}
