/*
 * Gives each menu test its own engine, preference folder, profile and balance tables, and takes
 * them down again afterwards. SetUp must have run before the helpers are used, since Make loads
 * through the engine's resources and FigureAt and Stock read the two managers. Time moves only
 * when a test runs frames, each a fiftieth of a second, so results do not depend on the machine's
 * speed.
 */
#pragma once
// A headless engine for the menu tests: the fixture tables (six figures in two worlds, two locations) over the
// game's own content, a fresh preference store, the profile and the tables, frames and fingers.

#include "TestPaths.h"
#include "core/bus/BroadcastEventManager.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "figures/Figure.h"
#include "game/HeadlessEngine.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace MenuTests {

/// Counts the swipe requests it is sent.
class SwipeCounter : public Component {
public:
    // The names given here let prefab data refer to the two methods.
    static void Describe(::Type<SwipeCounter>& type) {
        type.Base<Component>().Method("Prev", &SwipeCounter::Prev).Method("Next", &SwipeCounter::Next);
    }
    void Prev() { ++prev; }
    void Next() { ++next; }
    int prev = 0, next = 0;
};

inline std::filesystem::path Fixtures() {
    return Tests::Root() / "tests/ui/menu/fixtures";
}
inline std::filesystem::path GameAssets() {
    return Tests::Root() / "assets";
}

inline void RegisterTestTypes() {
    // The flag lasts for the whole process, so the type is registered once however many tests set
    // up an engine.
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<SwipeCounter>("Tests.SwipeCounter");
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = Tests::ScratchFolder("menu");
        // The folder is emptied before Preferences opens it, or a test would start with values
        // saved by an earlier one.
        std::filesystem::remove_all(m_folder);
        Preferences::Open(m_folder);
        engine = Game::MakeHeadlessEngine(Game::HeadlessOptions(Fixtures(), GameAssets(), 0));
        RegisterTestTypes();
        BalanceManager::InitInstance();
        Profile::InitInstance();
    }
    void TearDown() override {
        // The world quits while the engine and the loaded resources still exist, and the folder
        // goes last.
        engine->world().Quit();
        Resources::Clear();
        engine.reset();
        std::filesystem::remove_all(m_folder);
    }

    void Frame() { engine->RunFrame(1.0 / 50, false); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Seconds of frames at 50 per second.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 50))); }

    SceneObject* Make(const std::string& path) {
        auto* templ = Resources::Load<SceneObject>(path);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value; a failed load gives the caller null.
        EXPECT_NE(templ, nullptr) << path;
        return templ ? SceneObject::Instantiate(*templ) : nullptr;
    }
    // Counts from 0 and must stay inside the table.
    Figure* FigureAt(int index) { return BalanceManager::Instance().Figures()[static_cast<size_t>(index)]; }
    Inventory& Stock() { return Profile::Instance().Inventory(); }

    std::unique_ptr<Engine> engine;

private:
    std::filesystem::path m_folder;
};

}  // namespace MenuTests
