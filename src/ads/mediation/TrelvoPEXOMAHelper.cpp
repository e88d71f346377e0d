/*
 * Owns the plugin wrapper, starts its ads and keeps the readiness flag of the rewarded video.
 * OnCreate builds the wrapper, OnStart initializes both ad kinds, and a first request for each
 * follows shortly after. Until a video is ready, OnUpdate polls the plugin; the flag then stays
 * set until the video's closed message clears it, which starts the polling again. The listener
 * components receive the plugin's messages, log them and, except for banners, pass them on as
 * events.
 */
#include "ads/mediation/TrelvoPEXOMAHelper.h"

#include "ads/mediation/TrelvoLogger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"

namespace {

std::string Prefixed(const std::string& text) {
    return PexomaSettings::LogPrefix + text;
}

// The line is written at error level even for good news, and only while TrelvoLogger is switched
// on; the event is raised either way.
void Raise(Event<const std::string&>& event, const std::string& line, const std::string& arg) {
    TrelvoLogger::LogError(line + arg);
    event.Invoke(arg);
}

}  // namespace

void TrelvoPEXOMAHelper::Describe(Type<TrelvoPEXOMAHelper>& type) {
    type.Base<Component>()
        .Method("StartDebugging", &TrelvoPEXOMAHelper::StartDebugging)
        .Method("Request", &TrelvoPEXOMAHelper::Request);
}

void TrelvoPEXOMAHelper::OnCreate() {
    Instance = this;
    Owner().MarkPersistent();
    interstitial_slotID = PexomaSettings::InterstitialSlotId;
    media_slotID = PexomaSettings::MediaSlotId;
    channelId = PexomaSettings::ChannelId;
    versionId = PexomaSettings::Version;
    // The wrapper gets its own copies of the ids, so they must be set before this line; later
    // changes to this object's fields do not reach it.
    pexoMaAndroidAD =
        std::make_unique<PexomaAndroidAdUtils>(banner_slotID, interstitial_slotID, media_slotID, channelId, versionId);
    pexoMaAndroidAD->SetAppIsStoreVersion();
}

void TrelvoPEXOMAHelper::OnStart() {
    // The object's own name is handed over as the receiver of the plugin's messages, so the object
    // must have its final name by now.
    pexoMaAndroidAD->InitMedia(Owner().Name());
    pexoMaAndroidAD->InitInterstitialAd(Owner().Name());
    // From here on the bridge's own lines, including those at error level, are dropped until
    // debugging is switched on again. The wrapper's errors still appear, as they go straight to
    // the engine's log.
    TrelvoLogger::SetDebug(false);
    StartRoutine(RequestLater());
}

Routine TrelvoPEXOMAHelper::RequestLater() {
    // Gives the two inits a moment before the first request.
    co_await Seconds{0.2f};
    Request();
}

void TrelvoPEXOMAHelper::OnDestroy() {
    // If a newer bridge has already taken Instance over, the old one's end must not clear it.
    if (Instance.Get() == this) Instance = nullptr;
}

// Sets the flag that the readiness waiter in PexomaAds reads; without this polling that waiter
// would depend on some other caller asking the plugin.
void TrelvoPEXOMAHelper::OnUpdate() {
    if (rotaIsMediaPrepared) return;
    timeNum += Time::Delta();
    if (timeNum > PollSeconds) {
        timeNum = 0;
        IsMediaPrepared();
    }
}

// Answers the flag, not the plugin's latest word: if the plugin says true and later false, both
// calls return true, until a close resets the flag. Asking also restarts the poll timer, so a
// direct question puts off the next poll by a full interval.
bool TrelvoPEXOMAHelper::IsMediaPrepared() {
    timeNum = 0;
    if (pexoMaAndroidAD->IsMediaPrepared()) {
        rotaIsMediaPrepared = true;
        TrelvoLogger::Log(Prefixed("SDK Media IsMediaPrepared : true"));
    } else {
        TrelvoLogger::Log(Prefixed("SDK Media IsMediaPrepared : false"));
    }
    return rotaIsMediaPrepared;
}

void TrelvoPEXOMAHelper::RequestMedia() {
    pexoMaAndroidAD->RequestMedia();
}

void TrelvoPEXOMAHelper::RequestInterstitial() {
    pexoMaAndroidAD->RequestInterstitial();
}

void TrelvoPEXOMAHelper::Request() {
    pexoMaAndroidAD->RequestInterstitial();
    pexoMaAndroidAD->RequestMedia();
}

// False means that there was no activity to show the video in. Exceptions from the plugin pass
// through to the caller, and PexomaAds turns both into Fail.
bool TrelvoPEXOMAHelper::ShowMedia() {
    TrelvoLogger::LogError(Prefixed("ShowMedia ：" + pexoMaAndroidAD->ToString()));
    return pexoMaAndroidAD->ShowMedia();
}

void TrelvoPEXOMAHelper::ShowInterstitialAD() {
    TrelvoLogger::LogError(Prefixed("ShowInterstitialAD"));
    pexoMaAndroidAD->ShowInterstitialAd();
}

// The banner's messages go to this object too, through the name passed as receiver. With an empty
// banner slot the wrapper logs an error and nothing is shown.
void TrelvoPEXOMAHelper::ShowBannel(bool isMatchWindowWidth) {
    TrelvoLogger::LogError(Prefixed(isMatchWindowWidth ? "show Bannel isMatchWindowWidth : True" : "show Bannel"));
    pexoMaAndroidAD->AddBannerAd(isMatchWindowWidth, Owner().Name());
}

void TrelvoPEXOMAHelper::DismissBanner() {
    TrelvoLogger::LogError(Prefixed("Dismiss Banner："));
    pexoMaAndroidAD->DismissBanner();
}

void TrelvoPEXOMAHelper::ResumeBanner() {
    TrelvoLogger::LogError(Prefixed("Resume Banner"));
    pexoMaAndroidAD->ResumeBanner();
}

void TrelvoPEXOMAHelper::StartDebugging() {
    pexoMaAndroidAD->StartDebugging();
}

void TrelvoPEXOMAHelper::SetAppIsStoreVersion() {
    pexoMaAndroidAD->SetAppIsStoreVersion();
}

void MediaAdCallbackListener::Describe(Type<MediaAdCallbackListener>& type) {
    type.Base<Component>()
        .Method("onMediaIncentived", &MediaAdCallbackListener::onMediaIncentived)
        .Method("onMediaExposure", &MediaAdCallbackListener::onMediaExposure)
        .Method("onMediaClosed", &MediaAdCallbackListener::onMediaClosed)
        .Method("onMediaClicked", &MediaAdCallbackListener::onMediaClicked);
}

void MediaAdCallbackListener::onMediaIncentived(std::string arg) {
    Raise(EventMediaIncentived, "SDK Media Incentived Succeed callBack:", arg);
}

void MediaAdCallbackListener::onMediaExposure(std::string arg) {
    Raise(EventMediaExposure, "SDK Media Exposure Succeed :", arg);
}

void MediaAdCallbackListener::onMediaClosed(std::string arg) {
    TrelvoLogger::LogError("SDK Media Closed :" + arg);
    // Cleared before the event goes out, so that a handler which loads the next video does not see
    // the closed one as ready. This step in between is why Raise is not used here.
    if (TrelvoPEXOMAHelper* bridge = TrelvoPEXOMAHelper::Instance.Get()) bridge->SetRotaIsMediaPrepared(false);
    EventMediaClosed.Invoke(arg);
}

void MediaAdCallbackListener::onMediaClicked(std::string arg) {
    Raise(EventMediaClicked, "SDK Media Clicked :", arg);
}

void InterstitialAdCallbackListener::Describe(Type<InterstitialAdCallbackListener>& type) {
    type.Base<Component>()
        .Method("onInterstitialPreparedFailed", &InterstitialAdCallbackListener::onInterstitialPreparedFailed)
        .Method("onInterstitialPrepared", &InterstitialAdCallbackListener::onInterstitialPrepared)
        .Method("onInterstitialExposure", &InterstitialAdCallbackListener::onInterstitialExposure)
        .Method("onInterstitialClosed", &InterstitialAdCallbackListener::onInterstitialClosed)
        .Method("onInterstitialClicked", &InterstitialAdCallbackListener::onInterstitialClicked);
}

// Through this event PexomaAds clears the interstitial's loaded flag; onInterstitialPrepared is
// the counterpart that sets it.
void InterstitialAdCallbackListener::onInterstitialPreparedFailed(std::string arg) {
    Raise(EventInterstitialPreparedFailed, "SDK Interstitial Prepared Failed :", arg);
}

void InterstitialAdCallbackListener::onInterstitialPrepared(std::string arg) {
    Raise(EventInterstitialPrepared, "SDK Interstitial Prepared Succeed:", arg);
}

void InterstitialAdCallbackListener::onInterstitialExposure(std::string arg) {
    Raise(EventInterstitialExposure, "SDK Interstitial Exposure Succeed:", arg);
}

void InterstitialAdCallbackListener::onInterstitialClosed(std::string arg) {
    Raise(EventInterstitialClosed, "SDK Interstitial Closed :", arg);
}

void InterstitialAdCallbackListener::onInterstitialClicked(std::string arg) {
    Raise(EventInterstitialClicked, "SDK Interstitial Clicke :", arg);
}

void BannerAdCallbackListener::Describe(Type<BannerAdCallbackListener>& type) {
    type.Base<Component>()
        .Method("onBannerPreparedFailed", &BannerAdCallbackListener::onBannerPreparedFailed)
        .Method("onBannerPrepared", &BannerAdCallbackListener::onBannerPrepared)
        .Method("onBannerExposure", &BannerAdCallbackListener::onBannerExposure)
        .Method("onBannerClosed", &BannerAdCallbackListener::onBannerClosed)
        .Method("onBannerClicked", &BannerAdCallbackListener::onBannerClicked);
}

// Banner messages end in the log: no event is raised, so game code cannot react to them, and while
// TrelvoLogger is off they leave no trace.
void BannerAdCallbackListener::onBannerPreparedFailed(std::string arg) {
    TrelvoLogger::LogError("SDK Bannel Prepared Failed :" + arg);
}

void BannerAdCallbackListener::onBannerPrepared(std::string arg) {
    TrelvoLogger::LogError("SDK Bannel Prepared Succeed:" + arg);
}

void BannerAdCallbackListener::onBannerExposure(std::string arg) {
    TrelvoLogger::LogError("SDK Bannel Exposure Succeed:" + arg);
}

void BannerAdCallbackListener::onBannerClosed(std::string arg) {
    TrelvoLogger::LogError("SDK Bannel Closed:" + arg);
}

void BannerAdCallbackListener::onBannerClicked(std::string arg) {
    TrelvoLogger::LogError("SDK Bannel Clicked:" + arg);
}
