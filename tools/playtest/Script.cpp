/*
 * Turns a text script into numbered lines of words, looks up the first word of each in a table of
 * commands and runs them in order against the live game. A command answers true, or false with a
 * reason, and the run stops at the first false. Game time moves as commands advance frames by a
 * fixed length on a clock shared with the caller, so injected input is seen by the frame after it.
 * Conditions read a fresh snapshot of the game's state for each test. The monkey repeats look, act
 * and check on its own random generator until its time is up or a check fails.
 */
#include "Script.h"
#include "MonkeySightings.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/EventSystem.h"
#include "flow/MainManager.h"
#include "game/Application.h"
#include "game/Probe.h"
#include "platform/screens/FullScreenActivity.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Inventory.h"
#include "progression/profile/Profile.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/boards/MessageBoardManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <sstream>

namespace {

/// Prints the state as one JSON line (our Data tree is flat: scalars and lists of texts).
std::string ToJsonLine(const Data& state);

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Calls itself for list items and ToJsonLine for maps, which is why that function is declared
// ahead of it. Numbers and booleans go out bare, texts through Quote.
std::string Value(const Data& value) {
    switch (value.kind()) {
        case Data::Kind::Null:
            return "null";
        case Data::Kind::Bool:
        case Data::Kind::Int:
            return value.AsString();
        case Data::Kind::Float:
            // JSON has no NaN or infinity.
            return std::isfinite(*value.AsFloat()) ? value.AsString() : "null";
        case Data::Kind::String:
            return Quote(value.AsString());
        case Data::Kind::List: {
            std::string out = "[";
            for (size_t i = 0; i < value.Items().size(); ++i) out += (i ? "," : "") + Value(value.Items()[i]);
            return out + "]";
        }
        case Data::Kind::Map:
            return ToJsonLine(value);
    }
    // Each case above returns, so this line serves a kind outside the enumeration's listed values
    // and keeps the output valid JSON even then.
    return "null";
}

// The comma goes in front of each member but the first, so an empty map gives {} and no trailing
// comma can appear.
std::string ToJsonLine(const Data& state) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : state.Members()) {
        out += (first ? "" : ",") + Quote(key) + ":" + Value(value);
        first = false;
    }
    return out + "}";
}

// Reads the number through Data, so that a script's number follows the same rules as a state value
// that is compared with it. On failure `out` keeps what the caller had put there.
bool ParseDouble(const std::string& text, double& out) {
    Data data = Data::String(text);
    auto value = data.AsFloat();
    if (!value) return false;
    out = *value;
    return true;
}

constexpr double kUntilLimit = 10000.0;  // game seconds an `until` waits before it gives up

}  // namespace

// The number counts every line of the file, also the blank and comment lines that are dropped, so
// messages point at the right place in an editor. A file with a comment, a blank line and `tap
// Play` gives one entry, with number 3. An entry's index in the result is therefore not its line
// number.
std::vector<ScriptLine> ReadScript(std::istream& in) {
    std::vector<ScriptLine> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        std::istringstream words(text);
        ScriptLine line{number, text, {}};
        for (std::string word; words >> word;) line.words.push_back(word);
        // The test for no words must come first, as words[0] does not exist on a blank line. A #
        // counts as a comment only at the start of the first word; later in a line it is a word
        // like the others and reaches the command.
        if (line.words.empty() || line.words[0][0] == '#') continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

// `clock` belongs to the caller and must outlive the runner, which both reads and advances it.
// `fps` must be above 0, as the frame length is its inverse. Many of the commands registered here
// capture `this`, so the runner must stay at its address once it is built.
ScriptRunner::ScriptRunner(Application& app, double fps, double* clock)
    : m_app(app), m_frame(1.0 / fps), m_clock(clock) {
    Define();
    DefineInput();
    DefineSound();
    DefineScreens();
    DefineServices();
    DefineRun();
    DefineRelaunch();
    DefinePlastic();
    DefineFlight();
    DefineWorlds();
    DefineAnalytics();
    DefineStateDrag();
    DefineSwipes();
    DefineHome();
    DefineDismiss();
    DefineTurns();
}

// Script positions count down from the top left, while pixels count up from the bottom, hence 1 -
// fy. On a screen of 1000 by 800, the position 0.5 0.25 becomes 500, 600.
Vec2 ScriptRunner::ToPixels(double fx, double fy) const {
    return {static_cast<float>(fx * Screen::Width()), static_cast<float>((1.0 - fy) * Screen::Height())};
}

// Down, each move and up get a frame of their own, so the game sees them one after the other. At
// least one move is made: a tap with 0 seconds takes three frames, and 0.3 seconds at 60 frames a
// second takes 18 moves, 20 frames in all.
void ScriptRunner::Gesture(const Vec2& from, const Vec2& to, double seconds) {
    Input::InjectPointerDown(from);
    Step();
    int frames = std::max(1, static_cast<int>(std::lround(seconds / m_frame)));
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 to `frames` brings the last move exactly onto `to`, so the finger is
        // already there when it lifts.
        Input::InjectPointerMove(Math::Lerp(from, to, static_cast<float>(i) / frames));
        Step();
    }
    Input::InjectPointerUp(to);
    Step();
}

// The summary is printed whether or not the monkey held, as it helps most after a failure. It goes
// to stderr, which leaves stdout to commands such as `state`. The counts are copied before the
// play starts, so that Summary has this command's starting point.
bool ScriptRunner::Monkey(double seconds, std::string& error) {
    MonkeySightings sightings;
    const MonkeyRuns::Counts before = m_monkeyRuns.Seen();
    const bool held = MonkeyPlays(seconds, sightings, error);
    std::fprintf(stderr, "monkey: %s; %s\n", m_monkeyRuns.Summary(before).c_str(), sightings.Summary().c_str());
    return held;
}

// Plays one action for a temper other than Random, then waits. The wait of 0.2 to 1 second at the
// end runs in every case, also when nothing was tapped or dragged. It moves the clock on, and
// without it the loop in MonkeyPlays would not end for a temper that does nothing.
void ScriptRunner::MonkeyLetsGo(MonkeyRuns::Temper temper, std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // The auto-player flies a skilled run and lets go when its skill runs out; every other temper flies by hand.
    if (std::string ignored; Game::AutoplayOn() != (temper == MonkeyRuns::Temper::Skilled))
        Game::SetAutoplay(temper == MonkeyRuns::Temper::Skilled, ignored);
    // Drags start below the run's buttons along the top, so that a turn never pauses the run.
    if (temper == MonkeyRuns::Temper::Turning)
        Gesture(ToPixels(0.1 + unit(random) * 0.8, 0.3 + unit(random) * 0.6),
                ToPixels(unit(random), 0.2 + unit(random) * 0.8), 0.1 + unit(random) * 0.4);
    if (temper == MonkeyRuns::Temper::Taking) {
        const auto tappables = EventSystem::Tappables();
        auto video = std::find_if(tappables.begin(), tappables.end(),
                                  [](const EventSystem::Tappable& t) { return t.name == "Video"; });
        // The button eases in with the countdown; until it can be tapped the monkey waits.
        if (video != tappables.end()) {
            // Both ends of the gesture are the button's centre, which makes it a tap. The offer is
            // counted as taken here, once the tap has been made, and not while the button is still
            // missing from the tappables.
            Gesture(video->center, video->center, 0);
            m_monkeyRuns.OfferTaken();
        }
    }
    // A human pause between two actions; the still monkey looks again as often.
    for (double waited = 0, pause = 0.2 + unit(random) * 0.8; waited < pause; waited += m_frame) Step();
}

bool ScriptRunner::MonkeyPlays(double seconds, MonkeySightings& sightings, std::string& error) {
    // Its own generator, so that the game's random source sees the same calls with or without the monkey; a second
    // `monkey` goes on where the first left off instead of repeating its input.
    if (!m_monkeyRandom) m_monkeyRandom.emplace(static_cast<unsigned>(m_app.options().seed * 2654435761u + 1));
    // This must be a reference: the draws have to advance the member itself, or the next `monkey`
    // would start from the same state and repeat this one's input.
    std::mt19937& random = *m_monkeyRandom;
    // The end is checked between actions, so the last one may run past it by its own length.
    double end = *m_clock + seconds;
    while (*m_clock < end) {
        sightings.Look(*m_clock);
        // Look comes before Now, so that the temper read on the next line already reflects what
        // the run looks like at this moment.
        m_monkeyRuns.Look(*m_clock, random);
        if (const MonkeyRuns::Temper temper = m_monkeyRuns.Now(); temper != MonkeyRuns::Temper::Random)
            MonkeyLetsGo(temper, random);
        else
            MonkeyActs(random);
        if (!MonkeyHolds(error)) return false;
    }
    // Reaching the end of the time with every check held is the success; an earlier end comes from
    // MonkeyHolds with its reason.
    return true;
}

// One draw, `choice`, is compared with rising limits, so each limit minus the one before is an
// action's share: 10% a way into a run, 35% some button, 20% a tap anywhere, 25% a drag, 6% Back
// and 4% a loss of focus. A share whose list is empty falls to the next: with no button at all,
// the tap anywhere gets 65%.
void ScriptRunner::MonkeyActs(std::mt19937& random) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    double choice = unit(random);
    // A screen of the phone's own takes the input while it is up, as the window's events go to it.
    if (Platform::FullScreenActivity::Current()) {
        if (choice < 0.8)
            Platform::FullScreenActivity::Tap({static_cast<float>(unit(random) * Screen::Width()),
                                               static_cast<float>(unit(random) * Screen::Height())});
        else
            Platform::FullScreenActivity::Back();
        // A few frames let the tap or Back take effect before MonkeyHolds looks at the game.
        for (int i = 0; i < 4; ++i) Step();
        return;
    }
    // The question whether to leave the game is answered by staying: a tap anywhere might hit its Exit.
    std::vector<EventSystem::Tappable> buttons;
    for (auto& tappable : EventSystem::Tappables()) {
        // A part of the name is enough, so a single button such as ExitButton makes the monkey
        // press Back at once, whatever else could be tapped.
        if (tappable.name.find("Quit") != std::string::npos || tappable.name.find("Exit") != std::string::npos) {
            Input::InjectBack();
            for (int i = 0; i < 4; ++i) Step();
            return;
        }
        // The list is used after the loop has gone through every tappable, so by then it holds
        // none that leaves the game.
        buttons.push_back(tappable);
    }
    // Now and then what a player came for: the way into a run, or into the next one.
    std::vector<EventSystem::Tappable> plays;
    for (const auto& button : buttons)
        if (button.name == "Play" || button.name == "Single" || button.name == "Random" || button.name == "Restart")
            plays.push_back(button);
    if (choice < 0.1 && !plays.empty()) {
        const auto& pick = plays[random() % plays.size()];
        Gesture(pick.center, pick.center, 0);
        return;
    }
    // A button, unless it would leave the game.
    if (choice < 0.45 && !buttons.empty()) {
        // The remainder needs a list that is not empty, which the condition above has made sure
        // of.
        const auto& pick = buttons[random() % buttons.size()];
        Gesture(pick.center, pick.center, 0);
        return;
    }
    if (choice < 0.65) {
        Vec2 at = ToPixels(unit(random), unit(random));
        Gesture(at, at, 0);
    } else if (choice < 0.9) {
        Gesture(ToPixels(unit(random), unit(random)), ToPixels(unit(random), unit(random)), 0.1 + unit(random) * 0.4);
    } else if (choice < 0.96) {
        Input::InjectBack();
        Step();
    } else {
        // Focus is lost for one whole frame and then given back, so the game runs a frame in each
        // state. Without the first Step it would get both messages before it ran at all.
        m_app.engine().world().SendFocus(false);
        Step();
        m_app.engine().world().SendFocus(true);
        Step();
    }
    for (int i = 0; i < 3; ++i) Step();
}

// Runs after each of the monkey's actions and reports the first broken rule it finds. Gesture and
// the monkey's other steps drop the result of Step, so a game that was left is noticed here.
bool ScriptRunner::MonkeyHolds(std::string& error) {
    if (m_monkeyRuns.FallenFigureLeft()) {
        error = "a dead figure stays on the run's screen with no countdown or result screen";
        return false;
    }
    if (m_app.engine().world().QuitRequested()) {
        error = "the monkey left the game";
        return false;
    }
    // The balance after every action, not only at the end: a fall below nothing could be made good again before it.
    if (Profile* profile = Profile::TryInstance(); profile && profile->Inventory().Plastic() < 0) {
        error = fmt::format("the balance fell to {} plastic", profile->Inventory().Plastic());
        return false;
    }
    return true;
}

void ScriptRunner::DefineInput() {
    // The command's own word counts too, hence count + 1. A false may leave `out` half filled, so
    // callers read it after a true. The commands hold this helper by value, because they run long
    // after DefineInput has returned.
    auto numbers = [](const ScriptLine& line, size_t count, std::vector<double>& out) {
        if (line.words.size() != count + 1) return false;
        out.clear();
        for (size_t i = 1; i <= count; ++i) {
            double value = 0;
            if (!ParseDouble(line.words[i], value)) return false;
            out.push_back(value);
        }
        return true;
    };
    // Two numbers are a position and a single word is a button's name; the numbers are tried
    // first. If several buttons share the name, the first in the list is tapped. A missing button
    // fails at once, with no waiting for it, so a script waits for the screen beforehand.
    m_commands["tap"] = [this, numbers](const ScriptLine& line, std::string& error) {
        std::vector<double> at;
        if (numbers(line, 2, at)) {
            Vec2 pixels = ToPixels(at[0], at[1]);
            Gesture(pixels, pixels, 0);
            return true;
        }
        if (line.words.size() != 2) {
            error = "tap takes a button's name or X Y as screen fractions";
            return false;
        }
        for (const EventSystem::Tappable& tappable : EventSystem::Tappables()) {
            if (tappable.name != line.words[1]) continue;
            Gesture(tappable.center, tappable.center, 0);
            return true;
        }
        error = "no button '" + line.words[1] + "' can be tapped now";
        return false;
    };
    // A key press by the key's name (F1, Space, A...): down in one frame, up in the next.
    m_commands["key"] = [this](const ScriptLine& line, std::string& error) {
        const auto& names = EnumNames<Key>::values;
        auto found = std::find_if(names.begin(), names.end(), [&line](const auto& entry) {
            return line.words.size() == 2 && entry.first == line.words[1];
        });
        // The word count is part of the search's condition, so a line with too few or too many
        // words also ends up as not found. The end must be tested first, as it cannot be read for
        // its value.
        if (found == names.end() || found->second == static_cast<int64_t>(Key::None)) {
            error = "key takes a key's name (F1, Space, A...)";
            return false;
        }
        auto key = static_cast<Key>(found->second);
        Input::InjectKey(key, true);
        Step();
        Input::InjectKey(key, false);
        Step();
        return true;
    };
    // The seconds are v[4], which exists only once `numbers` has said yes; the order of the two
    // tests matters.
    m_commands["drag"] = [this, numbers](const ScriptLine& line, std::string& error) {
        std::vector<double> v;
        if (!numbers(line, 5, v) || v[4] < 0) {
            error = "drag takes X1 Y1 X2 Y2 SECONDS";
            return false;
        }
        Gesture(ToPixels(v[0], v[1]), ToPixels(v[2], v[3]), v[4]);
        return true;
    };
    m_commands["hold"] = [this, numbers](const ScriptLine& line, std::string& error) {
        std::vector<double> v;
        if (!numbers(line, 3, v) || v[2] < 0) {
            error = "hold takes X Y SECONDS";
            return false;
        }
        Vec2 at = ToPixels(v[0], v[1]);
        // With both ends equal the finger is moved to the same spot each frame, so the hold lasts
        // through v[2]: half a second at 60 frames a second is 30 such frames.
        Gesture(at, at, v[2]);
        return true;
    };
    m_commands["back"] = [this](const ScriptLine&, std::string&) {
        Input::InjectBack();
        Step();
        return true;
    };
    m_commands["monkey"] = [this, numbers](const ScriptLine& line, std::string& error) {
        std::vector<double> v;
        if (!numbers(line, 1, v) || v[0] < 0) {
            error = "monkey takes a number of seconds";
            return false;
        }
        return Monkey(v[0], error);
    };
}

// The clock moves before the frame runs, so anything that reads it during the frame sees the new
// time. Callers that look at the result take false to mean that the game has ended.
bool ScriptRunner::Step(bool draw) {
    *m_clock += m_frame;
    // In a real window every frame is drawn and shown; headless, only pictures are.
    return m_app.Frame(m_frame, draw || m_app.options().window);
}

// Both sides must read as numbers to be compared as numbers; otherwise they are compared as texts.
// So 10 is above 9, while the text 10a sorts before 9a.
bool ScriptRunner::Compare(const Data& actual, const std::string& op, const std::string& expected) const {
    double a = 0, b = 0;
    bool numeric = actual.AsFloat().has_value() && ParseDouble(expected, b);
    if (numeric) a = *actual.AsFloat();
    int order = numeric ? (a < b ? -1 : a > b ? 1 : 0) : actual.AsString().compare(expected);
    if (actual.IsList()) {  // lists answer == and != by membership
        // For a list of a and b, == b holds and != b does not. On an empty list every != holds.
        // The ordering signs have no meaning for a list and answer false.
        bool member = false;
        for (const Data& item : actual.Items()) member = member || item.AsString() == expected;
        if (op == "==") return member;
        if (op == "!=") return !member;
        return false;
    }
    if (op == "==") return order == 0;
    if (op == "!=") return order != 0;
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    if (op == ">=") return order >= 0;
    return false;
}

// Replaces `value` in place and leaves one without a leading $ as it is. With 120 remembered as
// `plastic`, $plastic-50 splits into the name `plastic` and the text -50, and becomes 70. The sign
// stays with the number, so one addition serves both forms.
bool ScriptRunner::Recall(std::string& value, std::string& error) const {
    if (!value.starts_with("$")) return true;
    size_t sign = value.find_first_of("+-", 1);
    const std::string name = value.substr(1, sign == std::string::npos ? std::string::npos : sign - 1);
    auto found = s_remembered.find(name);
    if (found == s_remembered.end()) {
        error = "nothing remembered as '" + name + "'";
        return false;
    }
    double offset = 0;
    if (sign != std::string::npos && !ParseDouble(value.substr(sign), offset)) {
        error = "'" + value + "' is not $NAME, $NAME+N or $NAME-N";
        return false;
    }
    // The text is the shortest that reads back as the same number, so Compare, which parses it
    // again, loses no precision.
    value = fmt::format("{}", found->second + offset);
    return true;
}

// Gives two answers. The return value says whether the line could be judged at all: a bad sign, an
// unknown key or an unknown $NAME makes it false. `holds` says how the comparison came out. When
// it does not hold, `error` is filled although the return value is true, and `expect` and `until`
// both report that text.
bool ScriptRunner::Condition(const ScriptLine& line, size_t first, std::string& error, bool& holds) {
    if (line.words.size() < first + 3) {
        error = "expected KEY OP VALUE";
        return false;
    }
    const std::string& key = line.words[first];
    const std::string& op = line.words[first + 1];
    if (op != "==" && op != "!=" && op != "<" && op != "<=" && op != ">" && op != ">=") {
        error = "unknown comparison '" + op + "'";
        return false;
    }
    // The value is the rest of the line, so that texts with spaces compare whole.
    std::string value;
    // The words are joined by one space each, so several spaces in a row in the script compare as
    // one.
    for (size_t i = first + 2; i < line.words.size(); ++i) value += (i > first + 2 ? " " : "") + line.words[i];
    if (!Recall(value, error)) return false;
    Data state = Game::Probe();
    // `state` builds its tree by the same two calls, so each key it prints can be used in a
    // condition.
    SoundState(state);
    const Data* actual = state.Find(key);
    if (!actual) {
        error = "unknown state key '" + key + "'";
        return false;
    }
    holds = Compare(*actual, op, value);
    if (!holds) error = key + " is " + Value(*actual) + ", not " + op + " " + value;
    return true;
}

void ScriptRunner::Define() {
    m_commands["wait"] = [this](const ScriptLine& line, std::string& error) {
        double seconds = 0;
        if (line.words.size() != 2 || !ParseDouble(line.words[1], seconds) || seconds < 0) {
            error = "wait takes a number of seconds";
            return false;
        }
        // The small slack takes up rounding. At 10 frames a second, ten additions of 0.1 come to
        // slightly less than 1, and `wait 1` would otherwise run an eleventh frame. `wait 0` runs
        // none.
        for (double t = 0; t < seconds - 1e-9; t += m_frame) Step();
        return true;
    };
    m_commands["until"] = [this](const ScriptLine& line, std::string& error) {
        // The condition is tested before the first frame, so one that already holds costs no game
        // time.
        for (double waited = 0; waited <= kUntilLimit; waited += m_frame) {
            bool holds = false;
            // A line that cannot be judged fails at once instead of after the limit. This covers a
            // key that the state does not have yet, so `until` cannot wait for a key to appear.
            if (!Condition(line, 1, error, holds)) return false;
            if (holds) return true;
            if (!Step()) {
                error = "the game quit first";
                return false;
            }
        }
        // `error` still holds the last comparison's text, so the message ends with the value that
        // the state was stuck at.
        error = "gave up after " + std::to_string(static_cast<int>(kUntilLimit)) + " game seconds: " + error;
        return false;
    };
    // The key serves as the name, so a later `remember` of the same key replaces the number. A
    // text that does not read as a number is refused, since Recall does arithmetic with it.
    m_commands["remember"] = [](const ScriptLine& line, std::string& error) {
        const Data state = Game::Probe();
        const Data* value = line.words.size() == 2 ? state.Find(line.words[1]) : nullptr;
        if (!value || !value->AsFloat()) {
            error = "remember takes a state key with a number";
            return false;
        }
        s_remembered[line.words[1]] = *value->AsFloat();
        return true;
    };
    m_commands["expect"] = [this](const ScriptLine& line, std::string& error) {
        bool holds = false;
        return Condition(line, 1, error, holds) && holds;
    };
    m_commands["state"] = [this](const ScriptLine&, std::string&) {
        Data state = Game::Probe();
        SoundState(state);
        std::printf("%s\n", ToJsonLine(state).c_str());
        // Flushed at once, so that a program reading through a pipe gets the line while the game
        // goes on.
        std::fflush(stdout);
        return true;
    };
    m_commands["focus"] = [this](const ScriptLine& line, std::string& error) {
        if (line.words.size() != 2 || (line.words[1] != "on" && line.words[1] != "off")) {
            error = "focus takes on or off";
            return false;
        }
        m_app.engine().world().SendFocus(line.words[1] == "on");
        Step();
        return true;
    };
    m_commands["screenshot"] = [this](const ScriptLine& line, std::string& error) {
        if (line.words.size() != 2) {
            error = "screenshot takes a file name";
            return false;
        }
        Engine& engine = m_app.engine();
        if (!engine.display()) {
            error = "no display to take a picture of";
            return false;
        }
        *m_clock += m_frame;
        // A screen of the platform's own over the game takes the frame, as it does for the player.
        if (!Platform::FullScreenActivity::RunFrame(m_frame, true)) {
            // The frame is run here and not through Step, since the picture has to be read between
            // drawing and Present; the clock is therefore moved by hand above.
            engine.RunFrame(m_frame, true);
            Platform::FullScreenActivity::KeepGamePicture();
        }
        Image picture = Screenshot::OfDisplay();
        engine.display()->Present();
        std::filesystem::path file = line.words[1];
        // A bare name such as shot.png has no folder to make; for shots/a.png the folder shots is
        // made if it is missing.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        if (!picture.SavePng(file)) {
            error = "cannot write " + file.string();
            return false;
        }
        return true;
    };
    // Until the menus exist, a run is started and left here, as their buttons will do it.
    m_commands["start"] = [](const ScriptLine& line, std::string& error) {
        if (line.words.size() != 2) {
            error = "start takes a game mode (Single, Random...)";
            return false;
        }
        StartGameEventArgs start;
        bool known = false;
        for (const auto& [name, value] : EnumNames<MainManager::GameMode>::values) {
            if (name != line.words[1]) continue;
            start.GameMode = static_cast<MainManager::GameMode>(value);
            known = true;
        }
        if (!known) {
            error = "no game mode '" + line.words[1] + "'";
            return false;
        }
        // No frame runs in this command, so whatever the start needs frames for shows after a
        // later `wait` or `until`.
        BroadcastEvent::BroadcastEventManager::Instance().Call(start);
        return true;
    };
    m_commands["menu"] = [](const ScriptLine&, std::string& error) {
        MainManager* flow = MainManager::TryInstance();
        if (!flow) {
            error = "the game flow has not started";
            return false;
        }
        flow->StartMenu(false, false);
        return true;
    };
    m_commands["autoplay"] = [](const ScriptLine& line, std::string& error) {
        if (line.words.size() != 2 || (line.words[1] != "on" && line.words[1] != "off")) {
            error = "autoplay takes on or off";
            return false;
        }
        return Game::SetAutoplay(line.words[1] == "on", error);
    };
    // Sets a flag and nothing more. Run sees it right after this line and returns, and ending the
    // program is left to its caller.
    m_commands["kill"] = [this](const ScriptLine&, std::string&) {
        m_killed = true;
        return true;
    };
}

// `first` is an index into `lines`, not a line number of the file. True means that no line failed,
// which covers a kill and a relaunch as well as the end of the script; the caller tells them apart
// by the runner's members.
bool ScriptRunner::Run(const std::vector<ScriptLine>& lines, const std::string& scriptName, size_t first) {
    // Taken once, before the first line. Any exception logged while a line runs raises the count
    // and fails that line, even if its command answered true.
    int exceptionsBefore = Log::ExceptionCount();
    for (size_t index = first; index < lines.size(); ++index) {
        const ScriptLine& line = lines[index];
        auto command = m_commands.find(line.words[0]);
        std::string error;
        bool held = false;
        if (command == m_commands.end())
            error = "unknown command '" + line.words[0] + "'";
        else {
            try {
                held = command->second(line, error);
            } catch (const std::exception& e) {
                // `held` is still false here, so a command that throws is reported like one that
                // failed, with the exception's text as the reason.
                error = e.what();
            }
        }
        if (!held) {
            std::fprintf(stderr, "%s:%d: %s\n  %s\n", scriptName.c_str(), line.number, error.c_str(),
                         line.text.c_str());
            return false;
        }
        if (Log::ExceptionCount() != exceptionsBefore) {
            std::fprintf(stderr, "%s:%d: an exception was logged\n  %s\n", scriptName.c_str(), line.number,
                         line.text.c_str());
            return false;
        }
        // Tested after the failure checks, so a `kill` or `relaunch` line that failed or logged an
        // exception ends the run as a failure.
        if (m_killed || m_relaunchFrom > 0) return true;
        if (m_relaunching) {
            // The next index, so that the script goes on after the `relaunch` line instead of
            // repeating it without end. A killed relaunch keeps a line number of the file instead,
            // as the new process reads the script afresh.
            m_resumeAt = index + 1;
            return true;
        }
    }
    return true;
}

namespace {

/// A whole number of at most three digits, or none.
std::optional<int> ScreenNumber(const std::string& word) {
    // Three digits at most keep std::stoi within range. The test for an empty word is needed
    // because all_of is true for one, and a minus sign is no digit, so negative numbers are
    // refused.
    if (word.empty() || word.size() > 3 || !std::all_of(word.begin(), word.end(), ::isdigit)) return std::nullopt;
    return std::stoi(word);
}

/// Opens a board through the manager's own request for it, with the text and price that the game gives it; false
/// for a board that the game opens with a text of the caller's.
bool ShowBoardAsTheGameDoes(MessageBoardManager& boards, PanelType type) {
    switch (type) {
        case PanelType::MessageBoardSimple:
            boards.ShowNoInternetConnection();
            return true;
        case PanelType::MessageBoardExitGame:
            boards.ShowExitGame();
            return true;
        case PanelType::MessageBoardLoading:
            boards.ShowMessageBoardLoading();
            return true;
        case PanelType::MessageBoardFirstNonSingleMode:
            boards.ShowFirstNonSingleMode();
            return true;
        case PanelType::MessageBoardNoPlasticWatchVideo: {
            // The heart offer's board, at the price of the first heart.
            const auto* offer = BalanceManager::Instance().GetHealthDesc(0, MainManager::GameMode::Single, {});
            // With no price to show, the caller falls back to opening the board by its type alone.
            if (!offer) return false;
            boards.ShowMessageNoPlasticForHealth(offer->Cost(), "BuyHealth.Single", {});
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// A screen's name is looked up first and its number second, then the type decides the route: the
// countdown and result screens get a record, boards go to the board manager, and everything else
// goes out over the bus. Boards take that last way too while there is no board manager.
void ScriptRunner::DefineScreens() {
    // Asks for a screen as its requester would, so that screens nothing opens yet can be looked at. Each screen gets
    // the record it reads: the countdown counts as after a pause, and a result screen takes an optional reason
    // (None, OpenedFigure).
    m_commands["show"] = [](const ScriptLine& line, std::string& error) {
        if (line.words.size() < 2 || line.words.size() > 3) {
            error =
                "show takes a screen's type (PausePanel, ResultPanel... or a number) and for a result screen a reason, "
                "for the countdown Dead, for a board the key of its text";
            return false;
        }
        const auto& names = EnumNames<PanelType>::values;
        auto named =
            std::find_if(names.begin(), names.end(), [&](const auto& entry) { return entry.first == line.words[1]; });
        // A screen without a named type is asked for by its number.
        std::optional<int> number = ScreenNumber(line.words[1]);
        if (named == names.end() && !number) {
            error = "no screen type '" + line.words[1] + "'";
            return false;
        }
        auto type = static_cast<PanelType>(named != names.end() ? named->second : *number);
        // Stays null for screens that read no record, and is passed on like that.
        std::shared_ptr<PanelShowArgs> args;
        if (type == PanelType::CountingPanel) {
            // "Dead" makes it the countdown after a death, with the offer of a video.
            bool dead = line.words.size() == 3 && line.words[2] == "Dead";
            if (line.words.size() == 3 && !dead) {
                error = "the countdown takes no reason but Dead";
                return false;
            }
            auto counting = std::make_shared<CountingPanelArgs>();
            counting->Reason = dead ? CountingPanelReason::Dead : CountingPanelReason::ReturnFromPause;
            counting->AdsPossible = dead ? CountingPanelAdsPossible::Possible : CountingPanelAdsPossible{};
            args = counting;
        } else if (type == PanelType::ResultPanel || type == PanelType::ResultPanelRandomMode) {
            auto result = std::make_shared<ResultPanelArgs>();
            if (line.words.size() == 3) {
                bool known = false;
                // Without a third word this search is skipped and the record keeps its default
                // reason.
                for (const auto& [name, value] : EnumNames<ResultPanelReason>::values) {
                    if (name != line.words[2]) continue;
                    result->Reason = static_cast<ResultPanelReason>(value);
                    known = true;
                }
                if (!known) {
                    error = "no result reason '" + line.words[2] + "'";
                    return false;
                }
            }
            args = result;
        } else if (type == PanelType::MessageBoardRateUs) {
            // The rating board's question comes from the board manager: asked for as the game asks for it.
            if (MessageBoardManager* boards = MessageBoardManager::TryInstance()) {
                boards->TryShowRateUs(true);
                return true;
            }
        } else if (static_cast<int>(type) >= 200) {
            // Boards are opened on the board manager, never through the bus, so that Back and their buttons close
            // them; the optional third word is the key of the board's text. Without it a board comes with the text
            // the game gives it.
            if (MessageBoardManager* boards = MessageBoardManager::TryInstance()) {
                // A third word passes over the game's own text, so `show MessageBoardSimple KEY`
                // opens a plain board with the text of that key. A board that the helper does not
                // know goes the same way, without a text if no key was given.
                if (line.words.size() == 2 && ShowBoardAsTheGameDoes(*boards, type)) return true;
                auto board = std::make_shared<MessageBoardPanelShowArgs>();
                board->Type = type;
                if (line.words.size() == 3)
                    board->Text = Localization::Utils::TextManagerExtensions::Translate(line.words[2]);
                boards->Show(board);
                return true;
            }
        }
        BroadcastEventManagerExtensions::ShowPanel(BroadcastEvent::BroadcastEventManager::Instance(), type, args);
        return true;
    };
}
