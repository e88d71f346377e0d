#include "TestPaths.h"
#include "ads/AdsHelper.h"
#include "ads/AdsImplementationBase.h"
#include "ads/AdsPlasticGranter.h"
#include "ads/PexomaAds.h"
#include "ads/TrelvoAds.h"
#include "ads/mediation/PexomaMediationSDKManager.h"
#include "ads/mediation/TrelvoPEXOMAHelper.h"
#include "ads/promo/PromoteViewManager.h"
#include "ads/promo/TrelvoPromoSdkPlugin.h"
#include "effects/EffectManager.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "platform/device/Reachability.h"
#include "platform/mediation/AdsPluginActivity.h"
#include "platform/messages/PluginMessages.h"
#include "platform/promotion/PromoPluginActivity.h"
#include "platform/screens/FullScreenActivity.h"
#include "progression/profile/Profile.h"
#include "progression/profile/ProfileData.h"
#include "progression/profile/Settings.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/boards/MessageBoardManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

namespace {

using Result = AdsHelper::Result;
using Mediation = Platform::Mediation::AdsPluginActivity;

std::filesystem::path GameAssets() {
    return Tests::Root() / "assets";
}

/// Real time that moves with the test's frames.
class FrameClock final : public ClockSource {
public:
    // Holds a pointer to the fixture's counter, so the clock must be taken out of Time before the
    // fixture goes.
    explicit FrameClock(double* seconds) : m_seconds(seconds) {}
    double RealSeconds() override { return *m_seconds; }
    // Moves in step with RealSeconds from a fixed base: at 2.5 s it has grown by 2500 ms.
    int64_t UtcMilliseconds() override { return 1798761600000 + static_cast<int64_t>(*m_seconds * 1000); }

private:
    double* m_seconds;
};

/// A requester that may be destroyed before its result arrives.
class Requester : public Component {
public:
    void OnResult(Result result) {
        ++s_calls;
        results.push_back(result);
    }
    std::vector<Result> results;
    /// Results heard by any requester, also by one that no longer exists.
    static inline int s_calls = 0;
};

/// An implementation whose loads the test reports by hand, and which counts its shows.
class HandLoaded final : public AdsImplementationBase {
public:
    // There is no SDK to wait for, so it reports itself initialized at once.
    void InitAd() override { OnInitialize(); }
    void OnShowAd(const std::string& id, AdType adType) override {
        AdsImplementationBase::OnShowAd(id, adType);
        ++shows;
        // Reports the result inside the show, with no screen in between, after the base class has
        // taken note of the request.
        InvokeCallback(Result::Showed);
    }
    int shows = 0;
};

/// The real ad manager, boards and stand-in plugins on the game's content, without a display.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = Tests::ScratchFolder("ads");
        // A folder left by an earlier run that did not reach TearDown would bring its preferences
        // into this one.
        std::filesystem::remove_all(m_folder);
        Preferences::Open(m_folder);
        EngineOptions options;
        options.graphics = false;
        options.audio = false;
        options.assets = GameAssets();
        engine = std::make_unique<Engine>(options);
        // The clock reads m_clock, so time stands still until Frame moves it.
        Time::SetClock(std::make_unique<FrameClock>(&m_clock));
        // The flag outlives the fixture, so the types are registered by the first test of the
        // process and not again by the next.
        static bool registered = false;
        if (!registered) {
            RegisterEngineTypes();
            Game::RegisterTypes();
            TypeRegistry::Register<Requester>("Tests.AdsRequester");
            registered = true;
        }
        Mediation::Reset();
        Platform::Promotion::PromoPluginActivity::Reset();
        Platform::PluginMessages::Clear();
        // Set for every test, because one of them switches the connection off and does not switch
        // it back on.
        Platform::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The singletons are created in this order and freed in the reverse one, so AdsHelper goes
        // while the boards, effects and profile still exist.
        Profile::InitInstance();
        Effects::EffectManager::InitInstance();
        MessageBoardManager::InitInstance();
        AdsHelper::InitInstance();
        SceneObject* holder = SceneObject::Create("Requester");
        holder->MarkPersistent();
        requester = holder->AddComponent<Requester>();
    }
    void TearDown() override {
        // An open screen is closed first, while the managers that its closing may report to are
        // still there.
        Platform::FullScreenActivity::CloseAll();
        AdsHelper::FreeInstance();
        MessageBoardManager::FreeInstance();
        Effects::EffectManager::FreeInstance();
        Profile::FreeInstance();
        Mediation::Reset();
        Platform::PluginMessages::Clear();
        engine->world().Quit();
        Resources::Clear();
        engine.reset();
        // The clock points into this fixture, so it is removed before the fixture is destroyed.
        Time::SetClock(nullptr);
        std::filesystem::remove_all(m_folder);
    }

    /// One frame of 1/50 s: the platform's screen when one is up, else the game's.
    void Frame() {
        m_clock += 1.0 / 50;
        // An activity that is up takes the whole frame, so the game stands still behind a video.
        // Results that need a game frame arrive after the screen has closed.
        if (!Platform::FullScreenActivity::RunFrame(1.0 / 50, false)) engine->RunFrame(1.0 / 50, false);
    }
    // Cuts down to whole frames: 0.5 s is 25 frames, and anything under 0.02 s runs none.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 50); ++i) Frame();
    }
    // Bind ties the callback to the requester component, which is what lets a result for a
    // destroyed requester go nowhere.
    void Request(AdsHelper::Placement placement = AdsHelper::Placement::Resurect,
                 AdsHelper::AdType type = AdsHelper::AdType::RewardedVideo,
                 AdsHelper::Mode mode = AdsHelper::Mode::Default) {
        AdsHelper::Instance().ShowAd(AdsHelper::Bind(requester, &Requester::OnResult), placement, type, mode);
    }
    // The loader is null when no board is up or on its way, and the answer is then false.
    bool BoardUp(PanelType type) {
        PanelLoader* loader = MessageBoardManager::Instance().GetLoaderWhichShowOrLoadForShow();
        return loader && loader->Type() == type;
    }
    bool MusicOn() { return Effects::EffectManager::Instance().IsEffectsState(Effects::EffectType::Music); }

    std::unique_ptr<Engine> engine;
    Requester* requester = nullptr;

private:
    std::filesystem::path m_folder;
    double m_clock = 0;
};

TEST_F(AdsTest, WithoutAConnectionTheRequestFailsBeforeItReturnsAndShowsNothing) {
    Seconds(3);
    Platform::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    Request();
    // No frame has run since the request, so this holds the answer to arriving inside the call.
    EXPECT_EQ(requester->results, std::vector<Result>{Result::Fail});
    // Gives a late board or a second result the time to turn up.
    Seconds(0.5);
    EXPECT_EQ(MessageBoardManager::Instance().GetLoaderWhichShowOrLoadForShow(), nullptr);
    EXPECT_EQ(Platform::FullScreenActivity::Current(), nullptr);
    EXPECT_EQ(requester->results.size(), 1u);
}

TEST_F(AdsTest, AVideoNotReadyShowsTheNotLoadedBoardAndIsCanceledNextFrameAndClosingTheBoardAddsNothing) {
    Mediation::SetFaults({.noFill = true});
    Seconds(1);
    Request();
    EXPECT_TRUE(requester->results.empty()) << "never inside the call";
    // A single frame is the whole allowance for the answer; the board may take longer and gets its
    // own second below.
    Frame();
    EXPECT_EQ(requester->results, std::vector<Result>{Result::Canceled});
    Seconds(1);
    ASSERT_TRUE(BoardUp(PanelType::MessageBoardSimple));
    // Closes the board the way the player's Back does; the second that follows would reveal an
    // extra result from the closing.
    MessageBoardManager::Instance().GetLoaderWhichShowOrLoadForShow()->Content()->OnBackClick();
    Seconds(1);
    EXPECT_EQ(requester->results.size(), 1u);
    EXPECT_EQ(Platform::FullScreenActivity::Current(), nullptr);
}

TEST_F(AdsTest, AWatchedVideoMutesTheGameRewardsOnceAndGivesTheSoundBackAsThePlayerSetIt) {
    // Music is off before the video, so giving the sound back by simply switching everything on
    // would be caught at the end.
    Profile::Instance().Settings().SetMusicEnabled(false);
    Seconds(3);
    ASSERT_TRUE(TrelvoPEXOMAHelper::Instance->IsMediaPrepared());
    Request();
    // Checked without a frame in between: a prepared video opens inside the call.
    ASSERT_NE(Platform::FullScreenActivity::Current(), nullptr) << "the video covers the game";
    EXPECT_TRUE(requester->results.empty());
    EXPECT_FALSE(Effects::EffectManager::Instance().IsEffectsState(Effects::EffectType::Sound));
    // The clip's length plus time for the end card, which has to close without a tap.
    Seconds(Mediation::ClipSeconds + 4);
    EXPECT_EQ(Platform::FullScreenActivity::Current(), nullptr) << "the end card closes by itself";
    // Ten more frames, in which the game itself runs again and can deliver its results.
    Seconds(0.2);
    EXPECT_EQ(requester->results, std::vector<Result>{Result::Clicked}) << "the close after the reward adds nothing";
    EXPECT_TRUE(Effects::EffectManager::Instance().IsEffectsState(Effects::EffectType::Sound));
    EXPECT_FALSE(MusicOn()) << "music stays off for a player who switched it off";
}

TEST_F(AdsTest, FaultsEndInFailOrCanceledWithTheSoundBack) {
    struct Case {
        const char* name;
        Platform::Mediation::Faults faults;
        Result expected;
    };
    // The two faults must stay distinguishable: a show that breaks is a Fail, a video left before
    // its reward is a Canceled.
    for (const Case& c : {Case{"show fails", {.showFails = true}, Result::Fail},
                          Case{"closed without reward", {.closedWithoutReward = true}, Result::Canceled}}) {
        SCOPED_TRACE(c.name);
        requester->results.clear();
        // Faults are lifted while the next video gets ready and set again just before the request,
        // so that they strike the show and not the load.
        Mediation::SetFaults({});
        Seconds(3);
        Mediation::SetFaults(c.faults);
        // The prepared flag is put back to false, and the next check still has to answer true, so
        // the answer cannot rest on the flag's old value.
        TrelvoPEXOMAHelper::Instance->SetRotaIsMediaPrepared(false);
        ASSERT_TRUE(TrelvoPEXOMAHelper::Instance->IsMediaPrepared());
        Request();
        Seconds(Mediation::ClipSeconds + 4);
        EXPECT_EQ(requester->results, std::vector<Result>{c.expected});
        EXPECT_TRUE(Effects::EffectManager::Instance().IsEffectsState(Effects::EffectType::Sound));
    }
}

TEST_F(AdsTest, TheInterstitialAndAnUnregisteredTargetFailInTheNextFrame) {
    Seconds(3);
    Request(AdsHelper::Placement::ResultScreen, AdsHelper::AdType::Intersential, AdsHelper::Mode::Silent);
    // The null stands for an implementation that is not registered. The cast gives it the pointer
    // type that selects this overload.
    AdsHelper::Instance().ShowAd(static_cast<AdsImplementationBase*>(nullptr),
                                 AdsHelper::Bind(requester, &Requester::OnResult), AdsHelper::Placement::Default,
                                 AdsHelper::AdType::Video, AdsHelper::Mode::Silent);
    EXPECT_TRUE(requester->results.empty());
    Frame();
    // Both requests were made before the frame, and a single frame must deliver both failures.
    EXPECT_EQ(requester->results, (std::vector<Result>{Result::Fail, Result::Fail}));
}

TEST_F(AdsTest, AResultForADestroyedRequesterGoesNowhere) {
    Mediation::SetFaults({.noFill = true});
    Seconds(1);
    Request();
    // Destroyed between the request and the next frame, which is when its Canceled would be due.
    SceneObject::DestroyNow(&requester->Owner());
    requester = nullptr;
    // The counter is shared by the whole process, so calls from earlier tests are wiped before
    // counting.
    Requester::s_calls = 0;
    EXPECT_NO_THROW(Seconds(0.5));
    EXPECT_EQ(Requester::s_calls, 0);
}

TEST_F(AdsTest, ARequestWaitingForTheVideoShowsItOnceTheBridgeHasItAndACancelEndsTheWait) {
    PexomaAds& pexoma = *AdsHelper::Instance().GetAd<PexomaAds>();
    // Asked before the stand-in's first video is ready: the request waits behind the loading board.
    Frame();
    Request(AdsHelper::Placement::Resurect, AdsHelper::AdType::RewardedVideo, AdsHelper::Mode::WaitForLoad);
    Seconds(0.5);
    ASSERT_TRUE(BoardUp(PanelType::MessageBoardLoading));
    EXPECT_TRUE(pexoma.IsWaitingForVideo());
    // The bridge looks for a video at intervals of PollSeconds; one second more makes sure that a
    // look falls into the wait.
    Seconds(TrelvoPEXOMAHelper::PollSeconds + 1);
    EXPECT_NE(Platform::FullScreenActivity::Current(), nullptr) << "shown once the bridge has a video";
    EXPECT_FALSE(pexoma.IsWaitingForVideo());
    Seconds(Mediation::ClipSeconds + 4.2);
    EXPECT_EQ(requester->results, std::vector<Result>{Result::Clicked});

    requester->results.clear();
    // With no video to come, nothing but the cancel below can end this second wait.
    Mediation::SetFaults({.noFill = true});
    Request(AdsHelper::Placement::Resurect, AdsHelper::AdType::RewardedVideo, AdsHelper::Mode::WaitForLoad);
    Seconds(0.5);
    ASSERT_TRUE(pexoma.IsWaitingForVideo());
    AdsHelper::Instance().CancelLoadingForShow();
    // The wait ends inside the cancel, while its result still takes a frame.
    EXPECT_FALSE(pexoma.IsWaitingForVideo());
    Frame();
    EXPECT_EQ(requester->results, std::vector<Result>{Result::Canceled});
}

TEST_F(AdsTest, TheLoadingBoardOffersItsCancelOnlyAfterFiveSecondsAndTheCancelEndsTheWait) {
    // Keeps the loading board up for as long as the test needs, since no video will close it.
    Mediation::SetFaults({.noFill = true});
    Seconds(1);
    Request(AdsHelper::Placement::Resurect, AdsHelper::AdType::RewardedVideo, AdsHelper::Mode::WaitForLoad);
    Seconds(0.5);
    PanelLoader* loader = MessageBoardManager::Instance().GetLoaderWhichShowOrLoadForShow();
    ASSERT_TRUE(loader && loader->Type() == PanelType::MessageBoardLoading);
    PanelContent* board = loader->GetForcePanelContent();
    SceneObject* cancel = board->Owner().Find("Dummy/Card/Buttons");
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->ActiveSelf());
    // Pressed while the cancel is still hidden: the board must stay and the request must go on
    // waiting.
    board->OnBackClick();
    Seconds(1);
    EXPECT_TRUE(BoardUp(PanelType::MessageBoardLoading)) << "Back does nothing before the cancel is offered";
    EXPECT_TRUE(requester->results.empty());
    // Brings the time since the request to 0.5 + 1 + 4 = 5.5 s, past the five seconds; at the
    // checks just above it was 1.5 s.
    Seconds(4);
    EXPECT_TRUE(cancel->ActiveSelf());
    // The same Back as before now counts as the cancel.
    board->OnBackClick();
    Seconds(1);
    EXPECT_EQ(requester->results, std::vector<Result>{Result::Canceled});
    EXPECT_FALSE(BoardUp(PanelType::MessageBoardLoading));
}

TEST_F(AdsTest, ThePromotionShowsOnceUntilThePluginIsReadyAgain) {
    Seconds(1);
    std::vector<Result> results;
    auto record = [&results](Result r) { results.push_back(r); };
    // The template argument sends the request to TrelvoAds by type, not to the implementation a
    // plain ShowAd picks.
    AdsHelper::Instance().ShowAd<TrelvoAds>(record, AdsHelper::Placement::Default, AdsHelper::AdType::Video,
                                            AdsHelper::Mode::Silent);
    ASSERT_NE(Platform::FullScreenActivity::Current(), nullptr);
    // Asked while the first promotion still covers the game; it has been used up, so this request
    // is the one that fails.
    AdsHelper::Instance().ShowAd<TrelvoAds>(record, AdsHelper::Placement::Default, AdsHelper::AdType::Video,
                                            AdsHelper::Mode::Silent);
    Platform::FullScreenActivity::Tap({10, 10});
    Seconds(0.5);
    EXPECT_EQ(results, (std::vector<Result>{Result::Showed, Result::Fail})) << "shown once, then not ready";
    // Time for the plugin to report the next promotion ready before the third request.
    Seconds(0.5);
    AdsHelper::Instance().ShowAd<TrelvoAds>(record, AdsHelper::Placement::Default, AdsHelper::AdType::Video,
                                            AdsHelper::Mode::Silent);
    EXPECT_NE(Platform::FullScreenActivity::Current(), nullptr) << "ready again once the plugin said so";
}

TEST_F(AdsTest, AWaitingRequestShowsWhenItsAdLoadsAndIsDroppedWhenTheLoadFails) {
    HandLoaded ad;
    // AdsHelper did not create this ad, so the test initializes it by hand.
    ad.InitAd();
    auto request = [&] {
        AdsHelper::Instance().ShowAd(&ad, AdsHelper::Bind(requester, &Requester::OnResult),
                                     AdsHelper::Placement::BuyHint, AdsHelper::AdType::RewardedVideo,
                                     AdsHelper::Mode::WaitForLoad);
    };
    // Loaded: the loading board closes and the waiting request shows.
    request();
    Seconds(0.5);
    ASSERT_TRUE(BoardUp(PanelType::MessageBoardLoading));
    // Loads are reported under the placement's name, so the string has to match Placement::BuyHint
    // for the waiting request to be found.
    ad.SetAdLoaded("BuyHint", AdsHelper::AdType::RewardedVideo, true);
    Seconds(1);
    EXPECT_EQ(ad.shows, 1);
    EXPECT_EQ(requester->results, std::vector<Result>{Result::Showed});
    EXPECT_FALSE(BoardUp(PanelType::MessageBoardLoading)) << "the loading board has done its work";
    // Failed: Fail, and a later load does not show the dropped request out of the blue.
    requester->results.clear();
    request();
    Seconds(0.5);
    ad.SetAdLoaded("BuyHint", AdsHelper::AdType::RewardedVideo, false);
    Seconds(0.2);
    EXPECT_EQ(requester->results, std::vector<Result>{Result::Fail});
    // Loads the same placement again, this time with success. The show count must stay at 1, which
    // proves that the failed request is no longer waiting.
    ad.LoadAd("BuyHint", AdsHelper::AdType::RewardedVideo);
    ad.SetAdLoaded("BuyHint", AdsHelper::AdType::RewardedVideo, true);
    Seconds(0.5);
    EXPECT_EQ(ad.shows, 1);
    // The ad is a local of this test while AdsHelper lives on until TearDown, so it is shut down
    // before it goes out of scope.
    ad.DeInit();
}

TEST_F(AdsTest, TheIconViewShowsAndReportsOnlyContentItCanUse) {
    using Promo = Platform::Promotion::PromoPluginActivity;
    // Content is made of the scheme, a texture path, an "&" and a title; the cases below leave out
    // or replace one of these.
    const std::string icon = std::string(Promo::IconScheme) + "Textures/Promo/CubefallGardenIcon";
    const std::pair<std::string, bool> cases[] = {
        {icon + "&Cubefall Garden", true},
        {icon, false},                                          // no title part
        {"https://example.invalid/icon.png&Elsewhere", false},  // not one of ours: nothing is fetched
        {"", false},
    };
    for (const auto& [content, shown] : cases) {
        SCOPED_TRACE(content);
        // Puts the exposure count back to zero, so that each case is judged by itself.
        Promo::Reset();
        SceneObject* object = SceneObject::Create("Promo view");
        SceneObject* layers = SceneObject::Create("Layers", object);
        // Hidden beforehand, so that finding it active later shows that the content was accepted.
        layers->SetActive(false);
        object->AddComponent<PromoteViewManager>()->ParsingCallback(content);
        Seconds(0.5);
        EXPECT_EQ(Promo::Exposures(), shown ? 1 : 0);
        EXPECT_EQ(layers->ActiveSelf(), shown);
        // Removed within the loop, so that the next case does not meet this view.
        SceneObject::DestroyNow(object);
    }
}

TEST_F(AdsTest, TheSdkTestComponentDrivesThePluginByTheSelectedButtonAndShowsItsAnswers) {
    using Promo = Platform::Promotion::PromoPluginActivity;
    SceneObject* panel = SceneObject::Instantiate(*Resources::Load<SceneObject>("Prefabs/Ads/TrelvoPromoSdkPlugin"));
    auto* tests = panel->GetComponent<TrelvoPromoSdkPlugin>();
    // The panel gets a frame to start before its instance pointer is checked.
    Frame();
    ASSERT_EQ(TrelvoPromoSdkPlugin::Instances.Get(), tests);
    // click() takes no argument and acts on the selected object, so the button must be selected
    // first; the frame then lets the plugin's answer arrive.
    auto press = [&](const char* button) {
        EventSystem::SetSelected(panel->FindDeep(button));
        tests->click();
        Frame();
    };
    press("TrelvoPromoInit");
    // The text is the answer's name with its data straight after it, without a separator.
    EXPECT_EQ(tests->text_show->text, "onPreparedForInterstitialADcubefall-garden") << "answers come to the panel";
    // rfind with position 0 looks at the start alone: it gives 0 when the text begins with the
    // prefix, and npos otherwise.
    EXPECT_EQ(tests->icon_title_data->text.rfind("icon+title promo callback data:" + std::string(Promo::IconScheme), 0),
              0u);
    press("onShowIconTitlePromoClicked");
    Seconds(0.5);
    ASSERT_TRUE(PromoteViewManager::Instances);
    EXPECT_EQ(Promo::Exposures(), 1);
    PromoteViewManager::Instances->OpenAppUrl();
    EXPECT_EQ(Promo::Clicks(), 1);
    press("onRemoveIconTitlePromoClicked");
    EXPECT_FALSE(PromoteViewManager::Instances) << "removed";
    press("Heading");  // not one of its buttons: nothing
    EXPECT_EQ(Platform::FullScreenActivity::Current(), nullptr);
    press("showInterstitialPromo");
    EXPECT_NE(Platform::FullScreenActivity::Current(), nullptr);
    // An open screen would take the frames of the next press, and the answer would not reach the
    // panel.
    Platform::FullScreenActivity::CloseAll();
    Promo::SetFaults({.noFill = true});
    press("TrelvoPromoInit");
    EXPECT_EQ(tests->text_show->text, "onPreparedFailno promotion to show");
    SceneObject::DestroyNow(panel);
}

TEST_F(AdsTest, ThePlasticOfferStampsTheInterstitialTimeAndComesBackAfterAFailedVideo) {
    Mediation::SetFaults({.noFill = true});
    Seconds(1);
    SceneObject* object = SceneObject::Create("Offer holder");
    SceneObject* offer = SceneObject::Create("Offer", object);
    auto* granter = object->AddComponent<AdsPlasticGranter>();
    // Assigned by hand, as this object is built in code.
    granter->m_dummyForDisable = offer;
    // Makes sure that no time is stored yet, so the stamp read below must come from this offer.
    ASSERT_EQ(Profile::Instance().LastIntersentialShowTimeTicks, INT64_MAX);
    const int64_t before = ProfileData::NowTicks();
    granter->OnShowAdsForPlastic();
    const int64_t stamp = Profile::Instance().LastIntersentialShowTimeTicks;
    // The stamp has to lie between a reading before the call and one after it. Both limits are
    // inclusive, because no frame runs in between.
    EXPECT_GE(stamp, before) << "stamped like every video request";
    EXPECT_LE(stamp, ProfileData::NowTicks());
    EXPECT_FALSE(offer->ActiveSelf()) << "hidden while the video is asked for";
    Seconds(0.5);
    EXPECT_TRUE(offer->ActiveSelf()) << "back after the video was not ready";
    // The offer is back, but a video that was not ready must not count as played.
    EXPECT_FALSE(granter->AdsPlayed());
    SceneObject::DestroyNow(object);
}

TEST_F(AdsTest, TheSdksSecondMessageSetReachesTheWaitingRequest) {
    // No video can end the wait, so the reward below must come from the message sent by hand.
    Mediation::SetFaults({.noFill = true});
    Seconds(1);
    Request(AdsHelper::Placement::Resurect, AdsHelper::AdType::RewardedVideo, AdsHelper::Mode::WaitForLoad);
    Seconds(0.5);
    ASSERT_TRUE(requester->results.empty());
    // Addresses the message by receiver and method name, the way the plugin's own messages travel.
    Platform::PluginMessages::Send("PexomaMediationSDKManager", "pexomaMediationVideoDidReward", "");
    Seconds(0.2);
    EXPECT_EQ(requester->results, std::vector<Result>{Result::Clicked});
}

TEST_F(AdsTest, TheSampleListenerOfTheSecondMessageSetHoldsItsHandlersOnlyWhileEnabled) {
    using Manager = PexomaMediationSDKManager;
    // Takes five events as a sample and counts their handlers.
    auto handlers = [] {
        return std::vector<size_t>{
            Manager::pexomaMediationBannerViewDidLoadEvent.Count(), Manager::pexomaMediationVideoDidRewardEvent.Count(),
            Manager::pexomaAdsSplashDidClosedEvent.Count(), Manager::pexomaMediationSDKDidFailToReceiveAdEvent.Count(),
            Manager::pexomaAdsSplashDidFailToLoadEvent.Count()};
    };
    // The game may have handlers of its own on these events, so the test compares with this state
    // and not with zero.
    const std::vector<size_t> before = handlers();
    SceneObject* listener = SceneObject::Create("Listener");
    listener->AddComponent<PexomaMediationSDKEventListener>();
    std::vector<size_t> expected = before;
    for (size_t& count : expected) ++count;
    EXPECT_EQ(handlers(), expected);
    // Fires one of the events while the listener is attached, so that its handler really runs
    // once.
    Platform::PluginMessages::Send("PexomaMediationSDKManager", "pexomaMediationVideoDidReward", "");
    Seconds(0.1);
    // Switching the object off must be enough to detach the handlers; the listener is not
    // destroyed here.
    listener->SetActive(false);
    EXPECT_EQ(handlers(), before);
}

}  // namespace
