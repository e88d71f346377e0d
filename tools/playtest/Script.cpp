#include "Script.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/Engine.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "flow/MainManager.h"
#include "game/Application.h"
#include "game/Probe.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

/// Prints the state as one JSON line (our Data tree is flat: scalars and lists of texts).
std::string ToJsonLine(const Data& state);

std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string Value(const Data& value) {
    switch (value.kind()) {
        case Data::Kind::Null:
            return "null";
        case Data::Kind::Bool:
        case Data::Kind::Int:
        case Data::Kind::Float:
            return value.AsString();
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
    return "null";
}

std::string ToJsonLine(const Data& state) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : state.Members()) {
        out += (first ? "" : ",") + Quote(key) + ":" + Value(value);
        first = false;
    }
    return out + "}";
}

bool ParseDouble(const std::string& text, double& out) {
    Data data = Data::String(text);
    auto value = data.AsFloat();
    if (!value) return false;
    out = *value;
    return true;
}

constexpr double kUntilLimit = 10000.0;  // game seconds an `until` waits before it gives up

}  // namespace

std::vector<ScriptLine> ReadScript(std::istream& in) {
    std::vector<ScriptLine> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        ++number;
        std::istringstream words(text);
        ScriptLine line{number, text, {}};
        for (std::string word; words >> word;) line.words.push_back(word);
        if (line.words.empty() || line.words[0][0] == '#') continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

ScriptRunner::ScriptRunner(Application& app, double fps, double* clock)
    : m_app(app), m_frame(1.0 / fps), m_clock(clock) {
    Define();
}

bool ScriptRunner::Step(bool draw) {
    *m_clock += m_frame;
    return m_app.Frame(m_frame, draw);
}

bool ScriptRunner::Compare(const Data& actual, const std::string& op, const std::string& expected) const {
    double a = 0, b = 0;
    bool numeric = actual.AsFloat().has_value() && ParseDouble(expected, b);
    if (numeric) a = *actual.AsFloat();
    int order = numeric ? (a < b ? -1 : a > b ? 1 : 0) : actual.AsString().compare(expected);
    if (actual.IsList()) {  // lists answer == and != by membership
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
    for (size_t i = first + 2; i < line.words.size(); ++i) value += (i > first + 2 ? " " : "") + line.words[i];
    Data state = Game::Probe();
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
        for (double t = 0; t < seconds - 1e-9; t += m_frame) Step();
        return true;
    };
    m_commands["until"] = [this](const ScriptLine& line, std::string& error) {
        for (double waited = 0; waited <= kUntilLimit; waited += m_frame) {
            bool holds = false;
            if (!Condition(line, 1, error, holds)) return false;
            if (holds) return true;
            if (!Step()) {
                error = "the game quit first";
                return false;
            }
        }
        error = "gave up after " + std::to_string(static_cast<int>(kUntilLimit)) + " game seconds: " + error;
        return false;
    };
    m_commands["expect"] = [this](const ScriptLine& line, std::string& error) {
        bool holds = false;
        return Condition(line, 1, error, holds) && holds;
    };
    m_commands["state"] = [](const ScriptLine&, std::string&) {
        std::printf("%s\n", ToJsonLine(Game::Probe()).c_str());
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
        engine.RunFrame(m_frame, true);
        Image picture = Screenshot::OfDisplay();
        engine.display()->Present();
        std::filesystem::path file = line.words[1];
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
    m_commands["kill"] = [this](const ScriptLine&, std::string&) {
        m_killed = true;
        return true;
    };
}

bool ScriptRunner::Run(const std::vector<ScriptLine>& lines, const std::string& scriptName) {
    int exceptionsBefore = Log::ExceptionCount();
    for (const ScriptLine& line : lines) {
        auto command = m_commands.find(line.words[0]);
        std::string error;
        bool held = false;
        if (command == m_commands.end())
            error = "unknown command '" + line.words[0] + "'";
        else {
            try {
                held = command->second(line, error);
            } catch (const std::exception& e) {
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
        if (m_killed) return true;
    }
    return true;
}
