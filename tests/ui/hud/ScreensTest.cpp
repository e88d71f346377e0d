/*
 * Plays the countdown screen and the figure-opened screen without their neighbours and records
 * what they ask for. A test shows the panel with a reason and an ad option, runs frames, and then
 * reads the captured pause, back and show-panel messages. TestAds stands in for the ad service, so
 * a video lasts until the test answers it. The countdown has three ways out: back to the display,
 * on to a result screen, or a resurrection after a video.
 */
#include "HudFixture.h"

#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/ui/Text.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/links/AdsLink.h"
#include "ui/screens/FigureOpenedPanels.h"
#include "ui/screens/PauseScreens.h"

namespace HudTests {
namespace {

/// Keeps every ad request; the test answers it.
class TestAds : public AdsLink {
public:
    // Attaching in the constructor puts this link in place as a fixture member, before SetUp makes
    // the panel.
    TestAds() { Attach(); }
    void ShowAd(Callback callback, AdsTypes::Placement placement, AdsTypes::AdType, AdsTypes::Mode) override {
        pending = std::move(callback);
        placements.push_back(placement);
    }
    // A request must be waiting. It is taken out of pending before it is called, so a callback
    // that asks for another ad does not have its new request overwritten.
    void Answer(AdsTypes::Result result) { std::exchange(pending, {})(result); }
    Callback pending;
    std::vector<AdsTypes::Placement> placements;
};

class CountdownTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        root = Make("Prefabs/Test/Counting");
        panel = root->GetComponent<CountingPanel>();
    }
    void Show(CountingPanelReason reason, CountingPanelAdsPossible ads) {
        auto args = std::make_shared<CountingPanelArgs>();
        args->Type = PanelType::CountingPanel;
        args->Reason = reason;
        args->AdsPossible = ads;
        panel->Show(args);
    }
    std::string Number() { return root->Find("Dummy/Timer/Number")->GetComponent<Text>()->text; }
    bool VideoOffered() { return root->Find("Dummy/Video")->ActiveSelf(); }
    bool TimerShown() { return root->Find("Dummy/Timer")->ActiveSelf(); }
    bool ReadyShown() { return root->Find("Dummy/Timer/Ready")->ActiveSelf(); }
    /// Runs frames until the countdown has let the run go on, at most `seconds`; the numbers it showed.
    std::vector<std::string> CountDown(double seconds) {
        std::vector<std::string> shown;
        // A resume captured earlier ends the loop before its first pass, so the list comes back
        // empty. The number is read before each frame, which makes the first entry the one already
        // on screen when the call began.
        for (double t = 0; t < seconds && resumes.got.empty(); t += 1.0 / 50) {
            if (shown.empty() || shown.back() != Number()) shown.push_back(Number());
            Frame();
        }
        return shown;
    }

    SceneObject* root = nullptr;
    CountingPanel* panel = nullptr;
    TestAds ads;
    Capture<SetPauseEventArgs> resumes;
    Capture<BackPanelEventArg> backs;
    Capture<NeedShowPanelEventArg> requests;
};

TEST_F(CountdownTest, AfterAPauseItCountsThreeTwoOneZeroThenGoesBackToTheDisplay) {
    Show(CountingPanelReason::ReturnFromPause, CountingPanelAdsPossible{});
    EXPECT_FALSE(VideoOffered());
    EXPECT_TRUE(TimerShown());
    EXPECT_TRUE(ReadyShown());
    EXPECT_EQ(CountDown(2.5), (std::vector<std::string>{"3", "2", "1"})) << "the run waits for the countdown";
    EXPECT_TRUE(resumes.got.empty());
    std::vector<std::string> rest = CountDown(1);
    // The list opens with "1" again because that number was still standing when the first call
    // stopped; then "0" shows and the run resumes within this second.
    EXPECT_EQ(rest, (std::vector<std::string>{"1", "0"}));
    ASSERT_EQ(resumes.got.size(), 1u);
    EXPECT_FALSE(resumes.got[0].IsPause);
    ASSERT_EQ(backs.got.size(), 1u);
    EXPECT_TRUE(backs.got[0].IsBackToFirst);
    EXPECT_EQ(backs.got[0].CurrentPanel, PanelType::CountingPanel);
    EXPECT_TRUE(requests.got.empty());
    panel->OnBackClick();
    EXPECT_EQ(backs.got.size(), 1u) << "Back does nothing on the countdown";
}

TEST_F(CountdownTest, ADeathWithoutAVideoGoesToTheResultScreenOnceTheShowHasEnded) {
    Show(CountingPanelReason::Dead, CountingPanelAdsPossible::NotPossible);
    EXPECT_FALSE(VideoOffered());
    EXPECT_FALSE(TimerShown());
    // Five frames are 0.1 s and still inside the show clip; twenty, or 0.4 s, are past its end,
    // and then the request goes out by itself.
    Frames(5);
    EXPECT_TRUE(requests.got.empty()) << "the show clip is still playing";
    Frames(15);
    ASSERT_EQ(requests.got.size(), 1u);
    EXPECT_EQ(requests.got[0].Type, PanelType::ResultPanel);
    auto* result = dynamic_cast<ResultPanelArgs*>(requests.got[0].Args.get());
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsSubPanel);
    // The game mode picks the result screen after a death, and the same panel object can be shown
    // again for the second round.
    flow.mode = GameMode::Random;
    Show(CountingPanelReason::Dead, CountingPanelAdsPossible::NotPossible);
    Frames(20);
    ASSERT_EQ(requests.got.size(), 2u);
    EXPECT_EQ(requests.got[1].Type, PanelType::ResultPanelRandomMode);
}

TEST_F(CountdownTest, AVideoTriedDuringTheShowCanFailAndThenResurrectWithoutASecondCountdown) {
    Show(CountingPanelReason::Dead, CountingPanelAdsPossible::Possible);
    EXPECT_TRUE(VideoOffered());
    EXPECT_FALSE(ReadyShown()) << "the number counts out the offer: the run is not about to go on";
    Frame();
    // Pressed while the show clip still plays: the screen must still finish showing.
    panel->OnPlayAds();
    ASSERT_EQ(ads.placements, (std::vector<AdsTypes::Placement>{AdsTypes::Placement::Resurect}));
    EXPECT_FALSE(VideoOffered());
    // Three seconds pass with the ad unanswered. Neither a request for the result screen nor a
    // hide may come from the countdown in that time.
    Frames(150);
    EXPECT_TRUE(requests.got.empty()) << "the countdown stands still while the video plays";
    EXPECT_TRUE(panel->IsShown());

    ads.Answer(AdsTypes::Result::Canceled);
    EXPECT_TRUE(VideoOffered());
    // The first entry is read before any frame, so the number must be back at 3 as soon as the
    // failure is reported.
    EXPECT_EQ(CountDown(0.3).front(), "3") << "a failed video starts the countdown again from the top";
    panel->OnPlayAds();
    Capture<ResurectEventArg> resurrections;
    // No frame runs between this answer and the checks, so the resurrection, the hiding of the
    // timer and the resume all happen inside the ad callback.
    ads.Answer(AdsTypes::Result::Showed);
    EXPECT_EQ(player->resurects, 1);
    EXPECT_EQ(resurrections.got.size(), 1u);
    EXPECT_FALSE(VideoOffered());
    EXPECT_FALSE(TimerShown());
    ASSERT_EQ(resumes.got.size(), 1u) << "resumed at once";
    EXPECT_EQ(backs.got.size(), 1u);
    EXPECT_TRUE(requests.got.empty());
}

TEST_F(HudTest, TheFigureOpenedScreenFliesOnThroughTheCountdownOrEndsOnTheSingleFigureResultInAnyMode) {
    // The panel is built bare, without a prefab, so OnResume and OnFinish must work with none of
    // its fields filled in.
    auto* panel = SceneObject::Create("Opened")->AddComponent<NextFigureOpenedPanel>();
    Capture<NeedShowPanelEventArg> requests;
    Capture<SetPauseEventArgs> pauses;
    panel->OnResume();
    ASSERT_EQ(requests.got.size(), 1u);
    EXPECT_EQ(requests.got[0].Type, PanelType::CountingPanel);
    auto* counting = dynamic_cast<CountingPanelArgs*>(requests.got[0].Args.get());
    ASSERT_NE(counting, nullptr);
    EXPECT_EQ(counting->Reason, CountingPanelReason::ReturnFromPause);
    EXPECT_EQ(counting->AdsPossible, CountingPanelAdsPossible::NotPossible);

    // After a death this mode leads to ResultPanelRandomMode; here it is set to show that OnFinish
    // ignores it and asks for the plain ResultPanel.
    flow.mode = GameMode::Random;
    panel->OnFinish();
    EXPECT_TRUE(player->killedForEndGame);
    ASSERT_EQ(pauses.got.size(), 1u);
    // OnFinish lifts the pause itself, as no countdown follows on this way out to do it.
    EXPECT_FALSE(pauses.got[0].IsPause);
    ASSERT_EQ(requests.got.size(), 2u);
    EXPECT_EQ(requests.got[1].Type, PanelType::ResultPanel);
    auto* result = dynamic_cast<ResultPanelArgs*>(requests.got[1].Args.get());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Reason, ResultPanelReason::OpenedFigure);
    EXPECT_TRUE(result->IsSubPanel) << "it opens over the figure-opened screen";
}

}  // namespace
}  // namespace HudTests
