// Boosters take their strength from their upgrade level, run for their distance, time or uses, and come back from
// the pool as new; plastic adds an amount in the figure's range.

#include "LevelFixture.h"

#include "engine/render/Renderer.h"
#include "engine/system/Time.h"
#include "level/LevelGenerator.h"
#include "level/interactives/BoosterKinds.h"
#include "level/interactives/InteractiveGenerator.h"
#include "level/interactives/Plastic.h"
#include "progression/balance/Boosters.h"
#include "progression/inventory/Inventory.h"

#include <set>

namespace LevelTests {

class BoostersTest : public LevelFixture {
protected:
    BoostersTest() { StartTables(); }

    template <typename T>
    T& Template(const char* name) {
        return *Resources::Load<SceneObject>(std::string("Prefabs/Level/Interactives/") + name)->GetComponent<T>();
    }
    /// Bought and upgraded to `level` in the current inventory.
    void Own(Interactives::Booster& booster, int level) {
        Inventory& inventory = Profile::Instance().Inventory();
        inventory.Boosters().Buy(static_cast<const Interactives::IBooster&>(booster));
        while (inventory.GetBoosterLevel(&booster) < level) inventory.IncBoosterLevel(booster);
    }
    /// Taken from the track's pool under its template, initialised and placed, as the generator does.
    template <typename T>
    T& Place(T& templ) {
        auto& pool = Level::Standalone().Pools().InteractivePool;
        Interactives::Interactive* instance =
            pool.GetFromPool(&templ,
                             [](Interactives::Interactive* key) {
                                 return Ref<Interactives::Interactive>(Interactives::Interactive::Instantiate(*key));
                             })
                .Get();
        instance->Init();
        instance->Owner().SetActive(true);
        return *dynamic_cast<T*>(instance);
    }
    bool Pooled(Interactives::Interactive& instance) {
        for (const auto& [key, pool] : Level::Standalone().Pools().InteractivePool.Pools())
            for (const auto& entry : pool.ObjectPool)
                if (entry.Get() == &instance) return !instance.Owner().ActiveSelf();
        return false;
    }
};

TEST_F(BoostersTest, EachLevelGivesItsOwnStrengthAndTheAutoSetOneUsePerPoint) {
    struct Case {
        const char* name;
        int values[4];
    };
    const Case cases[] = {{"AutoSet", {1, 2, 3, 4}}, {"Slow", {20, 30, 40, 50}}, {"Stop", {3, 5, 7, 9}}};
    for (const Case& c : cases) {
        auto& templ = Template<Interactives::Booster>(c.name);
        for (int level = 1; level <= 4; ++level) {
            Own(templ, level);
            auto& booster = Place(templ);
            ASSERT_NE(booster.Desc(), nullptr) << c.name << " " << level;
            EXPECT_EQ(booster.Desc()->TargetValue(), c.values[level - 1]) << c.name << " " << level;
            EXPECT_EQ(booster.LeftUseCount(), booster.IsImmidiate() ? c.values[level - 1] : 1) << c.name;
            booster.MarkForReturnToPool();
        }
    }

    // At level 4 the auto-set booster is used four times; after the last it goes back to the pool.
    auto& autoSet = Place(Template<Interactives::AutoSetPlayer>("AutoSet"));
    autoSet.OnPickUped(player);
    for (int use = 1; use <= 4; ++use) {
        autoSet.StartInteract(&player);
        EXPECT_TRUE(autoSet.IsFinished());
        autoSet.EndInteract(true);
        EXPECT_EQ(Pooled(autoSet), use == 4) << use;
        if (use < 4) {
            EXPECT_TRUE(autoSet.IsPickUped);
            EXPECT_FALSE(autoSet.IsStarted);
            EXPECT_FALSE(autoSet.IsFinished());
        }
    }
}

TEST_F(BoostersTest, ASlowdownRunsItsDistanceAndAStopTimeItsSecondsWithoutThePausedTime) {
    auto& slowTemplate = Template<Interactives::Slowdown>("Slow");
    Own(slowTemplate, 2);  // 30 units
    auto& slow = Place(slowTemplate);
    slow.OnPickUped(player);
    player.position.x = 100;
    slow.StartInteract(&player);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    player.position.x = 115;
    EXPECT_FALSE(slow.IsFinished());
    player.speedUp = true;  // the long-press speed-up owns the time scale meanwhile
    Time::SetScale(2);
    Frame();
    EXPECT_FLOAT_EQ(Time::Scale(), 2);
    player.speedUp = false;
    Frame();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    player.position.x = 130;
    EXPECT_TRUE(slow.IsFinished());
    slow.EndInteract(true);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Pooled(slow));

    auto& stopTemplate = Template<Interactives::StopTime>("Stop");
    Own(stopTemplate, 2);  // 5 seconds
    auto& stop = Place(stopTemplate);
    stop.OnPickUped(player);
    stop.StartInteract(&player);
    double start = Time::Now();
    while (Time::Now() - start < 4.9) Frame(0.1);
    EXPECT_FALSE(stop.IsFinished());
    Frame(0.2);
    EXPECT_TRUE(stop.IsFinished());
}

TEST_F(BoostersTest, APooledBoosterComesBackAsNew) {
    auto& slowTemplate = Template<Interactives::Slowdown>("Slow");
    Own(slowTemplate, 1);
    auto& held = Place(slowTemplate);
    held.OnPickUped(player);
    held.StartInteract(&player);
    // Struck a gate while it ran: the figure lets it go to the game flow's object and it goes back to the pool.
    SceneObject* flowObject = SceneObject::Create("Flow");
    Level::Standalone().FlowOwner = flowObject;
    held.EndInteract(false);
    EXPECT_EQ(held.Owner().Parent(), flowObject);
    EXPECT_TRUE(Pooled(held));
    auto& again = Place(slowTemplate);
    ASSERT_EQ(&again, &held);
    EXPECT_FALSE(again.IsPickUped);
    EXPECT_FALSE(again.IsStarted);
    EXPECT_TRUE(again.IsInteractable);
    EXPECT_EQ(again.LeftUseCount(), 1);
    SceneObject* look = again.Owner().Find("Look");
    EXPECT_TRUE(look->GetComponent<Renderer>()->Enabled());
    Time::SetScale(1);

    player.speedFactor = 1.2f;
    EXPECT_EQ(again.GetChance(0, 10), 0) << "not drawn below its speed";
    player.speedFactor = 1.4f;
    EXPECT_EQ(again.GetChance(0, 10), 1);
}

TEST_F(BoostersTest, PlasticAddsAWholeAmountInTheFiguresRange) {
    player.minPlastic = 2;
    player.maxPlastic = 4;
    auto& plasticTemplate = Template<Interactives::Plastic>("Plastic");
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        auto& plastic = Place(plasticTemplate);
        int before = player.plastic;
        plastic.InteractImmidiate(player);
        EXPECT_FALSE(plastic.IsInteractable);
        seen.insert(player.plastic - before);
        plastic.MarkForReturnToPool();
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(BoostersTest, OnlyOwnedBoostersAreDrawnOneAtATimeAndAHeldOneRidesWithThePlayer) {
    Own(Template<Interactives::Booster>("AutoSet"), 1);
    Profile::Instance().Inventory().Boosters().Buy(
        static_cast<const Interactives::IBooster&>(Template<Interactives::Booster>("Slow")));  // level 0
    player.speedFactor = 2;  // fast enough for a slowdown
    SceneObject* object = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Level/BoosterGenerator"));
    auto* generator = object->GetComponent<Level::LevelGenerator>();
    generator->Init();
    const auto& placed = generator->InteractiveGenerator().CreatedInteractives();
    for (int i = 0; i < 400 && placed.size() < 20; ++i) generator->GenerateNextSection();
    ASSERT_EQ(placed.size(), 20u);
    std::vector<Interactives::Booster*> boosters;
    for (auto& interactive : placed) {
        auto* booster = dynamic_cast<Interactives::Booster*>(interactive.Get());
        if (booster) boosters.push_back(booster);
        EXPECT_TRUE(booster == nullptr || dynamic_cast<Interactives::AutoSetPlayer*>(booster)) << booster->Name();
    }
    // Nothing clears the flag on the track, so one booster came in the whole stretch.
    ASSERT_EQ(boosters.size(), 1u);
    EXPECT_TRUE(generator->InteractiveGenerator().IsBoosterGenerated);

    Interactives::Booster* held = boosters.front();
    held->OnPickUped(player);
    float heldX = held->transform().Position().x;
    Interactives::Interactive* other = placed.front().Get() == held ? placed.back().Get() : placed.front().Get();
    float otherX = other->transform().Position().x;
    Level::LevelPlayer::EventNeedTeleport.Invoke(100);
    EXPECT_FLOAT_EQ(held->transform().Position().x, heldX);
    EXPECT_FLOAT_EQ(other->transform().Position().x, otherX - 100);
    generator->DeInit();
    EXPECT_TRUE(held->Owner().ActiveSelf());
    EXPECT_FALSE(other->Owner().ActiveSelf());
    held->EndInteract(false);
    EXPECT_TRUE(Pooled(*held));
}

}  // namespace LevelTests
