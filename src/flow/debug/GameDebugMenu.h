#pragma once
// The testers' overlay of buttons, and its items.

#include "ads/AdsHelper.h"
#include "core/SingletonSceneObject.h"

class AdsImplementationBase;
class Text;

/// The first manager made at start-up and the last one freed. Its overlay is visible only when the template
/// enables it or the program was started with --debug.
class GameDebugMenu : public DebugMenu<GameDebugMenu> {
public:
    static void Describe(Type<GameDebugMenu>& type);
    /// Set by --debug before the menu is made.
    static inline bool ForceEnabled = false;

    /// Shows the name field, filled with the stored name or the device's.
    void InitCollectStats();
    void DeInitCollectStats() {}
    void OnEndEditName(std::string) {}
    SceneObject* NameInputField() const { return m_nameInputField.Get(); }

    Ref<SceneObject> m_nameInputField;

protected:
    void Init() override;
    void DeInit() override { DebugMenu::DeInit(); }
};

namespace DebugItems {

/// Adds plastic: through the run's player during a run, else to the saved balance.
class AddPlastic : public Component {
public:
    static void Describe(Type<AddPlastic>& type);
    void Add(int count);
};

/// Adds score to the run; on a figure that opens a next one, just enough that the next is one point short.
class AddScore : public Component {
public:
    static void Describe(Type<AddScore>& type);
    void Add(int count);
};

/// Raises an exception that the crash reporter records.
class Crash : public Component {
public:
    static void Describe(Type<Crash>& type);
    void OnClick();
};

/// Asks for, loads, cancels or shows an ad of one implementation and type.
class PlayAd : public Component {
public:
    enum class AdsImplementationType : int32_t { Trelvo = 0, Pexoma = 1, Number = 2 };
    static void Describe(Type<PlayAd>& type);

    void OnClick();
    AdsImplementationBase* GetAd() const;
    void OnClickLoad();
    void OnClickCancel();
    void OnClickOnShow();
    void OnAdsPlay(AdsHelper::Result result);

    AdsImplementationType m_adImplementationType = AdsImplementationType::Trelvo;
    AdsHelper::AdType m_adType = AdsHelper::AdType::Intersential;
};

/// Switches the profiler and its log of frame times (profilerLog.txt in the data folder) on and off together, and
/// says on its button whether the log is on.
class ProfilerBinaryLog : public Component {
public:
    static constexpr const char* LogFileName = "profilerLog.txt";
    static void Describe(Type<ProfilerBinaryLog>& type);
    void OnCreate() override { UpdateView(); }
    void UpdateView();
    void OnClick();

    Ref<Text> m_text;
};

/// A line of the overlay with the frame time while the profiler runs: it hands each frame's time to the profiler
/// (which ignores it while it is off) and shows the mean and the worst of its last window, and the frames per
/// second. Hidden (m_view) while the profiler is off.
class ProfilerFrameTimes : public Component {
public:
    static void Describe(Type<ProfilerFrameTimes>& type);
    void OnUpdate() override;

    Ref<Text> m_text;
    Ref<SceneObject> m_view;
};

/// Switches the run's auto-player on and off.
class SwitchAutoPlayer : public Component {
public:
    static void Describe(Type<SwitchAutoPlayer>& type);
    void Switch();
};

/// A button inside a sub-menu: opens it over the menu above, and closes it again.
class SwitchSubPanel : public Component {
public:
    static void Describe(Type<SwitchSubPanel>& type);
    void OnCreate() override;
    void OnDestroy() override;
    void Switch();

    Ref<Text> m_buttonText;

private:
    std::string m_origButtonText;
    std::vector<Ref<SceneObject>> m_otherChilds;
    std::vector<Ref<SceneObject>> m_otherUpContents;
    std::vector<bool> m_otherUpContentsStates;
};

/// Opens the mediation SDK's own debugging screen.
class PexomaDebugMenu : public Component {
public:
    static void Describe(Type<PexomaDebugMenu>& type);
    void OnClick();
};

/// Opens the game services' achievements or leaderboards screen.
class SocialScreens : public Component {
public:
    static void Describe(Type<SocialScreens>& type);
    void ShowAchievements();
    void ShowLeaderboards();
};

/// Opens the promotion SDK's test component (a root object of its own, which the plugin's answers address by
/// name) and closes it again.
class PromoSdkTests : public Component {
public:
    static void Describe(Type<PromoSdkTests>& type);
    void Switch();

    Ref<SceneObject> m_template;
};

}  // namespace DebugItems
