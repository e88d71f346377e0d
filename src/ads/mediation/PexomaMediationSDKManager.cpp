/*
 * Makes the SDK's messages available to the game as static events, so that listeners need no
 * reference to the receiving object. Describe registers the receiver's methods under their message
 * names, and each method raises its event. The sample listener goes through two lists of those
 * events to subscribe on enable and unsubscribe on disable.
 */
#include "ads/mediation/PexomaMediationSDKManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"

#include <array>

using Manager = PexomaMediationSDKManager;

namespace {

/// The events without argument, and those with an error text; the default picture is no event.
std::array<Event<>*, 12> PlainEvents() {
    // OnEnable and OnDisable both walk this list, so an event added here is covered by both. The
    // array's size must grow with it: too small does not compile, and too large leaves null
    // pointers at the end that the loops would follow.
    return {&Manager::pexomaMediationBannerViewDidLoadEvent,
            &Manager::pexomaMediationBannerViewDidClickEvent,
            &Manager::pexomaMediationInterstitialDidReceiveAdEvent,
            &Manager::pexomaMediationInterstitialWillDismissScreenEvent,
            &Manager::pexomaMediationInterstitialDidClickEvent,
            &Manager::pexomaMediationVideoDidOpenEvent,
            &Manager::pexomaMediationVideoDidStartPlayingEvent,
            &Manager::pexomaMediationVideoDidCloseEvent,
            &Manager::pexomaMediationVideoDidRewardEvent,
            &Manager::pexomaAdsSplashDidLoadEvent,
            &Manager::pexomaAdsSplashDidClickEvent,
            &Manager::pexomaAdsSplashDidClosedEvent};
}

// Kept apart from the plain events because the handlers differ in signature, and one array cannot
// hold both event types.
std::array<Event<const std::string&>*, 3> ErrorEvents() {
    return {&Manager::pexomaMediationSDKDidFailToReceiveAdEvent,
            &Manager::pexomaMediationInterstitialDidFailToReceiveAdEvent, &Manager::pexomaAdsSplashDidFailToLoadEvent};
}

}  // namespace

// The strings are the names by which the methods can be found at run time. Renaming a C++ method
// leaves its string unchanged, and the string has to stay equal to the message's name for the
// message to arrive.
void PexomaMediationSDKManager::Describe(Type<PexomaMediationSDKManager>& type) {
    type.Base<Component>()
        .Method("pexomaMediationBannerViewDidLoad", &Manager::pexomaMediationBannerViewDidLoad)
        .Method("pexomaMediationBannerViewDidClick", &Manager::pexomaMediationBannerViewDidClick)
        .Method("pexomaMediationSDKDidFailToReceiveAd", &Manager::pexomaMediationSDKDidFailToReceiveAd)
        .Method("pexomaMediationInterstitialDidReceiveAd", &Manager::pexomaMediationInterstitialDidReceiveAd)
        .Method("pexomaMediationInterstitialWillDismissScreen", &Manager::pexomaMediationInterstitialWillDismissScreen)
        .Method("pexomaMediationInterstitialDidClick", &Manager::pexomaMediationInterstitialDidClick)
        .Method("pexomaMediationInterstitialDidFailToReceiveAd",
                &Manager::pexomaMediationInterstitialDidFailToReceiveAd)
        .Method("pexomaMediationVideoDidOpen", &Manager::pexomaMediationVideoDidOpen)
        .Method("pexomaMediationVideoDidStartPlaying", &Manager::pexomaMediationVideoDidStartPlaying)
        .Method("pexomaMediationVideoDidClose", &Manager::pexomaMediationVideoDidClose)
        .Method("pexomaMediationVideoDidReward", &Manager::pexomaMediationVideoDidReward)
        .Method("pexomaAdsSplashDidLoad", &Manager::pexomaAdsSplashDidLoad)
        .Method("pexomaAdsSplashDidClick", &Manager::pexomaAdsSplashDidClick)
        .Method("pexomaAdsSplashDidClosed", &Manager::pexomaAdsSplashDidClosed)
        .Method("pexomaAdsSplashDidFailToLoad", &Manager::pexomaAdsSplashDidFailToLoad);
}

// The fixed name is what lets messages addressed to ObjectName find this object, whatever it was
// called in the scene.
void PexomaMediationSDKManager::OnCreate() {
    Owner().SetName(ObjectName);
    Owner().MarkPersistent();
}

void PexomaMediationSDKEventListener::Describe(Type<PexomaMediationSDKEventListener>& type) {
    type.Base<Component>();
}

void PexomaMediationSDKEventListener::OnEnable() {
    for (Event<>* event : PlainEvents()) event->Add(this, &PexomaMediationSDKEventListener::OnEvent);
    for (Event<const std::string&>* event : ErrorEvents()) event->Add(this, &PexomaMediationSDKEventListener::OnError);
}

// RemoveAll drops whatever handlers this listener holds on an event, so the handler need not be
// named again as in OnEnable.
void PexomaMediationSDKEventListener::OnDisable() {
    for (Event<>* event : PlainEvents()) event->RemoveAll(this);
    for (Event<const std::string&>* event : ErrorEvents()) event->RemoveAll(this);
}

void PexomaMediationSDKEventListener::Log(const std::string& text) const {
    ::Log::Info("{}", text);
}
