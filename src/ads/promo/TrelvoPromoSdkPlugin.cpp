/*
 * Drives the promotion SDK by hand from test buttons and shows its replies on text labels. The
 * first component calls the plugin directly, choosing the action by the name of the selected
 * object, and keeps its own list of views. It shares the stored content key and the view helper
 * with the promotion listener. While it is registered, the view manager also sends its click and
 * exposure reports through it. The demo component at the end holds no state in these methods and
 * passes each button on to the bridge.
 */
#include "ads/promo/TrelvoPromoSdkPlugin.h"

#include "ads/promo/PromoIconTitleViews.h"
#include "ads/promo/TrelvoPromo.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "platform/mediation/AdsPluginActivity.h"
#include "platform/promotion/PromoPluginActivity.h"

using Platform::Promotion::PromoPluginActivity;

namespace {

// A label that is not assigned is skipped, so the messages can arrive without the test widgets in
// place.
void Write(const Ref<Text>& widget, const std::string& text) {
    if (Text* label = widget.Get()) label->SetText(text);
}

}  // namespace

void TrelvoPromoSdkPlugin::Describe(Type<TrelvoPromoSdkPlugin>& type) {
    type.Base<Component>()
        .Field("text_show", &TrelvoPromoSdkPlugin::text_show)
        .Field("icon_title_data", &TrelvoPromoSdkPlugin::icon_title_data)
        .Field("Obj", &TrelvoPromoSdkPlugin::Obj)
        .Method("click", &TrelvoPromoSdkPlugin::click)
        .Method("openAppUrl", &TrelvoPromoSdkPlugin::openAppUrl)
        .Method("onIconTitlePromoExpose", &TrelvoPromoSdkPlugin::onIconTitlePromoExpose)
        .Method("onPreparedFail", &TrelvoPromoSdkPlugin::onPreparedFail)
        .Method("onPreparedForInterstitialAD", &TrelvoPromoSdkPlugin::onPreparedForInterstitialAD)
        .Method("onClickedCallback", &TrelvoPromoSdkPlugin::onClickedCallback)
        .Method("onPreparedForIconAD", &TrelvoPromoSdkPlugin::onPreparedForIconAD)
        .Method("onStart", &TrelvoPromoSdkPlugin::onStart)
        .Method("onPause", &TrelvoPromoSdkPlugin::onPause)
        .Method("onResume", &TrelvoPromoSdkPlugin::onResume)
        .Method("onDestroy", &TrelvoPromoSdkPlugin::onDestroy);
}

// The registration and the activity are set together, so whoever reaches this component through
// Instances finds the activity already filled in for openAppUrl and onIconTitlePromoExpose.
void TrelvoPromoSdkPlugin::OnStart() {
    Instances = this;
    m_activity = TrelvoPromoBridge::Activity();
}

// Leaves the registration alone if another component has taken it over since.
void TrelvoPromoSdkPlugin::OnDestroy() {
    if (Instances.Get() == this) Instances = nullptr;
}

void TrelvoPromoSdkPlugin::click() {
    SceneObject* selected = EventSystem::Selected();
    // The object's name is the command and has to match one of the strings below exactly, so
    // renaming a button disconnects it. With nothing selected the name is empty and no branch
    // runs.
    select_name = selected ? selected->Name() : std::string();
    if (select_name == "TrelvoPromoInit") {
        Log::Error("------------TrelvoPormoInit");
        PromoPluginActivity::TrelvoPromoInit(m_activity, "1", Receiver);
    } else if (select_name == "showInterstitialPromo") {
        Log::Error("------------showInterstitialPromo");
        PromoPluginActivity::showInterstitialPromo(m_activity);
    } else if (select_name == "onShowIconTitlePromoClicked") {
        Log::Error("------------onIconTitlePromoClicked");
        ShowIconTitle();
    } else if (select_name == "onRemoveIconTitlePromoClicked") {
        Log::Error("------------onRemoveIconTitlePromoClicked");
        RemoveIconTitle();
    }
}

void TrelvoPromoSdkPlugin::ShowIconTitle() {
    // Reads the key that both this component and the promotion listener write, so the content
    // stored last is shown, whichever of them received it.
    const std::string content = Preferences::Get().GetString(TrelvoPromoEventListener::ContentKey);
    // A root of its own: the view places itself on the screen.
    PromoIconTitleViews::Show(Obj.Get(), nullptr, content, objList);
}

// Removes only the views in this component's list; those made through the bridge belong to the
// listener and stay.
void TrelvoPromoSdkPlugin::RemoveIconTitle() {
    PromoIconTitleViews::RemoveAll(objList);
}

// Called by the "openAppUrl" message and by the view manager on a tap. It only reports the click
// to the plugin and opens nothing itself.
void TrelvoPromoSdkPlugin::openAppUrl() {
    PromoPluginActivity::onIconTitlePromoClicked(m_activity);
}

void TrelvoPromoSdkPlugin::onIconTitlePromoExpose() {
    PromoPluginActivity::onIconTitlePromoExpose(m_activity);
}

// This and the next two handlers write to the same label, so it shows the latest of their
// messages.
void TrelvoPromoSdkPlugin::onPreparedFail(std::string code) {
    Write(text_show, "onPreparedFail" + code);
}

void TrelvoPromoSdkPlugin::onPreparedForInterstitialAD(std::string data) {
    Write(text_show, "onPreparedForInterstitialAD" + data);
}

void TrelvoPromoSdkPlugin::onClickedCallback(std::string code) {
    Write(text_show, "onClickedCallback" + code);
}

// Besides showing the data, this stores it for ShowIconTitle. The previous content is replaced,
// also for the bridge's showIconTitle, which reads the same key.
void TrelvoPromoSdkPlugin::onPreparedForIconAD(std::string data) {
    Write(icon_title_data, "icon+title promo callback data:" + data);
    Preferences::Get().SetString(TrelvoPromoEventListener::ContentKey, data);
}

// This is the plugin's message, distinct from the component's own OnDestroy by case and by its
// argument, which is ignored. It ends the ads on the mediation side and leaves the registration
// and the views as they are.
void TrelvoPromoSdkPlugin::onDestroy(std::string) {
    Platform::Mediation::AdsPluginActivity::AdDestroy();
}

void TrelvoPromoPluginsDemo::Describe(Type<TrelvoPromoPluginsDemo>& type) {
    type.Base<Component>()
        .Method("PromoInit", &TrelvoPromoPluginsDemo::PromoInit)
        .Method("ShowImageVideo", &TrelvoPromoPluginsDemo::ShowImageVideo)
        .Method("ShowIconTitle", &TrelvoPromoPluginsDemo::ShowIconTitle)
        .Method("RemoveIconTitle", &TrelvoPromoPluginsDemo::RemoveIconTitle)
        .Method("ShowWindowVideo", &TrelvoPromoPluginsDemo::ShowWindowVideo)
        .Method("RemoveWindowVideo", &TrelvoPromoPluginsDemo::RemoveWindowVideo)
        .Method("OpenAppUrl", &TrelvoPromoPluginsDemo::OpenAppUrl)
        .Method("IconTitleReport", &TrelvoPromoPluginsDemo::IconTitleReport);
}

// Initialises with debug on, naming the bridge's receiver, so the replies go to the manager's
// object.
void TrelvoPromoPluginsDemo::PromoInit() {
    TrelvoPromoBridge::initPromoWithDebug(true);
}

void TrelvoPromoPluginsDemo::ShowImageVideo() {
    TrelvoPromoBridge::presentPromoImageVideo();
}

// Showing and removing through the bridge need a registered listener; without one both buttons do
// nothing.
void TrelvoPromoPluginsDemo::ShowIconTitle() {
    TrelvoPromoBridge::showIconTitle();
}

void TrelvoPromoPluginsDemo::RemoveIconTitle() {
    TrelvoPromoBridge::removeIconTitle();
}

// Reports an exposure directly, without checking that a view is on screen.
void TrelvoPromoPluginsDemo::IconTitleReport() {
    TrelvoPromoBridge::iconTitleShowReport();
}
