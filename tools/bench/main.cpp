// The benchmark: runs the real game offscreen on a fixed game clock, lets the auto-player fly, and prints what a
// frame costs in wall-clock time, draw calls and resident memory. A measurement, not a test: it never fails on a
// number, only when the game cannot be driven.

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/World.h"
#include "engine/system/Display.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/UiRenderer.h"
#include "figures/Figure.h"
#include "flow/LoadingScreen.h"
#include "flow/MainManager.h"
#include "game/Application.h"
#include "game/Probe.h"
#include "game/SimulatedClock.h"
#include "player/Player.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

/// Processor time of all this process's threads (the software rasteriser's too), in milliseconds. On a machine busy
/// with other work it varies far less than wall-clock time, so it serves to compare two builds.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// Resident memory of this process in megabytes.
double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The heap as the allocator sees it, in megabytes: what the program holds, and what the allocator keeps from the
/// system. Held memory that climbs is a leak or a cache; kept memory that climbs while held stays is fragmentation.
struct Heap {
    double heldMb = 0;
    double keptMb = 0;
    static Heap Now() {
        struct mallinfo2 info = mallinfo2();
        constexpr double kMb = 1024.0 * 1024.0;
        return {static_cast<double>(info.uordblks + info.hblkhd) / kMb,
                static_cast<double>(info.arena + info.hblkhd) / kMb};
    }
};

/// Samples the sound device holds (part of the heap held), in megabytes.
double SoundDeviceMb() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? static_cast<double>(audio->DeviceBytes()) / (1024.0 * 1024.0) : 0;
}

/// Draw calls of one frame: the scene's (sky, meshes, copies) and the interface's batches.
struct Draws {
    int scene = 0;
    int ui = 0;
    int Total() const { return scene + ui; }
};

template <typename T>
T PercentileOf(std::vector<T> values, double p) {
    if (values.empty()) return T{};
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size() - 1)))];
}

/// Frame times and draw calls of one stretch of play.
struct Sample {
    std::vector<double> ms;
    std::vector<double> cpuMs;
    std::vector<int> draws;
    Draws most;  // of the frame with the most draw calls
    void Add(double frameMs, double frameCpuMs, Draws frame) {
        ms.push_back(frameMs);
        cpuMs.push_back(frameCpuMs);
        draws.push_back(frame.Total());
        if (frame.Total() > most.Total()) most = frame;
    }
    void Add(const Sample& frame) {
        for (size_t i = 0; i < frame.ms.size(); ++i) {
            ms.push_back(frame.ms[i]);
            cpuMs.push_back(frame.cpuMs[i]);
            draws.push_back(frame.draws[i]);
        }
        if (frame.most.Total() > most.Total()) most = frame.most;
    }
    double Percentile(double p) const { return PercentileOf(ms, p); }
};

class Bench {
public:
    Bench(Application& app, double* clock, double fps) : m_app(app), m_clock(clock), m_step(1.0 / fps) {}

    /// One game frame; measured when `sample` is given. False once the game wants to end.
    bool Step(bool draw, Sample* sample = nullptr) {
        *m_clock += m_step;
        auto start = Clock::now();
        double cpuStart = ProcessCpuMs();
        bool running = m_app.Frame(m_step, draw);
        if (draw && m_app.engine().display()) m_app.engine().display()->Finish();
        double ms = Milliseconds(Clock::now() - start);
        if (sample) sample->Add(ms, ProcessCpuMs() - cpuStart, draw ? DrawCalls() : ::Draws{});
        return running;
    }

    /// Steps frames (undrawn unless asked) until `done` holds, timing them into `sample` when given; false when it
    /// did not hold within `seconds` of game time.
    template <typename Done>
    bool StepUntil(Done done, double seconds, bool draw = false, Sample* sample = nullptr) {
        for (double t = 0; t < seconds; t += m_step) {
            if (done()) return true;
            if (!Step(draw, sample)) return false;
        }
        return done();
    }

    ::Draws DrawCalls() {
        Engine& engine = m_app.engine();
        ::Draws draws;
        if (engine.renderer()) draws.scene = engine.renderer()->Stats().drawCalls;
        if (engine.uiRenderer()) draws.ui = engine.uiRenderer()->LastBatchCount();
        return draws;
    }

private:
    Application& m_app;
    double* m_clock;
    double m_step;
};

bool InMenu() {
    MainManager* flow = MainManager::TryInstance();
    LoadingScreen* loading = LoadingScreen::TryInstance();
    return flow && flow->CurrentGameState() == MainManager::GameState::MainMenu && loading && !loading->IsLoading() &&
           World::Get().ActiveScene().Name() == "MainMenu";
}

Player* RunPlayer() {
    MainManager* flow = MainManager::TryInstance();
    SceneObject* object = flow ? flow->PlayerObject() : nullptr;
    LoadingScreen* loading = LoadingScreen::TryInstance();
    if (!object || (loading && loading->IsLoading())) return nullptr;
    return object->GetComponent<Player>();
}

void StartRun(MainManager::GameMode mode) {
    StartGameEventArgs start;
    start.GameMode = mode;
    BroadcastEvent::BroadcastEventManager::Instance().Call(start);
}

void PrintRow(const char* what, const Sample& sample, double mb) {
    std::printf("%-28s %8zu %9.2f %9.2f %9.2f %7d %7d %6d+%-6d %8.1f\n", what, sample.ms.size(), sample.Percentile(0.5),
                sample.Percentile(0.99), PercentileOf(sample.cpuMs, 0.5), PercentileOf(sample.draws, 0.5),
                sample.most.Total(), sample.most.scene, sample.most.ui, mb);
}

}  // namespace

int main(int argc, char** argv) {
    const auto launched = Clock::now();
    CLI::App cli("Measures the real game's frame times, draw calls and memory with the auto-player flying.");
    std::string size = "540x960";
    int samples = 0, gates = 1000, restarts = 100;
    double fps = 60, singleSeconds = 600;
    cli.add_option("--size", size, "Screen size WIDTHxHEIGHT")->capture_default_str();
    cli.add_option("--samples", samples, "Multisampling")->capture_default_str();
    cli.add_option("--fps", fps, "Game frames per second")->capture_default_str()->check(CLI::Range(10.0, 240.0));
    cli.add_option("--gates", gates, "Gates of the random-mode run")->capture_default_str();
    cli.add_option("--single-seconds", singleSeconds, "Longest game time of the single-mode run")
        ->capture_default_str();
    cli.add_option("--restarts", restarts, "Runs started and left, for memory growth")->capture_default_str();
    bool launchOnly = false;
    cli.add_flag("--launch-only", launchOnly, "Measure the launch and the load to the menu only");
    CLI11_PARSE(cli, argc, argv);

    LaunchOptions options;
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        std::fprintf(stderr, "bench: --size takes WIDTHxHEIGHT\n");
        return 2;
    }
    char pattern[] = "/tmp/tumblegate-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        std::perror("bench: mkdtemp");
        return 1;
    }
    options.dataDir = pattern;
    // The scratch data folder goes on every way out, the early one of --launch-only included.
    struct RemoveOnExit {
        const char* folder;
        ~RemoveOnExit() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } removeData{pattern};
    options.window = false;
    options.samples = samples;
    options.loopbackAudio = true;
    Log::SetPrintLevel(LogType::Warning);

    int status = 0;
    double clock = 0;
    try {
        Time::SetClock(std::make_unique<SimulatedClock>(&clock, 1798804800000));
        Application app(options);
        const double setUp = Milliseconds(Clock::now() - launched);
        Bench bench(app, &clock, fps);
        bench.Step(true);
        const double firstPicture = Milliseconds(Clock::now() - launched);

        // The splash and the first load, timed in wall-clock terms; the longest single frame shows a stall.
        Sample loading;
        auto loadStart = Clock::now();
        double gameSeconds = 0;
        for (; gameSeconds < 60 && !InMenu(); gameSeconds += 1.0 / fps) bench.Step(true, &loading);
        const double toMenu = Milliseconds(Clock::now() - loadStart);
        if (!InMenu()) throw std::runtime_error("the menu did not come up within a minute of game time");

        std::printf(
            "first picture %.0f ms after launch (set-up %.0f ms, first frame %.0f ms); splash and load to the "
            "menu %.0f ms, %.2f s of game time (longest frame %.1f ms)\n",
            firstPicture, setUp, firstPicture - setUp, toMenu, gameSeconds, loading.Percentile(1.0));
        if (launchOnly) return 0;
        std::printf("%-28s %8s %9s %9s %9s %7s %7s %13s %8s\n", "stretch", "frames", "median ms", "p99 ms", "cpu ms",
                    "draws", "most", "scene+ui", "RSS MB");

        Sample menu;
        for (int i = 0; i < 300; ++i) bench.Step(true, &menu);
        PrintRow("menu", menu, ResidentMb());

        // One single-mode run through as many figures and worlds as the auto-player reaches.
        StartRun(MainManager::GameMode::Single);
        if (!bench.StepUntil([] { return RunPlayer() != nullptr; }, 30))
            throw std::runtime_error("the single-mode run did not start");
        const double runStartMb = ResidentMb();
        std::string error;
        if (!Game::SetAutoplay(true, error)) throw std::runtime_error(error);
        Sample single;
        std::vector<std::pair<std::string, Sample>> figures;
        for (double t = 0; t < singleSeconds; t += 1.0 / fps) {
            Player* player = RunPlayer();
            if (!player || player->IsDead()) break;
            std::string figure = player->Forma() ? player->Forma()->Name() : "?";
            if (figures.empty() || figures.back().first != figure) figures.emplace_back(figure, Sample{});
            Sample frame;
            if (!bench.Step(true, &frame)) break;
            single.Add(frame);
            figures.back().second.Add(frame);
        }
        Player* player = RunPlayer();
        for (const auto& [figure, sample] : figures) PrintRow(("  " + figure).c_str(), sample, 0);
        PrintRow("single run", single, ResidentMb());
        std::printf("single run: %zu figures, %d gates, %d hits, start of run %.1f MB\n", figures.size(),
                    player ? player->GatePassCount() : -1, player ? player->GateHitCount() : -1, runStartMb);

        // The random mode: the cost of a frame without drawing early and late in a long run, and memory.
        MainManager::Instance().StartMenu(false, false);
        if (!bench.StepUntil(InMenu, 60)) throw std::runtime_error("the menu did not come back");
        StartRun(MainManager::GameMode::Random);
        if (!bench.StepUntil([] { return RunPlayer() != nullptr; }, 30))
            throw std::runtime_error("the random-mode run did not start");
        if (!Game::SetAutoplay(true, error)) throw std::runtime_error(error);
        const double randomStartMb = ResidentMb();
        auto gatesNow = [] {
            Player* p = RunPlayer();
            return p ? p->GatePassCount() + p->GateHitCount() : -1;
        };
        auto undrawn = [&](const char* what) {
            Sample sample;
            for (int i = 0; i < 600; ++i) bench.Step(false, &sample);
            PrintRow(what, sample, ResidentMb());
        };
        bench.StepUntil([&] { return gatesNow() >= 10 || !RunPlayer() || RunPlayer()->IsDead(); }, 120);
        undrawn("random, gate 10, no drawing");
        Sample drawn;
        for (int i = 0; i < 600; ++i) bench.Step(true, &drawn);
        PrintRow("random, gate 10", drawn, ResidentMb());
        bench.StepUntil([&] { return gatesNow() >= gates || !RunPlayer() || RunPlayer()->IsDead(); }, gates * 10.0);
        std::printf("random run: %d gates, %d hits\n", RunPlayer() ? RunPlayer()->GatePassCount() : -1,
                    RunPlayer() ? RunPlayer()->GateHitCount() : -1);
        undrawn(("random, gate " + std::to_string(gates) + ", no drawing").c_str());
        const double randomEndMb = ResidentMb();
        std::printf("random run: %.1f MB at its start, %.1f MB at its end\n", randomStartMb, randomEndMb);

        // Runs started and left: memory must come back to where it was. The loads' frames are timed as well.
        double firstRestartMb = 0;
        // Only the longest load frame is kept: a list of every frame would grow the heap it measures, restart by
        // restart.
        double longestLoadMs = 0;
        auto loadUntil = [&](auto done, double seconds) {
            Sample load;
            const bool reached = bench.StepUntil(done, seconds, false, &load);
            longestLoadMs = std::max(longestLoadMs, load.Percentile(1.0));
            return reached;
        };
        for (int i = 0; i < restarts; ++i) {
            MainManager::Instance().StartMenu(false, false);
            if (!loadUntil(InMenu, 60)) throw std::runtime_error("the menu did not come back");
            StartRun(i % 2 ? MainManager::GameMode::Single : MainManager::GameMode::Random);
            if (!loadUntil([] { return RunPlayer() != nullptr; }, 30))
                throw std::runtime_error("a restarted run did not start");
            bench.StepUntil([] { return false; }, 3);
            if (i == 0) firstRestartMb = ResidentMb();
            if (i == 0 || (i + 1) % 10 == 0) {
                Heap heap = Heap::Now();
                std::printf(
                    "restart %3d: %.1f MB resident, heap %.1f MB held, %.1f MB kept, %.1f MB on the sound "
                    "device\n",
                    i + 1, ResidentMb(), heap.heldMb, heap.keptMb, SoundDeviceMb());
            }
        }
        std::printf(
            "%d restarts: %.1f MB after the first, %.1f MB after the last; longest load frame %.1f ms "
            "(undrawn)\n",
            restarts, firstRestartMb, ResidentMb(), longestLoadMs);
        app.Shutdown();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", e.what());
        status = 1;
    }
    return status;
}
