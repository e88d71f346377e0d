// `relaunch [DAYS]`: the game ends with its shutdown, as a player leaving it would, and starts again on the same data
// folder, the calendar DAYS days on (default 0).
// `relaunch killed`: the program stops as at `kill` (nothing is saved on the way out) and starts again, so that a
// script sees what the next launch finds. In both, the calendar goes on from where the first launch left it.

#include "Relaunch.h"
#include "Script.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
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
    m_commands["relaunch"] = [this](const ScriptLine& line, std::string& error) {
        const bool killed = line.words.size() == 2 && line.words[1] == "killed";
        int days = 0;
        if (line.words.size() > 2 || (line.words.size() == 2 && !killed && !ParseDays(line.words[1], days))) {
            error = "relaunch takes a number of days the calendar moves on, killed, or nothing";
            return false;
        }
        m_relaunchDays = days;
        // An orderly end is served by the driver's own loop; a killed program is replaced as a whole.
        if (killed)
            m_relaunchFrom = line.number + 1;
        else
            m_relaunching = true;
        return true;
    };
}

std::string RelaunchDriver(const DriverArguments& arguments, int64_t utcMs, int fromLine) {
    if (arguments.script.empty() || arguments.script == "-") return "relaunch needs a script file";
    std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char now[32];
    std::strftime(now, sizeof now, "%Y-%m-%dT%H:%M:%SZ", &tm);
    std::vector<std::string> words = {arguments.program,
                                      "--data-dir",
                                      arguments.dataDir.string(),
                                      "--seed",
                                      std::to_string(arguments.seed),
                                      "--fps",
                                      std::to_string(arguments.fps),
                                      "--size",
                                      arguments.size,
                                      "--now",
                                      now,
                                      "--from-line",
                                      std::to_string(fromLine)};
    if (arguments.temporaryDataDir) words.push_back("--remove-data-dir");
    if (arguments.window) words.push_back("--window");
    if (arguments.debug) words.push_back("--debug");
    words.push_back(arguments.script);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);  // what the script printed so far, not the game's saves
    // The data folder's lock closes with this process's files, so the new one takes it.
    execv("/proc/self/exe", argv.data());
    return std::string("relaunch: ") + std::strerror(errno);
}
