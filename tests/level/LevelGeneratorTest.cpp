// The generator lays the start sections, streams locations, follows teleports and retires gates a frame late.

#include "LevelFixture.h"

#include "engine/physics/BoxCollider.h"
#include "level/Decoration.h"
#include "level/LevelGenerator.h"
#include "level/Location.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "level/gates/GateConfigs.h"
#include "progression/profile/ProfileData.h"

#include <set>
#include <vector>

namespace LevelTests {

class LevelGeneratorTest : public LevelFixture {
protected:
    // Builds the generator on a bare object and leaves Init to the caller, since the tables have
    // to be started first and some tests set a game mode or a saved choice before it.
    Level::LevelGenerator& MakeGenerator() {
        SceneObject* object = SceneObject::Create("LevelGenerator");
        generator = object->AddComponent<Level::LevelGenerator>();
        return *generator;
    }
    Level::LevelGenerator* generator = nullptr;
};

// Sections are 5 wide and placed by their middle: the first is centred at -0.5 and so begins at
// -3, and its far edge is at 2. The far edges go on in steps of 5 to 27 and then 32, where laying
// stops.
TEST_F(LevelGeneratorTest, InitLaysStartSectionsEdgeToEdgeUpToTheStartEnd) {
    StartTables();
    MakeGenerator().Init();
    const auto& sections = generator->ActiveSections();
    ASSERT_EQ(sections.size(), 7u);  // -3 + 7 * 5 = 32 is the first far edge at or beyond 30
    for (size_t i = 0; i < sections.size(); ++i) {
        EXPECT_FLOAT_EQ(sections[i]->transform().Position().x, -0.5f + 5.0f * static_cast<float>(i));
        EXPECT_TRUE(sections[i]->IsStartLocation);
        EXPECT_FALSE(sections[i]->WithColumns);
    }
    // The section index counts from 0, so seven sections end at 6. The location and column indices
    // stay at -1 because the start location counts as neither.
    EXPECT_EQ(generator->CurrentSectionIndex, 6);
    EXPECT_EQ(generator->CurrentLocationIndex, -1);
    EXPECT_EQ(generator->CurrentColumnSectionIndex, -1);
}

TEST_F(LevelGeneratorTest, LocationsFollowOneAnotherWithTheirColumnsAndAlternatingSections) {
    StartTables();
    MakeGenerator().Init();
    std::vector<int> indexSeenAtAnnouncement;
    // Added after Init, so the start location is not recorded. The single -1 expected below shows
    // that listeners are called before CurrentLocationIndex moves on to 0.
    generator->EventLocationGenerated.Add(
        this, [&](Level::Location*) { indexSeenAtAnnouncement.push_back(generator->CurrentLocationIndex); });
    // Exhaust the start location (100 sections in all), then lay the whole first world location.
    while (generator->CurrentLocation() && generator->CurrentLocation()->IsStartLocation())
        generator->GenerateNextSection();
    Level::Location* first = generator->CurrentLocation();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(generator->CurrentLocationIndex, 0);
    EXPECT_EQ(indexSeenAtAnnouncement, std::vector<int>{-1});
    // The call that left the start location has already laid the first section of the new one, so
    // the list begins with that section and the loop lays only the rest.
    std::vector<Level::Section*> laid{generator->LastGeneratedSection.Get()};
    while (static_cast<int>(laid.size()) < first->TotalSections()) {
        generator->GenerateNextSection();
        laid.push_back(generator->LastGeneratedSection.Get());
    }
    // Neighbouring sections must come from different templates, which shows in their object names.
    for (size_t k = 1; k < laid.size(); ++k)
        EXPECT_NE(laid[k]->Owner().Name(), laid[k - 1]->Owner().Name()) << "section " << k;
    // The first column of the run carries no column decoration, the next column section does and knows it.
    ASSERT_TRUE(laid[0]->WithColumns && laid[0]->IsFirstColumnInLevel);
    EXPECT_EQ(dynamic_cast<Level::Column*>(laid[0]->DecorationAt(0)), nullptr);
    // Columns stand ten sections apart, and a shorter location has no second one to look at. The
    // column index is 0 here because the first column of the run holds -1. NextSection links one
    // column section to the next, passing over the nine plain ones between them.
    if (laid.size() > 10) {
        ASSERT_TRUE(laid[10]->WithColumns);
        EXPECT_FALSE(laid[10]->IsFirstColumnInLevel);
        EXPECT_EQ(laid[10]->CurrentColumnSectionIndex, 0);
        EXPECT_NE(dynamic_cast<Level::Column*>(laid[10]->DecorationAt(0)), nullptr);
        EXPECT_EQ(laid[0]->NextSection.Get(), laid[10]);
    }
    // One more call moves to the next location in the same call.
    generator->GenerateNextSection();
    EXPECT_NE(generator->CurrentLocation(), first);
    EXPECT_EQ(generator->CurrentLocationIndex, 1);
}

// The saved choice counts from 1, with 0 for none. With two worlds, 1 and 2 are kept, while 3, 7
// and -1 read back as 0 and leave the run free to use both.
TEST_F(LevelGeneratorTest, RandomModeKeepsToTheSelectedLocationAndIgnoresOneOutOfRange) {
    struct Case {
        int selected;
        int readAs;  // what the run takes the saved choice for: 0 is no choice
        std::set<std::string> expected;
    };
    const Case cases[] = {{1, 1, {"World"}},
                          {2, 2, {"World2"}},
                          {3, 0, {"World", "World2"}},
                          {7, 0, {"World", "World2"}},
                          {-1, 0, {"World", "World2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        StartTables();
        // Saved before Init, so the generator finds the choice already in the profile when it
        // starts.
        Profile::Instance().ProfileData().SetSelectedLocation(c.selected);
        // One out of range must not stand for the first location (which would keep the run in it).
        EXPECT_EQ(Profile::Instance().ProfileData().SelectedLocation(), c.readAs);
        MakeGenerator().Init();
        std::set<std::string> seen;
        for (int i = 0; i < 200; ++i) {
            generator->GenerateNextSection();
            // The start location is laid whatever the choice, so it is left out of the names.
            if (Level::Location* location = generator->CurrentLocation(); !location->IsStartLocation())
                seen.insert(location->Name());
        }
        // Equality checks both ways: a chosen world must appear alone, and without a choice both
        // worlds must turn up.
        EXPECT_EQ(seen, c.expected);
        generator->DeInit();
        // Destroyed at once, because no frame runs between the cases. The profile and balance are
        // freed as well, so that StartTables builds them anew and no saved choice carries over.
        SceneObject::DestroyNow(&generator->Owner());
        Profile::FreeInstance();
        BalanceManager::FreeInstance();
    }
}

// The event's amount is subtracted from the track: the last section moves from 29.5 to -70.5. The
// next one must land 5 further on, at -65.5; a joining edge that had not moved along would put it
// at 34.5 and leave a gap of 100.
TEST_F(LevelGeneratorTest, ATeleportMovesTheTrackAndLaterSectionsJoinIt) {
    StartTables();
    MakeGenerator().Init();
    Level::LevelPlayer::EventNeedTeleport.Invoke(100);
    Level::Section* last = generator->LastGeneratedSection.Get();
    EXPECT_FLOAT_EQ(last->transform().Position().x, -0.5f + 30 - 100);
    generator->GenerateNextSection();
    EXPECT_FLOAT_EQ(generator->LastGeneratedSection->transform().Position().x, -0.5f + 35 - 100);
}

// The gate is recognised by the collider of its hole. Leaving the detector only marks it: it stays
// in the active list until a frame has run, and then it is switched off and pooled.
TEST_F(LevelGeneratorTest, AGateWhoseHoleLeavesTheDestroyDetectorIsPooledAfterTheNextFrame) {
    StartTables();
    MakeGenerator().Init();
    while (!generator->LastGeneratedSection->WithColumns) generator->GenerateNextSection();
    Level::Section* section = generator->LastGeneratedSection.Get();
    auto* templ = Resources::Load<Level::Gate>("Prefabs/Level/Gates/Gate");
    auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/Configs");
    configs->PrepareTemplates();
    Level::Gate* gate = Level::Gate::Instantiate(*templ);
    gate->Init(*section, *configs);
    gate->Owner().SetActive(true);
    // The gate was made by hand, so the generator has to be told of it before it can track and
    // retire it.
    generator->RegisterGate(*gate);

    auto* hole = gate->Owner().Find("Hole")->GetComponent<BoxCollider>();
    generator->OnTriggerExitDestroy(*hole);
    EXPECT_EQ(generator->ActiveGates().size(), 1u);
    Frame();
    EXPECT_TRUE(generator->ActiveGates().empty());
    EXPECT_FALSE(gate->Owner().ActiveSelf());
    // The pool is asked by template, and getting the very same instance back proves that the gate
    // was stored for reuse and not destroyed.
    EXPECT_EQ(Level::Standalone().Pools().GatePool.GetFromPool(templ).Get(), gate);
    // Its pieces went back to theirs.
    EXPECT_TRUE(gate->GeneratedCorners().empty());
}

// Sections that have left the destroy detector are freed a few sections later instead of staying for the rest of
// the run, the oldest first; an idle pooled gate still hanging under one of them survives it, ready for reuse.
TEST_F(LevelGeneratorTest, RetiredSectionsAreFreedButThePooledGateUnderOneSurvives) {
    StartTables();
    MakeGenerator().Init();
    while (!generator->LastGeneratedSection->WithColumns) generator->GenerateNextSection();
    auto* templ = Resources::Load<Level::Gate>("Prefabs/Level/Gates/Gate");
    auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/Configs");
    configs->PrepareTemplates();
    Level::Gate* gate = Level::Gate::Instantiate(*templ);
    gate->Init(*generator->LastGeneratedSection, *configs);
    gate->Owner().SetActive(true);
    generator->RegisterGate(*gate);
    // The gate is retired and given its frame before the sections are, so it is already idle in
    // the pool when they start to go.
    generator->OnTriggerExitDestroy(*gate->Owner().Find("Hole")->GetComponent<BoxCollider>());
    Frame();

    std::vector<Ref<SceneObject>> retired;
    // Loops over a copy, since retiring a section changes the generator's own list during the
    // loop.
    for (const Ref<Level::Section>& section : std::vector(generator->ActiveSections())) {
        // A Ref reads as null once its object has been destroyed, so these show later which
        // sections were really freed.
        retired.emplace_back(&section->Owner());
        // The detector callback takes a collider, so each section is given a box to be reported
        // with.
        generator->OnTriggerExitDestroy(*section->Owner().AddComponent<BoxCollider>());
    }
    // Ensures that there are several sections to free beyond the four that are kept.
    ASSERT_GT(retired.size(), 6u);
    Frames(2);
    // The newest four stay and the older ones are gone. With ten sections, 0 to 5 must read as
    // null and 6 to 9 must still be there.
    for (size_t i = 0; i < retired.size(); ++i) EXPECT_EQ(retired[i].Get() != nullptr, i + 4 >= retired.size()) << i;
    EXPECT_EQ(Level::Standalone().Pools().GatePool.GetFromPool(templ).Get(), gate);
}

TEST_F(LevelGeneratorTest, ShowingTheNextGateOfATrackThatCanGrowNoFurtherReturns) {
    // The stand-in figure belongs to no world, so no location follows the start one in this mode.
    Level::Standalone().Mode = Level::LevelServices::GameMode::Single;
    StartTables();
    MakeGenerator().Init();
    // More calls than the start location has sections. The surplus calls have to return without
    // laying anything.
    for (int i = 0; i < 200; ++i) generator->GenerateNextSection();
    int laid = generator->CurrentSectionIndex;
    // This location is made apart from the generator, only to give the gate a section that has no
    // next one.
    auto* location =
        SceneObject::Instantiate(Resources::Load<Level::Location>("Prefabs/Level/Locations/World")->Owner())
            ->GetComponent<Level::Location>();
    location->Init();
    Level::Section* section = location->GenerateNextSection();
    auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/Configs");
    configs->PrepareTemplates();
    Level::Gate* gate = Level::Gate::Instantiate(*Resources::Load<Level::Gate>("Prefabs/Level/Gates/Gate"));
    gate->Init(*section, *configs);
    // Looking for the next gate needs a following column section, which the generator can no
    // longer supply. The call has to give up and not wait for one; the checks below show that
    // nothing was linked or laid.
    gate->SpentNextGates();
    EXPECT_EQ(section->NextSection.Get(), nullptr);
    EXPECT_EQ(generator->CurrentSectionIndex, laid);
    gate->DeInit();
}

TEST_F(LevelGeneratorTest, DeInitRetiresEverySectionAndGate) {
    StartTables();
    MakeGenerator().Init();
    // Plain pointers are copied out first because DeInit empties the active list. The sections are
    // switched off but still exist right afterwards, so they can be read below.
    std::vector<Level::Section*> sections;
    for (auto& section : generator->ActiveSections()) sections.push_back(section.Get());
    generator->DeInit();
    EXPECT_TRUE(generator->ActiveSections().empty());
    for (Level::Section* section : sections) EXPECT_FALSE(section->Owner().ActiveSelf());
    // The generator also stops being the current one, even though its object has not been
    // destroyed.
    EXPECT_EQ(Level::LevelGenerator::Current(), nullptr);
}

}  // namespace LevelTests
