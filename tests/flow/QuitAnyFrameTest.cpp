// The real program on the real content, left at one frame after another of the way from the splash into a run
// and back to the menu: every exit must be clean.

#include "FlowFixture.h"
#include "TestPaths.h"
#include "engine/system/Log.h"
#include "game/Application.h"

#include <string>

namespace {

using FlowTests::SimulatedClock;

/// Where the way has got to when the program is left.
struct Progress {
    bool started = false;
    bool left = false;
    bool backInMenu = false;
};

bool Settled(const char* scene) {
    LoadingScreen* loading = LoadingScreen::TryInstance();
    return loading && !loading->IsLoading() && World::Get().ActiveScene().Name() == scene;
}

/// Puts the simulated clock in place for as long as it lives, however the run ends.
struct ClockInPlace {
    explicit ClockInPlace(double* seconds) { Time::SetClock(std::make_unique<SimulatedClock>(seconds)); }
    ~ClockInPlace() { Time::SetClock(nullptr); }
};

/// Runs the way for `frames` frames (or to its end when negative, a minute of game time at most), then shuts the
/// program down.
Progress RunAndQuit(int frames, const std::filesystem::path& data) {
    double seconds = 0;
    ClockInPlace clock(&seconds);
    LaunchOptions options;
    options.dataDir = data;
    options.window = false;
    options.audio = false;
    options.samples = 0;
    options.seed = 3;
    Progress progress;
    {
        Application app(options);
        const int limit = frames < 0 ? 60 * 60 : frames;
        for (int frame = 0; frame < limit; ++frame) {
            if (!progress.started && Settled("MainMenu")) {
                progress.started = true;
                StartGameEventArgs start;
                start.GameMode = MainManager::GameMode::Single;
                BroadcastEvent::BroadcastEventManager::Instance().Call(start);
            } else if (progress.started && !progress.left && Settled("Game")) {
                progress.left = true;
                MainManager::Instance().StartMenu(false, false);
            } else if (progress.left && Settled("MainMenu")) {
                progress.backInMenu = true;
                if (frames < 0) break;
            }
            seconds += 1.0 / 60.0;
            app.Frame(1.0 / 60.0, false);
        }
        app.Shutdown();
    }
    return progress;
}

TEST(QuitAnyFrameTest, LeavingAtAnyFrameFromTheSplashIntoARunAndBackIsClean) {
    // A folder of this process's own: the data folder is locked while a program runs on it.
    std::filesystem::path data = Tests::ScratchFolder("quit");
    std::filesystem::remove_all(data);
    int exceptions = Log::ExceptionCount();

    ASSERT_TRUE(RunAndQuit(-1, data).backInMenu);
    // The way takes about fourteen seconds; it is sampled every few frames, the first frames one by one.
    const int length = 15 * 60;
    for (int frames = 0; frames <= length; frames += frames < 4 ? 1 : 37) {
        SCOPED_TRACE(frames);
        RunAndQuit(frames, data);
        ASSERT_EQ(Log::ExceptionCount(), exceptions);
    }
    std::filesystem::remove_all(data);
}

}  // namespace
