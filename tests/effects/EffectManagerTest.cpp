#include "EffectsFixture.h"
#include "TestPaths.h"
#include "effects/configs/EffectConfig.h"
#include "engine/system/Log.h"

#include <fstream>

namespace {

using Effects::EffectManager;
using Effects::Configs::EffectConfig;
using Effects::Player::EffectPlayer;
using EffectsTests::EffectsFixture;

class EffectManagerTest : public EffectsFixture {};

TEST_F(EffectManagerTest, TakingOverAnInstanceStopsItSoItsFormerHolderForgetsIt) {
    // A pool of one (the default for a name without a property). Its instance is taken over while it still plays,
    // and after it has finished on its own but before the manager took it back.
    for (bool finishedOnItsOwn : {false, true}) {
        SCOPED_TRACE(finishedOnItsOwn ? "finished, not yet taken back" : "still playing");
        SceneObject* anchor = SceneObject::Create("Anchor");
        EffectConfig first("Blip", anchor);
        EffectConfig second("Blip", anchor);
        EffectPlayer* player = first.PlayEffect();
        ASSERT_NE(player, nullptr);
        int stops = 0;
        player->EventBeforeStop.Add(this, [&](EffectPlayer*) { ++stops; });
        if (finishedOnItsOwn) player->SetIsPlaying(false);

        EXPECT_EQ(second.PlayEffect(), player);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(first.CurrentEffectPlayer(), nullptr);
        EXPECT_FALSE(first.IsPlaying());
        EXPECT_EQ(ActiveCount(), 1u);

        first.StopEffect();
        first.FadeEffect();
        EXPECT_TRUE(second.IsPlaying());
        EXPECT_TRUE(player->Owner().ActiveSelf());
        EXPECT_EQ(player->Owner().Parent(), anchor);
        player->EventBeforeStop.RemoveAll(this);
        second.StopEffect();
        SceneObject::DestroyNow(anchor);
    }
}

TEST_F(EffectManagerTest, AFullPoolGivesUpAnInstanceByItsReuseRule) {
    // Three plays fill the pool: the first two at one real time with priorities 5 and 2, the third later with 2.
    // The fourth play asks with priority 9, the fifth with 0.
    struct Case {
        const char* pool;
        int fourth;  // index of the instance the fourth play takes over
        int fifth;
    };
    const Case cases[] = {
        {"TimePool", 1, 0},      // oldest time, the later-made of a tie; then the other of the tie
        {"PriorityPool", 2, 1},  // 5, 2, 2: the last 2; it then holds 9, so the other 2
        {"DistancePool", 0, 0},  // no distance is measured: always the first
        {"NearestPool", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pool);
        std::vector<EffectPlayer*> made;
        const int priorities[] = {5, 2, 2};
        for (int i = 0; i < 3; ++i) {
            if (i == 2) realSeconds += 1;
            made.push_back(Play(c.pool, nullptr, priorities[i]));
        }
        EXPECT_NE(made[0], made[1]);
        EXPECT_NE(made[1], made[2]);
        realSeconds += 1;
        EXPECT_EQ(Play(c.pool, nullptr, 9), made[static_cast<size_t>(c.fourth)]);
        realSeconds += 1;
        EXPECT_EQ(Play(c.pool, nullptr, 0), made[static_cast<size_t>(c.fifth)]);
        EXPECT_EQ(Manager().GetEffectsGroup(c.pool, Effects::GamePlace::Game).Effects.size(), 3u);
        Manager().UnloadEffects();
    }
}

TEST_F(EffectManagerTest, FinishedPlayersAreTakenBackAtTheNextFrameUnlessTheApplicationIsPaused) {
    EffectPlayer* first = Play("TimePool");
    first->SetIsPlaying(false);
    // Not free until it is taken back: a play in the same frame makes another instance.
    EffectPlayer* second = Play("TimePool");
    EXPECT_NE(second, first);

    engine->world().SendFocus(false);
    Frames(3);
    EXPECT_TRUE(IsActive(first));
    engine->world().SendFocus(true);
    Frame();
    EXPECT_TRUE(IsParked(first));
    EXPECT_TRUE(IsActive(second));
    EXPECT_EQ(Play("TimePool"), first);
}

TEST_F(EffectManagerTest, ANameWithoutTemplatePlaysNothingQuietlyAndIsNotLookedUpAgain) {
    int lines = 0;
    int listener = Log::AddListener([&](const LogMessage& message) { lines += message.type != LogType::Info; });
    EXPECT_EQ(Play("LateArrival"), nullptr);
    // The template appearing later changes nothing for the rest of the run.
    std::filesystem::path late = Resources::Root() / "Prefabs/Effects/LateArrival.yaml";
    std::ofstream(late) << "components: {Effects.Player.EffectPlayer: {}}\n";
    Resources::Refresh();
    EXPECT_EQ(Play("LateArrival"), nullptr);
    std::filesystem::remove(late);
    Log::RemoveListener(listener);
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(EffectManagerTest, StaticEffectsAreMadeAtStart) {
    // "Spark" is static with no count of its own: its maximum count of 2 is made in advance.
    auto& sparks = Manager().GetEffectsGroup("Spark", Effects::GamePlace::Game).Effects;
    ASSERT_EQ(sparks.size(), 2u);
    EffectPlayer* first = sparks[0].EffectPlayer.Get();
    EXPECT_EQ(Play("Spark"), first);
    EXPECT_EQ(sparks.size(), 2u);
    EXPECT_FALSE(sparks[1].SceneObject->ActiveSelf());
}

TEST_F(EffectManagerTest, ASceneChangeEndsTheEffectsUnderObjectsAndKeepsTheUnparentedOnes) {
    SceneObject* gate = SceneObject::Create("Gate");
    // An instance parked under the manager and then played with no parent.
    EffectPlayer* free = Play("TimePool", gate);
    Manager().StopActiveEffectsByTag(gate);
    EXPECT_EQ(Play("TimePool"), free);
    EffectPlayer* underGate = Play("TimePool", gate);
    EffectPlayer* alsoFree = Play("TimePool");
    underGate->DontChangeTransform = true;  // stopped in place, still moved under the manager
    Manager().CollectAllChildActiveEffects();
    EXPECT_TRUE(IsParked(underGate));
    ASSERT_EQ(ActiveCount(), 2u);
    EXPECT_EQ(Manager().ActiveEffects()[0], free);
    EXPECT_EQ(Manager().ActiveEffects()[1], alsoFree);
    EXPECT_TRUE(free->IsPlaying());
    // Unparented plays are kept roots, so the scene load that follows does not end them.
    EXPECT_EQ(free->Owner().scene(), &engine->world().PersistentScene());
}

TEST_F(EffectManagerTest, StoppingByParentStopsOnlyThatParentsEffects) {
    SceneObject* gate = SceneObject::Create("Gate");
    SceneObject* other = SceneObject::Create("Other");
    EffectPlayer* a = Play("TimePool", gate);
    EffectPlayer* b = Play("TimePool", other);
    EffectPlayer* c = Play("TimePool", gate);
    std::vector<EffectPlayer*> expected = {a, c};
    EXPECT_EQ(Manager().StopActiveEffectsByTag(gate), expected);
    EXPECT_TRUE(IsParked(a));
    EXPECT_TRUE(IsParked(c));
    EXPECT_TRUE(IsActive(b));
    EXPECT_EQ(Manager().GetActiveEffectsByTag(nullptr).size(), 0u);
}

TEST_F(EffectManagerTest, InstancesDestroyedWithTheirParentLeaveThePool) {
    SceneObject* gate = SceneObject::Create("Gate");
    SceneObject* anchor = SceneObject::Create("Anchor");
    EffectConfig holder("Blip", anchor);
    EffectPlayer* lost = Play("Blip", gate);
    SceneObject::DestroyNow(gate);
    auto& group = Manager().GetEffectsGroup("Blip", Effects::GamePlace::Game);
    // The pool of one makes a new instance instead of handing out the destroyed one.
    EffectPlayer* fresh = holder.PlayEffect();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, lost);
    EXPECT_EQ(group.Effects.size(), 1u);
    Frame();
    EXPECT_EQ(ActiveCount(), 1u);
    // The other operations pass over a destroyed one too.
    SceneObject* second = SceneObject::Create("Second");
    EffectPlayer* gone = Play("TimePool", second);
    SceneObject::DestroyNow(second);
    Manager().SetEffectsState(Effects::EffectType::Sound, false);
    Manager().CollectAllChildActiveEffects();
    EXPECT_FALSE(IsActive(gone));
    Frame();
    EXPECT_EQ(holder.CurrentEffectPlayer(), nullptr);  // collected: it hung under its anchor
    EXPECT_EQ(ActiveCount(), 0u);
}

TEST_F(EffectManagerTest, APlayerThatKeepsItsTransformStaysWhereItIs) {
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* anchor = SceneObject::Create("Anchor");
    EffectPlayer* player = Play("Blip");
    Manager().UnloadEffects();
    player->Owner().SetParent(holder, false);
    player->Owner().SetLocalPosition(Vec3(1, 2, 3));
    player->DontChangeTransform = true;
    EXPECT_EQ(Manager().PlayEffect("Blip", Effects::GamePlace::Game, anchor, Vec3(5), Math::Euler(0, 90, 0), 0),
              player);
    EXPECT_EQ(player->Owner().Parent(), holder);
    EXPECT_EQ(player->Owner().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(player->Owner().ActiveInHierarchy());
    player->Stop();
    EXPECT_EQ(player->Owner().Parent(), holder);
    EXPECT_FALSE(player->Owner().ActiveSelf());
}

TEST(EffectManagerContentTest, TheGamesManagerLoadsWithItsTable) {
    EngineOptions options;
    options.graphics = false;
    options.audio = false;
    options.assets = Tests::Root() / "assets";
    Engine engine(options);
    RegisterEffectTypes();
    ASSERT_NE(EffectManager::Instance().Properties(), nullptr);
    EXPECT_EQ(EffectManager::Instance().GetGamePlaceEffectPath(Effects::GamePlace::SubGame),
              "Prefabs/Effects/Minigame/");
    engine.world().Quit();
}

}  // namespace
