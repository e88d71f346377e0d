/*
 * Shows the promotion SDK's image or video through the shared ad logic. InitAd starts the SDK,
 * which loads by itself; its success and failure events, subscribed between Init and DeInit, set
 * or clear the loaded flag.
 */
#include "ads/TrelvoAds.h"

#include "ads/promo/TrelvoPromo.h"

void TrelvoAds::Init() {
    AdsImplementationBase::Init();
    TrelvoPromoManager::TrelvoPromoFailedEvent.Add(this, &TrelvoAds::OnLoadFailed);
    TrelvoPromoManager::TrelvoPromoImageVideoLoadSuccessEvent.Add(this, &TrelvoAds::OnLoadSuccess);
}

void TrelvoAds::DeInit() {
    TrelvoPromoManager::TrelvoPromoFailedEvent.Remove(this, &TrelvoAds::OnLoadFailed);
    TrelvoPromoManager::TrelvoPromoImageVideoLoadSuccessEvent.Remove(this, &TrelvoAds::OnLoadSuccess);
    AdsImplementationBase::DeInit();
}

void TrelvoAds::InitAd() {
    TrelvoPromoBridge::initPromoWithDebug(false);
    OnInitialize();
}

bool TrelvoAds::LoadAd(const std::string& id, AdType adType) {
    // The SDK loads by itself once started.
    return AdsImplementationBase::LoadAd(id, adType);
}

// Showed is reported as soon as the SDK has been told to present; no closing or click report is
// awaited.
void TrelvoAds::OnShowAd(const std::string& id, AdType adType) {
    AdsImplementationBase::OnShowAd(id, adType);
    TrelvoPromoBridge::presentPromoImageVideo();
    InvokeCallback(Result::Showed);
}

// The empty id matches what GetPlacementId answers, so the flag is found again.
void TrelvoAds::OnLoadSuccess(const std::string&) {
    SetAdLoaded({}, AdType::Video, true);
}

void TrelvoAds::OnLoadFailed(const std::string&) {
    SetAdLoaded({}, AdType::Video, false);
}
