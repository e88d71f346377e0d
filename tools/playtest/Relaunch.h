#pragma once
// The test driver's relaunch: the program ends as a killed one does and starts again on the same data folder.

#include <filesystem>
#include <string>
#include <vector>

/// What the driver was started with; a relaunch starts it again with the same options.
struct DriverArguments {
    std::string program;
    std::filesystem::path dataDir;
    bool temporaryDataDir = false;
    uint64_t seed = 1;
    double fps = 60;
    std::string size;
    bool window = false;
    bool debug = false;
    std::string script;
};

/// Replaces this process, with no shutdown, by the driver on the same data folder, the calendar at `utcMs`, going on
/// with the script's line `fromLine`. Returns only when that fails, with the reason.
std::string RelaunchDriver(const DriverArguments& arguments, int64_t utcMs, int fromLine);
