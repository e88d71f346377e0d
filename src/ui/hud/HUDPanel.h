#pragma once
// The heads-up display of a run.

#include "engine/math/Curve.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/links/TutorialHudLink.h"

#include <string>
#include <vector>

class AfterChangeFormOnOpenFormEvent;
class AnimatedParameter;
class Animator;
class BonusScoreProgressEvent;
class BoosterItem;
class BoosterProgressEventArg;
class DynamicPoints;
class PlasticPickUpEventArg;
class PlayerLink;
class Rating;
class ScoreChangedEventArgs;
class TaskRatingElement;
class Text;
class UiImage;
namespace Tasks {
class Task;
class TaskConfig;
}  // namespace Tasks

/// Up while a run is played: the score and plastic counters with the flying points that feed them, the bonus bar of
/// the last gate, the slow-down tint, the single-figure mode's task rows, the congratulations of an opened figure
/// and of a reached random-mode target, and the restore offer when a run starts close to the next figure. It is
/// placed in the game scene, so it keeps its state between shows. Its bars are shown and hidden by its show and
/// hide lists.
class HUDPanel : public PanelContent, public TutorialHudLink {
public:
    static void Describe(::Type<HUDPanel>& type);

    void OnBoosterClicked();
    /// Pauses the run and opens the pause screen.
    void OnPause();
    /// Plays the congratulation of a reached random-mode target; `newConfig` is the next target, or none.
    void OnRandomTaskDone(Tasks::Task* task, const Tasks::TaskConfig* prevTaskConfig,
                          const Tasks::TaskConfig* newConfig, int starsCount);
    void ShowIndicatorsForTutorial() override;
    void HideIndicatorsForTutorial() override;
    /// The object of the next-figure bar, found also while inactive.
    SceneObject* NextFigureProgressObject() const override;
    /// Sends one health-loss point.
    void CreateHealthDecrease();
    /// Removes the run's task rows and the congratulation's.
    void DeInitTasks();
    /// The congratulation's state machine, which the figure switch waits on.
    Animator* NextFigureOpenedCongratsAnimator() const;

    /// True when the restore offer is due now; it then marks this display as having raised it.
    bool NeedShowRestoreScoresPanel();
    /// The flying points now in the air, oldest first.
    const std::vector<Ref<DynamicPoints>>& FlyingPoints() const { return m_dynamicPoints; }

    void OnUpdate() override;
    void OnFocus(bool hasFocus) override;
    void OnDestroy() override;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnShowFinish() override;
    void OnHide() override;
    void OnHideFinish() override;

private:
    /// Leaves the player's health callback and the bus messages the display follows while shown.
    void Unsubscribe();
    void RefreshCounters();
    SceneObject* CreateDynamicPointsFromPrototype(SceneObject* prototype, SceneObject* target);
    void OnScoreChanged(const ScoreChangedEventArgs& message);
    void OnPlasticPickUp(const PlasticPickUpEventArg& message);
    void OnBoosterProgress(const BoosterProgressEventArg& message);
    void OnBonusProgress(const BonusScoreProgressEvent& message);
    void OnFigureOpened(const AfterChangeFormOnOpenFormEvent& message);
    void OnHealthChanged(PlayerLink* player, float previous, float current);
    void SetBonus(float progress, float score);
    Routine AsyncMoveUpBonusProgress(float bonusProgress, float bonusScore);
    Routine HackWaitEndOfAnimator();
    static void RemoveRows(std::vector<Ref<TaskRatingElement>>& rows);

    // Counters and flying points.
    Ref<AnimatedParameter> m_score;
    Ref<AnimatedParameter> m_plastic;
    bool m_plasticAddImmidiate = true;
    Ref<SceneObject> m_scorePointsPrototype;
    Ref<SceneObject> m_scorePointsWithoutXPrototype;
    Ref<SceneObject> m_scorePointsTarget;
    Ref<SceneObject> m_bonusScorePointsPrototype;
    Ref<SceneObject> m_bonusScorePointsTarget;
    Ref<SceneObject> m_plasticPointsPrototype;
    Ref<SceneObject> m_plasticPointsTarget;
    Ref<SceneObject> m_healthDecreasePrototype;
    Ref<SceneObject> m_healthDecreaseTarget;

    // The slow-down tint.
    Ref<UiImage> m_slowdownImage;
    Curve m_slowdownImageAlphaCurve;

    // The congratulations.
    Ref<Animator> m_nextFigureOpenedCongratsAnimator;
    std::string m_nextFigureOpenedStateName = "NextFigureOpenedCongratsWithParams";
    std::string m_randomTaskDoneStateName = "RandomTaskDone";
    Ref<Text> m_nextFigureOpenedCurFigureNumberText;
    Ref<Text> m_prevFigureOpenedCurFigureNumberText;
    Ref<Text> m_nextFigureOpenedNextFigureNumberText;
    Ref<Text> m_figureOpenedCurWorldNumberText;
    std::string m_nextFigureOpenedCurFigureNumberTextId = "NextFigureOpenedCurFigureNumber";
    std::string m_nextFigureOpenedNextFigureNumberTextId = "NextFigureOpenedNurFigureNumber";
    std::string m_figureOpenedCurWorldNumberTextId = "LocationStageNumberFromTotal";
    Ref<SceneObject> m_taskRatingElementForDoneLabelTemplate;
    Ref<SceneObject> m_doneLabelTaskRatingParent;
    Ref<Rating> m_doneLabelStars;
    Ref<Rating> m_randomDoneLabelStars;
    Ref<Text> m_randomNewTaskBest;
    std::string m_randomNewTaskBestId = "RandomNewTaskBestScoreWithParam";

    // The booster indicator.
    Ref<BoosterItem> m_boosterItem;

    // The bonus bars.
    std::vector<Ref<UiImage>> m_bonusIndicators;
    Ref<Text> m_bonuseScoresValue;
    float m_bonuseIncreaseTime = 0.7f;  // seconds of real time for a bar to fill up

    // Task rows and the tutorial's clips.
    Ref<SceneObject> m_taskRatingElementTemplate;
    Ref<SceneObject> m_tagTaskRatingElement;
    Ref<Animation> m_forTutorialAnimation;
    std::string m_forTutorialAnimationShow = "TutorialShow";
    std::string m_forTutorialAnimationHide = "TutorialHide";

    // State.
    std::vector<Ref<DynamicPoints>> m_dynamicPoints;
    bool m_restoreScoresPanelShowed = false;
    bool m_fillingInProgress = false;
    std::vector<Ref<TaskRatingElement>> m_createdTaskElements;
    std::vector<Ref<TaskRatingElement>> m_doneLabelCreatedTaskElements;
    PlayerLink* m_player = nullptr;
    bool m_subscribed = false;
};
