#pragma once
// The ad implementation over the ad-mediation SDK: every rewarded video of the game and the result screen's
// interstitial.

#include "ads/AdsImplementationBase.h"

/// Turns ad types into the SDK's slot ids, asks the bridge whether a rewarded video is ready, to load and to show,
/// and turns the SDK's reports into results. The interstitial is tracked but never reported available.
class PexomaAds : public AdsImplementationBase {
public:
    static const char* VersionId();

    void Init() override;
    void DeInit() override;
    void InitAd() override;
    bool LoadAd(const std::string& id, AdType adType) override;
    bool IsAdAvailable(const std::string& id, AdType adType) override;
    void OnShowAd(const std::string& id, AdType adType) override;
    bool BaseCheckForShow(Callback callback, const std::string& placement, const std::string& id, AdType adType,
                          Mode mode, const ShowFunc& showFunc) override;
    std::string GetPlacementId(const std::string& placement, AdType adType) override;
    void CancelLoadingForShow() override;
    /// Whether the readiness waiter runs.
    bool IsWaitingForVideo() const { return m_videoWaiter.Running(); }

    /// Seconds of game time between two looks of the readiness waiter at the bridge's flag.
    static constexpr float VideoWaiterStepSeconds = 0.3f;

private:
    /// Looks every 0.3 s at the bridge's sticky readiness flag (without asking the plugin) and, 0.3 s after it is
    /// set, reports the rewarded video loaded, which re-issues a request waiting for it.
    Routine WaitForVideoIsLoaded(std::string id);

    void OnMediaExposure(const std::string& text);
    void OnMediaIncentived(const std::string& text);
    void OnMediaClicked(const std::string& text);
    void OnMediaClosed(const std::string& text);
    void OnInterstitialPrepared(const std::string& text);
    void OnInterstitialPreparedFailed(const std::string& text);
    void OnInterstitialClosed(const std::string& text);
    void OnInterstitialExposure(const std::string& text);
    void OnInterstitialClicked(const std::string& text);
    // The SDK's second message set, should the plugin send it.
    void OnVideoDidOpen() {}
    void OnVideoDidStartPlaying() {}
    void OnVideoDidClose() { InvokeCallback(Result::Canceled); }
    void OnVideoDidReward() { InvokeCallback(Result::Clicked); }
    void OnInterstitialDidReceiveAd() { OnInterstitialPrepared({}); }
    void OnInterstitialDidFailToReceiveAd(const std::string& error) { OnInterstitialPreparedFailed(error); }
    void OnInterstitialWillDismissScreen() { InvokeCallback(Result::Canceled); }
    void OnInterstitialDidClick() { InvokeCallback(Result::Clicked); }

    RoutineHandle m_videoWaiter;
};
