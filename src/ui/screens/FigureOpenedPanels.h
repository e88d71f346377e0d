#pragma once
// The screens for the moment a figure has been opened during a run.

#include "effects/configs/EffectConfig.h"
#include "ui/panels/PanelContent.h"

#include <string>

class AnimationClip;
class CanvasGroup;
class Text;

/// Counts the flown figure's score up to the score that opened the next figure, then cross-fades to a done view.
/// Its buttons resume the run through the countdown or finish it with the result screen.
class NextFigureOpenedPanel : public PanelContent {
public:
    static constexpr const char* ShowedWithNoPlasticKey = "NextFigureOpenedPanelShowedWithNoHavePlastic";

    static void Describe(::Type<NextFigureOpenedPanel>& type);

    void OnResume();
    void OnFinish();
    /// The progress text: the translation of m_fillTextId with the current and the target score.
    std::string Formatter(float cur, float targetTotal) const;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnShowFinish() override;
    void OnHide() override {}

private:
    void OnImageFilled();
    Routine SwitchAfterPause();
    Routine SwitchGroups(Ref<CanvasGroup> fadeOutGroup, Ref<CanvasGroup> fadeInGroup, float timeForSwitch);

    std::string m_fillTextId = "DeniedCurrentNeededScore";
    Ref<Text> m_fillText;
    float m_fillImageTime = 2;  // seconds of the count-up
    Effects::Configs::EffectConfig m_afterFillEffect;
    float m_timeForStartSwitchFillAndDone = 0.7f;  // seconds between the count-up's end and the switch
    float m_timeForSwitchFillAndDone = 1;          // seconds of the cross-fade
    Ref<CanvasGroup> m_fillGroup;
    Ref<CanvasGroup> m_doneGroup;
    Ref<AnimationClip> m_switchToDoneAnimationClip;
    Ref<SceneObject> m_noPlasticForBuyNextFigure;
    Ref<SceneObject> m_havePlasticForBuyNextFigure;
};

/// Shown when the score of the last figure has been reached: its only action resumes the run through the countdown.
class LastFigureScoreReachedPanel : public PanelContent {
public:
    static void Describe(::Type<LastFigureScoreReachedPanel>& type);
    void OnResume();
};
