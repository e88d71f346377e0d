// The test driver: runs the real game with the real content on a simulated clock, as fast as it can.

#include "Script.h"
#include "SimulatedClock.h"

#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "game/Application.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

/// "2027-01-01T12:00:00Z" as milliseconds since 1970; false when it does not read.
bool ParseUtc(const std::string& text, int64_t& ms) {
    std::tm tm{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm)) return false;
    ms = static_cast<int64_t>(timegm(&tm)) * 1000;
    return true;
}

std::string FormatUtc(int64_t ms) {
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

/// Starts this program afresh on the same folder and script, from the line after `restart`, at `nowMs`. Returns
/// only when the program cannot be started.
void Relaunch(char* program, const std::vector<std::string>& kept, const std::filesystem::path& data, bool owned,
              int64_t nowMs, int fromLine, const std::string& script) {
    std::vector<std::string> words = {program,          "--data-dir",  data.string(),           "--now",
                                      FormatUtc(nowMs), "--from-line", std::to_string(fromLine)};
    words.insert(words.end(), kept.begin(), kept.end());
    if (owned) words.push_back("--owns-data-dir");
    words.push_back(script);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    std::perror("playtest: restart");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Runs a script of commands against the real game on a simulated clock.");
    std::string dataDir, size = "540x960", now = "2027-01-01T12:00:00Z", scriptPath;
    uint64_t seed = 1;
    double fps = 60;
    bool window = false;
    cli.add_option("--data-dir", dataDir, "Data folder (default: a new temporary folder)");
    cli.add_option("--seed", seed, "Seed of the random source")->capture_default_str();
    cli.add_option("--fps", fps, "Simulated frames per second")->capture_default_str()->check(CLI::Range(1.0, 1000.0));
    cli.add_option("--size", size, "Screen size WIDTHxHEIGHT")->capture_default_str();
    cli.add_option("--now", now, "Calendar time at the start, UTC")->capture_default_str();
    cli.add_flag("--window", window, "Draw every frame to a real window");
    bool debug = false;
    cli.add_flag("--debug", debug, "Switch the debug menu on");
    // A launch made by `restart` goes on from a line of the script, and removes the folder at its end when the first
    // launch made it.
    int fromLine = 0;
    bool ownsDataDir = false;
    cli.add_option("--from-line", fromLine)->group("");
    cli.add_flag("--owns-data-dir", ownsDataDir)->group("");
    cli.add_option("SCRIPT", scriptPath, "Script file, or - for standard input")->required();
    CLI11_PARSE(cli, argc, argv);

    LaunchOptions options;
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 64 ||
        options.height < 64) {
        std::fprintf(stderr, "playtest: --size takes WIDTHxHEIGHT\n");
        return 2;
    }
    int64_t startMs = 0;
    if (!ParseUtc(now, startMs)) {
        std::fprintf(stderr, "playtest: --now takes a time such as 2027-01-01T12:00:00Z\n");
        return 2;
    }
    std::filesystem::path data = dataDir;
    bool temporary = data.empty() || ownsDataDir;
    if (data.empty()) {
        char pattern[] = "/tmp/tumblegate-playtest-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("playtest: mkdtemp");
            return 1;
        }
        data = pattern;
    }
    options.dataDir = data;
    options.seed = seed;
    options.window = window;
    options.debug = debug;
    // The simulated clock drives the mix, so that `record` hears what the frames played.
    options.loopbackAudio = true;
    if (!window)
        options.samples = 4;
    else
        options.samples = 0;

    std::vector<ScriptLine> lines;
    if (scriptPath == "-")
        lines = ReadScript(std::cin);
    else {
        std::ifstream in(scriptPath);
        if (!in) {
            std::fprintf(stderr, "playtest: cannot read %s\n", scriptPath.c_str());
            return 2;
        }
        lines = ReadScript(in);
    }

    double simulated = 0;
    int status = 0;
    std::optional<ScriptRunner::Relaunch> relaunch;
    try {
        Time::SetClock(std::make_unique<SimulatedClock>(&simulated, startMs));
        Application app(options);
        ScriptRunner runner(app, fps, &simulated);
        runner.m_fromLine = fromLine;
        bool ok = runner.Run(lines, scriptPath == "-" ? "stdin" : scriptPath);
        if (runner.Killed()) {
            // Ends at once, with no shutdown; only a folder of our own making is removed.
            if (temporary) {
                std::error_code ignored;
                std::filesystem::remove_all(data, ignored);
            }
            std::_Exit(ok ? 0 : 1);
        }
        int before = Log::ExceptionCount();
        app.Shutdown();
        if (Log::ExceptionCount() != before) {
            std::fprintf(stderr, "%s: an exception was logged during shutdown\n", scriptPath.c_str());
            ok = false;
        }
        status = ok ? 0 : 1;
        if (ok) relaunch = runner.RelaunchRequested();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "playtest: %s\n", e.what());
        status = 1;
    }
    if (relaunch) {
        if (scriptPath == "-") {
            std::fprintf(stderr, "playtest: restart needs a script file, not standard input\n");
            status = 1;
        } else {
            std::vector<std::string> kept = {"--seed", std::to_string(seed), "--fps", std::to_string(fps), "--size",
                                             size};
            if (window) kept.push_back("--window");
            if (debug) kept.push_back("--debug");
            const int64_t dayMs = 24LL * 3600 * 1000;
            Relaunch(argv[0], kept, data, temporary,
                     startMs + static_cast<int64_t>(simulated * 1000.0) + relaunch->days * dayMs, relaunch->fromLine,
                     scriptPath);
            status = 1;
        }
    }
    if (temporary) {
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    return status;
}
