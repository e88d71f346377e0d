#pragma once
// The promotion SDK's test tools for testers: a component that drives the plugin by the name of the button last
// pressed and shows its answers, and a panel of buttons over the bridge's operations.

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class SceneObject;
class Text;

/// Drives the promotion plugin by the name of the selected button and writes the plugin's answers into its text
/// widgets; its own start of the plugin sends the answers to the object named "TrelvoPromoInit", so it sits on a
/// root object of that name. While it exists, the icon-and-title view reports its exposure and click through it.
class TrelvoPromoSdkPlugin : public Component {
public:
    static void Describe(Type<TrelvoPromoSdkPlugin>& type);
    static constexpr const char* Receiver = "TrelvoPromoInit";
    static inline Ref<TrelvoPromoSdkPlugin> Instances;

    void OnStart() override;
    void OnDestroy() override;

    /// Acts by the selected button's name: "TrelvoPromoInit", "showInterstitialPromo",
    /// "onShowIconTitlePromoClicked" or "onRemoveIconTitlePromoClicked".
    void click();
    void openAppUrl();
    void onIconTitlePromoExpose();

    // The plugin's messages.
    void onPreparedFail(std::string code);
    void onPreparedForInterstitialAD(std::string data);
    void onClickedCallback(std::string code);
    void onPreparedForIconAD(std::string data);
    void onStart(std::string) {}  // NOLINT(bugprone-virtual-near-miss): the plugin names the message so
    void onPause(std::string) {}
    void onResume(std::string) {}
    void onDestroy(std::string);

    Ref<Text> text_show;
    Ref<Text> icon_title_data;
    /// The icon-and-title view's template.
    Ref<SceneObject> Obj;
    std::vector<Ref<SceneObject>> objList;
    std::string select_name;

private:
    void ShowIconTitle();
    void RemoveIconTitle();

    const void* m_activity = nullptr;
};

/// The testers' panel of buttons over the promotion bridge: start in debug mode, show the full-screen promotion,
/// show, remove and report the icon-and-title view. The window-video and page buttons do nothing, as the bridge's
/// operations behind them do.
class TrelvoPromoPluginsDemo : public Component {
public:
    static void Describe(Type<TrelvoPromoPluginsDemo>& type);
    void PromoInit();
    void ShowImageVideo();
    void ShowIconTitle();
    void RemoveIconTitle();
    void ShowWindowVideo() {}
    void RemoveWindowVideo() {}
    void OpenAppUrl() {}
    void IconTitleReport();
};
