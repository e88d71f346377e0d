#pragma once
// The base of the ad implementations: the fixed sequence a request goes through, whatever the SDK behind it.

#include "ads/AdsHelper.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

class BackPanelEventArg;

/// One adapter over one SDK. A request runs: connection test, availability, the mode's rule when the ad is not
/// ready, loading, showing. At most one request is pending; a new one takes its callback over, and the first
/// result delivered consumes it.
class AdsImplementationBase {
public:
    using AdType = AdsHelper::AdType;
    using Mode = AdsHelper::Mode;
    using Result = AdsHelper::Result;
    using Callback = AdsHelper::Callback;
    /// A request re-issued unchanged by a continuation.
    using ShowFunc = std::function<bool(Callback, const std::string&, AdType, Mode)>;

    AdsImplementationBase() = default;
    AdsImplementationBase(const AdsImplementationBase&) = delete;
    AdsImplementationBase& operator=(const AdsImplementationBase&) = delete;
    virtual ~AdsImplementationBase() = default;

    /// Subscribes to the SDK's bridge.
    virtual void Init() {}
    virtual void DeInit();
    /// Starts the SDK; OnInitialize when it is ready.
    virtual void InitAd() = 0;
    /// Records the load; adapters then ask their SDK.
    virtual bool LoadAd(const std::string& id, AdType adType);
    virtual bool IsAdAvailable(const std::string& id, AdType adType);
    /// Mutes for videos, ends the loading state and clears the loaded flag; adapters then show.
    virtual void OnShowAd(const std::string& id, AdType adType);
    /// True only when the ad can be shown now; otherwise carries out the mode's rule.
    virtual bool BaseCheckForShow(Callback callback, const std::string& placement, const std::string& id, AdType adType,
                                  Mode mode, const ShowFunc& showFunc);
    virtual std::string GetPlacementId(const std::string& placement, AdType /*adType*/) { return placement; }
    /// The player gave up waiting.
    virtual void CancelLoadingForShow();
    virtual void OnBreakLoading();

    /// The request sequence; false when nothing was shown now.
    bool ShowAd(Callback callback, const std::string& placement, AdType adType, Mode mode);
    void OnInitialize();
    void SetAdLoaded(const std::string& id, AdType adType, bool val);
    /// Delivers `result` to the pending callback in the ad manager's next frame, after music and sounds follow
    /// the settings again. Nothing when no callback is pending.
    void InvokeCallback(Result result);
    bool IsLoading() const { return m_isLoading; }
    AdType LoadingAdType() const { return m_loadingAdType; }

    void TryShowLoadingBoard();
    void ShowNotLoadedBoard();
    void OnStartHide(const BackPanelEventArg& notice);
    void TryForceHideLoadingBoard();
    bool TryBreakCheckInternetRoutine();

    /// Music and sound effects as the player set them.
    static void RestoreAudio();

protected:
    void EndLoading();
    /// The watchdog: gives a waiting request up when the connection drops or 12 s of real time pass.
    Routine CheckInternetForResetAction(bool checkInit);
    void StartCheckInternet(bool checkInit);

    Callback m_callback;
    bool m_isInitialized = false;
    bool m_isLoading = false;
    AdType m_loadingAdType = AdType::Number;
    std::function<void()> m_actionAfterInitialization;
    std::function<void()> m_actionAfterLoading;
    RoutineHandle m_checkInternetRoutine;

private:
    struct LoadedMap {
        std::mutex lock;
        std::map<std::string, bool> flags;
    };
    std::mutex m_adsLoadedLock;
    std::map<AdType, std::shared_ptr<LoadedMap>> m_adsLoaded;
    /// How many times OnStartHide is subscribed: once per not-loaded board shown.
    int m_hideSubscriptions = 0;
};
