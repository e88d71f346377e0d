/*
 * Drives the message boards through their manager and checks which boards appear, in what order,
 * and what their buttons and closing lead to. Requests go in either as direct calls on the manager
 * or as events on the bus, the way a shown panel or an ended run would announce itself. Results
 * are read back from the journal of panel events, from the scripted tips' counters, and from the
 * preference keys that the manager uses as its memory. Frames have to be run between a request and
 * its check, because boards animate and may wait in a queue.
 */
#include "PanelsTestKit.h"

#include "core/bus/RunMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "effects/EffectManager.h"
#include "effects/player/EffectPlayer.h"
#include "engine/ui/Text.h"
#include "figures/Figure.h"
#include "platform/Quit.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/panels/boards/MessageBoardPanel.h"

#include <algorithm>

namespace PanelsTests {
namespace {

using Strings = std::vector<std::string>;
using Localization::Utils::TextManagerExtensions::Translate;

/// The game's boards under a manager whose two tips the test drives.
class MessageBoardTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        MessageBoardManager::InitInstance();
    }
    // The profile and the balance are freed here even though only some tests make them. The quit
    // request is cleared because it lies outside the engine and would otherwise still be set for
    // the next test.
    void TearDown() override {
        MessageBoardManager::FreeInstance();
        Profile::FreeInstance();
        BalanceManager::FreeInstance();
        Platform::ClearQuit();
        PanelsTest::TearDown();
    }

    MessageBoardManager& Boards() { return MessageBoardManager::Instance(); }
    // Gives the same tip object that the manager walks, so setting its answers steers the walk and
    // its counters show the calls. The name must exist among the fixtures, since the result is
    // dereferenced unchecked.
    ScriptedTip& Tip(const char* name) { return *Resources::Load<ScriptedTip>(std::string("Configs/Tips/") + name); }
    /// The board that is up, or none.
    PanelContent* Up() {
        PanelLoader* loader = Boards().GetLoaderWhichShowOrLoadForShow();
        return loader ? loader->Content() : nullptr;
    }
    // Needs a board that is up and a path that exists on it; neither is checked.
    SceneObject& Part(const char* path) { return *Up()->AnimatedDummy()->Find(path); }
    /// The boards whose show began, since the last call.
    Strings Starts() {
        // Taking the journal empties it, so the "shown" and "hidden" lines are dropped along with
        // the starts.
        Strings starts;
        for (const std::string& line : journal->Take())
            if (line.rfind("start ", 0) == 0) starts.push_back(line.substr(6));
        return starts;
    }
    /// Closes the board that is up with Back.
    void CloseUp() {
        // Needs a board that is up. The 40 frames, 0.8 s, cover both the hide and the return of a
        // board lying below.
        Up()->OnBackClick();
        Frames(40);
    }
    void PostShowed(PanelType type) {
        BroadcastEvent::BroadcastEventManager::Instance().Call(PanelShowedEvent(type, nullptr));
    }
    void PostEndOfRun() { BroadcastEvent::BroadcastEventManager::Instance().Call(EndGameEventArgs()); }
    // The count is kept in the preferences and reads 0 while the key is unset. Each test opens a
    // fresh store, so it starts from 0.
    int RateUsRequests() { return Preferences::Get().GetInt(MessageBoardManager::RateUsShowsCountKey, 0); }
};

TEST_F(MessageBoardTest, BoardsAskedForWhileOneAnimatesShowInTurnAndCloseInReverse) {
    Boards().ShowSimpleText("First");
    Frames(3);
    // Makes sure the first board is still animating after 0.06 s; otherwise the next requests
    // would not have to queue.
    ASSERT_TRUE(Boards().GetLoaderWhichShowOrLoadForShow()->IsContentInShowHideProcess());
    Boards().ShowExitGame();
    Boards().ShowFirstNonSingleMode();
    Boards().ShowMessageNoPlasticForHealth(30, "BuyHealth.Single", {});
    EXPECT_EQ(Boards().Queue().size(), 3u);
    // 150 frames are 3 s, time for the three waiting boards to show one after another.
    Frames(150);
    EXPECT_EQ(Starts(), (Strings{"MessageBoardSimple", "MessageBoardExitGame", "MessageBoardFirstNonSingleMode",
                                 "MessageBoardNoPlasticWatchVideo"}));
    EXPECT_TRUE(Boards().Queue().empty());
    EXPECT_EQ(Up()->LastType(), PanelType::MessageBoardNoPlasticWatchVideo);

    Strings again;
    // Closing a board starts the one below it again. The four closes therefore give three names:
    // the video offer was on top and has already been taken from the journal, and the last close
    // uncovers nothing.
    while (Up()) {
        CloseUp();
        for (const std::string& board : Starts()) again.push_back(board);
    }
    EXPECT_EQ(again, (Strings{"MessageBoardFirstNonSingleMode", "MessageBoardExitGame", "MessageBoardSimple"}));
}

TEST_F(MessageBoardTest, TheVideoOfferTellsItsRequesterHowItWasClosed) {
    struct Case {
        const char* button;  // none: the Back key
        bool expected;
    };
    for (Case c : {Case{"Card/Buttons/Watch", true}, Case{"Card/Buttons/NoThanks", false}, Case{nullptr, false}}) {
        // A list rather than a flag, so that an answer given twice fails as well as one that never
        // comes.
        std::vector<bool> heard;
        Boards().ShowMessageNoPlasticForHint(150, "BuyCheckCorrectSetForm", [&heard](bool ok) { heard.push_back(ok); });
        Frames(40);
        ASSERT_NE(Up(), nullptr);
        if (c.button)
            Tap(Part(c.button));
        else
            Up()->OnBackClick();
        Frames(40);
        EXPECT_EQ(Up(), nullptr);
        EXPECT_EQ(heard, std::vector<bool>{c.expected}) << (c.button ? c.button : "Back");
    }
}

TEST_F(MessageBoardTest, TheExitBoardStaysOnStayAndEndsTheProgramOnExit) {
    Boards().ShowExitGame();
    Frames(40);
    Tap(Part("Card/Buttons/Stay"));
    Frames(40);
    EXPECT_EQ(Up(), nullptr);
    EXPECT_FALSE(Platform::QuitRequested());
    Boards().ShowExitGame();
    Frames(40);
    Tap(Part("Card/Buttons/Exit"));
    // The request must be there as soon as the tap is done, without waiting for the board to
    // close.
    EXPECT_TRUE(Platform::QuitRequested());
}

TEST_F(MessageBoardTest, TheRatingIsAskedForOnlyAfterTheTipsAndARunAndOnlyOnce) {
    Profile::InitInstance();
    BalanceManager::InitInstance();
    ScriptedTip& first = Tip("First");
    ScriptedTip& second = Tip("Second");
    // The tips were set up once, by the manager made in SetUp.
    EXPECT_EQ(first.inits, 1);
    PostEndOfRun();
    PostShowed(PanelType::SwipeFormsPanel);
    EXPECT_EQ(RateUsRequests(), 0) << "an undone tip is waiting";

    first.canShow = true;
    PostShowed(PanelType::SwipeFormsPanel);
    EXPECT_EQ(first.shown, 1);
    // Showing one tip resets the other.
    EXPECT_EQ(second.resets, 1);
    PostShowed(PanelType::SwipeFormsPanel);
    EXPECT_EQ(first.shown, 1) << "a tip on screen ends the walk";

    first.showing = false;
    first.done = second.done = true;
    PostShowed(PanelType::SwipeFormsPanel);
    // The run that ended at the start of the test no longer counts, because a tip has been shown
    // since; a new end of run is needed.
    EXPECT_EQ(RateUsRequests(), 0) << "no run has ended since the tip";
    PostEndOfRun();
    PostShowed(PanelType::SelectModePanel);
    EXPECT_EQ(RateUsRequests(), 0) << "only the main figure panel asks";
    PostShowed(PanelType::SwipeFormsPanel);
    EXPECT_EQ(RateUsRequests(), 1);
    Frames(40);
    EXPECT_EQ(Up()->LastType(), PanelType::MessageBoardRateUs);
    CloseUp();
    PostEndOfRun();
    PostShowed(PanelType::SwipeFormsPanel);
    // A further run and a further main panel leave the count at 1.
    EXPECT_EQ(RateUsRequests(), 1) << "once per manager life";
}

TEST_F(MessageBoardTest, TheThirdRatingRequestOffersTheThirdAnswerAndALaterLaunchHoldsItBack) {
    Profile::InitInstance();
    std::vector<bool> third;
    Boards().EventStarShow.Add(this, [&third](MessageBoardPanelShowArgs* args) {
        // Boards of other kinds carry other arguments and fail the cast, so the list holds rating
        // requests alone.
        if (auto* rate = dynamic_cast<MessageBoardRateUsArgs*>(args)) third.push_back(rate->NeedShowThirdButton);
    });
    for (int i = 0; i < 3; ++i) {
        Boards().TryShowRateUs(true);
        Frames(40);
        EXPECT_EQ(Up()->AnimatedDummy()->Find("Card/Text")->GetComponent<Text>()->text, Translate("RateUsLabel"));
        CloseUp();
    }
    EXPECT_EQ(third, (std::vector<bool>{false, false, true}));

    int launches = Profile::Instance().ProfileData().GameLaunchesCount();
    // Sets the next allowed launch one past the current one. The request with false is then held
    // back and the count stays at 3, while the one with true goes through and makes it 4.
    Preferences::Get().SetInt(MessageBoardManager::RateUsNextShowLaunchCountKey, launches + 1);
    Boards().TryShowRateUs(false);
    EXPECT_EQ(RateUsRequests(), 3);
    Boards().TryShowRateUs(true);
    EXPECT_EQ(RateUsRequests(), 4);
}

TEST_F(MessageBoardTest, AFigureOpenedWithoutThePlasticToBuyItIsToldOncePerDevice) {
    Profile::InitInstance();
    SceneObject* holder = SceneObject::Create("Cube");
    Figure* figure = holder->AddComponent<Figure>();
    // The price is 50 more than the player owns, so the figure cannot be bought whatever the
    // starting plastic is.
    figure->SetOverridedCost(Profile::Instance().Inventory().Plastic() + 50);
    NextFigureOpenedPanelShowed opened;
    opened.NewOpenedFigure = figure;
    for (int i = 0; i < 2; ++i) {
        BroadcastEvent::BroadcastEventManager::Instance().Call(opened);
        Frames(40);
        // The second event brings no board, so there is nothing to close on that pass.
        if (Up()) CloseUp();
    }
    EXPECT_EQ(Starts(), Strings{"MessageBoardSimple"});
    EXPECT_EQ(Preferences::Get().GetInt(MessageBoardManager::NextFigureOpenedShowedKey, 0), 1);
}

}  // namespace
}  // namespace PanelsTests
