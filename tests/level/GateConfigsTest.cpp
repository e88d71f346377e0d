// Gate configurations weigh their sequences, start corners and entry clips by how recently each was picked.

#include "LevelFixture.h"

#include "level/gates/GateConfigs.h"
#include "level/gates/GateCorner.h"

namespace LevelTests {

using GateConfigsTest = LevelFixture;

// After a pick at index 4, index 5 is only one further on and weighs 0, while index 6 is two
// further on and weighs 1. The pick is marked on the corner, yet it is the sequence's chance that
// drops, because the sequence has no other start corner to offer.
TEST_F(GateConfigsTest, StartCornersTakeTurnsAndASequenceWeighsItsFreeStartCorners) {
    auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/Configs");
    configs->PrepareTemplates();
    Level::SequenceCorners& sequence = configs->m_sequences.at(0);
    Level::GateCorner* start = sequence.PossibleStartCorners().at(0).Get();
    // One possible start corner: the reset makes it wait more than one index after each pick.
    EXPECT_EQ(start->MinSegmentsForGenerate(), 1);
    EXPECT_EQ(sequence.GetChance(4), 1);
    start->CheckAsGenerated(4);
    EXPECT_EQ(sequence.GetChance(5), 0);
    EXPECT_EQ(sequence.GetChance(6), 1);
    // Pieces that never open a frame are not weighed.
    EXPECT_EQ(sequence.Corners().at(0)->MinSegmentsForGenerate(), -1);
}

// A last index of -1 counts like a pick just before the run: index 0 is one step away and weighs
// 0, index 1 is two steps away and weighs 1. A real pick at 4 gives the same pattern at 5 and 6.
TEST_F(GateConfigsTest, EntryClassWithDefaultCurvesWeighsNothingAtFirstAndRestsAfterAPick) {
    Level::EntryAnimationClass entry;
    EXPECT_EQ(entry.GetChance(3), 0) << "without data a class weighs nothing";
    entry.m_entryAnimationClassData = Resources::Load<Level::EntryAnimationClassData>("Configs/Clips/EntryClass");
    struct Case {
        int last;
        int index;
        float weight;
    };
    for (Case c : {Case{-1, 0, 0}, Case{-1, 1, 1}, Case{-1, 5, 1}, Case{4, 5, 0}, Case{4, 6, 1}}) {
        entry.m_lastGenerationIndex = c.last;
        EXPECT_FLOAT_EQ(entry.GetChance(c.index), c.weight) << "last " << c.last << " index " << c.index;
    }
    // Choosing a clip also records the index, so a call to GetAnimation changes the later weights,
    // whereas GetChance can be asked freely.
    Level::AnimationChance* clip = entry.GetAnimation(7);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(entry.m_lastGenerationIndex, 7);
    EXPECT_FLOAT_EQ(clip->m_scoreX, 2);
    Level::Standalone().Mode = Level::LevelServices::GameMode::PlaceGate;
    EXPECT_EQ(entry.GetAnimation(8), nullptr) << "the place-gate mode has no entry clips";
}

// Unlike an entry class, a fresh configuration has its full weight at index 0. Once picked at 3,
// it weighs nothing at 4 and is back at 5.
TEST_F(GateConfigsTest, ConfigurationRestsOneIndexAndMatchesTheFigureNameExactly) {
    auto* configs = Resources::Load<Level::GateConfigs>("Prefabs/Level/Gates/Configs");
    configs->PrepareTemplates();
    EXPECT_FLOAT_EQ(configs->GetChance(0), 1);
    configs->CheckAsGenerated(3);
    EXPECT_EQ(configs->GetChance(4), 0);
    EXPECT_FLOAT_EQ(configs->GetChance(5), 1);
    EXPECT_TRUE(configs->IsSupported("A"));
    // Names are compared as they are, with no folding of case and no trimming of blanks.
    EXPECT_FALSE(configs->IsSupported("a"));
    EXPECT_FALSE(configs->IsSupported(" A"));
}

}  // namespace LevelTests
