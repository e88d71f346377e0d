#pragma once
// The progression's small tables and profile, a run's stand-in player, and the display's own fixtures.

#include "../../progression/ProgressionFixture.h"
#include "TestPaths.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/scene/SceneObject.h"

namespace HudTests {

using Tests::Capture;
using Tests::GameMode;
using Tests::GameState;
using Tests::TestPlayer;

class HudTest : public Tests::ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        Resources::AddRoot(Tests::Root() / "tests/ui/hud/fixtures");
        SceneObject* holder = SceneObject::Create("Player");
        player = holder->AddComponent<TestPlayer>();
        flow.player = player;
        flow.mode = GameMode::Single;
        flow.state = GameState::Game;
        world.AddSystem(&animation);
    }
    // The world was given the address of a member of this fixture, so it is taken out before the
    // base tears down and the member dies.
    void TearDown() override {
        world.RemoveSystem(&animation);
        ProgressionTest::TearDown();
    }

    /// A copy of a fixture template.
    SceneObject* Make(const char* path) {
        auto* templ = Resources::Load<SceneObject>(path);
        // A missing template fails the test with its path, and the caller gets null.
        EXPECT_NE(templ, nullptr) << path;
        return templ ? SceneObject::Instantiate(*templ) : nullptr;
    }
    void Frame(double seconds = 1.0 / 50) { world.RunFrame(seconds, false); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Health(float previous, float current) {
        // Stored before the event goes out, so a listener that reads the player sees the new
        // value.
        player->health = current;
        player->EventHealthChanged.Invoke(player, previous, current);
    }

    // Lives on the scene object "Player"; the fixture only points to it.
    TestPlayer* player = nullptr;
    /// Plays the screens' clips.
    AnimationSystem animation;
};

}  // namespace HudTests
