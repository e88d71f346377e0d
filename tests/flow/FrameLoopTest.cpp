/*
 * Checks the order in which MainManager ticks its registered objects and when it answers the back
 * button. Tickers write their names into the shared call list, one simulated frame is run, and the
 * list then shows who ticked; callbacks inside a tick change the registrations in the middle of a
 * pass.
 */
#include "FlowFixture.h"
#include "flow/ITickable.h"

#include <functional>

namespace {

using FlowTests::FlowTest;
using Tests::Calls;

/// Ticks by writing its name, then runs what the test asks of it.
class Ticker : public ITickable {
public:
    explicit Ticker(std::string name) : m_name(std::move(name)) {}
    void Tick() override {
        Calls().push_back(m_name);
        if (onTick) onTick();
    }
    std::function<void()> onTick;

private:
    std::string m_name;
};

class FrameLoopTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Boot();
        flow = &MainManager::Instance();
        for (Ticker* t : {&a, &b, &c}) flow->Register(t);
    }
    void TearDown() override {
        // The tickers are members of the fixture, so they leave the manager before the engine is
        // torn down; d goes through here even in tests that did not register it.
        for (Ticker* t : {&a, &b, &c, &d}) flow->DeRegister(t);
        FlowTest::TearDown();
    }
    /// What one frame ticked.
    std::vector<std::string> Frame() {
        Calls().clear();
        Step();
        return Calls();
    }
    using Names = std::vector<std::string>;

    MainManager* flow = nullptr;
    Ticker a{"A"}, b{"B"}, c{"C"}, d{"D"};
};

TEST_F(FrameLoopTest, ObjectsTickInRegistrationOrderEveryFrame) {
    EXPECT_EQ(Frame(), (Names{"A", "B", "C"}));
    EXPECT_EQ(Frame(), (Names{"A", "B", "C"}));
    flow->Register(&a);
    EXPECT_EQ(Frame(), (Names{"A", "B", "C", "A"}));
    // The second registration added a second entry; removing takes out the earlier one, so A now
    // ticks last.
    flow->DeRegister(&a);
    EXPECT_EQ(Frame(), (Names{"B", "C", "A"}));
}

TEST_F(FrameLoopTest, ChangesDuringAPassFollowItsSnapshot) {
    b.onTick = [&] { flow->DeRegister(&b); };
    EXPECT_EQ(Frame(), (Names{"A", "B", "C"}));
    EXPECT_EQ(Frame(), (Names{"A", "C"}));

    a.onTick = [&] {
        flow->DeRegister(&c);
        flow->Register(&d);
        a.onTick = nullptr;
    };
    // C is removed before its turn and is skipped, while D, added in the same pass, waits for the
    // next frame.
    EXPECT_EQ(Frame(), (Names{"A"}));
    EXPECT_EQ(Frame(), (Names{"A", "D"}));
}

TEST_F(FrameLoopTest, BackInARunPausesAndAsksForThePauseScreen) {
    ASSERT_TRUE(InMenu());
    Calls().clear();
    flow->OnBackPressed();
    EXPECT_TRUE(Calls().empty());
    PostStart();
    ASSERT_TRUE(StepUntil([&] { return flow->RunPlayer() != nullptr; }));
    flow->OnBackPressed();  // the loading screen is still up
    EXPECT_EQ(Count("show 101"), 0);
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }));
    flow->BackButtonDisabled = true;
    flow->OnBackPressed();
    EXPECT_EQ(Count("show 101"), 0);
    flow->BackButtonDisabled = false;
    flow->OnBackPressed();
    EXPECT_EQ(Count("show 101"), 1);
}

}  // namespace
