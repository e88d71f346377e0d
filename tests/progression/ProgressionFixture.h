/*
 * Doubles here are driven through their public fields: a test writes a field or raises an event,
 * the code under test asks through the link interface, and counters and lists record what it did
 * in return. The content components are registered once per process, then the fixture installs
 * clock, preference store, content root and outputs before it starts the tables and, after them,
 * the profile. TearDown frees the profile first and then the tables, and puts back the static
 * state that would otherwise reach the next test. Pointers between the doubles do not own what
 * they point to, so a test must keep the player and level alive while the flow refers to them.
 */
#pragma once
// Stand-ins for the subsystems the progression reaches through its links (game flow, player, level content,
// renderer), and a fixture that starts the small balance tables and the profile on a fresh preference store.

#include "TestPaths.h"
#include "core/bus/BroadcastEventManager.h"
#include "engine/Engine.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "figures/Figure.h"
#include "figures/FigureRendering.h"
#include "figures/FigureStats.h"
#include "game/Game.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Inventory.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/LevelContent.h"
#include "progression/links/PlayerLink.h"
#include "progression/links/SettingsOutputs.h"
#include "progression/novelty/NoveltiesSystem.h"
#include "progression/profile/Profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Tests {

using GameMode = MainManagerTypes::GameMode;
using GameState = MainManagerTypes::GameState;

/// A track location: free in world 1, or once every figure of its world is bought.
class Location : public Component, public Level::ILocation {
public:
    // The described names are the keys under which loaded data finds the members. m_number and
    // prepared are left out because they are run-time state: the number is assigned through
    // SetNumber and the counter starts at 0 for a new object.
    static void Describe(Type<Location>& type) {
        type.Base<Component>().Field("m_cost", &Location::m_cost).Field("m_statsForOpen", &Location::m_statsForOpen);
    }
    const std::string& Name() const override { return Component::Name(); }
    int Number() const override { return m_number; }
    void SetNumber(int number) override { m_number = number; }
    // Hands out the tracker inside the given inventory, not a copy, so the pointer is good only as
    // long as that inventory lives.
    InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const override {
        return &inventory.Locations();
    }
    bool IsOpenedByOther() const override { return true; }
    const Stats& StatsForOpen() const override { return m_statsForOpen; }
    // The world is looked up on each call, so the balance tables must be started before this is
    // asked. A location that belongs to no world is never free. In world 2 with three figures, two
    // bought figures give 2 == 3 and the location stays closed; the third opens it.
    bool IsFreeForOpen() const override {
        WorldData* world = BalanceManager::Instance().GetWorld(this);
        return world && (world->Number == 1 || world->GetBoughtFormsCount() == static_cast<int>(world->Forms().size()));
    }
    int Cost() const override { return m_cost; }
    // Only counts the calls, so a test can tell whether and how often templates were asked for.
    void PrepareTemplates() override { ++prepared; }

    int m_cost = 0;
    Stats m_statsForOpen;
    int m_number = 0;
    int prepared = 0;
};

class Chromaticity : public Component, public Interactives::IChromaticity {
public:
    static void Describe(Type<Chromaticity>& type) {
        type.Base<Component>()
            .Field("m_cost", &Chromaticity::m_cost)
            .Field("m_statsForOpen", &Chromaticity::m_statsForOpen);
    }
    const std::string& Name() const override { return Component::Name(); }
    int Number() const override { return m_number; }
    void SetNumber(int number) override { m_number = number; }
    InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const override {
        return &inventory.Colors();
    }
    bool IsOpenedByOther() const override { return true; }
    const Stats& StatsForOpen() const override { return m_statsForOpen; }
    // Unlike a location, a colour scheme is free by its own requirement alone: both values must be
    // zero or below. A requirement of 0 scores and 10 plastic is therefore not free.
    bool IsFreeForOpen() const override { return m_statsForOpen.m_scores <= 0 && m_statsForOpen.m_plastic <= 0; }
    int Cost() const override { return m_cost; }

    int m_cost = 0;
    Stats m_statsForOpen;
    int m_number = 0;
};

class Booster : public Component, public Interactives::IBooster {
public:
    static void Describe(Type<Booster>& type) { type.Base<Component>(); }
    const std::string& Name() const override { return Component::Name(); }
    int Number() const override { return m_number; }
    void SetNumber(int number) override { m_number = number; }
    // Links the boosters into a chain. The pointer is not owned, and null marks the first booster.
    void SetPrevBoosterForUnlock(IBooster* previous) override { m_previous = previous; }
    InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const override {
        return &inventory.Boosters();
    }
    // The first booster has nothing before it and is open at once; a later one waits until its
    // predecessor is bought.
    bool IsOpenedByOther() const override { return !m_previous || Level::IUnlockableExt::IsBought(*m_previous); }
    const Stats& StatsForOpen() const override { return Stats::Empty(); }
    // A booster has a cost of 0 and an empty requirement, yet it answers false here, so it is not
    // given away the way a free colour scheme is.
    bool IsFreeForOpen() const override { return false; }
    int Cost() const override { return 0; }

    int m_number = 0;
    IBooster* m_previous = nullptr;
};

class GateConfigs : public Component, public Level::IGateConfigs {
public:
    static void Describe(Type<GateConfigs>& type) {
        type.Base<Component>().Field("m_supportedFormName", &GateConfigs::m_supportedFormName);
    }
    // Matches the whole name exactly, so one config serves a single figure name.
    bool IsSupported(const std::string& formName) const override { return formName == m_supportedFormName; }
    void PrepareTemplates() override { ++prepared; }

    std::string m_supportedFormName;
    int prepared = 0;
};

/// The shared figure material as a plain asset.
class FormMaterial : public ConfigAsset, public IFormMaterial {
public:
    static void Describe(Type<FormMaterial>& type) { type.Base<ConfigAsset>(); }
    Color MaterialColor() const override { return m_color; }
    void SetMaterialColor(const Color& color) override { m_color = color; }
    // Null until a texture is set, which lets a test tell an untouched material from one that the
    // tables have dressed.
    Object* MainTexture() const override { return m_texture.Get(); }
    void SetMainTexture(Object* texture) override { m_texture = texture; }

    Color m_color{1, 1, 1, 1};
    Ref<Object> m_texture;
};

class FigureRenderer : public Component, public IFigureRenderer {
public:
    static void Describe(Type<FigureRenderer>& type) {
        type.Base<Component>().Field("m_material", &FigureRenderer::m_material);
    }
    bool Visible() const override { return m_visible; }
    void SetVisible(bool visible) override { m_visible = visible; }
    // Returns the referenced asset itself, so a colour or texture set through one renderer shows
    // on the others that refer to the same material.
    IFormMaterial* SharedMaterial() const override { return m_material.Get(); }

    InterfaceRef<IFormMaterial> m_material;
    bool m_visible = true;
};

/// The run controller as the tasks and targets see it.
class TestPlayer : public Component, public PlayerLink {
public:
    // The getters read plain fields that a test sets beforehand. Nothing here changes them on its
    // own: raising a movement or death event does not update pause, dead or deadProgress, so a
    // test must set those before it raises the event.
    Figure* Forma() const override { return forma; }
    bool IsDead() const override { return dead; }
    float DeadProgress() const override { return deadProgress; }
    bool IsPause() const override { return pause; }
    const FigureStats& TotalSessionStats() const override { return total; }
    FigureStats& TotalSessionStats() override { return total; }
    FigureStats& FigureSessionStats() override { return figure; }
    // Keeps the pointer without copying, so the caller's stats must outlive their use here. Null
    // means that nothing was restored.
    void SetFigureRestoredSessionStats(FigureStats* stats) override { restored = stats; }
    bool IsDeadForEndGame() const override { return deadForEndGame; }
    float CurMoveSpeedXKoefficient() const override { return speedKoefficient; }
    bool SpeedUpEnabled() const override { return speedUp; }
    void SetSpeedUpEnabled(bool enabled) override { speedUp = enabled; }
    void SetSlowDownKoefficient(float koefficient) override { slowDown = koefficient; }
    // Counts the requests and leaves the health field alone.
    void SetStartHealth() override { ++startHealthTaken; }

    Figure* forma = nullptr;
    bool dead = false;
    float deadProgress = 0;
    bool pause = false;
    FigureStats total;
    FigureStats figure;
    FigureStats* restored = nullptr;

    // What the heads-up display reads; the display's tests give them values.
    Figure* NextFigureForOpen() const override { return nextFigure; }
    const FigureStats* FigureRestoredSessionStats() const override { return restored; }
    float CurHealth() const override { return health; }
    float BonusProgress() const override { return bonusProgress; }
    float CurTotalBonus() const override { return bonus; }
    Vec3 Position() const override { return position; }
    int ResurectCount() const override { return resurects; }
    // Only the count goes up; dead and health keep their values until the test changes them.
    void Resurect() override { ++resurects; }
    void KillForEndGame() override { killedForEndGame = true; }
    // There is never a booster object to find. The held and running states are told by the two
    // flags below, which a test can set without one.
    Interactives::Booster* Booster() const override { return nullptr; }
    bool IsBoosterPickUped() const override { return boosterHeld; }
    bool IsBoosterInProcess() const override { return boosterRunning; }
    // Marks the booster as running but leaves boosterHeld as it was, and nothing here ends the
    // running state.
    void UseBooster() override { boosterRunning = true; }
    Event<>& EventDead() override { return deadEvent; }
    Event<> deadEvent;

    Figure* nextFigure = nullptr;
    float health = 3;
    float bonusProgress = 0;
    float bonus = 0;
    Vec3 position{0};
    int resurects = 0;
    bool killedForEndGame = false;
    bool boosterHeld = false;
    bool boosterRunning = false;
    bool deadForEndGame = false;
    bool speedUp = true;
    float speedKoefficient = 1;
    // Starts below zero so that a koefficient of 0 or more set by the code can be told from no
    // call at all.
    float slowDown = -1;
    int startHealthTaken = 0;
};

class TestLevel : public Level::LevelGeneratorLink {
public:
    // Keeps the schemes in the order they were reported, repeats included, so a test can check
    // both order and count.
    void UpdateOpenedColor(Interactives::IChromaticity& chromaticity) override { opened.push_back(&chromaticity); }
    std::vector<Interactives::IChromaticity*> opened;
};

class FlowStub : public GameFlowLink {
public:
    // Attaching in the constructor puts the link in place before SetUp runs, because the fixture's
    // members are built before gtest calls SetUp. The tables and the profile therefore find a game
    // flow from their first moment.
    FlowStub() { Attach(); }
    GameState CurrentGameState() const override { return state; }
    GameMode CurrentGameMode() const override { return mode; }
    PlayerLink* Player() const override { return player; }
    Level::LevelGeneratorLink* LevelGenerator() const override { return level; }
    NoveltiesSystem* NoveltiesSytem() override { return &novelties; }
    // The new state is stored before the event goes out, so a listener that asks CurrentGameState
    // gets the state it is being told about. The event is raised even when the next state equals
    // the present one.
    void SetState(GameState next) {
        GameState previous = state;
        state = next;
        EventGameStateChanged.Invoke(previous, next);
    }

    GameState state = GameState::MainMenu;
    // A test that starts a run sets Single or Random here before it raises EventGameInited, since
    // the mode decides which tasks begin.
    GameMode mode = GameMode::Number;
    // Null until a test supplies a player, so the tables and the profile start without one.
    TestPlayer* player = nullptr;
    TestLevel* level = nullptr;
    NoveltiesSystem novelties;
};

class TestOutputs : public SettingsOutputs {
public:
    // The wish and the hardware are kept apart. With gyroscope true and gyroscopeAvailable false
    // this answers false, and it turns true again as soon as the hardware is back, without another
    // call to the setter.
    bool GyroscopeEnabled() const override { return gyroscopeAvailable && gyroscope; }
    void SetGyroscopeEnabled(bool enabled) override { gyroscope = enabled; }
    void SetMusicState(bool enabled) override { music = enabled; }
    void SetSoundState(bool enabled) override { sound = enabled; }
    void SetAdNetworkSound(bool enabled) override { adSound = enabled; }

    bool gyroscopeAvailable = true;
    bool gyroscope = false;
    bool music = true;
    bool sound = true;
    bool adSound = true;
};

// Time stands still unless a test moves it. The two readings are independent: adding seconds to
// real leaves utc where it was, so a test of play time does not also change the day.
class ManualClock : public ClockSource {
public:
    double RealSeconds() override { return real; }
    int64_t UtcMilliseconds() override { return utc; }
    double real = 0;
    int64_t utc = 0;
};

/// Keeps every bus message of type T posted while it lives.
template <typename T>
class Capture {
public:
    // Subscribes for the object's lifetime, so messages posted before it was built are missed. The
    // bus is given this object's address, and the destructor must remove the same pair of object
    // and method, so the capture has to stay where it was built.
    Capture() { BroadcastEvent::BroadcastEventManager::Instance().Add(this, &Capture::On); }
    ~Capture() { BroadcastEvent::BroadcastEventManager::Instance().Remove(this, &Capture::On); }
    void On(const T& message) { got.push_back(message); }
    std::vector<T> got;
};

/// Milliseconds since 1970 of noon UTC on day `day` after 2024-01-01.
inline int64_t NoonOfDay(int day) {
    // Day 10 gives 1704067200 + 864000 + 43200 = 1704974400 seconds, or 1704974400000
    // milliseconds. The LL suffixes keep the sum and the product in 64 bits, where 32 would
    // overflow. Noon leaves twelve hours on either side, so a test can shift the clock by some
    // hours and stay within the same UTC day.
    return (1704067200LL + day * 86400LL + 43200LL) * 1000;
}

// SetUp runs before each test, but the registry lasts for the whole process, so the flag lets only
// the first call register. The engine's and the game's types go in ahead of the ones declared
// here.
inline void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEngineTypes();
    Game::RegisterTypes();
    TypeRegistry::Register<Location>("Tests.Location");
    TypeRegistry::Register<Chromaticity>("Tests.Chromaticity");
    TypeRegistry::Register<Booster>("Tests.Booster");
    TypeRegistry::Register<GateConfigs>("Tests.GateConfigs");
    TypeRegistry::Register<FormMaterial>("Tests.FormMaterial");
    TypeRegistry::Register<FigureRenderer>("Tests.FigureRenderer");
}

inline std::filesystem::path FixtureRoot() {
    return Tests::Root() / "tests/progression/fixtures";
}

/// The tables and the profile started in the menu, on a fresh store in a folder of the test's own.
class ProgressionTest : public ::testing::Test {
protected:
    // The order matters: the profile applies its stored settings to the outputs as it starts, so
    // the store, clock, content root and outputs must be there first. A derived fixture that
    // overrides this calls it before its own steps.
    void SetUp() override {
        RegisterTestTypes();
        m_folder = Tests::ScratchFolder("progression");
        // Clears what an interrupted earlier run may have left, so the store really opens empty.
        std::filesystem::remove_all(m_folder);
        // TearDown deletes through this copy, so a test may point m_folder elsewhere without
        // changing what gets removed.
        m_root = m_folder;
        Preferences::Open(m_folder);
        auto clock = std::make_unique<ManualClock>();
        clock->utc = NoonOfDay(10);
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. Time
        // owns the clock from then on, and m_clock must not be used once TearDown has replaced it.
        m_clock = clock.get();
        Time::SetClock(std::move(clock));
        Resources::SetRoot(FixtureRoot());
        SettingsOutputs::Attach(&outputs);
        BalanceManager::InitInstance();
        // A derived fixture that returns false from StartsProfile gets the tables alone and can
        // prepare the store before it starts the profile itself.
        if (StartsProfile()) Profile::InitInstance();
    }
    void TearDown() override {
        // The profile goes first because freeing it also saves it, which needs the store and the
        // folder still in place. The tables were started before it and so are freed after it.
        Profile::FreeInstance();
        BalanceManager::FreeInstance();
        // The scene ends before the resources are cleared, so its objects shut down while the
        // assets they refer to are still loaded.
        world.Quit();
        Resources::Clear();
        SettingsOutputs::Attach(nullptr);
        Time::SetClock(nullptr);
        Time::Reset();
        // These statics outlive the fixture. Without the reset the next test in the process would
        // start with a location pointer and a figure name from this one.
        Level::ILocation::LastBoughtLocation = nullptr;
        Figure::LastGeneratedFigureName.clear();
        std::filesystem::remove_all(m_root);
    }
    virtual bool StartsProfile() const { return true; }

    /// The application ends (the profile is freed and saved) and starts again on what reached the disk.
    void Relaunch() {
        // Only the profile restarts; the tables keep running. References taken earlier from
        // Holder, Record or Items point into the freed profile and must be fetched again.
        Profile::FreeInstance();
        Preferences::Open(m_folder);
        Profile::InitInstance();
    }
    BalanceManager& Tables() { return BalanceManager::Instance(); }
    Profile& Holder() { return Profile::Instance(); }
    ProfileData& Record() { return Profile::Instance().ProfileData(); }
    Inventory& Items() { return Profile::Instance().Inventory(); }
    // Takes the one-based figure number: FigureAt(1) is entry 0. The number must lie between 1 and
    // the count of figures, as 0 would turn into a huge index.
    Figure& FigureAt(int number) { return *Tables().Figures()[static_cast<size_t>(number - 1)]; }
    template <typename T>
    T& Content(const char* path) {
        // The result is dereferenced unchecked, so the path must name an asset of type T under the
        // fixture root.
        return *Resources::Load<T>(path);
    }

    // Declared first and therefore destroyed last, after the flow and the outputs.
    World world;
    FlowStub flow;
    TestOutputs outputs;
    ManualClock* m_clock = nullptr;
    std::filesystem::path m_folder;
    std::filesystem::path m_root;  // removed at the end, with whatever the test put in it
};

}  // namespace Tests
