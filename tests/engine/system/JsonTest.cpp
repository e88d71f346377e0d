/*
 * Sends small records out to JSON text and back, to pin down the number format, the member order
 * and what a read does to a record that already holds values. Each record type names its members
 * in a static Describe, and writing and reading both go by those names. The first two tests make
 * the round trip; the last one reads hand-written text into a record that is already filled.
 */
#include "engine/system/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

enum class Mode { Single, Free, Random };

struct Stats {
    // The order of the Field calls is the order of the members in the text, so moving one breaks
    // the exact strings expected below.
    static void Describe(Type<Stats>& type) {
        type.Field("m_scores", &Stats::m_scores).Field("m_plastic", &Stats::m_plastic);
    }
    float m_scores = 0;
    int m_plastic = 0;
};

struct FigureStats : Stats {
    static void Describe(Type<FigureStats>& type) {
        // Base comes before the type's own fields, which puts m_scores and m_plastic ahead of
        // m_figureName.
        type.Base<Stats>().Field("m_figureName", &FigureStats::m_figureName);
    }
    std::string m_figureName;
};

struct ModeHealth {
    static void Describe(Type<ModeHealth>& type) {
        type.Field("m_startHealth", &ModeHealth::m_startHealth).Field("m_forGameMode", &ModeHealth::m_forGameMode);
    }
    int m_startHealth = 3;
    Mode m_forGameMode = Mode::Single;
};

struct Profile {
    static void Describe(Type<Profile>& type) {
        type.Field("m_version", &Profile::m_version)
            .Field("m_gameMultiplier", &Profile::m_gameMultiplier)
            .Field("m_curStats", &Profile::m_curStats)
            .Field("m_startHealth", &Profile::m_startHealth)
            .Field("m_lastGameLaunchTimeTicks", &Profile::m_lastGameLaunchTimeTicks)
            .Field("m_lastSavedScoresRank", &Profile::m_lastSavedScoresRank)
            .Field("m_describedModes", &Profile::m_describedModes)
            .Field("m_lastGameMode", &Profile::m_lastGameMode);
    }
    int m_version = 3;
    float m_gameMultiplier = 1;
    FigureStats m_curStats;
    std::vector<ModeHealth> m_startHealth{{3, Mode::Single}, {3, Mode::Free}, {3, Mode::Random}};
    int64_t m_lastGameLaunchTimeTicks = 1;
    std::vector<int> m_lastSavedScoresRank;
    std::vector<bool> m_describedModes;
    Mode m_lastGameMode = Mode::Single;
};

TEST(JsonTest, RecordsRoundTripInDeclarationOrderWithExactNumbers) {
    Profile written;
    written.m_gameMultiplier = 0.1f;
    written.m_curStats = {};
    written.m_curStats.m_scores = 1.0f / 3.0f;
    // The lowest int has no positive counterpart, so a reader that parsed the digits as an int and
    // then negated them would overflow.
    written.m_curStats.m_plastic = std::numeric_limits<int>::min();
    written.m_curStats.m_figureName = "Cube \"L\" ✓";
    // Zero differs from the default of 3, so finding it again shows that the entry came from the
    // text.
    written.m_startHealth[1].m_startHealth = 0;
    written.m_lastGameLaunchTimeTicks = 638000000000000001;  // more digits than a double holds
    written.m_lastSavedScoresRank = {std::numeric_limits<int>::max(), -1};
    written.m_describedModes = {true, false};
    written.m_lastGameMode = Mode::Random;
    std::string text = Json::Write(written);
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(
        text.rfind(R"({"m_version":3,"m_gameMultiplier":0.1,"m_curStats":{"m_scores":0.33333334,"m_plastic":)", 0), 0u)
        << text;
    EXPECT_NE(text.find(R"("m_figureName":"Cube \"L\" ✓"})"), std::string::npos);  // base members first
    EXPECT_NE(text.find(R"("m_lastGameLaunchTimeTicks":638000000000000001)"), std::string::npos);
    EXPECT_NE(text.find(R"("m_lastGameMode":2)"), std::string::npos);  // enumerations are numbers

    Profile read;
    // Emptied so that the three entries found after the read can only come from the text, not from
    // the defaults.
    read.m_startHealth.clear();
    Json::Read(read, text);
    EXPECT_EQ(read.m_gameMultiplier, written.m_gameMultiplier);
    EXPECT_EQ(read.m_curStats.m_scores, written.m_curStats.m_scores);
    EXPECT_EQ(read.m_curStats.m_plastic, written.m_curStats.m_plastic);
    EXPECT_EQ(read.m_curStats.m_figureName, written.m_curStats.m_figureName);
    ASSERT_EQ(read.m_startHealth.size(), 3u);
    EXPECT_EQ(read.m_startHealth[1].m_startHealth, 0);
    EXPECT_EQ(read.m_startHealth[2].m_forGameMode, Mode::Random);
    EXPECT_EQ(read.m_lastGameLaunchTimeTicks, written.m_lastGameLaunchTimeTicks);
    EXPECT_EQ(read.m_lastSavedScoresRank, written.m_lastSavedScoresRank);
    EXPECT_EQ(read.m_describedModes, written.m_describedModes);
    EXPECT_EQ(read.m_lastGameMode, Mode::Random);
    // Comparing the two texts also covers what is not compared singly above, such as m_version and
    // the first list entry.
    EXPECT_EQ(Json::Write(read, 2), Json::Write(written, 2));
}

TEST(JsonTest, FloatsReadBackExactlyInTheirShortestForm) {
    // The list takes in the largest float, the smallest positive one, and 2^24, above which floats
    // no longer hold every whole number. The comparison is exact, with no tolerance.
    for (float value : {0.1f, 3.0f, -2.5e-8f, 16777216.0f, std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::denorm_min(), 1234.5677f}) {
        Stats stats;
        stats.m_scores = value;
        std::string text = Json::Write(stats);
        Stats back;
        Json::Read(back, text);
        EXPECT_EQ(back.m_scores, value) << text;
    }
    Stats tenth;
    tenth.m_scores = 0.1f;
    // 0.1f widened to a double is about 0.100000001490116, so the short form appears only if the
    // digits are chosen for a float.
    EXPECT_EQ(Json::Write(tenth), R"({"m_scores":0.1,"m_plastic":0})");
}

TEST(JsonTest, ReadingKeepsAbsentMembersIgnoresUnknownOnesAndFailsWhole) {
    Profile profile;
    profile.m_curStats.m_plastic = 12;
    // The unknown member holds an object with a list inside, so skipping it means passing over a
    // whole nested value.
    Json::Read(profile, R"({"m_version": 4, "m_fromAFutureVersion": {"x": [1]}, "m_curStats": {"m_scores": 2}})");
    EXPECT_EQ(profile.m_version, 4);
    EXPECT_EQ(profile.m_curStats.m_scores, 2);
    EXPECT_EQ(profile.m_curStats.m_plastic, 12);  // absent: kept
    EXPECT_EQ(profile.m_startHealth.size(), 3u);  // absent list: kept with its defaults

    // The bad texts are one cut short, an empty one, a list in place of a record, and a text where
    // a number belongs. Two of them give m_version 5 ahead of the fault, so a reader that stored
    // members as it went would leave 5 behind instead of 4.
    for (const char* bad : {R"({"m_version": 5, "m_curStats": )", "", "[1, 2]",
                            R"({"m_version": 5, "m_curStats": {"m_plastic": "many"}})"}) {
        EXPECT_THROW(Json::Read(profile, bad), JsonError) << bad;
        EXPECT_EQ(profile.m_version, 4) << bad;  // nothing of a failed read is applied
    }
}

}  // namespace
