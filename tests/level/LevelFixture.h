/*
 * Gives each test a new engine without graphics or sound, and clears the shared singletons when
 * the test ends. The stub figure is handed to the standalone level services, so level code reads
 * whatever the test writes into its public fields. Tests that need balance or profile data call
 * StartTables before they set up a generator. The game then advances as a test runs frames or
 * ticks the services itself.
 */
#pragma once
// A headless engine on the level fixtures, with the balance tables, the profile and a hand-driven player.

#include "TestPaths.h"
#include "core/CoreTypes.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "figures/FigureTypes.h"
#include "level/LevelServices.h"
#include "level/LevelTypes.h"
#include "progression/ProgressionTypes.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/LevelContent.h"
#include "progression/profile/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace LevelTests {

/// The figure as far as the track asks: a position and a speed factor set by the test.
class StubPlayer final : public Level::LevelPlayer {
public:
    Vec3 Position() const override { return position; }
    float CurMoveSpeedXKoefficient() const override { return speedFactor; }
    float TargetMoveSpeedX() const override { return 12; }
    int GatePassCountForCheckGate() const override { return passes; }
    int LastSwitchFormColumnLocationIndex() const override { return 0; }
    bool IsStopTimeInProcess() const override { return stopTime; }
    Figure* Forma() const override { return nullptr; }
    TriggerDetecter* CreateDetecter() const override { return nullptr; }
    TriggerDetecter* DestroyDetecter() const override { return nullptr; }
    // Sums the deltas without holding them between minPlastic and maxPlastic.
    void AddPlastic(int delta) override { plastic += delta; }
    int MinPlasticForFigure() const override { return minPlastic; }
    int MaxPlasticForFigure() const override { return maxPlastic; }
    bool IsSpeedUpInProcess() const override { return speedUp; }
    PlayerLink* Link() const override { return link; }

    Vec3 position{0};
    int plastic = 0;
    int minPlastic = 0;
    int maxPlastic = 0;
    bool speedUp = false;
    // At 1, clips run at speed 1; flight-time delays pass twice as fast at 2.
    float speedFactor = 1;
    int passes = 0;
    bool stopTime = false;
    PlayerLink* link = nullptr;
};

class LevelFixture : public ::testing::Test {
public:
    LevelFixture() {
        EngineOptions options;
        options.graphics = false;
        options.audio = false;
        options.assets = Tests::Root() / "tests/level/fixtures";
        engine = std::make_unique<Engine>(options);
        RegisterCoreTypes();
        RegisterFigureTypes();
        RegisterProgressionTypes();
        RegisterLevelTypes();
        Level::Standalone().Reset();
        // Set after Reset, which comes first to drop what an earlier test left. The services keep
        // a bare pointer into this fixture, so it is valid only as long as the fixture lives.
        Level::Standalone().PlayerLink = &player;
        m_folder = Tests::ScratchFolder("level");
        // Leftovers of an interrupted run are removed before Preferences opens the folder, so
        // saved values cannot leak between runs.
        std::filesystem::remove_all(m_folder);
        Preferences::Open(m_folder);
    }
    // The singletons and the static location go first, while the engine still exists. The world
    // quits before the engine is destroyed, and the folder is deleted last, when nothing is
    // running that could write to it.
    ~LevelFixture() override {
        Profile::FreeInstance();
        BalanceManager::FreeInstance();
        Level::Standalone().Reset();
        Level::ILocation::LastBoughtLocation = nullptr;
        engine->world().Quit();
        engine.reset();
        std::filesystem::remove_all(m_folder);
    }

protected:
    // Balance comes up before the profile, and the destructor frees them in the opposite order.
    void StartTables() {
        BalanceManager::InitInstance();
        Profile::InitInstance();
    }
    // With the default step, 60 calls make one second of game time.
    void Frame(double seconds = 1.0 / 60) { engine->RunFrame(seconds, false); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    std::unique_ptr<Engine> engine;
    StubPlayer player;

private:
    std::filesystem::path m_folder;
};

}  // namespace LevelTests
