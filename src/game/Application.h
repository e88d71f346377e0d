#pragma once
// The running game as a program sees it: set-up from the command line, frames, and the orderly shutdown.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class Engine;
namespace Platform {
class DataLock;
}

struct LaunchOptions {
    /// Empty: the default data folder.
    std::filesystem::path dataDir;
    int width = 540;
    int height = 960;
    int samples = 4;
    uint64_t seed = 0;
    /// False: no window on screen (the test driver); drawing still works offscreen.
    bool window = true;
    bool audio = true;
    /// The sound is mixed into memory on the game's clock, heard by nobody.
    bool loopbackAudio = false;
    /// Switches the debug menu on.
    bool debug = false;
    /// A game mode to start right away, for testers ("Single", "Random", "PlaceGate"...).
    std::string startMode;
};

/// Thrown for a launch that cannot go on (no display, a broken asset, the data folder in use): one clear line.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Application {
public:
    explicit Application(const LaunchOptions& options);
    ~Application();

    /// One frame of `realDelta` seconds; `draw` false skips drawing. False once the game wants to end.
    bool Frame(double realDelta, bool draw = true);
    /// Runs frames in real time in the window until the game quits or `stop` turns true.
    void RunWindowLoop(const volatile bool& stop);
    /// OnQuit for all, then destruction in order; the saves are flushed. Safe to call twice.
    void Shutdown();

    Engine& engine() { return *m_engine; }
    const LaunchOptions& options() const { return m_options; }
    /// The folder with Scenes/, Prefabs/, Configs/: installed beside the program, or the source tree's.
    static std::filesystem::path FindAssets();
    /// The content the build made (sounds...): beside the installed content, or in the build folder.
    static std::filesystem::path FindBaked();

private:
    /// The testers' start: the mode of --start, posted once the menu is up.
    void PostStartMode();
    /// The window's icon, the baked cube mark.
    void SetWindowIcon(const std::filesystem::path& baked);

    LaunchOptions m_options;
    std::unique_ptr<Platform::DataLock> m_lock;
    std::unique_ptr<Engine> m_engine;
    bool m_shutDown = false;
    bool m_startPosted = false;
};
