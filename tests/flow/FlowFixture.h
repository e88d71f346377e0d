#pragma once
// The whole game flow on a headless engine with a simulated clock: the boot scene, the loading screen, the menu
// and game scenes of the fixtures, an empty track and a stand-in player that counts what it is asked.

#include "FlowTestKit.h"
#include "TestPaths.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/assets/SceneManager.h"
#include "engine/system/Preferences.h"
#include "flow/GamePoolController.h"
#include "flow/LoadingScreen.h"
#include "flow/MainManager.h"
#include "flow/RunParticipants.h"
#include "game/HeadlessEngine.h"

#include <memory>
#include <string>
#include <vector>

namespace Tests {

/// Records every call of the game flow, in order, for the tests to read.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class RunPlayer : public Component, public IRunPlayer {
public:
    static void Describe(Type<RunPlayer>& type) { type.Base<Component>(); }
    void Init() override { Calls().push_back("player.Init"); }
    void InitStartGame() override { Calls().push_back("player.InitStartGame"); }
    void DeInit() override { Calls().push_back("player.DeInit"); }
    bool IsDead() const override { return dead; }
    bool IsDeadForEndGame() const override { return deadForEndGame; }
    float CurrentHealth() const override { return health; }
    void OnFocus(bool focused) override { Calls().push_back(focused ? "player focus" : "player blur"); }
    int ResurectCount() const override { return 0; }
    Event<>& EventDead() override { return dead_; }

    bool dead = false;
    bool deadForEndGame = false;
    float health = 3;
    Event<> dead_;
};

}  // namespace Tests

namespace FlowTests {

class SimulatedClock final : public ClockSource {
public:
    explicit SimulatedClock(double* seconds) : m_seconds(seconds) {}
    double RealSeconds() override { return *m_seconds; }
    int64_t UtcMilliseconds() override { return 1798804800000 + static_cast<int64_t>(*m_seconds * 1000.0); }

private:
    double* m_seconds;
};

/// Listens to the bus and the loading screen, writing what it hears into Calls().
class Listener {
public:
    void OnShow(const NeedShowPanelEventArg& m) { Tests::Calls().push_back("show " + std::to_string(int(m.Type))); }
    void OnStarted(const GameSessionStartedEventArgs&) { Tests::Calls().push_back("session started"); }
    void OnEnd(const EndGameEventArgs& m) { Tests::Calls().push_back(m.LastGameEndPlayerDead ? "end dead" : "end"); }
    void OnLoaded(const std::string& scene) { Tests::Calls().push_back("loaded " + scene); }
    void OnReady(const std::string& scene) { Tests::Calls().push_back("ready " + scene); }
};

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tests::Calls().clear();
        // The pools are the program's; a test starts with them empty.
        GamePoolController& pools = GamePoolController::Instance();
        pools.AnimCubes.ObjectPool.clear();
        pools.LevelPools = Level::LevelPools();
        m_folder = Tests::ScratchFolder("flow");
        std::filesystem::remove_all(m_folder);
        Preferences::Open(m_folder);
        Time::SetClock(std::make_unique<SimulatedClock>(&m_seconds));
        EngineOptions options = Game::HeadlessOptions(Fixtures(), {}, 0);
        options.seed = 7;
        m_engine = Game::MakeHeadlessEngine(options);
        TypeRegistry::Register<Tests::RunPlayer>("Tests.RunPlayer");
        auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
        bus.Add(&m_listener, &Listener::OnShow);
        bus.Add(&m_listener, &Listener::OnStarted);
        bus.Add(&m_listener, &Listener::OnEnd);
    }
    void TearDown() override {
        Quit();
        auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
        bus.Remove(&m_listener, &Listener::OnShow);
        bus.Remove(&m_listener, &Listener::OnStarted);
        bus.Remove(&m_listener, &Listener::OnEnd);
        m_engine.reset();
        Time::SetClock(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    /// Loads the boot scene (the program's start) and listens to the loading screen.
    void Boot() {
        ASSERT_TRUE(m_engine->scenes().LoadScene("Boot"));
        LoadingScreen& loading = LoadingScreen::Instance();
        loading.EventSceneLoaded.Add(&m_listener, &Listener::OnLoaded);
        loading.EventSceneLoadedAndReady.Add(&m_listener, &Listener::OnReady);
    }
    void Step(double seconds = 1.0 / 60.0) {
        m_seconds += seconds;
        m_engine->RunFrame(seconds, false);
    }
    /// Steps until `done` holds; false after `limit` seconds.
    template <typename F>
    bool StepUntil(F done, double limit = 30) {
        for (double t = 0; t < limit; t += 1.0 / 60.0) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    bool Loading() const { return LoadingScreen::TryInstance() && LoadingScreen::TryInstance()->IsLoading(); }
    std::string SceneName() const { return m_engine->world().ActiveScene().Name(); }
    bool InMenu() {
        return StepUntil([&] { return !Loading() && SceneName() == "MainMenu"; });
    }
    void PostStart(MainManager::GameMode mode = MainManager::GameMode::Single) {
        StartGameEventArgs start;
        start.GameMode = mode;
        BroadcastEvent::BroadcastEventManager::Instance().Call(start);
    }
    void Quit() {
        if (!m_quit && m_engine) m_engine->world().Quit();
        m_quit = true;
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(Tests::Calls().begin(), Tests::Calls().end(), call));
    }
    /// Position of the first such call, or -1.
    int Index(const std::string& call) const {
        auto it = std::find(Tests::Calls().begin(), Tests::Calls().end(), call);
        return it == Tests::Calls().end() ? -1 : static_cast<int>(it - Tests::Calls().begin());
    }

    std::filesystem::path m_folder;
    double m_seconds = 0;
    std::unique_ptr<Engine> m_engine;
    Listener m_listener;
    bool m_quit = false;
};

}  // namespace FlowTests
