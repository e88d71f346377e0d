#pragma once
// What the game-flow tests share: a world with the game's types and the flow fixtures as content.

#include "TestPaths.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"
#include "game/Game.h"
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace FlowTests {

inline std::filesystem::path Fixtures() {
    return Tests::Root() / "tests/flow/fixtures";
}

/// A bare world (no engine systems) with the game's types registered and the fixtures as content.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes();
        Game::RegisterTypes();
        Time::Reset();
        Resources::SetRoot(Fixtures());
    }
    void TearDown() override {
        world.Quit();
        Resources::Clear();
        Platform::SetSimulatedDevice(std::nullopt);
        Time::Reset();
    }
    /// One frame of `seconds`.
    void Step(double seconds = 1.0 / 60.0) { world.RunFrame(seconds, false); }

    World world;
};

}  // namespace FlowTests
