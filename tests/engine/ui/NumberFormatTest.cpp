/*
 * Checks the rounding and sign of fixed-decimal number texts against a table.
 */
#include "engine/ui/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberFormatTest, RoundsHalvesAwayFromZeroAndNeverPrintsMinusZero) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // As doubles, 2.675 and 1.005 lie slightly below the half, so rounding their exact binary
    // values would give 2.67 and 1.00.
    const Case cases[] = {
        {12.5, 0, "13"},    {-12.5, 0, "-13"},
        {0.5, 0, "1"},      {-0.5, 0, "-1"},
        {-0.4, 0, "0"},     {-0.0, 0, "0"},
        {2.675, 2, "2.68"}, {-2.675, 2, "-2.68"},
        {1.005, 2, "1.01"}, {-0.004, 2, "0.00"},
        {237, 0, "237"},    {9.96, 1, "10.0"},
        {40, 0, "40"},      {1234567.25, 1, "1234567.3"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.text) << c.value;
}

}  // namespace
