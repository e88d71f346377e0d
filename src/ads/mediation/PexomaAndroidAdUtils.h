#pragma once
// The calls into the ad-mediation plugin, one per plugin method.

#include "platform/mediation/AdsPluginActivity.h"

#include <string>

/// Holds the activity and the slot ids the plugin is called with. A call that needs the activity is skipped, with
/// an error line, when there is none; it then answers false. Failures of the plugin itself reach the caller.
class PexomaAndroidAdUtils {
public:
    PexomaAndroidAdUtils(std::string bannerSlotId, std::string interstitialSlotId, std::string mediaSlotId,
                         std::string channel, std::string version);

    bool InitMedia(const std::string& receiver);
    bool RequestMedia();
    bool IsMediaPrepared();
    bool ShowMedia();
    bool InitInterstitialAd(const std::string& receiver);
    bool RequestInterstitial();
    bool ShowInterstitialAd();
    bool AddBannerAd(bool matchWindowWidth, const std::string& receiver);
    bool ResumeBanner();
    bool DismissBanner();
    bool StartDebugging();
    void ShowLog(const std::string& text);
    bool ShowToast(const std::string& text);
    void CheckPermission();
    void SetAppIsStoreVersion();
    void AdDestroy();

    /// The wrapper's text form, for the bridge's log.
    std::string ToString() const;

    std::string banner_slotID;
    std::string interstitial_slotID;
    std::string media_slotID;
    std::string channelStr;
    std::string versionStr;

private:
    bool HasActivity(const char* operation) const;

    Platform::Mediation::Activity ajo = nullptr;
};
