// The interactive generator fills three slots per gap between columns, and pooled interactives come back once.

#include "LevelFixture.h"

#include "engine/physics/BoxCollider.h"
#include "level/LevelGenerator.h"
#include "level/Section.h"
#include "level/interactives/Interactive.h"
#include "level/interactives/InteractiveGenerator.h"

#include <algorithm>
#include <set>

namespace LevelTests {

/// An immediate pick-up.
class Pickup final : public Interactives::Interactive {
public:
    static void Describe(Type<Pickup>& type) { type.Base<Interactives::Interactive>(); }
    bool IsImmidiate() const override { return true; }
};

class InteractivesTest : public LevelFixture {
protected:
    InteractivesTest() { TypeRegistry::Register<Pickup>("Tests.Pickup"); }
    Level::LevelGenerator& MakeGenerator() {
        StartTables();
        SceneObject* object = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Level/LevelGenerator"));
        generator = object->GetComponent<Level::LevelGenerator>();
        generator->Init();
        return *generator;
    }
    /// Lays sections until `count` interactives have been placed.
    void PlaceUntil(size_t count) {
        for (int i = 0; i < 400 && Interactives().size() < count; ++i) generator->GenerateNextSection();
    }
    const std::vector<Ref<Interactives::Interactive>>& Interactives() {
        return generator->InteractiveGenerator().CreatedInteractives();
    }
    Level::LevelGenerator* generator = nullptr;
};

TEST_F(InteractivesTest, GapsAfterTheFirstTwoColumnsGetThreeSlotsAtTheMiddlesOfTheirThirds) {
    MakeGenerator();
    PlaceUntil(6);
    // The start location has no columns; the first world location starts at x 497 with 4-wide sections and a
    // column every 10. Its first two columns are passed over; the section after the second (far edge 545) sets
    // slots 12 apart, and the third column (far edge 581) the next ones.
    std::vector<float> xs;
    for (auto& interactive : Interactives()) xs.push_back(interactive->transform().Position().x);
    std::vector<float> expected{551, 563, 575, 587, 599, 611};
    ASSERT_EQ(xs.size(), expected.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], expected[i]) << i;
    for (auto& interactive : Interactives()) EXPECT_TRUE(interactive->IsInteractable);
}

TEST_F(InteractivesTest, AReusedInteractiveIsListedOnceAndTeleportedOnce) {
    MakeGenerator();
    PlaceUntil(1);
    Interactives::Interactive* first = Interactives().front().Get();
    // Left behind: the destroy detector returns it to the pool.
    generator->OnTriggerExitDestroy(*first->GetComponent<BoxCollider>());
    EXPECT_FALSE(first->Owner().ActiveSelf());
    for (int i = 0; i < 3; ++i) generator->GenerateNextSection();
    ASSERT_TRUE(first->Owner().ActiveSelf()) << "the pooled instance is placed again";
    EXPECT_EQ(std::count(Interactives().begin(), Interactives().end(), Ref<Interactives::Interactive>(first)), 1);
    float before = first->transform().Position().x;
    Level::LevelPlayer::EventNeedTeleport.Invoke(100);
    EXPECT_FLOAT_EQ(first->transform().Position().x, before - 100);
}

TEST_F(InteractivesTest, DeInitReturnsEveryPlacedInteractive) {
    MakeGenerator();
    PlaceUntil(3);
    std::vector<Interactives::Interactive*> placed;
    for (auto& interactive : Interactives()) placed.push_back(interactive.Get());
    generator->DeInit();
    EXPECT_TRUE(Interactives().empty());
    for (auto* interactive : placed) EXPECT_FALSE(interactive->Owner().ActiveSelf());
}

TEST_F(InteractivesTest, AfterAWorldSwitchPickUpsStillOutDoNotCountAsABooster) {
    MakeGenerator();
    PlaceUntil(3);
    // A booster was out before the switch and has been retired with the old track; only pick-ups lie ahead.
    generator->InteractiveGenerator().IsBoosterGenerated = true;
    generator->RetireBehind(-1000);
    for (auto& interactive : Interactives()) EXPECT_TRUE(interactive->Owner().ActiveSelf());
    EXPECT_FALSE(generator->InteractiveGenerator().IsBoosterGenerated);
}

}  // namespace LevelTests
