// The game's program: reads the command line, opens the window and runs until the player quits.

#include "engine/system/Log.h"
#include "game/Application.h"
#include "platform/Quit.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <regex>

namespace {

volatile bool g_stop = false;

// Does no more than set the flag that RunWindowLoop is given, because very little is allowed
// inside a signal handler.
void OnSignal(int) {
    g_stop = true;
}

// Takes two to five digits on each side of a lower-case x and nothing around them. The digit limit
// keeps std::stoi from overflowing, and the last test refuses sides under 64: 540x960 passes,
// 63x960 matches the pattern but is refused, 8x960 does not match. In the 63x960 case width and
// height have already been overwritten.
bool ParseSize(const std::string& text, int& width, int& height) {
    std::smatch match;
    std::regex pattern("([0-9]{2,5})x([0-9]{2,5})");
    if (!std::regex_match(text, match, pattern)) return false;
    width = std::stoi(match[1]);
    height = std::stoi(match[2]);
    return width >= 64 && height >= 64;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Tumblegate: turn the figure of cubes to fit each gate's hole.");
    LaunchOptions options;
    std::string size = "540x960";
    std::string dataDir;
    cli.add_option("--data-dir", dataDir, "Folder for saves and settings (default: $XDG_DATA_HOME/tumblegate)");
    cli.add_option("--size", size, "Window size in pixels, WIDTHxHEIGHT")->capture_default_str();
    cli.add_option("--samples", options.samples, "Multisampling (falls back to what the driver has)")
        ->capture_default_str()
        ->check(CLI::Range(0, 16));
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_flag("--debug", options.debug, "Switch the debug menu on");
    cli.add_option("--start", options.startMode, "Start a game mode right away (for testers)");
    cli.set_version_flag("--version", std::string("tumblegate ") + TG_VERSION);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here too, as CLI11 raises them as parse errors; exit prints
        // the text and gives 0 for them.
        return cli.exit(e);
    }
    if (!ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "tumblegate: --size takes WIDTHxHEIGHT, such as 540x960, not '%s'\n", size.c_str());
        return 2;
    }
    options.dataDir = dataDir;

    // Set before the Application is built, so a signal during start-up is already recorded in the
    // flag when the loop receives it.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        Application app(options);
        app.RunWindowLoop(g_stop);
        // Reached only when the loop returns normally; after an exception only the destructor of
        // app runs.
        app.Shutdown();
    } catch (const LaunchError& e) {
        std::fprintf(stderr, "tumblegate: %s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tumblegate: %s\n", e.what());
        return 1;
    }
    // Non-zero when the game was ended by a crash.
    return Platform::ExitStatus();
}
