#pragma once
// The test driver's script: one command a line, run against the real game on a simulated clock.

#include "engine/math/Math.h"

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Application;
class Data;

struct ScriptLine {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

/// Reads a script; blank lines and lines starting with '#' are skipped.
std::vector<ScriptLine> ReadScript(std::istream& in);

/// Runs scripts. Each command returns false with a message when its line does not hold.
class ScriptRunner {
public:
    /// `clock` is the simulated real time that every frame advances.
    ScriptRunner(Application& app, double fps, double* clock);

    /// True when every line held and no exception was logged. A failure names its line on standard error.
    bool Run(const std::vector<ScriptLine>& lines, const std::string& scriptName);
    /// True after `kill`: the program must end at once, with no shutdown.
    bool Killed() const { return m_killed; }

    /// After `restart`: the script goes on at `fromLine` in a new launch, the calendar `days` days on.
    struct Relaunch {
        int fromLine = 0;
        int days = 0;
    };
    const std::optional<Relaunch>& RelaunchRequested() const { return m_relaunch; }
    /// Lines before this number are skipped: a new launch goes on where the last one left.
    int m_fromLine = 0;

private:
    using Command = std::function<bool(const ScriptLine&, std::string& error)>;

    void Define();
    /// One frame on the simulated clock; draws only when asked. False once the game wants to end.
    bool Step(bool draw = false);
    bool Compare(const Data& actual, const std::string& op, const std::string& expected) const;
    bool Condition(const ScriptLine& line, size_t first, std::string& error, bool& holds);
    void DefineInput();
    /// Screen fractions from the top left to pixels from the bottom left.
    Vec2 ToPixels(double fx, double fy) const;
    /// A finger goes down at `from`, moves to `to` over `seconds` and lifts.
    void Gesture(const Vec2& from, const Vec2& to, double seconds);
    bool Monkey(double seconds, std::string& error);
    void DefineSound();
    /// `show PANEL [REASON]`: asks the screen manager for a screen, as the game's own requests do.
    void DefineScreens();
    /// The phone's stand-ins: network, ad and promotion faults, their screens.
    void DefineServices();
    /// `run resurrect | end`: acts on the run's player as the in-run screens do.
    void DefineRun();
    /// `restart [DAYS]`: a new launch of the program goes on with the script.
    void DefineRelaunch();
    /// `plastic N`: more plastic, for what the runs of a script cannot earn in time.
    void DefinePlastic();

    Application& m_app;
    double m_frame;
    double* m_clock;
    std::map<std::string, Command> m_commands;
    bool m_killed = false;
    std::optional<Relaunch> m_relaunch;
    /// Root mean square of the last `record`, 1 being full scale.
    double m_loudness = 0;
};
