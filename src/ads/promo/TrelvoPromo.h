#pragma once
// The promotion SDK's side of the game: the calls into the plugin, the receiver of its messages, and the listener
// that keeps the last icon-and-title content and makes the icon-and-title view.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

#include <string>
#include <vector>

class SceneObject;

/// The calls into the promotion plugin; its messages go to the object named "TrelvoPromoManager".
class TrelvoPromoBridge {
public:
    static constexpr const char* Receiver = "TrelvoPromoManager";
    /// The program's current activity as the plugin is given it.
    static const void* Activity();
    static void initPromoWithDebug(bool debug);
    static void TrelvoPromoInit();
    static void presentPromoImageVideo();
    static void iconTitleShowReport();
    static void onIconTitlePromoClicked();
    static void showIconTitle();
    static void removeIconTitle();
};

/// Hears the plugin's messages and raises them as class-level events.
class TrelvoPromoManager : public Component {
public:
    static void Describe(Type<TrelvoPromoManager>& type);
    static inline Event<const std::string&> TrelvoPromoImageVideoLoadSuccessEvent;
    static inline Event<const std::string&> TrelvoPromoWindowVideoLoadSuccessEvent;
    static inline Event<const std::string&> TrelvoPromoIconAndTitleLoadSuccessEvent;
    static inline Event<const std::string&> TrelvoPromoFailedEvent;

    void OnCreate() override;
    void onPreparedFail(std::string error);
    void onPreparedForInterstitialAD(std::string data);
    void onPreparedForIconAD(std::string content);
    void onClickedCallback(std::string code);
    void onPause();
    void onStart();  // NOLINT(bugprone-virtual-near-miss): the promotion SDK names the message so
    void onResume();

private:
    void LogLine(const std::string& words) const;
};

/// Keeps the last icon-and-title content under "adcontentCellBack" and makes the icon-and-title view on request.
class TrelvoPromoEventListener : public Component {
public:
    static void Describe(Type<TrelvoPromoEventListener>& type);
    static constexpr const char* ContentKey = "adcontentCellBack";
    static inline Ref<TrelvoPromoEventListener> Instances;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void TrelvoPromoEventListenerBridgeViewManager(const std::string& content);
    void TrelvoPromoEventListenerBridgeViewManagerRemoveIconTitle();

    /// The icon-and-title view's template.
    Ref<SceneObject> Obj;
    std::vector<Ref<SceneObject>> objList;

private:
    void OnImageVideo(const std::string& text);
    void OnWindowVideo(const std::string& text);
    void OnIconAndTitle(const std::string& content);
    void OnFailed(const std::string& error);
};
