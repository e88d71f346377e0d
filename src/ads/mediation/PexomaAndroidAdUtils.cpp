/*
 * Forwards each operation to the static methods of the plugin's activity class, adding the stored
 * activity, slot ids, channel and version. Calls that need the activity first pass HasActivity;
 * the two inits and the banner also refuse an empty slot id. A true answer from these calls means
 * that the plugin was called, not that an ad is loaded or visible; outcomes arrive later as
 * messages to the receiver named in the init and banner calls.
 */
#include "ads/mediation/PexomaAndroidAdUtils.h"

#include "engine/system/Log.h"

using Platform::Mediation::AdsPluginActivity;

// The activity is fetched once, here, and not refreshed. An object built while there is none
// refuses every call that needs it, so it has to be created after the activity exists.
PexomaAndroidAdUtils::PexomaAndroidAdUtils(std::string bannerSlotId, std::string interstitialSlotId,
                                           std::string mediaSlotId, std::string channel, std::string version)
    : banner_slotID(std::move(bannerSlotId)),
      interstitial_slotID(std::move(interstitialSlotId)),
      media_slotID(std::move(mediaSlotId)),
      channelStr(std::move(channel)),
      versionStr(std::move(version)),
      ajo(AdsPluginActivity::CurrentActivity()) {}

// The operation's name goes into the error line, which is how a skipped call can be told from the
// others in the log.
bool PexomaAndroidAdUtils::HasActivity(const char* operation) const {
    if (ajo) return true;
    Log::Error("PexomaAndroidAdUtils.{}: the activity object is missing", operation);
    return false;
}

bool PexomaAndroidAdUtils::InitMedia(const std::string& receiver) {
    if (!HasActivity("InitMedia")) return false;
    if (media_slotID.empty()) {
        Log::Error("media_slotID is null");
        return false;
    }
    AdsPluginActivity::InitMedia(ajo, media_slotID, channelStr, versionStr, receiver);
    return true;
}

bool PexomaAndroidAdUtils::RequestMedia() {
    if (!HasActivity("RequestMedia")) return false;
    AdsPluginActivity::requestMedia(ajo);
    return true;
}

// Needs no activity, so false here means that the plugin has no video ready, not that the call was
// skipped.
bool PexomaAndroidAdUtils::IsMediaPrepared() {
    return AdsPluginActivity::IsMediaPrepared();
}

bool PexomaAndroidAdUtils::ShowMedia() {
    if (!HasActivity("ShowMedia")) return false;
    AdsPluginActivity::showMedia(ajo);
    return true;
}

bool PexomaAndroidAdUtils::InitInterstitialAd(const std::string& receiver) {
    if (!HasActivity("InitInterstitialAd")) return false;
    if (interstitial_slotID.empty()) {
        Log::Error("interstitial_slotID is null");
        return false;
    }
    AdsPluginActivity::initInterstitialAd(ajo, interstitial_slotID, channelStr, versionStr, receiver);
    return true;
}

bool PexomaAndroidAdUtils::RequestInterstitial() {
    if (!HasActivity("RequestInterstitial")) return false;
    AdsPluginActivity::requestInterstitial(ajo);
    return true;
}

bool PexomaAndroidAdUtils::ShowInterstitialAd() {
    if (!HasActivity("ShowInterstitialAd")) return false;
    AdsPluginActivity::showInterstitialAd(ajo);
    return true;
}

// The slot is checked at each call and not in the constructor, so a wrapper without a banner id
// still serves videos and interstitials.
bool PexomaAndroidAdUtils::AddBannerAd(bool matchWindowWidth, const std::string& receiver) {
    if (!HasActivity("AddBannerAd")) return false;
    if (banner_slotID.empty()) {
        Log::Error("banner_slotID is null");
        return false;
    }
    AdsPluginActivity::addBannerAd(ajo, banner_slotID, channelStr, versionStr, matchWindowWidth, receiver);
    return true;
}

bool PexomaAndroidAdUtils::ResumeBanner() {
    if (!HasActivity("ResumeBanner")) return false;
    AdsPluginActivity::resumeBanner(ajo);
    return true;
}

bool PexomaAndroidAdUtils::DismissBanner() {
    if (!HasActivity("DismissBanner")) return false;
    AdsPluginActivity::dismissBanner(ajo);
    return true;
}

// Passes the slot ids as they are; unlike the inits, it does not refuse empty ones.
bool PexomaAndroidAdUtils::StartDebugging() {
    if (!HasActivity("StartDebugging")) return false;
    AdsPluginActivity::startDebugging(ajo, banner_slotID, interstitial_slotID, media_slotID, channelStr, versionStr);
    return true;
}

void PexomaAndroidAdUtils::ShowLog(const std::string& text) {
    AdsPluginActivity::showLog("PluginAd", text);
}

bool PexomaAndroidAdUtils::ShowToast(const std::string& text) {
    if (!HasActivity("ShowToast")) return false;
    AdsPluginActivity::showToast(ajo, text);
    return true;
}

void PexomaAndroidAdUtils::CheckPermission() {
    AdsPluginActivity::CheckPermission();
}

void PexomaAndroidAdUtils::SetAppIsStoreVersion() {
    AdsPluginActivity::setAppIsStoreVersion();
}

void PexomaAndroidAdUtils::AdDestroy() {
    AdsPluginActivity::AdDestroy();
}

// Leaves out the banner slot and the version, so two wrappers that differ only in those give the
// same text.
std::string PexomaAndroidAdUtils::ToString() const {
    return "PexomaAndroidAdUtils(" + media_slotID + ", " + interstitial_slotID + ", " + channelStr + ")";
}
