// Boosters take their strength from their upgrade level, run for their distance, time or uses, and come back from
// the pool as new; plastic adds an amount in the figure's range.

#include "LevelFixture.h"

#include "engine/render/Renderer.h"
#include "engine/system/Time.h"
#include "figures/FigureStats.h"
#include "level/LevelGenerator.h"
#include "level/gates/Gate.h"
#include "level/interactives/BoosterKinds.h"
#include "level/interactives/InteractiveGenerator.h"
#include "level/interactives/Plastic.h"
#include "progression/balance/Boosters.h"
#include "progression/inventory/Inventory.h"
#include "progression/links/PlayerLink.h"

#include <set>

namespace LevelTests {

/// The run's callbacks, only so that a test can say a gate was passed.
class GateCallbacks final : public PlayerLink {
public:
    Figure* NextFigureForOpen() const override { return nullptr; }
    const FigureStats* FigureRestoredSessionStats() const override { return nullptr; }
    float CurHealth() const override { return 1; }
    float BonusProgress() const override { return 0; }
    float CurTotalBonus() const override { return 0; }
    Vec3 Position() const override { return Vec3(0); }
    int ResurectCount() const override { return 0; }
    void Resurect() override {}
    void KillForEndGame() override {}
    Interactives::Booster* Booster() const override { return nullptr; }
    bool IsBoosterPickUped() const override { return false; }
    bool IsBoosterInProcess() const override { return false; }
    void UseBooster() override {}
    Figure* Forma() const override { return nullptr; }
    bool IsDead() const override { return false; }
    float DeadProgress() const override { return 0; }
    bool IsPause() const override { return false; }
    // The total and the figure's statistics are one object here, so a change through either shows
    // in both.
    const FigureStats& TotalSessionStats() const override { return m_stats; }
    FigureStats& TotalSessionStats() override { return m_stats; }
    FigureStats& FigureSessionStats() override { return m_stats; }
    void SetFigureRestoredSessionStats(FigureStats*) override {}
    bool IsDeadForEndGame() const override { return false; }
    float CurMoveSpeedXKoefficient() const override { return 1; }
    bool SpeedUpEnabled() const override { return false; }
    void SetSpeedUpEnabled(bool) override {}
    void SetSlowDownKoefficient(float) override {}
    void SetStartHealth() override {}
    Event<>& EventDead() override { return m_dead; }

private:
    FigureStats m_stats;
    Event<> m_dead;
};

class BoostersTest : public LevelFixture {
protected:
    // The base fixture is complete by now; starting the tables here has them ready before a test
    // body uses the inventory.
    BoostersTest() { StartTables(); }

    template <typename T>
    T& Template(const char* name) {
        // The prefab's own component, not an instance: Own hands it to the inventory and Place
        // uses it as the pool's key, so a test has to use the same template for both.
        return *Resources::Load<SceneObject>(std::string("Prefabs/Level/Interactives/") + name)->GetComponent<T>();
    }
    /// Bought and upgraded to `level` in the current inventory.
    void Own(Interactives::Booster& booster, int level) {
        // A purchase starts at level 0 and the loop climbs from there. It does not lower a level:
        // Own(templ, 1) on a booster at 3 leaves it at 3, so the levels within a test must rise.
        Inventory& inventory = Profile::Instance().Inventory();
        inventory.Boosters().Buy(static_cast<const Interactives::IBooster&>(booster));
        while (inventory.GetBoosterLevel(&booster) < level) inventory.IncBoosterLevel(booster);
    }
    /// Taken from the track's pool under its template, initialised and placed, as the generator does.
    template <typename T>
    T& Place(T& templ) {
        auto& pool = Level::Standalone().Pools().InteractivePool;
        // The lambda makes a new instance when the pool has none to give, so what comes back may
        // have been used before. Init therefore has to run on each placing, before the object is
        // shown.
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
    // A pool's list may also hold instances in use, so being listed is not enough: the object must
    // be inactive too. An instance that no pool lists gives false.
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
    // Indexed by level - 1: Slow at level 3 takes values[2], which is 40.
    const Case cases[] = {{"AutoSet", {1, 2, 3, 4}}, {"Slow", {20, 30, 40, 50}}, {"Stop", {3, 5, 7, 9}}};
    for (const Case& c : cases) {
        auto& templ = Template<Interactives::Booster>(c.name);
        for (int level = 1; level <= 4; ++level) {
            Own(templ, level);
            auto& booster = Place(templ);
            ASSERT_NE(booster.Desc(), nullptr) << c.name << " " << level;
            EXPECT_EQ(booster.Desc()->TargetValue(), c.values[level - 1]) << c.name << " " << level;
            // An immediate booster has its strength as uses, so AutoSet at level 3 has 3; the
            // others have one use however strong they are, such as Stop with 9.
            EXPECT_EQ(booster.LeftUseCount(), booster.IsImmidiate() ? c.values[level - 1] : 1) << c.name;
            booster.MarkForReturnToPool();
        }
    }

    // At level 4 the auto-set booster is used four times; after the last it goes back to the pool.
    auto& autoSet = Place(Template<Interactives::AutoSetPlayer>("AutoSet"));
    autoSet.OnPickUped(player);
    for (int use = 1; use <= 4; ++use) {
        autoSet.StartInteract(&player);
        // Finished with no frame in between, yet the booster is ready for its next use only after
        // EndInteract.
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
    // The distance counts from where the booster is started, not from where it was picked up: 100
    // plus 30 units gives 130, so 115 is half-way and 130 the end.
    player.position.x = 100;
    slow.StartInteract(&player);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    player.position.x = 115;
    EXPECT_FALSE(slow.IsFinished());
    player.speedUp = true;  // the long-press speed-up owns the time scale meanwhile
    // Plays the speed-up's own scale. The slowdown has to leave the 2 alone while speedUp is set
    // and put its 0.5 back in the first frame after.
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
    // Measured from the start of the effect: the loop stops short of the 5 seconds, and the frame
    // of 0.2 s after it passes them.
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
    // Has to be set before EndInteract(false), which puts the booster's object under this owner.
    Level::Standalone().FlowOwner = flowObject;
    held.EndInteract(false);
    EXPECT_EQ(held.Owner().Parent(), flowObject);
    EXPECT_TRUE(Pooled(held));
    auto& again = Place(slowTemplate);
    // Must be the same instance, or the checks below would look at a booster that was never used.
    ASSERT_EQ(&again, &held);
    EXPECT_FALSE(again.IsPickUped);
    EXPECT_FALSE(again.IsStarted);
    EXPECT_TRUE(again.IsInteractable);
    EXPECT_EQ(again.LeftUseCount(), 1);
    SceneObject* look = again.Owner().Find("Look");
    EXPECT_TRUE(look->GetComponent<Renderer>()->Enabled());
    Time::SetScale(1);

    // The two factors enclose the speed from which a slowdown is drawn: a chance of 0 at 1.2 and
    // of 1 at 1.4.
    player.speedFactor = 1.2f;
    EXPECT_EQ(again.GetChance(0, 10), 0) << "not drawn below its speed";
    player.speedFactor = 1.4f;
    EXPECT_EQ(again.GetChance(0, 10), 1);

    // Left on the track at low speed it shrinks away after a gate; pooled half-way, it comes back at full size.
    GateCallbacks callbacks;
    player.link = &callbacks;
    // A failed ASSERT returns from the test at once, so a destructor clears the pointer to the
    // local callbacks. Declared after them, the guard runs before they are destroyed.
    struct Unlink {
        StubPlayer& player;
        ~Unlink() { player.link = nullptr; }
    } unlink{player};
    Time::SetScale(1);
    player.speedFactor = 1;  // too slow for a slowdown: one left behind a gate shrinks away
    auto& left = Place(slowTemplate);
    Transform& leftLook = *left.Owner().Find("Look");
    // A copy taken before the shrinking, since leftLook refers to the live transform.
    const Vec3 whole = leftLook.LocalScale();
    SceneObject* gateObject = SceneObject::Create("Gate");
    callbacks.EventGatePassed.Invoke(gateObject->AddComponent<Level::Gate>(), false);
    // At a sixtieth of a second each, 258 frames make 4.3 s: 4.05 s of waiting and 0.25 s of
    // shrinking. The two assertions that follow make sure the booster is caught part-way, neither
    // near full size nor gone.
    Frames(258);  // its wait of 4.05 s, then a quarter second of shrinking
    ASSERT_LT(leftLook.LocalScale().x, whole.x * 0.9f) << "it must be shrinking when pooled";
    ASSERT_GT(leftLook.LocalScale().x, 0);
    // Lost with the track while it shrank.
    left.DeInit();
    left.ReturnToPool();
    auto& renewed = Place(slowTemplate);
    ASSERT_EQ(&renewed, &left);
    for (int axis = 0; axis < 3; ++axis) EXPECT_FLOAT_EQ(leftLook.LocalScale()[axis], whole[axis]) << axis;
    EXPECT_TRUE(renewed.IsInteractable);
    // Nothing of the old shrink runs on.
    Frames(60);
    // A shrink still running from before would have lowered the scale or switched the object off
    // during these frames.
    EXPECT_FLOAT_EQ(leftLook.LocalScale().x, whole.x);
    EXPECT_TRUE(renewed.Owner().ActiveSelf());
}

TEST_F(BoostersTest, PlasticAddsAWholeAmountInTheFiguresRange) {
    // Both ends of the range count: comparing whole sets shows that 2, 3 and 4 all occur and
    // nothing else does. With 200 draws, missing one of three equally likely amounts is
    // practically ruled out.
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
    // Two kinds are owned but only one has a level. Slow stays at 0, and since the speed set below
    // would allow it, its level is what keeps it from being drawn.
    Own(Template<Interactives::Booster>("AutoSet"), 1);
    Profile::Instance().Inventory().Boosters().Buy(
        static_cast<const Interactives::IBooster&>(Template<Interactives::Booster>("Slow")));  // level 0
    player.speedFactor = 2;  // fast enough for a slowdown
    SceneObject* object = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Level/BoosterGenerator"));
    auto* generator = object->GetComponent<Level::LevelGenerator>();
    generator->Init();
    // A reference to the generator's own list, so the loop sees it grow.
    const auto& placed = generator->InteractiveGenerator().CreatedInteractives();
    // The cap of 400 sections ends the loop when too little is placed, and the assertion then
    // fails instead of the test hanging. Exactly 20 also needs the last section to add just one.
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
    // Takes whichever end of the list is not the held booster; with 20 entries, front and back are
    // different places.
    Interactives::Interactive* other = placed.front().Get() == held ? placed.back().Get() : placed.front().Get();
    float otherX = other->transform().Position().x;
    // Things lying on the track must shift back by the 100, while a held booster keeps its place.
    Level::LevelPlayer::EventNeedTeleport.Invoke(100);
    EXPECT_FLOAT_EQ(held->transform().Position().x, heldX);
    EXPECT_FLOAT_EQ(other->transform().Position().x, otherX - 100);
    generator->DeInit();
    EXPECT_TRUE(held->Owner().ActiveSelf());
    EXPECT_FALSE(other->Owner().ActiveSelf());
    // The generator has already been shut down, so a held booster must find its way back to the
    // pool without it.
    held->EndInteract(false);
    EXPECT_TRUE(Pooled(*held));
}

}  // namespace LevelTests
