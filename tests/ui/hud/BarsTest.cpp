/*
 * Checks how segmented bars turn a share from 0 to 1 into fills of their segments, at once or over
 * time. The tests work on a copy of one prefab that holds a bar of each kind, and read back the
 * fill and the visibility of the segments. The plain and timed bars are set directly, while the
 * multiplier bar is driven by bus messages and the health bar by the player's event. Those two
 * must be shown before they react, and they stop reacting once hidden.
 */
#include "HudFixture.h"

#include "core/bus/RunMessages.h"
#include "engine/ui/UiImage.h"
#include "ui/hud/ComplexBar.h"

namespace HudTests {
namespace {

std::vector<float> Fills(const ComplexBar& bar) {
    std::vector<float> fills;
    for (const auto& segment : bar.Segments()) fills.push_back(segment->fillAmount);
    return fills;
}

/// Fills to within the float error of a share of a segment.
void ExpectFills(const ComplexBar& bar, const std::vector<float>& expected) {
    std::vector<float> fills = Fills(bar);
    // Stops the helper before the loop could index past the shorter list. It returns from the
    // helper only, and the calling test goes on.
    ASSERT_EQ(fills.size(), expected.size());
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], expected[i], 1e-6) << "segment " << i;
}

std::vector<bool> Visible(const ComplexBar& bar) {
    std::vector<bool> visible;
    for (const auto& segment : bar.Segments()) visible.push_back(segment->Owner().ActiveSelf());
    return visible;
}

class BarsTest : public HudTest {
protected:
    // Runs one frame after the copy is made, so the tests meet bars that have already lived
    // through a frame.
    void SetUp() override {
        HudTest::SetUp();
        bars = Make("Prefabs/Test/Bars");
        Frame();
    }
    template <typename T>
    T& Bar(const char* name) {
        return *bars->Find(name)->GetComponent<T>();
    }
    SceneObject* bars = nullptr;
};

TEST_F(BarsTest, SegmentsFillOneAfterTheOther) {
    auto& bar = Bar<ComplexBar>("Plain");
    bar.FactSetPercent(0.5f);
    EXPECT_EQ(Fills(bar), (std::vector<float>{1, 1, 0.5f, 0, 0}));
    bar.FactSetPercent(1);
    EXPECT_EQ(Fills(bar), (std::vector<float>{1, 1, 1, 1, 1}));
    bar.FactSetPercent(0.1f);
    EXPECT_NEAR(Fills(bar)[0], 0.5f, 1e-5);
    EXPECT_EQ(Fills(bar)[1], 0);
}

TEST_F(BarsTest, ATimedFillTakesItsTimeWhateverItsDirectionAndAnInactiveBarJumps) {
    auto& bar = Bar<ComplexBar>("Timed");
    for (auto [from, to] : {std::pair{0.2f, 0.8f}, std::pair{0.8f, 0.2f}}) {
        bar.FactSetPercent(from);
        std::vector<std::pair<float, bool>> steps;
        // The callback writes into a local of this round, so the fill has to finish before the
        // round ends, which the 62 frames below see to.
        bar.SetPercent(to, [&](float cur, float, bool isLast) { steps.emplace_back(cur, isLast); });
        ASSERT_EQ(steps.size(), 1u) << "the first step runs at once";
        EXPECT_FLOAT_EQ(steps[0].first, from);
        Frames(59);  // 1.18 s
        EXPECT_FALSE(steps.back().second) << from << " to " << to;
        // After 59 frames, 1.18 s, the fill still runs, and after 62, 1.24 s, it must have ended.
        // Both directions are held to the same window.
        Frames(3);
        ASSERT_TRUE(steps.back().second);
        EXPECT_FLOAT_EQ(steps.back().first, to);
        EXPECT_FLOAT_EQ(bar.CurValue(), to);
        // The last-step flag may come up once only, on the final step.
        for (size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_FALSE(steps[i].second);
    }

    bar.Owner().SetActive(false);
    std::vector<std::pair<float, bool>> steps;
    // On an inactive bar the whole change happens inside this call: a single step that carries the
    // target and is already marked as the last.
    bar.SetPercent(0.6f, [&](float cur, float, bool isLast) { steps.emplace_back(cur, isLast); });
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0], std::make_pair(0.6f, true));
    EXPECT_FLOAT_EQ(bar.CurValue(), 0.6f);
}

// The five different levels get 0.2 each. Counts 0 and 1 are both level 1 and split its segment,
// giving 0 and 0.1, and count 2 starts the second segment at 0.2. The last entry gives a full bar,
// 1, and not the 0.8 at which its segment starts.
TEST_F(BarsTest, TheMultiplierShareFollowsTheTableOfMultipliers) {
    const std::vector<int> table{1, 1, 2, 3, 4, 5};
    struct Case {
        int count;
        float percent;
    };
    for (Case c : {Case{0, 0}, Case{1, 0.1f}, Case{2, 0.2f}, Case{3, 0.4f}, Case{4, 0.6f}, Case{5, 1}})
        EXPECT_NEAR(ComplexMultiplierBar::PercentFor(c.count, table), c.percent, 1e-6) << c.count;
    // A level repeated over two speed steps shares its segment between them.
    EXPECT_FLOAT_EQ(ComplexMultiplierBar::PercentFor(1, {1, 2, 2, 3}), 1.0f / 3);
    // Three levels get a third each, and the second 2 in the table stands half way into its
    // segment: 1/3 + 1/6 = 0.5.
    EXPECT_FLOAT_EQ(ComplexMultiplierBar::PercentFor(2, {1, 2, 2, 3}), 0.5f);
}

TEST_F(BarsTest, TheMultiplierBarShowsTheSegmentThatFillsAndAResetWinsOverAnOlderFill) {
    auto& bar = Bar<ComplexMultiplierBar>("Multiplier");
    bar.OnShow();
    ScoreMultiplierChangedEventArg message;
    message.Multipliers = {1, 1, 2, 3, 4, 5};
    auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
    message.CurrentCount = 5;
    bus.Call(message);
    Frames(80);
    // At a share of 1 no further segment is left to fill, so the fifth stays visible.
    EXPECT_EQ(Visible(bar), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_EQ(Fills(bar).back(), 1);

    message.CurrentCount = 0;
    bus.Call(message);
    Frames(80);
    EXPECT_FLOAT_EQ(bar.CurValue(), 0);
    EXPECT_EQ(Visible(bar), (std::vector<bool>{true, false, false, false, false}));

    // A fill towards the top, cut short by a speed reset: the reset's value stays.
    message.CurrentCount = 5;
    bus.Call(message);
    // 0.4 s is too short for the fill to end, so the reset meets it on its way.
    Frames(20);
    message.CurrentCount = 0;
    bus.Call(message);
    // 2.4 s is longer than the 1.6 s in which the whole fill ended above, so an older fill still
    // running would have overwritten the zero by now.
    Frames(120);
    EXPECT_FLOAT_EQ(bar.CurValue(), 0);
    EXPECT_EQ(Fills(bar), (std::vector<float>{0, 0, 0, 0, 0}));

    bar.OnHide();
    message.CurrentCount = 4;
    bus.Call(message);
    Frames(80);
    EXPECT_FLOAT_EQ(bar.CurValue(), 0) << "hidden, it does not listen";
}

TEST_F(BarsTest, TheHealthBarFollowsThePlayerWhileShown) {
    auto& bar = Bar<ComplexHealthBar>("Health");
    // Set without raising the event: the bar has to read this value from the player when it is
    // shown.
    player->health = 2;
    bar.OnShow();
    ExpectFills(bar, {1, 1, 0});
    Health(2, 1);
    ExpectFills(bar, {1, 0, 0});
    Health(1, 3);
    ExpectFills(bar, {1, 1, 1});
    EXPECT_FALSE(bar.DontPlayEffect);
    bar.OnHide();
    // The player's health does drop to 0 here, but the hidden bar keeps the three full segments it
    // had.
    Health(3, 0);
    ExpectFills(bar, {1, 1, 1});
}

}  // namespace
}  // namespace HudTests
