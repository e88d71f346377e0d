#pragma once
// The test driver's script: one command a line, run against the real game on a simulated clock.

#include "MonkeyRuns.h"
#include "SwipePlan.h"

#include "engine/math/Math.h"

#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

class Application;
class Data;
class MonkeySightings;
class Player;

struct ScriptLine {
    int number = 0;
    std::string text;
    std::vector<std::string> words;
};

/// A message board (a tip, a question, an offer) is up or loading to show.
bool MessageBoardUp();

/// The player of the run in progress; none outside a run.
Player* RunPlayer();

/// Reads a script; blank lines and lines starting with '#' are skipped.
std::vector<ScriptLine> ReadScript(std::istream& in);

/// Runs scripts. Each command returns false with a message when its line does not hold.
class ScriptRunner {
public:
    /// `clock` is the simulated real time that every frame advances.
    ScriptRunner(Application& app, double fps, double* clock);

    /// True when every line held and no exception was logged. A failure names its line on standard error. Starts
    /// at line index `first`, and stops after a `kill` or a `relaunch`.
    bool Run(const std::vector<ScriptLine>& lines, const std::string& scriptName, size_t first = 0);
    /// True after `kill`: the program must end at once, with no shutdown.
    bool Killed() const { return m_killed; }
    /// True after `relaunch`: the game is to be shut down and started again on the same data folder, and the
    /// script goes on at line index ResumeAt() with a new runner.
    bool Relaunching() const { return m_relaunching; }
    size_t ResumeAt() const { return m_resumeAt; }
    /// The days that the calendar moves on for the relaunch.
    int RelaunchDays() const { return m_relaunchDays; }
    /// After `relaunch killed`: the script's line number at which the relaunched program goes on; 0 otherwise.
    int RelaunchFrom() const { return m_relaunchFrom; }

private:
    using Command = std::function<bool(const ScriptLine&, std::string& error)>;

    void Define();
    /// One frame on the simulated clock; draws only when asked. False once the game wants to end.
    bool Step(bool draw = false);
    bool Compare(const Data& actual, const std::string& op, const std::string& expected) const;
    /// Replaces a value written $KEY, $KEY+N or $KEY-N by the number remembered, moved by N.
    bool Recall(std::string& value, std::string& error) const;
    bool Condition(const ScriptLine& line, size_t first, std::string& error, bool& holds);
    void DefineInput();
    /// Screen fractions from the top left to pixels from the bottom left.
    Vec2 ToPixels(double fx, double fy) const;
    /// A finger goes down at `from`, moves to `to` over `seconds` and lifts.
    void Gesture(const Vec2& from, const Vec2& to, double seconds);
    /// `monkey S`: random input for S game seconds; prints where it went on standard error.
    bool Monkey(double seconds, std::string& error);
    bool MonkeyPlays(double seconds, MonkeySightings& sightings, std::string& error);
    /// One action of the random monkey: a button, a tap, a drag, Back or a focus change.
    void MonkeyActs(std::mt19937& random);
    /// One action of a monkey that lets the run go: nothing for a while, a random turn of the figure, or the
    /// countdown's video asked for.
    void MonkeyLetsGo(MonkeyRuns::Temper temper, std::mt19937& random);
    /// False with the reason once the monkey has left the game or the balance has fallen below nothing.
    bool MonkeyHolds(std::string& error);
    void DefineSound();
    /// The sound's state keys: the last record's loudness and peak, and the music tracks that play.
    void SoundState(Data& state) const;
    /// `show PANEL [REASON]`: asks the screen manager for a screen, as the game's own requests do.
    void DefineScreens();
    /// The phone's stand-ins: network, ad and promotion faults, their screens.
    void DefineServices();
    /// `run resurrect | end`: acts on the run's player as the in-run screens do.
    void DefineRun();
    /// `relaunch [DAYS | killed]`: a second launch of the game on the same data folder, after an orderly end (the
    /// calendar DAYS days on) or a kill.
    void DefineRelaunch();
    /// `plastic N`: more plastic, for what the runs of a script cannot earn in time.
    void DefinePlastic();
    /// `fps N` and `fly N`: the frame rate, and a flight over N gates that fails on a strike or a missed judgement.
    void DefineFlight();
    /// `world N`: the next single-figure run starts in world N.
    void DefineWorlds();
    /// `analytics NAME [KEY=VALUE...]`: the event is in the analytics file.
    void DefineAnalytics();
    /// `dragto KEY.N KEY.N SECONDS`: a drag between two screen positions that the state lists.
    void DefineStateDrag();
    /// `swipes N [ERROR]`: a human player who turns the figure only by drags, at a human pace.
    void DefineSwipes();
    /// A board over the run, read for a human's reaction time and closed with Back if it is still up.
    void CloseBoardAfterReading();
    /// One swipe at a human pace: the drag from the view's middle, then frames until the next swipe is due or the
    /// gate after `passCount` passes is judged.
    void SwipeAtHumanPace(const SwipePlan::Swipe& swipe, int passCount);
    /// `home S`: back to the menu's first screen by the Back key and the screens' menu buttons.
    void DefineHome();
    /// `dismiss`: Back on every message board that is up.
    void DefineDismiss();
    /// `turns N [FOLDER]`: the judge against the cubes and the hole, with the figure swiped into every turn.
    void DefineTurns();

    Application& m_app;
    double m_frame;
    double* m_clock;
    std::map<std::string, Command> m_commands;
    bool m_killed = false;
    int m_relaunchFrom = 0;
    bool m_relaunching = false;
    size_t m_resumeAt = 0;
    int m_relaunchDays = 0;
    /// Values kept by `remember KEY`, for comparisons with $KEY, $KEY+N or $KEY-N; they outlive a relaunch within
    /// this program.
    static inline std::map<std::string, double> s_remembered;
    /// Root mean square of the last `record`, 1 being full scale.
    double m_loudness = 0;
    double m_peak = 0;
    /// The monkey's input, seeded from the launch's seed by its first `monkey`.
    std::optional<std::mt19937> m_monkeyRandom;
    /// The monkey's hold on the run it is in, kept from one `monkey` to the next.
    MonkeyRuns m_monkeyRuns;
};
