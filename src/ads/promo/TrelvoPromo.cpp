/*
 * Connects the game to the promotion plugin in both directions. Calls go out through the static
 * bridge; messages come back to the manager, which logs them and raises some as static events. The
 * listener subscribes to these while enabled and stores icon-and-title content in the preferences.
 * Showing is a separate step: the bridge reads the stored content and asks the registered listener
 * to make the view. Content therefore has to have been stored before a show request can display
 * anything.
 */
#include "ads/promo/TrelvoPromo.h"

#include "ads/promo/PromoIconTitleViews.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "platform/promotion/PromoPluginActivity.h"

using Platform::Promotion::PromoPluginActivity;

// The address of a function-local static gives the same non-null pointer on each call. Only the
// address is meaningful; the value behind it carries no data.
const void* TrelvoPromoBridge::Activity() {
    static const int activity = 0;
    return &activity;
}

// The plugin takes the debug flag as text, "1" or "0". The receiver name passed here has to match
// the name the manager gives its object in OnCreate.
void TrelvoPromoBridge::initPromoWithDebug(bool debug) {
    PromoPluginActivity::TrelvoPromoInit(Activity(), debug ? "1" : "0", Receiver);
}

void TrelvoPromoBridge::TrelvoPromoInit() {
    initPromoWithDebug(true);
}

void TrelvoPromoBridge::presentPromoImageVideo() {
    PromoPluginActivity::showInterstitialPromo(Activity());
}

void TrelvoPromoBridge::iconTitleShowReport() {
    PromoPluginActivity::onIconTitlePromoExpose(Activity());
}

void TrelvoPromoBridge::onIconTitlePromoClicked() {
    PromoPluginActivity::onIconTitlePromoClicked(Activity());
}

// Does nothing while no listener is registered. Empty content gets as far as
// PromoIconTitleViews::Show, which logs it and makes no view.
void TrelvoPromoBridge::showIconTitle() {
    if (TrelvoPromoEventListener* listener = TrelvoPromoEventListener::Instances.Get())
        listener->TrelvoPromoEventListenerBridgeViewManager(
            Preferences::Get().GetString(TrelvoPromoEventListener::ContentKey));
}

void TrelvoPromoBridge::removeIconTitle() {
    if (TrelvoPromoEventListener* listener = TrelvoPromoEventListener::Instances.Get())
        listener->TrelvoPromoEventListenerBridgeViewManagerRemoveIconTitle();
}

void TrelvoPromoManager::Describe(Type<TrelvoPromoManager>& type) {
    type.Base<Component>()
        .Method("onPreparedFail", &TrelvoPromoManager::onPreparedFail)
        .Method("onPreparedForInterstitialAD", &TrelvoPromoManager::onPreparedForInterstitialAD)
        .Method("onPreparedForIconAD", &TrelvoPromoManager::onPreparedForIconAD)
        .Method("onClickedCallback", &TrelvoPromoManager::onClickedCallback)
        .Method("onPause", &TrelvoPromoManager::onPause)
        .Method("onStart", &TrelvoPromoManager::onStart)
        .Method("onResume", &TrelvoPromoManager::onResume);
}

// The plugin addresses its messages by object name, so the object takes the receiver's name
// whatever it was called in the scene. Renaming it later would cut the messages off.
void TrelvoPromoManager::OnCreate() {
    Owner().SetName(TrelvoPromoBridge::Receiver);
}

void TrelvoPromoManager::LogLine(const std::string& words) const {
    Log::Info("{}. {}", Owner().Name(), words);
}

void TrelvoPromoManager::onPreparedFail(std::string error) {
    LogLine("onPreparedFail " + error);
    TrelvoPromoFailedEvent.Invoke(error);
}

// One plugin message raises two events with the same data, image video first and window video
// second, so a handler subscribed to both runs twice for each message.
void TrelvoPromoManager::onPreparedForInterstitialAD(std::string data) {
    LogLine("onPreparedForInterstitialAD " + data);
    TrelvoPromoImageVideoLoadSuccessEvent.Invoke(data);
    TrelvoPromoWindowVideoLoadSuccessEvent.Invoke(data);
}

void TrelvoPromoManager::onPreparedForIconAD(std::string content) {
    LogLine("onPreparedForIconAD " + content);
    TrelvoPromoIconAndTitleLoadSuccessEvent.Invoke(content);
}

// Clicks and the three lifecycle messages below are only logged; no event is raised for them.
void TrelvoPromoManager::onClickedCallback(std::string code) {
    LogLine("onClickedCallback " + code);
}

void TrelvoPromoManager::onPause() {
    LogLine("onPause");
}

void TrelvoPromoManager::onStart() {  // NOLINT(bugprone-virtual-near-miss): the SDK message, not OnStart
    LogLine("onStart");
}

void TrelvoPromoManager::onResume() {
    LogLine("onResume");
}

void TrelvoPromoEventListener::Describe(Type<TrelvoPromoEventListener>& type) {
    type.Base<Component>().Field("Obj", &TrelvoPromoEventListener::Obj);
}

// The object outlives scene changes, so the registered listener and the views parented to it do
// not depend on the scene that created them.
void TrelvoPromoEventListener::OnCreate() {
    Instances = this;
    Owner().MarkPersistent();
}

// Clears the registration only if it is still this listener's, so destroying an older one does not
// unregister a newer one.
void TrelvoPromoEventListener::OnDestroy() {
    if (Instances.Get() == this) Instances = nullptr;
}

// The events are static and outlive this component. Each Add here needs its matching Remove in
// OnDisable, or an event could call into a listener that is disabled or gone.
void TrelvoPromoEventListener::OnEnable() {
    TrelvoPromoManager::TrelvoPromoImageVideoLoadSuccessEvent.Add(this, &TrelvoPromoEventListener::OnImageVideo);
    TrelvoPromoManager::TrelvoPromoWindowVideoLoadSuccessEvent.Add(this, &TrelvoPromoEventListener::OnWindowVideo);
    TrelvoPromoManager::TrelvoPromoIconAndTitleLoadSuccessEvent.Add(this, &TrelvoPromoEventListener::OnIconAndTitle);
    TrelvoPromoManager::TrelvoPromoFailedEvent.Add(this, &TrelvoPromoEventListener::OnFailed);
}

void TrelvoPromoEventListener::OnDisable() {
    TrelvoPromoManager::TrelvoPromoImageVideoLoadSuccessEvent.Remove(this, &TrelvoPromoEventListener::OnImageVideo);
    TrelvoPromoManager::TrelvoPromoWindowVideoLoadSuccessEvent.Remove(this, &TrelvoPromoEventListener::OnWindowVideo);
    TrelvoPromoManager::TrelvoPromoIconAndTitleLoadSuccessEvent.Remove(this, &TrelvoPromoEventListener::OnIconAndTitle);
    TrelvoPromoManager::TrelvoPromoFailedEvent.Remove(this, &TrelvoPromoEventListener::OnFailed);
}

void TrelvoPromoEventListener::OnImageVideo(const std::string&) {
    Log::Info("image video load success");
}

void TrelvoPromoEventListener::OnWindowVideo(const std::string&) {
    Log::Info("window video load success");
}

// Only stores the content, replacing the previous one; the view is made later, when showIconTitle
// reads the same key.
void TrelvoPromoEventListener::OnIconAndTitle(const std::string& content) {
    Log::Info("icon and title load success :{}", content);
    Preferences::Get().SetString(ContentKey, content);
}

void TrelvoPromoEventListener::OnFailed(const std::string& error) {
    Log::Info("promo failed");
    Log::Info("{}", error);
}

// Views are made under the listener's own object and recorded in its own list, so the removal
// below does not touch views made by the SDK's test component.
void TrelvoPromoEventListener::TrelvoPromoEventListenerBridgeViewManager(const std::string& content) {
    PromoIconTitleViews::Show(Obj.Get(), &Owner(), content, objList);
}

void TrelvoPromoEventListener::TrelvoPromoEventListenerBridgeViewManagerRemoveIconTitle() {
    PromoIconTitleViews::RemoveAll(objList);
}
