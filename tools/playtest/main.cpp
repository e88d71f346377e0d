// The test driver: runs the real game with the real content on a simulated clock, as fast as it can.

#include "Relaunch.h"
#include "Script.h"
#include "game/SimulatedClock.h"

#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "game/Application.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>

namespace {

/// "2027-01-01T12:00:00Z" as milliseconds since 1970; false when it does not read.
bool ParseUtc(const std::string& text, int64_t& ms) {
    std::tm tm{};
    if (!strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm)) return false;
    ms = static_cast<int64_t>(timegm(&tm)) * 1000;
    return true;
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
    cli.add_option("SCRIPT", scriptPath, "Script file, or - for standard input")->required();
    // Set by `relaunch` for the program it starts again; not meant to be typed.
    int fromLine = 0;
    bool removeDataDir = false;
    cli.add_option("--from-line", fromLine)->group("");
    cli.add_flag("--remove-data-dir", removeDataDir)->group("");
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
    bool temporary = data.empty() || removeDataDir;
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
    try {
        Time::SetClock(std::make_unique<SimulatedClock>(&simulated, startMs));
        bool ok = true;
        // Each pass is one launch of the game; `relaunch` ends it with its shutdown and goes on with the next.
        size_t first = 0;
        while (first < lines.size() && lines[first].number < fromLine) ++first;
        for (;;) {
            Application app(options);
            ScriptRunner runner(app, fps, &simulated);
            ok = runner.Run(lines, scriptPath == "-" ? "stdin" : scriptPath, first);
            if (ok && runner.RelaunchFrom() > 0) {
                DriverArguments again{"playtest", data, temporary, seed, fps, size, window, debug, scriptPath};
                std::fprintf(stderr, "%s\n",
                             RelaunchDriver(again, Time::UtcMilliseconds(), runner.RelaunchFrom()).c_str());
                std::_Exit(1);
            }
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
            if (!ok || !runner.Relaunching()) break;
            first = runner.ResumeAt();
            // The calendar goes on from the game's clock, moved on by the days asked for.
            const int64_t dayMs = 24LL * 3600 * 1000;
            startMs += runner.RelaunchDays() * dayMs;
            Time::SetClock(std::make_unique<SimulatedClock>(&simulated, startMs));
        }
        status = ok ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "playtest: %s\n", e.what());
        status = 1;
    }
    if (temporary) {
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }
    return status;
}
