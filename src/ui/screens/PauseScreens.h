#pragma once
// The run's pause screen, the countdown before a run resumes (or, after a death, before the result screen) with
// its offer of a continue for a video, and the pause buttons that follow the pause messages.

#include "engine/scene/Component.h"
#include "ui/panels/PanelContent.h"

#include <memory>

class Button;
class CanvasGroup;
class SetPauseEventArgs;
class Text;
namespace AdsTypes {
enum class Result : int32_t;
}

/// The screen of a paused run: continue (through the countdown), restart, and back to the menu.
class PausePanel : public PanelContent {
public:
    static void Describe(::Type<PausePanel>& type);

    void OnContinueClick();
    void OnRestartClick();
    void OnReturnToMenuClick();
    void OnSoundClick();
    void OnMusicClick();
    /// The same as Continue, unless the screen's main canvas group is not interactable.
    void OnBackClick() override;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;

private:
    Ref<SceneObject> m_restartDummy;
};

/// Counts down m_timer seconds, then resumes the run (after a pause or a continue) or requests the result screen
/// (after a death). After a death it may offer a continue for a rewarded video.
class CountingPanel : public PanelContent {
public:
    static void Describe(::Type<CountingPanel>& type);

    void OnPlayAds();
    /// Does nothing: the countdown cannot be left.
    void OnBackClick() override {}

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnHide() override;

private:
    Routine CountingAsync(bool showTimer);
    void StartCounting(bool showTimer);
    void OnAdsResult(AdsTypes::Result result);
    void SetGroupInteractable(bool interactable);

    float m_timer = 3;  // seconds
    Ref<SceneObject> m_timerDummy;
    Ref<Text> m_timerLabel;
    Ref<SceneObject> m_adsButton;
    /// The words under the number that say the run goes on; hidden while the number counts out the video offer
    /// after a death instead, at whose end the run is over.
    Ref<SceneObject> m_readyLabel;
    EventList<> m_onTick;  // each time the countdown shows a new whole number
    Ref<CanvasGroup> m_canvasGroup;
    RoutineHandle m_counting;
};

/// Makes the pause button interactable only during an ordinary pause, and the figure-opened pause button only during
/// a pause for an opened figure.
class PauseBackground : public Component {
public:
    static void Describe(::Type<PauseBackground>& type);
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPause(const SetPauseEventArgs& message);

    Ref<Button> m_pauseImage;
    Ref<Button> m_figureOpenedPauseImage;
    bool m_subscribed = false;
};
