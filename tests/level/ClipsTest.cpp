// Decorations start their clip once as the figure comes near; gates enter with their clip and go live after it.

#include "LevelFixture.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/physics/BoxCollider.h"
#include "level/Decoration.h"
#include "level/Location.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "level/gates/GateConfigs.h"
#include "level/gates/GateCorner.h"

namespace LevelTests {

namespace {
// The message goes through the broadcast manager singleton, so a test pauses decorations and gates
// alike without holding a handle to what listens.
void Pause(bool pause) {
    SetPauseEventArgs message;
    message.IsPause = pause;
    BroadcastEvent::BroadcastEventManager::Instance().Call(message);
}
}  // namespace

using ClipsTest = LevelFixture;

// The decoration stands at x 100 and its clip starts at player x 90, so the start distance of this
// prefab is 10. At 89.9 the gap is still 10.1 and the tick must leave the clip alone.
TEST_F(ClipsTest, DecorationStartsItsClipOncePerPlacementAtItsDistanceAndFollowsPauseAndSpeed) {
    auto* templ = Resources::Load<Level::Decoration>("Prefabs/Level/Decorations/Lift");
    Level::Decoration* decoration = Level::Decoration::Instantiate(*templ);
    decoration->Owner().SetPosition({100, 0, 0});
    decoration->Init(false);
    decoration->Owner().SetActive(true);
    AnimationState* state = decoration->MainAnimationState();
    ASSERT_NE(state, nullptr);
    player.position.x = 89.9f;
    Level::Standalone().TickAll();
    EXPECT_FALSE(decoration->AnimPlayed());
    player.position.x = 90;
    Level::Standalone().TickAll();
    ASSERT_TRUE(decoration->AnimPlayed());
    EXPECT_TRUE(state->enabled);
    EXPECT_FLOAT_EQ(state->speed, 1);
    Pause(true);
    EXPECT_EQ(state->speed, 0);
    // The factor changes while the clip is paused, so resuming has to read the figure's current
    // factor. Bringing back the speed from before the pause would give 1 here instead of 2.
    player.speedFactor = 2;
    Pause(false);
    EXPECT_FLOAT_EQ(state->speed, 2);

    // Retired and placed again, it starts once more.
    decoration->DeInit();
    // Same order as a first placement: Init runs while the object is inactive, then it is
    // activated. Init clears the played mark, and as the figure still stands at 90, the very next
    // tick starts the clip again.
    decoration->Owner().SetActive(false);
    decoration->Init(false);
    decoration->Owner().SetActive(true);
    EXPECT_FALSE(decoration->AnimPlayed());
    Level::Standalone().TickAll();
    EXPECT_TRUE(decoration->AnimPlayed());
    decoration->DeInit();
}

class GateClipTest : public LevelFixture {
protected:
    // The column index decides how the gate begins: 0 gives a gate hidden until it enters, -1 the
    // first gate of the run. The section and gate are also kept in the fixture, because the tests
    // drive the entry through the section's event and not through the gate.
    Level::Gate& BuildAnimatedGate(int columnIndex = 0) {
        auto* location =
            SceneObject::Instantiate(Resources::Load<Level::Location>("Prefabs/Level/Locations/World")->Owner())
                ->GetComponent<Level::Location>();
        location->Init();
        section = location->GenerateNextSection();
        // By default the second column section of a run: its gate is neither seen nor solid until it has entered.
        section->Init(location, true, false, false, columnIndex, 0);
        auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/AnimatedConfigs");
        // Templates are prepared before the gate is built from these configs. The test that builds
        // the gate a second time loads the same path and relies on this one preparation.
        configs->PrepareTemplates();
        gate = Level::Gate::Instantiate(*Resources::Load<Level::Gate>("Prefabs/Level/Gates/AnimatedGate"));
        gate->Owner().SetActive(true);
        gate->Init(*section, *configs);
        return *gate;
    }
    // True as soon as one corner piece has an enabled collider; otherwise the gate's own box
    // decides. A false result therefore proves that all the walls are off, while a true one proves
    // only that some wall is on.
    bool AnyWallOn() const {
        for (auto& piece : gate->GeneratedCorners())
            for (Collider* wall : piece->Colliders())
                if (wall->Enabled()) return true;
        return gate->GetComponent<BoxCollider>()->Enabled();
    }
    Level::Section* section = nullptr;
    Level::Gate* gate = nullptr;
};

TEST_F(GateClipTest, GateEntersUnseenAndGoesLiveWhenItsClipEnds) {
    BuildAnimatedGate();
    EXPECT_FLOAT_EQ(gate->ScoresX(), 2 * 1.5f);
    EXPECT_EQ(gate->RendererAlpha(), 0);
    section->EventNeedShowToPlayer.Invoke();
    EXPECT_TRUE(gate->AnimationPlaying());
    EXPECT_FALSE(AnyWallOn());
    // 20 frames of 1/60 s are a third of a second, which is still inside the clip.
    Frames(20);
    EXPECT_TRUE(gate->AnimationPlaying());
    EXPECT_FALSE(AnyWallOn());
    // Paused, the clip stands still; resumed, it runs out and the gate becomes solid.
    Pause(true);
    // Two seconds pass here, more than the 80 unpaused frames in which the clip ends below, so a
    // clip that ignored the pause would already have stopped.
    Frames(120);
    EXPECT_TRUE(gate->AnimationPlaying());
    Pause(false);
    Frames(60);
    EXPECT_FALSE(gate->AnimationPlaying());
    EXPECT_TRUE(AnyWallOn());
}

// Column index -1 marks the first column of the run. Its gate is solid before the entry, loses its
// walls for the length of the clip and gets them back when the clip ends.
TEST_F(GateClipTest, FirstGateOfTheRunIsSeenAndSolidFromItsBuildAndStillEnters) {
    BuildAnimatedGate(-1);
    EXPECT_NE(gate->RendererAlpha(), 0);
    EXPECT_TRUE(AnyWallOn());
    section->EventNeedShowToPlayer.Invoke();
    EXPECT_TRUE(gate->AnimationPlaying());
    EXPECT_FALSE(AnyWallOn()) << "walls are off while the clip plays";
    Frames(90);
    EXPECT_TRUE(AnyWallOn());
}

TEST_F(GateClipTest, GateRetiredInMidClipComesBackAsBuilt) {
    BuildAnimatedGate();
    // The slot belongs to the gate object itself, so whatever the clip does to it would stay on a
    // reused gate unless DeInit puts it back.
    SceneObject* slot = gate->CornerTags()[1].Get();
    Vec3 authored = slot->LocalPosition();
    section->EventNeedShowToPlayer.Invoke();
    Frames(10);
    ASSERT_NE(slot->LocalPosition(), authored) << "the clip moves the slot";
    gate->DeInit();
    // DeInit has to undo all that the entry left behind: the running clip, the moved slot, the
    // clip added to the Animation component and the hidden renderer.
    EXPECT_FALSE(gate->AnimationPlaying());
    EXPECT_EQ(slot->LocalPosition(), authored);
    EXPECT_EQ(gate->GetComponent<Animation>()->GetClipCount(), 0);
    EXPECT_EQ(gate->RendererAlpha(), 1);
    // Built again on the same section, it enters from the start.
    Level::Section* again = section;
    gate->Init(*again, *Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/AnimatedConfigs"));
    EXPECT_FALSE(gate->AnimationPlaying());
    // Alpha falls from the 1 left by DeInit to 0, since the section still has column index 0 and
    // the gate must wait unseen for its event again.
    EXPECT_EQ(gate->RendererAlpha(), 0);
}

}  // namespace LevelTests
