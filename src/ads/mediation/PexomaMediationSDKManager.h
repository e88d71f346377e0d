#pragma once
// The mediation SDK's second set of messages: a receiver that re-raises each as a class-level event, and a sample
// listener of them.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <functional>
#include <string>

class Texture;

/// Hears the SDK's messages on an object that names itself after this type and stays across scene loads; each
/// message raises the event of its name with the ending "Event", passing its argument on.
class PexomaMediationSDKManager : public Component {
public:
    static void Describe(Type<PexomaMediationSDKManager>& type);
    static constexpr const char* ObjectName = "PexomaMediationSDKManager";

    static inline Event<> pexomaMediationBannerViewDidLoadEvent;
    static inline Event<> pexomaMediationBannerViewDidClickEvent;
    static inline Event<const std::string&> pexomaMediationSDKDidFailToReceiveAdEvent;
    static inline Event<> pexomaMediationInterstitialDidReceiveAdEvent;
    static inline Event<> pexomaMediationInterstitialWillDismissScreenEvent;
    static inline Event<> pexomaMediationInterstitialDidClickEvent;
    static inline Event<const std::string&> pexomaMediationInterstitialDidFailToReceiveAdEvent;
    static inline Event<> pexomaMediationVideoDidOpenEvent;
    static inline Event<> pexomaMediationVideoDidStartPlayingEvent;
    static inline Event<> pexomaMediationVideoDidCloseEvent;
    static inline Event<> pexomaMediationVideoDidRewardEvent;
    static inline Event<> pexomaAdsSplashDidLoadEvent;
    static inline Event<> pexomaAdsSplashDidClickEvent;
    static inline Event<> pexomaAdsSplashDidClosedEvent;
    static inline Event<const std::string&> pexomaAdsSplashDidFailToLoadEvent;
    /// Answers the splash's default picture; unset, the SDK gets none.
    static inline std::function<Texture*()> pexomaAdsSplashDefaultImageEvent;

    void OnCreate() override;

    void pexomaMediationBannerViewDidLoad() { pexomaMediationBannerViewDidLoadEvent.Invoke(); }
    void pexomaMediationBannerViewDidClick() { pexomaMediationBannerViewDidClickEvent.Invoke(); }
    void pexomaMediationSDKDidFailToReceiveAd(std::string error) {
        pexomaMediationSDKDidFailToReceiveAdEvent.Invoke(error);
    }
    void pexomaMediationInterstitialDidReceiveAd() { pexomaMediationInterstitialDidReceiveAdEvent.Invoke(); }
    void pexomaMediationInterstitialWillDismissScreen() { pexomaMediationInterstitialWillDismissScreenEvent.Invoke(); }
    void pexomaMediationInterstitialDidClick() { pexomaMediationInterstitialDidClickEvent.Invoke(); }
    void pexomaMediationInterstitialDidFailToReceiveAd(std::string error) {
        pexomaMediationInterstitialDidFailToReceiveAdEvent.Invoke(error);
    }
    void pexomaMediationVideoDidOpen() { pexomaMediationVideoDidOpenEvent.Invoke(); }
    void pexomaMediationVideoDidStartPlaying() { pexomaMediationVideoDidStartPlayingEvent.Invoke(); }
    void pexomaMediationVideoDidClose() { pexomaMediationVideoDidCloseEvent.Invoke(); }
    void pexomaMediationVideoDidReward() { pexomaMediationVideoDidRewardEvent.Invoke(); }
    void pexomaAdsSplashDidLoad() { pexomaAdsSplashDidLoadEvent.Invoke(); }
    void pexomaAdsSplashDidClick() { pexomaAdsSplashDidClickEvent.Invoke(); }
    void pexomaAdsSplashDidClosed() { pexomaAdsSplashDidClosedEvent.Invoke(); }
    void pexomaAdsSplashDidFailToLoad(std::string error) { pexomaAdsSplashDidFailToLoadEvent.Invoke(error); }
    Texture* pexomaAdsSplashDefaultImage() const {
        return pexomaAdsSplashDefaultImageEvent ? pexomaAdsSplashDefaultImageEvent() : nullptr;
    }
};

/// A sample of listening to the SDK's second message set: while enabled it holds a handler on each event (other
/// than the default picture), which does nothing but shows where a game would react.
class PexomaMediationSDKEventListener : public Component {
public:
    static void Describe(Type<PexomaMediationSDKEventListener>& type);
    void OnEnable() override;
    void OnDisable() override;
    void Log(const std::string& text) const;

private:
    void OnEvent() {}
    void OnError(const std::string&) {}
};
