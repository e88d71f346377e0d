/*
 * Takes the game from launch options to a running loop and back down. The constructor claims the
 * data folder, opens the preferences, builds the engine, registers the types and loads the boot
 * scene, in that order, since the later steps use the earlier ones. RunWindowLoop then paces
 * Frame, which runs either a platform screen or the game, until something asks to quit. Shutdown
 * ends the world and saves, and the destructor calls it too.
 */
#include "game/Application.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "core/crash/CrashReporter.h"
#include "engine/Engine.h"
#include "engine/assets/SceneManager.h"
#include "engine/render/Image.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "flow/LoadingScreen.h"
#include "flow/MainManager.h"
#include "flow/debug/GameDebugMenu.h"
#include "game/Game.h"
#include "platform/DataFolder.h"
#include "platform/DataLock.h"
#include "platform/Quit.h"
#include "platform/screens/FullScreenActivity.h"
#include "platform/services/LocalGameServices.h"
#include "player/autoplay/AutoPlayer.h"

#include <unistd.h>
#include <chrono>
#include <thread>

namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // The link is Linux's path to the running binary. If it cannot be read, the working directory
    // stands in for the program's folder.
    return error ? std::filesystem::current_path() : self.parent_path();
}

/// The first scene: its one object starts the game flow.
constexpr const char* kBootScene = "Boot";

/// True once the menu scene is up and no load is under way.
bool MenuReady() {
    MainManager* flow = MainManager::TryInstance();
    LoadingScreen* loading = LoadingScreen::TryInstance();
    // The game state alone is not enough: the loading screen must exist and be idle, and the menu
    // scene must be the active one.
    return flow && flow->CurrentGameState() == MainManager::GameState::MainMenu && loading && !loading->IsLoading() &&
           World::Get().ActiveScene().Name() == "MainMenu";
}

}  // namespace

std::filesystem::path Application::FindAssets() {
    std::filesystem::path exe = ExecutableFolder();
    // The first existing folder wins. A program in /usr/bin looks in /usr/share/tumblegate/assets,
    // then /usr/bin/assets, then the source tree.
    for (const std::filesystem::path& candidate : {exe / ".." / "share" / "tumblegate" / "assets", exe / "assets",
                                                   std::filesystem::path(TG_SOURCE_ROOT) / "assets"})
        if (std::filesystem::is_directory(candidate)) return std::filesystem::weakly_canonical(candidate);
    throw LaunchError("cannot find the game's content folder (assets/)");
}

std::filesystem::path Application::FindBaked() {
    std::filesystem::path exe = ExecutableFolder();
    for (const std::filesystem::path& candidate : {exe / ".." / "share" / "tumblegate" / "baked", exe / "baked"})
        if (std::filesystem::is_directory(candidate)) return std::filesystem::weakly_canonical(candidate);
    Log::Warning("the build's content (baked/) is missing: the game is silent");
    // Unlike missing assets, this does not stop the launch; the empty path is passed on, and
    // SetWindowIcon returns early on it.
    return {};
}

// If this constructor throws, the destructor does not run and neither does Shutdown; members
// already built, such as the lock, are still released.
Application::Application(const LaunchOptions& options) : m_options(options) {
    // Has to come before the folder is read on the next line, because the lock, the preferences
    // and the local services all use that path.
    if (!options.dataDir.empty()) Platform::SetDataFolder(options.dataDir);
    const std::filesystem::path& data = Platform::DataFolder();
    // Taken before the preferences are opened, so a second copy stops before it touches them. The
    // member is declared before the engine and so is destroyed after it.
    m_lock = std::make_unique<Platform::DataLock>(data);
    if (m_lock->Busy()) throw LaunchError("another copy of the game is running on the data folder " + data.string());
    Preferences::Open(data);
    if (!m_lock->Held()) Log::Warning("the data folder {} is not writable: progress will not be saved", data.string());

    EngineOptions engineOptions;
    engineOptions.display.width = options.width;
    engineOptions.display.height = options.height;
    engineOptions.display.samples = options.samples;
    engineOptions.display.visible = options.window;
    engineOptions.audio = options.audio;
    engineOptions.loopbackAudio = options.loopbackAudio;
    engineOptions.seed = options.seed;
    engineOptions.assets = FindAssets();
    engineOptions.baked = FindBaked();
    try {
        m_engine = std::make_unique<Engine>(engineOptions);
    } catch (const std::runtime_error& e) {
        throw LaunchError(e.what());
    }
    SetWindowIcon(engineOptions.baked);
    // Must precede the loading of the boot scene below.
    Game::RegisterTypes();
    GameDebugMenu::ForceEnabled = options.debug;
    AutoPlayer::DevelopmentRun = options.debug;
    // From here on an exception that reaches the log ends the game with a report, also during start-up.
    Core::Utils::CrashReporter::InitOnLoad();
    // Services that were set active before this point are kept.
    if (!Platform::GameServices::Active())
        Platform::GameServices::SetActive(std::make_unique<Platform::LocalGameServices>(data));
    // Checked now because the mode is not used until the menu is up, where an unknown name would
    // match nothing. The comparison is exact: "single" is refused, "Single" accepted.
    if (!options.startMode.empty()) {
        bool known = false;
        for (const auto& [name, value] : EnumNames<MainManager::GameMode>::values)
            if (name == options.startMode) known = true;
        if (!known)
            throw LaunchError("--start takes a game mode such as Single or Random, not '" + options.startMode + "'");
    }
    // A broken boot scene ends the launch with one line naming the file and line; the log keeps quiet meanwhile.
    Log::SetPrintLevel(LogType::Exception);
    Scene* boot = m_engine->scenes().LoadScene(kBootScene);
    Log::SetPrintLevel(LogType::Info);
    if (!boot) {
        std::string why = m_engine->scenes().LastError();
        // Keeps the first line of the error; without a line break, find returns npos and substr
        // keeps the whole text.
        throw LaunchError(why.empty() ? "the boot scene cannot be loaded" : why.substr(0, why.find('\n')));
    }
}

void Application::SetWindowIcon(const std::filesystem::path& baked) {
    Display* display = m_engine->display();
    if (!display || baked.empty()) return;
    // The icon is baked from its cube drawing with the other marks; without it the window keeps the system's.
    const std::filesystem::path file = baked / "Textures" / "UI" / "Marks" / "Icon.png";
    std::error_code missing;
    if (!std::filesystem::exists(file, missing)) return;
    Image icon = Image::Load(file);
    if (!icon.Empty()) display->SetIcon(icon.pixels.data(), icon.width, icon.height);
}

Application::~Application() {
    Shutdown();
}

// The result is false as soon as either the world or the platform asks to quit, whichever branch
// ran the frame.
bool Application::Frame(double realDelta, bool draw) {
    // A screen of the platform's own (an ad's video) suspends the game's frames, clock and input while it is up.
    if (Platform::FullScreenActivity::RunFrame(realDelta, draw && m_engine->display())) {
        if (draw && m_engine->display()) m_engine->display()->Present();
        return !m_engine->world().QuitRequested() && !Platform::QuitRequested();
    }
    m_engine->RunFrame(realDelta, draw);
    // Tested after the game's frame, so the start event goes out between two frames, and once at
    // most.
    if (!m_startPosted && !m_options.startMode.empty() && MenuReady()) PostStartMode();
    if (draw && m_engine->display()) {
        Platform::FullScreenActivity::KeepGamePicture();
        m_engine->display()->Present();
    }
    return !m_engine->world().QuitRequested() && !Platform::QuitRequested();
}

void Application::PostStartMode() {
    // Set before the event is sent, so the mode is not posted again whatever the event's handlers
    // do.
    m_startPosted = true;
    StartGameEventArgs start;
    for (const auto& [name, value] : EnumNames<MainManager::GameMode>::values)
        if (name == m_options.startMode) start.GameMode = static_cast<MainManager::GameMode>(value);
    BroadcastEvent::BroadcastEventManager::Instance().Call(start);
}

void Application::RunWindowLoop(const volatile bool& stop) {
    using Clock = std::chrono::steady_clock;
    // Taken just before the loop, so the first frame gets a delta close to zero.
    auto last = Clock::now();
    while (!stop) {
        // The quality tier may change the frame rate at any time; -1 is the desktop's 60.
        const double rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60.0;
        const auto frameBudget = std::chrono::duration<double>(1.0 / rate);
        auto start = Clock::now();
        double delta = std::chrono::duration<double>(start - last).count();
        last = start;
        Display* display = m_engine->display();
        bool minimized = display && display->Minimized();
        // A minimised window skips drawing, but its frames still run, with the longer delta that
        // the longer sleep brings.
        if (!Frame(delta, !minimized)) break;
        // Sleep out the rest of the frame instead of spinning; a minimised window wakes a few times a second.
        auto budget = minimized ? std::chrono::duration<double>(0.1) : frameBudget;
        // Counted from the frame's start, so the work is part of the budget: at 60 frames a
        // second, 10 ms of work leaves about 6.7 ms of sleep. A late frame does not sleep, and the
        // lost time is not made up.
        auto next = start + std::chrono::duration_cast<Clock::duration>(budget);
        if (next > Clock::now()) std::this_thread::sleep_until(next);
    }
}

void Application::Shutdown() {
    // Makes a second call, such as the destructor's after an explicit one, do nothing.
    if (m_shutDown || !m_engine) return;
    m_shutDown = true;
    Platform::FullScreenActivity::CloseAll();
    m_engine->world().Quit();
    // Saved after the world has quit, so that preferences written while quitting are included.
    Preferences::Get().Save();
}
