// bake-sounds SCORE_DIR OUT_DIR: renders the game's text scores into the WAV files it plays.

#include "Baker.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

// Parses the options, bakes the folder, then reports. Bad arguments or a help request return from
// inside CLI11_PARSE, before anything is rendered.
int main(int argc, char** argv) {
    CLI::App cli("Renders every *.score under SCORE_DIR into a WAV file under OUT_DIR, keeping the sub-folders.");
    std::string scoreDir, outDir;
    bool force = false;
    cli.add_option("SCORE_DIR", scoreDir, "Folder of scores")->required();
    cli.add_option("OUT_DIR", outDir, "Folder to write the WAV files to")->required();
    cli.add_flag("--force", force, "Render every score, even those whose files are up to date");
    CLI11_PARSE(cli, argc, argv);

    // A newer baker may sound different, so it makes every file older than itself stale.
    fs::file_time_type toolTime = fs::file_time_type::max();
    // With --force the time stays at its maximum, so every existing file counts as older than the
    // tool.
    if (!force) {
        std::error_code error;
        // The link leads to the running program itself. If it cannot be read, the path comes back
        // empty and the outer call fails too, so one check covers both; the fallback is to render
        // everything.
        toolTime = fs::last_write_time(fs::read_symlink("/proc/self/exe", error), error);
        if (error) toolTime = fs::file_time_type::max();
    }
    const auto started = std::chrono::steady_clock::now();
    const Bake::BakeResult result = Bake::BakeFolder(scoreDir, outDir, toolTime);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    int rendered = 0;
    for (const Bake::BakedFile& file : result.files) {
        if (!file.rendered) continue;
        ++rendered;
        fmt::print("{:<32} {:6.2f} s  peak {:6.1f} dBFS  rms {:6.1f} dBFS  {:6.1f} LUFS  dc {:.5f}\n",
                   file.output.string(), file.levels.seconds, file.levels.peakDb, file.levels.rmsDb,
                   file.levels.loudnessLufs, file.levels.dcOffset);
    }
    for (const std::string& error : result.errors) fmt::print(stderr, "bake-sounds: {}\n", error);
    // A run that finds everything up to date prints no summary. The subtraction cannot go below
    // zero, as `rendered` counts entries of the same list.
    if (rendered > 0) {
        fmt::print("bake-sounds: {} rendered, {} up to date, {:.2f} s\n", rendered, result.files.size() - rendered,
                   seconds);
    }
    // One error is enough for exit code 1, even when other scores were rendered.
    return result.errors.empty() ? 0 : 1;
}
