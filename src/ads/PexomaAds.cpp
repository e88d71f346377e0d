/*
 * Carries requests from the shared ad logic down to the mediation bridge and turns the plugin's
 * messages into loaded flags or results. Init subscribes the handlers and DeInit takes them away
 * again, so reports arrive only between the two. Interstitials get their loaded flag from events.
 * A rewarded video is polled instead: BaseCheckForShow asks the bridge just before a show, and
 * LoadAd starts a waiter routine when an action is held back until the video is there.
 */
#include "ads/PexomaAds.h"

#include "ads/mediation/PexomaMediationSDKManager.h"
#include "ads/mediation/TrelvoPEXOMAHelper.h"
#include "engine/system/Log.h"

#include <stdexcept>

namespace {

// Looked up at each use and not kept, because the bridge sets Instance when created and clears it
// when destroyed. The result can be null, so callers test it first.
TrelvoPEXOMAHelper* Bridge() {
    return TrelvoPEXOMAHelper::Instance.Get();
}

}  // namespace

const char* PexomaAds::VersionId() {
    return PexomaSettings::Version;
}

// Both message sets lead to the same results; a video's close gives Canceled from either. The
// events are static and outlive this object, so each Add here needs its twin in DeInit.
void PexomaAds::Init() {
    AdsImplementationBase::Init();
    MediaAdCallbackListener::EventMediaExposure.Add(this, &PexomaAds::OnMediaExposure);
    MediaAdCallbackListener::EventMediaIncentived.Add(this, &PexomaAds::OnMediaIncentived);
    MediaAdCallbackListener::EventMediaClicked.Add(this, &PexomaAds::OnMediaClicked);
    MediaAdCallbackListener::EventMediaClosed.Add(this, &PexomaAds::OnMediaClosed);
    InterstitialAdCallbackListener::EventInterstitialPrepared.Add(this, &PexomaAds::OnInterstitialPrepared);
    InterstitialAdCallbackListener::EventInterstitialPreparedFailed.Add(this, &PexomaAds::OnInterstitialPreparedFailed);
    InterstitialAdCallbackListener::EventInterstitialClosed.Add(this, &PexomaAds::OnInterstitialClosed);
    InterstitialAdCallbackListener::EventInterstitialExposure.Add(this, &PexomaAds::OnInterstitialExposure);
    InterstitialAdCallbackListener::EventInterstitialClicked.Add(this, &PexomaAds::OnInterstitialClicked);
    using Sdk = PexomaMediationSDKManager;
    Sdk::pexomaMediationVideoDidOpenEvent.Add(this, &PexomaAds::OnVideoDidOpen);
    Sdk::pexomaMediationVideoDidStartPlayingEvent.Add(this, &PexomaAds::OnVideoDidStartPlaying);
    Sdk::pexomaMediationVideoDidCloseEvent.Add(this, &PexomaAds::OnVideoDidClose);
    Sdk::pexomaMediationVideoDidRewardEvent.Add(this, &PexomaAds::OnVideoDidReward);
    Sdk::pexomaMediationInterstitialDidReceiveAdEvent.Add(this, &PexomaAds::OnInterstitialDidReceiveAd);
    Sdk::pexomaMediationInterstitialDidFailToReceiveAdEvent.Add(this, &PexomaAds::OnInterstitialDidFailToReceiveAd);
    Sdk::pexomaMediationInterstitialWillDismissScreenEvent.Add(this, &PexomaAds::OnInterstitialWillDismissScreen);
    Sdk::pexomaMediationInterstitialDidClickEvent.Add(this, &PexomaAds::OnInterstitialDidClick);
}

void PexomaAds::DeInit() {
    MediaAdCallbackListener::EventMediaExposure.Remove(this, &PexomaAds::OnMediaExposure);
    MediaAdCallbackListener::EventMediaIncentived.Remove(this, &PexomaAds::OnMediaIncentived);
    MediaAdCallbackListener::EventMediaClicked.Remove(this, &PexomaAds::OnMediaClicked);
    MediaAdCallbackListener::EventMediaClosed.Remove(this, &PexomaAds::OnMediaClosed);
    InterstitialAdCallbackListener::EventInterstitialPrepared.Remove(this, &PexomaAds::OnInterstitialPrepared);
    InterstitialAdCallbackListener::EventInterstitialPreparedFailed.Remove(this,
                                                                           &PexomaAds::OnInterstitialPreparedFailed);
    InterstitialAdCallbackListener::EventInterstitialClosed.Remove(this, &PexomaAds::OnInterstitialClosed);
    InterstitialAdCallbackListener::EventInterstitialExposure.Remove(this, &PexomaAds::OnInterstitialExposure);
    InterstitialAdCallbackListener::EventInterstitialClicked.Remove(this, &PexomaAds::OnInterstitialClicked);
    using Sdk = PexomaMediationSDKManager;
    Sdk::pexomaMediationVideoDidOpenEvent.Remove(this, &PexomaAds::OnVideoDidOpen);
    Sdk::pexomaMediationVideoDidStartPlayingEvent.Remove(this, &PexomaAds::OnVideoDidStartPlaying);
    Sdk::pexomaMediationVideoDidCloseEvent.Remove(this, &PexomaAds::OnVideoDidClose);
    Sdk::pexomaMediationVideoDidRewardEvent.Remove(this, &PexomaAds::OnVideoDidReward);
    Sdk::pexomaMediationInterstitialDidReceiveAdEvent.Remove(this, &PexomaAds::OnInterstitialDidReceiveAd);
    Sdk::pexomaMediationInterstitialDidFailToReceiveAdEvent.Remove(this, &PexomaAds::OnInterstitialDidFailToReceiveAd);
    Sdk::pexomaMediationInterstitialWillDismissScreenEvent.Remove(this, &PexomaAds::OnInterstitialWillDismissScreen);
    Sdk::pexomaMediationInterstitialDidClickEvent.Remove(this, &PexomaAds::OnInterstitialDidClick);
    // The waiter resumes inside this object, so it must not run on after shutdown.
    m_videoWaiter.Stop();
    m_videoWaiter = RoutineHandle();
    AdsImplementationBase::DeInit();
}

void PexomaAds::InitAd() {
    OnInitialize();
    // The loads are queued, not run here, and the lambdas hold a bare this: the object has to live
    // until the queue has run them.
    AdsHelper::Enqueue([this] { LoadAd(PexomaSettings::InterstitialSlotId, AdType::Intersential); });
    AdsHelper::Enqueue([this] { LoadAd(PexomaSettings::MediaSlotId, AdType::RewardedVideo); });
}

// The placement name is ignored, since there is one slot per ad type. A type without a slot, such
// as Video, gets an empty id.
std::string PexomaAds::GetPlacementId(const std::string&, AdType adType) {
    if (adType == AdType::Intersential) return PexomaSettings::InterstitialSlotId;
    if (adType == AdType::RewardedVideo) return PexomaSettings::MediaSlotId;
    return {};
}

bool PexomaAds::IsAdAvailable(const std::string& id, AdType adType) {
    if (adType == AdType::Intersential) return false;
    if (adType == AdType::RewardedVideo) return Bridge() && Bridge()->IsMediaPrepared();
    return AdsImplementationBase::IsAdAvailable(id, adType);
}

bool PexomaAds::LoadAd(const std::string& id, AdType adType) {
    bool result = AdsImplementationBase::LoadAd(id, adType);
    if (adType == AdType::Video) return false;
    if (TrelvoPEXOMAHelper* bridge = Bridge()) {
        if (adType == AdType::RewardedVideo) bridge->RequestMedia();
        if (adType == AdType::Intersential) bridge->RequestInterstitial();
    }
    // The plugin has no loaded report for the rewarded video: a request that waits for it is served by the
    // waiter, which watches the bridge's readiness instead.
    AdsHelper* ads = AdsHelper::TryInstance();
    // A load that no action waits for starts no waiter. The Running test keeps repeated loads from
    // piling up waiters that would each report the same video.
    if (adType == AdType::RewardedVideo && m_actionAfterLoading && !m_videoWaiter.Running() && ads)
        m_videoWaiter = ads->StartRoutine(WaitForVideoIsLoaded(id));
    return result;
}

// The id is taken by value because the routine outlives the call that started it. Looks come about
// 0.3, 0.6 and 0.9 s after the start: a flag set at 0.7 s is seen at 0.9 s and reported at about
// 1.2 s. There is no time limit; without the flag the routine runs until DeInit or
// CancelLoadingForShow stops it.
Routine PexomaAds::WaitForVideoIsLoaded(std::string id) {
    co_await Seconds{VideoWaiterStepSeconds};
    while (!Bridge() || !Bridge()->GetRotaIsMediaPrepared()) co_await Seconds{VideoWaiterStepSeconds};
    co_await Seconds{VideoWaiterStepSeconds};
    // Cleared before the report: SetAdLoaded can re-issue the waiting request, and a load reached
    // from there must not take this ending routine for a running waiter.
    m_videoWaiter = RoutineHandle();
    SetAdLoaded(id, AdType::RewardedVideo, true);
}

bool PexomaAds::BaseCheckForShow(Callback callback, const std::string& placement, const std::string& id, AdType adType,
                                 Mode mode, const ShowFunc& showFunc) {
    // No message sets the rewarded video's flag, so the stored one can be out of date. It is
    // overwritten with the bridge's answer before the base check uses it; a missing bridge counts
    // as not loaded.
    if (adType == AdType::RewardedVideo)
        SetAdLoaded(id, AdType::RewardedVideo, Bridge() && Bridge()->IsMediaPrepared());
    return AdsImplementationBase::BaseCheckForShow(std::move(callback), placement, id, adType, mode, showFunc);
}

// A missing bridge, a missing activity and an exception from the plugin all leave started false,
// so they end in the same Fail.
void PexomaAds::OnShowAd(const std::string& id, AdType adType) {
    AdsImplementationBase::OnShowAd(id, adType);
    if (adType != AdType::RewardedVideo) return;
    bool started = false;
    try {
        started = Bridge() && Bridge()->ShowMedia();
    } catch (const std::exception& e) {
        Log::Error("the rewarded video cannot start: {}", e.what());
    }
    // A video that never starts never reports: the requester hears Fail now, and the audio comes back with it.
    if (!started) InvokeCallback(Result::Fail);
}

void PexomaAds::CancelLoadingForShow() {
    // Cancelling an interstitial load leaves the video's waiter running. The loading fields are
    // read before the base call, which may change them.
    if (m_isLoading && m_loadingAdType == AdType::RewardedVideo && m_videoWaiter.Running()) {
        m_videoWaiter.Stop();
        m_videoWaiter = RoutineHandle();
    }
    AdsImplementationBase::CancelLoadingForShow();
}

void PexomaAds::OnMediaExposure(const std::string& text) {
    Log::Info("OnMediaExposure {}", text);
    InvokeCallback(Result::Clicked);
}

void PexomaAds::OnMediaIncentived(const std::string& text) {
    Log::Info("OnMediaIncentived {}", text);
    InvokeCallback(Result::Clicked);
}

void PexomaAds::OnMediaClicked(const std::string& text) {
    Log::Info("OnMediaClicked {}", text);
    InvokeCallback(Result::Clicked);
}

void PexomaAds::OnMediaClosed(const std::string& text) {
    Log::Info("OnMediaClosed {}", text);
    InvokeCallback(Result::Canceled);
}

// Stored under the slot id that GetPlacementId gives, not under the message's text, so that
// lookups by placement find it.
void PexomaAds::OnInterstitialPrepared(const std::string&) {
    SetAdLoaded(PexomaSettings::InterstitialSlotId, AdType::Intersential, true);
}

void PexomaAds::OnInterstitialPreparedFailed(const std::string&) {
    SetAdLoaded(PexomaSettings::InterstitialSlotId, AdType::Intersential, false);
}

void PexomaAds::OnInterstitialClosed(const std::string&) {
    InvokeCallback(Result::Canceled);
}

void PexomaAds::OnInterstitialExposure(const std::string&) {}

void PexomaAds::OnInterstitialClicked(const std::string&) {
    InvokeCallback(Result::Clicked);
}
