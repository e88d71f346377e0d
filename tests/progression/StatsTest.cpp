/*
 * Checks the arithmetic of the score and plastic pairs with fixed numbers: merging into bests or
 * totals, meeting a requirement, and clearing. No fixture is needed, as these are plain values.
 */
#include "figures/FigureStats.h"
#include "progression/records/Stats.h"

#include <gtest/gtest.h>

namespace {

TEST(StatsTest, MaxKeepsTheLargerValuesAndRecordsTheRiseSummRecordsTheRun) {
    // The rise starts at -1 so the test can see both fields written. Scores stay at max(100, 60) =
    // 100 with a rise of 0; plastic goes from 5 to 9, a rise of 4.
    Stats bests(100, 5), rise(-1, -1);
    bests.Max(Stats(60, 9), &rise);
    EXPECT_EQ(bests.m_scores, 100);
    EXPECT_EQ(bests.m_plastic, 9);
    EXPECT_EQ(rise.m_scores, 0);
    EXPECT_EQ(rise.m_plastic, 4);

    Stats totals(100, 5), added;
    totals.Summ(Stats(60, 9), &added);
    EXPECT_EQ(totals.m_scores, 160);
    EXPECT_EQ(totals.m_plastic, 14);
    EXPECT_EQ(added.m_scores, 60);
    EXPECT_EQ(added.m_plastic, 9);
}

// One value cannot make up for the other: 100 plastic does not help 499.5 scores reach 500. A
// requirement of zero or below is met by whatever was reached, even -5.
TEST(StatsTest, RequirementsMeetEachValueSeparately) {
    struct Case {
        Stats requirement, reached;
        bool met;
    };
    const Case cases[] = {
        {{500, 0}, {500, 0}, true}, {{500, 0}, {499.5f, 100}, false}, {{0, 30}, {0, 29}, false},
        {{0, 30}, {0, 30}, true},   {{0, 0}, {-5, -5}, true},         {{-1, 10}, {0, 10}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.requirement.IsOpened(c.reached), c.met)
            << c.requirement.m_scores << "/" << c.requirement.m_plastic << " against " << c.reached.m_scores << "/"
            << c.reached.m_plastic;
    EXPECT_TRUE(Stats(0, 0).IsClear());
    EXPECT_TRUE(Stats(-1, 0).IsClear());
    EXPECT_FALSE(Stats(0.5f, 0).IsClear());
    EXPECT_FALSE(Stats(0, 1).IsClear());
}

TEST(StatsTest, FigureStatsClearEmptiesTheNameAndCopiesAreIndependent) {
    FigureStats run;
    run.m_scores = 120;
    run.m_plastic = 7;
    run.SetFigureName("Hook");
    FigureStats copy(run);
    copy.SetFigureName("Bar");
    EXPECT_EQ(run.FigureName(), "Hook");
    EXPECT_EQ(copy.m_scores, 120);
    run.Clear();
    EXPECT_EQ(run.m_scores, 0);
    EXPECT_EQ(run.m_plastic, 0);
    EXPECT_EQ(run.FigureName(), "");
}

}  // namespace
