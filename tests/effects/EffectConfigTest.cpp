/*
 * Tests the objects that play effects from settings: single and multiple configurations, a
 * component, state machine hooks and utilities for animation events. A configuration passes its
 * name and anchor on to the effect manager and remembers the player it got, so that a later play,
 * stop or fade acts on that one. The tests compare the player's parent, position and rotation with
 * the anchor to tell playing under it from playing in its place. They also check when a
 * configuration forgets its player, since after that it can no longer stop it.
 */
#include "EffectsFixture.h"
#include "effects/GameEffectHooks.h"
#include "effects/configs/EffectConfigComponent.h"
#include "effects/configs/MultiEffectConfig.h"
#include "effects/player/GamePlayers.h"
#include "effects/player/PlayerUtils.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

namespace {

using Effects::Configs::EffectConfig;
using Effects::Configs::MultiEffectConfig;
using Effects::Player::EffectPlayer;
using EffectsTests::EffectsFixture;

class EffectConfigTest : public EffectsFixture {
protected:
    // The position and the quarter turn differ from the defaults, so an effect that ignored the
    // anchor would show up in the comparisons.
    EffectConfigTest() {
        anchor = SceneObject::Create("Anchor");
        anchor->SetPosition(Vec3(1, 2, 3));
        anchor->SetEulerAngles(Vec3(0, 90, 0));
    }
    SceneObject* anchor = nullptr;
};

TEST_F(EffectConfigTest, PlaysUnderItsAnchorOrInItsPlaceAndForgetsWhatItStopsOrFades) {
    EffectConfig config("TimePool", anchor);
    EffectPlayer* under = config.PlayEffect();
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->Owner().Parent(), anchor);
    EXPECT_EQ(under->Owner().LocalPosition(), Vec3(0));
    EXPECT_TRUE(config.IsPlaying());

    // A second play stops the first.
    EffectPlayer* placed = config.PlayEffectInPos();
    EXPECT_FALSE(under->Owner().ActiveSelf());
    // Playing in place leaves the player without a parent and copies the anchor's position and
    // rotation once it is placed.
    EXPECT_EQ(placed->Owner().Parent(), nullptr);
    EXPECT_TRUE(Math::Approximately(placed->Owner().Position(), Vec3(1, 2, 3)));
    EXPECT_LT(Math::Angle(placed->Owner().Rotation(), Math::Euler(0, 90, 0)), 0.01f);
    // Stopping also clears the remembered player, hence the null below and the separate pointer
    // for checking it.
    config.StopEffect();
    EXPECT_EQ(config.CurrentEffectPlayer(), nullptr);
    EXPECT_FALSE(placed->IsPlaying());

    // Played from an animation event: in the anchor's place but not its rotation, remembered by nobody.
    auto* util = anchor->AddComponent<EffectPlayerUtilOrbelith>();
    util->m_effects.emplace_back("TimePool", anchor);
    util->PlayEffectInPos(0);
    // The utility returns no player and its configuration keeps none, so the newest entry of the
    // manager's active list is used to find it.
    EffectPlayer* last = Manager().ActiveEffects().back().Get();
    EXPECT_TRUE(Math::Approximately(last->Owner().Position(), Vec3(1, 2, 3)));
    EXPECT_LT(Math::Angle(last->Owner().Rotation(), Math::Identity()), 0.01f);
    util->PlayEffectInParent(0);
    EXPECT_EQ(Manager().ActiveEffects().back()->Owner().Parent(), anchor);
    EXPECT_EQ(util->m_effects[0].CurrentEffectPlayer(), nullptr);
}

TEST_F(EffectConfigTest, AfterAFadeItNoLongerPlaysThoughTheSoundStillFadesOut) {
    GiveClip("Prefabs/Effects/Beep");
    EffectConfig config("Beep", anchor);
    // The pointer is kept here because the configuration drops its own as soon as the fade begins.
    auto* player = dynamic_cast<AudioPlayerOrbelith*>(config.PlayEffect());
    config.FadeEffect();
    EXPECT_FALSE(config.IsPlaying());
    EXPECT_EQ(config.CurrentEffectPlayer(), nullptr);
    // Long enough for the volume to have fallen, but too short for the fade to have ended.
    Frames(30);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_LT(player->Volume(), 0.8f);
}

TEST_F(EffectConfigTest, ASuffixChangesThePlayedNameAndAnEmptyOneRestoresIt) {
    EffectConfig config("Blip", anchor);
    config.SetSuffix("Loud");
    // The suffix is joined to the name before the template is looked up, and a name without a
    // template gives null.
    EXPECT_EQ(config.PlayEffect(), nullptr);  // "BlipLoud" has no template
    EXPECT_EQ(config.SuffixedName(), "BlipLoud");
    config.SetSuffix("");
    EXPECT_EQ(config.SuffixedName(), "Blip");
    EXPECT_NE(config.PlayEffect(), nullptr);

    EffectConfig empty("", anchor);
    // A suffix alone does not make a name: with an empty base nothing is played.
    empty.SetSuffix("Loud");
    EXPECT_EQ(empty.PlayEffect(), nullptr);
    EXPECT_EQ(empty.PlayEffectInPos(), nullptr);
    // The one active effect is the "Blip" played above; the failed calls left nothing behind.
    EXPECT_EQ(ActiveCount(), 1u);
}

TEST_F(EffectConfigTest, AMultipleConfigurationPlaysItsChoiceTheOtherWayRound) {
    SceneObject* other = SceneObject::Create("Other");
    other->SetPosition(Vec3(7, 0, 0));
    MultiEffectConfig multi;
    multi.m_effects.emplace_back("Blip", anchor);
    multi.m_effects.emplace_back("TimePool", other);
    size_t pick = 1;
    // The selector reads pick by reference at each play, so changing the variable steers the next
    // choice. It returns a reference to the member itself, so the player is remembered in the list
    // and not in a copy.
    multi.SetEffectSelector([&](std::vector<EffectConfig>& members) -> EffectConfig& { return members[pick]; });

    // PlayEffect plays the member in its place with no parent; PlayEffectInPos plays it under its anchor.
    EffectPlayer* second = multi.PlayEffect();
    EXPECT_EQ(second->Owner().Parent(), nullptr);
    EXPECT_TRUE(Math::Approximately(second->Owner().Position(), Vec3(7, 0, 0)));
    // The multiple configuration reports the player of the member chosen last.
    EXPECT_EQ(multi.CurrentEffectPlayer(), second);
    pick = 0;
    EffectPlayer* first = multi.PlayEffectInPos();
    EXPECT_EQ(first->Owner().Parent(), anchor);
    EXPECT_TRUE(second->IsPlaying());  // the other member's player is left alone
    EXPECT_EQ(multi.CurrentEffectPlayer(), first);
    // Reaches every member that was played, not just the last choice: both players stop.
    multi.StopEffect();
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_EQ(multi.CurrentEffectPlayer(), nullptr);

    multi.SetEffectSelector(nullptr);
    // Either index is acceptable, so the loop checks the range over several draws and not a
    // particular result.
    for (int i = 0; i < 20; ++i) {
        int index = MultiEffectConfig::DefaulSelectorIndex(multi.m_effects);
        EXPECT_TRUE(index == 0 || index == 1);
    }
}

TEST_F(EffectConfigTest, AConfigurationComponentRenamedLeavesTheOldPlayerPlaying) {
    auto* component = anchor->AddComponent<EffectConfigComponentOrbelith>();
    component->SetEffectName("Blip");
    component->PlayInParent();
    EffectPlayer* old = component->m_effect.CurrentEffectPlayer();
    ASSERT_NE(old, nullptr);
    // A new name makes the configuration drop its player without stopping it. The play below
    // therefore has nothing to stop, unlike a second play under the same name, and both effects
    // stay active.
    component->SetEffectName("TimePool");
    EXPECT_EQ(component->m_effect.CurrentEffectPlayer(), nullptr);
    component->PlayInPos();
    EXPECT_TRUE(old->IsPlaying());
    // Playing in place does not clear the configured anchor, so a later play under it still works.
    EXPECT_EQ(component->m_effect.m_parent, anchor);
    EXPECT_EQ(ActiveCount(), 2u);
    // The renamed configuration forgot the old player: a stop of it reaches nobody's holder.
    old->Stop();
    // The old player's end must not clear the reference to the new one.
    EXPECT_NE(component->m_effect.CurrentEffectPlayer(), nullptr);
}

TEST_F(EffectConfigTest, AStateOfAStateMachinePlaysItsEffectWhenEntered) {
    SceneObject* machineObject = SceneObject::Create("Machine");
    auto* machine = machineObject->AddComponent<Animator>();
    machine->AddState("Idle");
    machine->AddState("Jump");
    auto* hook = machineObject->AddComponent<Effects::Configs::PlayEffectBehaviour>();
    hook->m_effect = EffectConfig("TimePool", anchor);
    // The first state added is entered in the first frame, which runs the hook.
    Frame();
    EffectPlayer* played = hook->m_effect.CurrentEffectPlayer();
    ASSERT_NE(played, nullptr);
    // Playing in place is the hook's default; the flag is switched off below for the second entry.
    EXPECT_EQ(played->Owner().Parent(), nullptr);
    hook->m_playInPos = false;
    // Entering a state by name runs the hook within the call, with no frame in between. The same
    // configuration plays again, so the earlier player is stopped.
    machine->Play("Jump");
    EXPECT_FALSE(played->IsPlaying());
    EXPECT_EQ(hook->m_effect.CurrentEffectPlayer()->Owner().Parent(), anchor);
}

/// A door whose clips play by name: "Open" and "Shut", the default, neither playing.
Animation* Door(AnimationClip& open, AnimationClip& shut) {
    auto* animation = SceneObject::Create("Door")->AddComponent<Animation>();
    animation->AddClip(&open);
    animation->AddClip(&shut);
    // Stop comes after the clips and the default are set, so the tests start with a door at rest
    // and can tell that a clip was started by the code under test.
    animation->SetDefaultClip(&shut);
    animation->Stop();
    return animation;
}

TEST_F(EffectConfigTest, AStateOfAStateMachinePlaysItsClipWhenEntered) {
    AnimationClip open("Open", 1), shut("Shut", 1);
    Animation* door = Door(open, shut);
    SceneObject* machineObject = SceneObject::Create("Machine");
    auto* machine = machineObject->AddComponent<Animator>();
    machine->AddState("Idle");
    machine->AddState("Opening");
    auto* hook = machineObject->AddComponent<Effects::Configs::PlayAnimationBehaviour>();
    hook->m_animation = door;
    // The hook's clip is not the first one added, so a hook that ignored the name would be
    // noticed.
    hook->m_animationName = "Shut";
    Frame();
    EXPECT_TRUE(door->IsPlaying("Shut")) << "the first state is entered";
    // The name is read when a state is entered, so changing it now affects the next entry and
    // leaves the running clip alone.
    hook->m_animationName = "Open";
    machine->Play("Opening");
    EXPECT_TRUE(door->IsPlaying("Open"));
    // Starting one clip ends the other; the two do not play together.
    EXPECT_FALSE(door->IsPlaying("Shut"));
}

TEST_F(EffectConfigTest, TheAnimationUtilityPlaysTheDefaultClipOrTheNamedOne) {
    AnimationClip open("Open", 1), shut("Shut", 1);
    Animation* door = Door(open, shut);
    auto* util = door->Owner().AddComponent<Effects::Player::Utils::AnimationPlayerUtil>();
    util->m_animation = door;
    // Takes no name and falls back on the animation's default, here "Shut", although "Open" was
    // added first.
    util->PlayCurAnim();
    EXPECT_TRUE(door->IsPlaying("Shut"));
    util->PlayAnim("Open");
    EXPECT_TRUE(door->IsPlaying("Open"));
    EXPECT_FALSE(door->IsPlaying("Shut"));
}

}  // namespace
