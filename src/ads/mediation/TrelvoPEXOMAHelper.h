#pragma once
// The bridge to the ad-mediation plugin, and the components on its object that hear the plugin's messages.

#include "ads/mediation/PexomaAndroidAdUtils.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <memory>
#include <string>

/// The settings shared by the bridge and the mediation adapter.
struct PexomaSettings {
    static constexpr const char* InterstitialSlotId = "tgis7q2k";
    static constexpr const char* MediaSlotId = "tgrv4m8n";
    static constexpr const char* ChannelId = "desk";
    /// The application's version text, as the SDK is told it.
    static constexpr const char* Version = "1.0";
    /// The word before every log line of the SDK.
    static constexpr const char* LogPrefix = "Pexoma ";
};

/// The bridge proper, on an object kept across scene loads: initialises the plugin, requests and shows the ads,
/// and keeps a sticky flag that a rewarded video is prepared, refreshed by polling every 5 s.
class TrelvoPEXOMAHelper : public Component {
public:
    static void Describe(Type<TrelvoPEXOMAHelper>& type);
    static inline Ref<TrelvoPEXOMAHelper> Instance;
    static inline std::string channelId;
    static inline std::string versionId;
    static constexpr float PollSeconds = 5;

    bool IsMediaPrepared();
    void RequestMedia();
    void RequestInterstitial();
    void Request();
    /// False when the video could not be put on screen.
    bool ShowMedia();
    void ShowInterstitialAD();
    void ShowBannel(bool isMatchWindowWidth = false);
    void DismissBanner();
    void ResumeBanner();
    void StartDebugging();
    void SetAppIsStoreVersion();
    bool GetRotaIsMediaPrepared() const { return rotaIsMediaPrepared; }
    void SetRotaIsMediaPrepared(bool prepared) { rotaIsMediaPrepared = prepared; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::string banner_slotID;
    std::string interstitial_slotID;
    std::string media_slotID;

private:
    Routine RequestLater();

    std::unique_ptr<PexomaAndroidAdUtils> pexoMaAndroidAD;
    bool rotaIsMediaPrepared = false;
    float timeNum = 0;
};

/// Hears the plugin's rewarded-video messages.
class MediaAdCallbackListener : public Component {
public:
    static void Describe(Type<MediaAdCallbackListener>& type);
    static inline Event<const std::string&> EventMediaIncentived;
    static inline Event<const std::string&> EventMediaExposure;
    static inline Event<const std::string&> EventMediaClosed;
    static inline Event<const std::string&> EventMediaClicked;

    void onMediaIncentived(std::string arg);
    void onMediaExposure(std::string arg);
    void onMediaClosed(std::string arg);
    void onMediaClicked(std::string arg);
};

/// Hears the plugin's interstitial messages.
class InterstitialAdCallbackListener : public Component {
public:
    static void Describe(Type<InterstitialAdCallbackListener>& type);
    static inline Event<const std::string&> EventInterstitialPreparedFailed;
    static inline Event<const std::string&> EventInterstitialPrepared;
    static inline Event<const std::string&> EventInterstitialExposure;
    static inline Event<const std::string&> EventInterstitialClosed;
    static inline Event<const std::string&> EventInterstitialClicked;

    void onInterstitialPreparedFailed(std::string arg);
    void onInterstitialPrepared(std::string arg);
    void onInterstitialExposure(std::string arg);
    void onInterstitialClosed(std::string arg);
    void onInterstitialClicked(std::string arg);
};

/// Hears the plugin's banner messages; no banner is configured, so they are only logged.
class BannerAdCallbackListener : public Component {
public:
    static void Describe(Type<BannerAdCallbackListener>& type);
    void onBannerPreparedFailed(std::string arg);
    void onBannerPrepared(std::string arg);
    void onBannerExposure(std::string arg);
    void onBannerClosed(std::string arg);
    void onBannerClicked(std::string arg);
};
