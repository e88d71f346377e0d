/*
 * Checks the weighted random choice that favours items not picked for a while. An item's weight is
 * its own chance times a multiplier worked out from the step of its last pick, a draw then lands
 * on one of the weights, and the winner is told the current step. The tests go through these
 * stages one at a time, then through the whole choice with many seeds, and end with the plain
 * random helpers for lists. Item stands in for a real candidate and counts how often it is asked
 * for its chance.
 */
#include "core/chance/IChanceGeneratedExt.h"
#include "core/chance/ListExtensions.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace IChanceGeneratedExt;

namespace {

// A last index of -1 stands for "never picked". The index changes only through CheckAsGenerated,
// so a test can tell from it whether a pick was recorded.
struct Item : IChanceGenerated {
    Item(float chance = 1, int last = -1) : chance(chance), last(last) {}
    float GetChance(int) const override {
        ++asked;
        return chance;
    }
    int LastGenerationIndex() const override { return last; }
    void CheckAsGenerated(int index) override { last = index; }

    float chance;
    int last;
    // Mutable because GetChance is const and still has to count its calls.
    mutable int asked = 0;
};

TEST(ChancePickerTest, MultiplierFollowsTheWaitSinceTheLastPick) {
    struct Case {
        int last, minLast, g, minSeg;
        float expected;
    };
    for (const Case& k : std::vector<Case>{
             {-1, 4, 10, 2, 2.0f},  // never picked: double, whatever the step
             {-1, 0, -3, 5, 2.0f},  //
             {9, 4, 10, 2, 0.0f},   // picked within the last minSeg steps
             {4, 4, 10, 2, 1.0f},   // (4 + 10 - 4) / 10
             {10, 3, 10, 0, 0.3f},  // picked at this very step still weighs minLast / g with minSeg 0
             {0, 3, 0, 0, 3.0f},    // at g <= 0 nothing is divided
         }) {
        // For an item already picked the value is (minLast + g - last) / g, so {10, 3, 10, 0}
        // gives (3 + 10 - 10) / 10 = 0.3. With g at 0 the division is left out and {0, 3, 0, 0}
        // gives plain 3.
        Item item(1, k.last);
        EXPECT_FLOAT_EQ(GetChacneMultiplier(item, k.minLast, k.g, k.minSeg), k.expected)
            << "last " << k.last << " minLast " << k.minLast << " g " << k.g << " minSeg " << k.minSeg;
    }
}

TEST(ChancePickerTest, MinimumLastIndexCountsPickedItemsThatPassTheTest) {
    std::vector<Item> items{{1, -1}, {1, 7}, {1, 3}, {1, 5}};
    // The negative index is passed over; counting it would give -1 instead of 3. When no item
    // qualifies the result is 0.
    EXPECT_EQ(CalcMinLastIndex(items), 3);
    EXPECT_EQ(CalcMinLastIndex(items, [](const Item& item) { return item.last != 3; }), 5);
    EXPECT_EQ(CalcMinLastIndex(items, [](const Item&) { return false; }), 0);
    std::vector<Item> never{{1, -1}, {1, -2}};
    EXPECT_EQ(CalcMinLastIndex(never), 0);
}

TEST(ChancePickerTest, DrawLandsOnTheFirstPositiveWeightItReaches) {
    std::vector<float> weights{0, 2, 0, 1, 0};
    struct Case {
        float r;
        int index;
    };
    // The running sums of the weights are 0, 2, 2, 3, 3. A draw of 0 skips the zero weight in
    // front and gives index 1, a draw of exactly 2 still belongs to index 1, and 2.5 and 3 fall to
    // index 3.
    for (const Case& k : std::vector<Case>{{0, 1}, {2, 1}, {2.5f, 3}, {3, 3}})
        EXPECT_EQ(IndexAtWeight(weights, k.r), k.index) << k.r;
    EXPECT_EQ(IndexAtWeight({}, 0), -1);
}

TEST(ChancePickerTest, WorkedExampleWeighsAndRecordsThePick) {
    std::map<char, int> picks;
    for (uint64_t seed = 1; seed <= 3000; ++seed) {
        Random::Seed(seed);
        std::vector<Item> items{{1, -1}, {1, 9}, {1, 4}};  // A never picked, B at 9, C at 4
        Item* picked = GetByChance(items, 10, 2);
        ASSERT_NE(picked, nullptr);
        // The smallest last index is 4. A was never picked and weighs 2, B was picked one step
        // ago, which is less than 2, and weighs 0, and C weighs (4 + 10 - 4) / 10 = 1.
        EXPECT_EQ(s_currentChances, (std::vector<float>{2, 0, 1}));
        EXPECT_EQ(picked->last, 10);
        ++picks["ABC"[picked - items.data()]];
        for (const Item& other : items)
            if (&other != picked) {
                EXPECT_NE(other.last, 10);
            }
    }
    EXPECT_EQ(picks['B'], 0);
    // A holds 2 of the 3 units of weight. With 3000 draws the standard deviation of its share is
    // about 0.009, so the margin of 0.03 is wide enough for chance and still catches a wrong
    // weight.
    EXPECT_NEAR(picks['A'] / 3000.0, 2.0 / 3.0, 0.03);
}

TEST(ChancePickerTest, ATakeAtOnceChanceWinsAndStopsTheAsking) {
    // The order matters: heavy is asked before urgent and still loses despite its large chance,
    // while after comes behind urgent and must not be asked at all.
    Item heavy(1000), urgent(kTakeAtOnce), after(5);
    std::vector<Item*> items{&heavy, &urgent, &after};
    EXPECT_EQ(GetByChance(items, 3, 0), &urgent);
    EXPECT_EQ(urgent.last, 3);
    EXPECT_EQ(heavy.last, -1);
    EXPECT_EQ(after.asked, 0);
}

TEST(ChancePickerTest, NoPositiveWeightPicksUniformlyWithoutRecording) {
    std::vector<int> seen(3, 0);
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Random::Seed(seed);
        std::vector<Item> items{{0, -1}, {1, 5}, {-2, -1}};  // zero chance, picked too recently, negative chance
        Item* picked = GetByChance(items, 6, 3);
        ASSERT_NE(picked, nullptr);
        ++seen[picked - items.data()];
        // The fallback leaves all last indexes as they were, so a pick made without any positive
        // weight does not affect later multipliers.
        EXPECT_EQ(items[0].last, -1);
        EXPECT_EQ(items[1].last, 5);
        EXPECT_EQ(items[2].last, -1);
    }
    // An even choice gives about 100 picks for each item, so the limit of 60 leaves ample room for
    // chance.
    for (int count : seen) EXPECT_GT(count, 60);
}

TEST(ChancePickerTest, EmptyListsYieldNoneAndEmptyEntriesAreRefused) {
    std::vector<Item> none;
    EXPECT_EQ(GetByChance(none, 1, 0), nullptr);
    std::vector<Item*> holed{nullptr};
    EXPECT_THROW(GetByChance(holed, 1, 0), std::invalid_argument);
}

struct ChanceComponent : Component, Item {};

TEST(ChancePickerTest, ListsOfCheckedReferencesPickTheirTargets) {
    World world;
    SceneObject* holder = SceneObject::Create("Items");
    auto* first = holder->AddComponent<ChanceComponent>();
    auto* second = holder->AddComponent<ChanceComponent>();
    // Makes the second item certain to win, so this test needs no seed.
    second->chance = kTakeAtOnce;
    std::vector<Ref<ChanceComponent>> items{first, second};
    EXPECT_EQ(GetByChance(items, 1, 0), second);
    SceneObject::DestroyNow(holder);
    // A reference whose target is gone raises an error here; it is neither skipped nor treated as
    // an empty entry.
    EXPECT_THROW(GetByChance(items, 2, 0), DeadReferenceError);
}

TEST(ListExtensionsTest, RandomPicksAPositionAndFindTriesEachPositionOnce) {
    std::vector<int> values{10, 20, 30, 40};
    // The upper bound handed to the random source is exclusive: it is 4 for four values, so max -
    // 1 is the last valid position.
    EXPECT_EQ(*ListExtensions::Random(values, [](int, int max) { return max - 1; }), 40);
    std::vector<int> empty;
    EXPECT_EQ(ListExtensions::Random(empty), nullptr);

    std::vector<int> tried;
    auto test = [&](int value) {
        tried.push_back(value);
        return value == 30;
    };
    // The source always answers 0 and the search still gets to position 2, so positions already
    // tried must leave the draw.
    EXPECT_EQ(ListExtensions::FindRandomItemIndex(values, test, [](int, int) { return 0; }), 2);
    tried.clear();
    // Records every value but accepts none, which forces the search through the whole list until
    // it gives -1. The order of the tries is random, hence the sort before comparing.
    EXPECT_EQ(ListExtensions::FindRandomItemIndex(values, [&](int v) { return test(v) && false; }), -1);
    std::sort(tried.begin(), tried.end());
    EXPECT_EQ(tried, values);
}

}  // namespace
