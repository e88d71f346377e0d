/*
 * Builds a complete run for a test, steps it with simulated time and keeps what happened for the
 * assertions. StartRun must come before the flying helpers, since it creates the player and the
 * level and hooks up the callback that fills `judged`; bus messages are recorded from construction
 * on. Much of the state is process-wide (the level services, profile, balance, time scale and
 * preferences), so the destructor puts it back for the next test.
 */
#pragma once
// A headless engine with the shipped player template and track, three test figures and the player's bus messages
// recorded; a run is set up the way the game flow sets it up, then flown frame by frame.

#include "TestPaths.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "game/Application.h"
#include "game/Game.h"
#include "level/LevelGenerator.h"
#include "level/LevelServices.h"
#include "level/gates/Gate.h"
#include "player/Player.h"
#include "player/PlayerRun.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Inventory.h"
#include "progression/links/GameFlowLink.h"
#include "progression/novelty/NoveltiesSystem.h"
#include "progression/profile/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PlayerTests {

using GameMode = MainManagerTypes::GameMode;
using Bus = BroadcastEvent::BroadcastEventManager;

/// The bus messages a run posts, in order.
struct Messages {
    // Nothing clears these lists and counters, so they also hold what was posted while StartRun
    // was setting the run up.
    std::vector<ScoreChangedEventArgs> scores;
    std::vector<ScoreMultiplierChangedEventArg> multipliers;
    std::vector<BonusScoreProgressEvent> bonuses;
    int gatePassed = 0;
    int startDead = 0;
    int beforeReset = 0;
    std::vector<AfterChangeFormOnOpenFormEvent> afterChange;
    std::vector<bool> switchForm;

    void OnScore(const ScoreChangedEventArgs& m) { scores.push_back(m); }
    void OnMultiplier(const ScoreMultiplierChangedEventArg& m) { multipliers.push_back(m); }
    void OnBonus(const BonusScoreProgressEvent& m) { bonuses.push_back(m); }
    void OnGatePassed(const GatePassedEvent&) { ++gatePassed; }
    void OnStartDead(const StartDeadProcessEventArg&) { ++startDead; }
    void OnBeforeReset(const BeforeResetSessionStatsOnOpenFormEvent&) { ++beforeReset; }
    void OnAfterChange(const AfterChangeFormOnOpenFormEvent& m) { afterChange.push_back(m); }
    // Only the flag is kept: a slow motion that began and ended leaves true, then false.
    void OnSwitchForm(const SwitchFormTimeScaleEvent& m) { switchForm.push_back(m.IsActive); }

    // The bus is given this object's address, so it must not be moved or copied elsewhere while
    // subscribed.
    void Subscribe(bool on) {
        Bus& bus = Bus::Instance();
        if (on) {
            bus.Add(this, &Messages::OnScore);
            bus.Add(this, &Messages::OnMultiplier);
            bus.Add(this, &Messages::OnBonus);
            bus.Add(this, &Messages::OnGatePassed);
            bus.Add(this, &Messages::OnStartDead);
            bus.Add(this, &Messages::OnBeforeReset);
            bus.Add(this, &Messages::OnAfterChange);
            bus.Add(this, &Messages::OnSwitchForm);
        } else {
            // This list must mirror the one above. A handler added there but not removed here
            // would leave the bus pointing at a destroyed object.
            bus.Remove(this, &Messages::OnScore);
            bus.Remove(this, &Messages::OnMultiplier);
            bus.Remove(this, &Messages::OnBonus);
            bus.Remove(this, &Messages::OnGatePassed);
            bus.Remove(this, &Messages::OnStartDead);
            bus.Remove(this, &Messages::OnBeforeReset);
            bus.Remove(this, &Messages::OnAfterChange);
            bus.Remove(this, &Messages::OnSwitchForm);
        }
    }
};

/// The game flow as the progression sees it during a run: in the game, in the run's mode.
class RunFlow : public GameFlowLink {
public:
    // The flow is a member of the fixture, so it attaches before the constructor body creates the
    // engine.
    RunFlow() { Attach(); }
    GameState CurrentGameState() const override { return GameState::Game; }
    GameMode CurrentGameMode() const override { return mode; }
    PlayerLink* Player() const override { return player; }
    Level::LevelGeneratorLink* LevelGenerator() const override { return level; }
    NoveltiesSystem* NoveltiesSytem() override { return &novelties; }

    GameMode mode = GameMode::Single;
    // Null until StartRun has instantiated the objects, so code that asks for the player or level
    // during the profile's setup gets null.
    PlayerLink* player = nullptr;
    Level::LevelGeneratorLink* level = nullptr;
    NoveltiesSystem novelties;
};

/// One judged gate as the player's callback reported it, with the player's state right after.
struct Judged {
    // The gate is a borrowed pointer into the track, while the numbers are copies from the moment
    // of judging. A test can therefore read the health after the first gate when three have been
    // passed.
    Level::Gate* gate = nullptr;
    bool damaged = false;
    float health = 0;
    float targetSpeedX = 0;
    float fixedDelta = 0;
    float score = 0;
};

class PlayerFixture : public ::testing::Test {
public:
    PlayerFixture() {
        EngineOptions options;
        options.graphics = false;
        options.audio = false;
        options.assets = Tests::Root() / "tests/player/fixtures";
        // The template's sounds are baked next to the test program.
        options.baked = std::filesystem::canonical("/proc/self/exe").parent_path() / "baked";
        // The path comes from /proc, so this fixture runs only on Linux. The engine must exist
        // before the resource roots and types are added below.
        engine = std::make_unique<Engine>(options);
        Resources::AddRoot(Tests::Root() / "assets");
        // The player's template plays baked sounds.
        if (std::filesystem::path baked = Application::FindBaked(); !baked.empty()) Resources::AddRoot(baked);
        Game::RegisterTypes();
        m_folder = Tests::ScratchFolder("player");
        // Clears what an aborted earlier run may have left, so that the preferences open on an
        // empty folder.
        std::filesystem::remove_all(m_folder);
        Preferences::Open(m_folder);
        Level::Standalone().Reset();
        messages.Subscribe(true);
    }
    ~PlayerFixture() override {
        // Unsubscribed first, so that messages posted during the teardown are not recorded.
        messages.Subscribe(false);
        // The player is null when a test never called StartRun.
        if (player) player->DeInit();
        PlayerRun::UseLevel(nullptr);
        Profile::FreeInstance();
        BalanceManager::FreeInstance();
        Level::Standalone().Reset();
        // The player belongs to a scene object in the engine's world, so the links to it are
        // dropped before that world quits.
        Level::Standalone().PlayerLink = nullptr;
        // A test may end in the middle of a slow motion or a speed-up, and the scale would carry
        // over into the next one.
        Time::SetScale(1);
        engine->world().Quit();
        engine.reset();
        std::filesystem::remove_all(m_folder);
    }

protected:
    /// Sets a run up in `mode` with `selected` as the profile's figure (bought with every figure before it), the way
    /// the game flow does, and starts it.
    void StartRun(GameMode mode, const std::string& selected, const std::function<void(Player&)>& beforeInit = {}) {
        // The mode is kept in two places, one read by the level and one by the progression, and
        // the two must agree.
        Level::Standalone().Mode = mode;
        flow.mode = mode;
        BalanceManager::InitInstance();
        Profile::InitInstance();
        BalanceManager& balance = BalanceManager::Instance();
        // A name that matches no figure buys nothing, but it is still set as the selected form
        // below.
        for (Figure* figure : balance.Figures())
            if (figure->Name() == selected) Profile::Instance().Inventory().Figures().Buy(*figure);
        Profile::Instance().SetSelectedForm(selected);
        balance.PrepareTemplates();
        SceneObject* object = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Player/Player"));
        player = object->GetComponent<Player>();
        Level::Standalone().PlayerLink = player;
        SceneObject* track = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Level/LevelGenerator"));
        level = track->GetComponent<Level::LevelGenerator>();
        PlayerRun::UseLevel(level);
        flow.player = player;
        flow.level = level;
        // At this point both objects exist and are linked, but neither is initialised and no
        // section has been laid. A test can still change the world here, for example shorten its
        // stretch to 40 sections with a single column.
        if (beforeInit) beforeInit(*player);
        player->Init();
        level->Init();
        // Track is laid before the start calls, so the figure has sections ahead of it from its
        // first frame.
        for (int i = 0; i < 33; ++i) level->GenerateNextSection();
        player->InitStartGame();
        level->InitStartGame();
        // The player raises this after the whole judgement, including a figure switch. If the
        // first gate opens a new figure, the health stored for it is already the new figure's full
        // health.
        player->PlayerLink::EventGatePassed.Add(this, [this](Level::Gate* gate, bool damaged) {
            judged.push_back({gate, damaged, player->CurHealth(), player->TargetMoveSpeedX(), Time::FixedDelta(),
                              player->TotalSessionStats().m_scores});
        });
    }

    void Frame(double seconds = 1.0 / 60) { engine->RunFrame(seconds, false); }
    /// Flies until `count` gates have been judged, or `maxSeconds` have passed; true when they were.
    bool FlyGates(size_t count, double maxSeconds = 120) {
        // `count` is the total since the run started, not since this call: FlyGates(1) followed by
        // FlyGates(2) flies just one more gate. The limit is simulated time, so 120 seconds are
        // about 7200 frames.
        for (double t = 0; t < maxSeconds && judged.size() < count; t += 1.0 / 60) Frame();
        return judged.size() >= count;
    }
    // The condition is tested before each frame, so one that already holds flies nothing, and once
    // more after the time runs out. Since it is called every frame, it can also sample values such
    // as the lowest time scale.
    bool FlyUntil(const std::function<bool()>& done, double maxSeconds = 60) {
        for (double t = 0; t < maxSeconds; t += 1.0 / 60) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    // The destructor resets the engine itself, so the members below, which the run refers to, are
    // still alive while the engine shuts down.
    std::unique_ptr<Engine> engine;
    RunFlow flow;
    // Borrowed from the scene: the engine's world owns both objects, and the pointers are null
    // before StartRun.
    Player* player = nullptr;
    Level::LevelGenerator* level = nullptr;
    Messages messages;
    std::vector<Judged> judged;

private:
    std::filesystem::path m_folder;
};

}  // namespace PlayerTests
