/*
 * Plays effect templates by name on the headless engine and checks how the composite, particle and
 * following players start, end and return to the manager, then how components driven by the time
 * scale or a shared colour write their targets. Time moves only through the fixture's frame calls,
 * and a finished player is taken back during a frame, so checks for a parked player follow one.
 * The time scale and the shared start colour are static state, which the tests that set them put
 * back.
 */
#include "EffectsFixture.h"
#include "effects/GameEffectHooks.h"
#include "effects/changers/StaticStartColorChangerOrbelith.h"
#include "effects/player/GamePlayers.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"

namespace {

using Effects::Player::EffectPlayer;
using EffectsTests::EffectsFixture;
using GraphicEffects::Particle::ParticlePlayerChildsOrbelith;

class PlayersTest : public EffectsFixture {};

TEST_F(PlayersTest, ACompositeStartsAndStopsItsChildrenWhereTheySit) {
    SceneObject* anchor = SceneObject::Create("Anchor");
    // The cast gives null both when nothing was played and when the template holds another kind of
    // player, so one assertion covers both.
    auto* group = dynamic_cast<CompositePlayerOrbelith*>(Play("Group", anchor));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->m_effects.size(), 2u);
    EffectPlayer& left = *group->m_effects[0];
    EXPECT_EQ(left.Owner().Parent(), &group->Owner());
    EXPECT_EQ(left.Owner().LocalPosition(), Vec3(-1, 0, 0));
    EXPECT_TRUE(group->IsPlaying());
    left.SetIsPlaying(false);
    EXPECT_TRUE(group->IsPlaying());  // while any child plays
    group->m_effects[1]->SetIsPlaying(false);
    EXPECT_FALSE(group->IsPlaying());
    Frame();
    EXPECT_TRUE(IsParked(group));
    // Parking moves only the group's own object; the children stay attached to it for its next
    // play.
    EXPECT_EQ(left.Owner().Parent(), &group->Owner());

    // Without children it never plays: taken back at the next frame.
    EffectPlayer* empty = Play("EmptyGroup");
    EXPECT_FALSE(empty->IsPlaying());
    Frame();
    EXPECT_TRUE(IsParked(empty));
}

TEST_F(PlayersTest, ParticlePlayersStopAtOnceOrLetTheParticlesRunOut) {
    auto* trail = dynamic_cast<ParticlePlayerChildsOrbelith*>(Play("Trail"));
    ASSERT_NE(trail, nullptr);
    ParticleSystem& dust = *trail->m_particles[0];
    Frame();
    EXPECT_EQ(dust.ParticleCount(), 4);
    EXPECT_TRUE(trail->IsPlaying());
    trail->Fade();
    // Ten frames are about 0.17 s, shorter than the particles live; the thirty that follow outlast
    // them.
    Frames(10);
    EXPECT_EQ(dust.ParticleCount(), 4);  // living particles run out
    EXPECT_TRUE(IsActive(trail));
    Frames(30);
    EXPECT_EQ(dust.ParticleCount(), 0);
    EXPECT_TRUE(IsParked(trail));

    // Getting the same instance back shows that a faded player can be played again once it is
    // parked.
    EXPECT_EQ(Play("Trail"), trail);
    Frame();
    trail->Stop();
    // No frame runs between the stop and this check, so the stop itself must clear the particles.
    EXPECT_EQ(dust.ParticleCount(), 0);
    EXPECT_FALSE(trail->IsPlaying());
}

TEST_F(PlayersTest, TheSpeedChangersOfEachSystemAreFoundOnceAndMoveEveryBurst) {
    auto* trail = dynamic_cast<ParticlePlayerChildsOrbelith*>(Play("Trail"));
    const auto& renderers = trail->ParticleSystemRenderers();
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0], trail->m_particles[0]->GetComponent<ParticleSystemRenderer>());
    // The list runs parallel to the particle systems: a system without a renderer keeps a null
    // entry, so one index fits all the lists.
    EXPECT_EQ(renderers[1], nullptr);
    EXPECT_EQ(trail->ParticleSystemShapeModules()[1], &trail->m_particles[1]->shape);
    const auto& changers = trail->ParticleParamChangers();
    ASSERT_EQ(changers.size(), 2u);
    ASSERT_EQ(changers[0].size(), 2u);
    EXPECT_TRUE(changers[1].empty());

    // The game's changer maps a coefficient of 1 through [0, 0]..[2, 0.4] to 0.2 s into the cycle.
    ParticleSystem& dust = *trail->m_particles[0];
    // A copy, since setting the coefficient rewrites the live bursts; only their time may differ
    // from it afterwards.
    std::vector<ParticleBurst> before = dust.emission.bursts;
    changers[0][1]->SetKoefficient(1);
    ASSERT_EQ(dust.emission.bursts.size(), 2u);
    for (size_t i = 0; i < before.size(); ++i) {
        ParticleBurst expected = before[i];
        expected.time = 0.2f;
        EXPECT_EQ(dust.emission.bursts[i], expected);
    }
    // Set again with the same coefficient after something else moved them: applied again.
    dust.emission.bursts[0].time = 0.7f;
    changers[0][1]->SetKoefficient(1);
    EXPECT_FLOAT_EQ(dust.emission.bursts[0].time, 0.2f);
    // Comparing addresses shows that a later call returns the same list instead of building
    // another.
    EXPECT_EQ(&trail->ParticleParamChangers(), &changers);
}

TEST_F(PlayersTest, AFollowingEffectHangsUnderNothingAndFollowsItsAnchorsPosition) {
    SceneObject* anchor = SceneObject::Create("Anchor");
    anchor->SetPosition(Vec3(1, 2, 3));
    anchor->SetEulerAngles(Vec3(0, 90, 0));
    EffectPlayer* follower = Play("Follower", anchor);
    SceneObject& object = follower->Owner();
    EXPECT_EQ(object.Parent(), nullptr);
    EXPECT_TRUE(Math::Approximately(object.Position(), Vec3(1, 2, 3)));
    anchor->SetPosition(Vec3(4, 5, 6));
    // Turning the anchor back after the play separates the two rotations: a follower that copied
    // it would now stand at 0 degrees, not 90.
    anchor->SetEulerAngles(Vec3(0, 0, 0));
    Frame();
    EXPECT_TRUE(Math::Approximately(object.Position(), Vec3(4, 5, 6)));
    EXPECT_LT(Math::Angle(object.Rotation(), Math::Euler(0, 90, 0)), 0.01f);  // the position only
    // Hanging under nothing, neither a stop by its anchor nor the scene-change collection finds it.
    EXPECT_TRUE(Manager().StopActiveEffectsByTag(anchor).empty());
    Manager().CollectAllChildActiveEffects();
    EXPECT_TRUE(IsActive(follower));
    follower->Stop();
    // Moved after the stop but before the frame, so a follower still holding its anchor would be
    // dragged to the origin.
    anchor->SetPosition(Vec3(0));
    Frame();
    EXPECT_TRUE(IsParked(follower));
    EXPECT_TRUE(Math::Approximately(object.LocalPosition(), Vec3(4, 5, 6)));  // it forgot the anchor
}

TEST_F(PlayersTest, TimeScaleChangersEaseOnGameTimeAndWriteOnlyWhileEasing) {
    SceneObject* rig = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Test/ScaledCamera"));
    SceneObject& eased = *rig->Find("Eased");
    SceneObject& direct = *rig->Find("Direct");
    auto depth = [](SceneObject& object) { return object.LocalPosition().z; };
    // From the curve's value at -1, eased in towards the value at scale 1 and snapped there.
    Frame();
    EXPECT_FLOAT_EQ(depth(eased), 10);
    Frames(120);
    // At rate 3 a frame closes 5 % of the gap, and 0.95 to the power of 120 would still leave
    // about 0.02 of the 10 units. Only the snap reaches exactly 20.
    EXPECT_FLOAT_EQ(depth(eased), 20);
    eased.SetLocalPosition(Vec3(1, 2, 99));
    Frame();
    EXPECT_FLOAT_EQ(depth(eased), 99);  // matched: not written again

    // At 60 frames a second and scale 0.5 a frame is 1/120 s of game time: 2.5 % of the gap at rate 3.
    Time::SetScale(0.5f);
    Frame();
    // That is 19.875. The easing goes on from the changer's own value of 1, not from the 99
    // written by hand, which is overwritten.
    EXPECT_FLOAT_EQ(depth(eased), 10 + 10 * (1 - 0.5f * 0.025f));
    EXPECT_EQ(eased.LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(depth(direct), 15);
    EXPECT_FLOAT_EQ(rig->Find("Lens")->GetComponent<Camera>()->fieldOfView, 50);
    Time::SetScale(0);
    Frames(10);
    EXPECT_FLOAT_EQ(depth(eased), 10 + 10 * 0.9875f);  // frozen with the game's time
    EXPECT_FLOAT_EQ(depth(direct), 10);
    Time::SetScale(0.5f);
    Frame();
    // The gap left is 0.9875 - 0.5 = 0.4875, and 2.5 % of it brings the depth to about 19.753.
    EXPECT_FLOAT_EQ(depth(eased), 10 + 10 * (0.9875f - 0.4875f * 0.025f));
    Time::SetScale(1);
}

TEST_F(PlayersTest, TheSharedStartColourIsForcedOnlyWhileItHasAValue) {
    SceneObject* object = SceneObject::Create("Sparkles");
    auto* system = object->AddComponent<ParticleSystem>();
    system->main.startColor = ColorRange(Color(1, 0, 0, 1));
    object->AddComponent<StaticStartColorChangerOrbelith>();
    Frame();
    EXPECT_EQ(system->main.startColor, ColorRange(Color(1, 0, 0, 1)));
    StaticStartColorChangerOrbelith::TargetStartColor = Color(0, 0, 1, 1);
    Frame();
    // Clearing the shared value does not undo the colour already written, so the system is still
    // blue below.
    StaticStartColorChangerOrbelith::TargetStartColor.reset();
    EXPECT_EQ(system->main.startColor, ColorRange(Color(0, 0, 1, 1)));
}

}  // namespace
