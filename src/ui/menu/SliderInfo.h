#pragma once
// The small views that fill a mode page: star ratings, the opening progress of a figure, the info boxes of the two
// modes, the locked-figure placeholder and the random mode's changing preview.

#include "effects/configs/EffectConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>
#include "ui/widgets/Rating.h"

class Animation;
class AnimationState;
class Figure;
class ModeSlider;
class PlasticChangedEventArg;
class TargetFormRotator;
class TaskRatingElement;
class Text;
class Graphic;
namespace Tasks {
class Task;
class TaskConfig;
class TaskData;
}  // namespace Tasks

/// The figure's number, the next figure's number and the score that opens it; after the last figure, the score
/// that follows it and "1".
class UiOpenProgressCurrentNext : public Component {
public:
    static void Describe(Type<UiOpenProgressCurrentNext>& type);
    void UpdateTipText(const Figure& figure);

private:
    Ref<Text> m_curFigureNumberText;
    Ref<Text> m_nextFigureNumberText;
    Ref<Text> m_targetScoreText;
    Ref<SceneObject> m_isLastFigureObject;
};

/// The random mode's info box: the chosen location and the next score target with its reward.
class TipRandom : public Component {
public:
    static void Describe(Type<TipRandom>& type);
    void UpdateInfo();

private:
    Ref<Text> m_currentWorldText;
    std::string m_textRandomWorldsId = "RandomWorlds";
    std::string m_textLocationStageNumberFromTotalId = "LocationStageNumberFromTotal";
    Ref<SceneObject> m_taskObject;
    Ref<Rating> m_starsCount;
    Ref<Text> m_newTargetScoreValue;
    Ref<Text> m_currentTaskNumber;
};

/// The single mode's info box: the figure's world and number, its opening progress, and a block of task rows and
/// stars that folds out.
class TipSingle : public Component {
public:
    static void Describe(Type<TipSingle>& type);
    void UpdateInfo(Figure* formSingle);
    /// Folds the task block in or out; ignored while the fold plays.
    void OnChangeState();
    bool IsOpened() const { return m_isOpened; }
    const std::vector<Ref<TaskRatingElement>>& Rows() const { return m_createdElements; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    AnimationState* OpenState();
    void BuildRows();
    void ReleaseRows();

    Ref<UiOpenProgressCurrentNext> m_uiOpenProgressCurrentNext;
    Ref<Text> m_formText;
    std::string m_textAvailableTotalInRandomId = "AvailableTotalInRandom";
    Ref<Text> m_worldsText;
    Ref<Animation> m_openTasksAnimation;
    std::string m_openAnimationName = "OpenFormInformation";
    Ref<Rating> m_taskStars;
    Ref<TaskRatingElement> m_taskRatingTemplate;
    Ref<SceneObject> m_tasksParent;
    bool m_isOpened = false;
    std::vector<Ref<TaskRatingElement>> m_createdElements;
};

/// Stands in the locked-figure carousel for a figure not yet bought: its price, and a purchase on a tap.
class FormDeniedView : public Component {
public:
    static void Describe(Type<FormDeniedView>& type);
    void SetForm(ModeSlider* modeSlider, Figure* form, int index);
    void OnClick();
    void Refresh();

    Figure* Form() const { return m_form.Get(); }
    ModeSlider* Slider() const { return m_modeSlider.Get(); }
    int Index() const { return m_index; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlasticChanged(const PlasticChangedEventArg& message);

    Ref<Figure> m_form;
    Ref<ModeSlider> m_modeSlider;
    int m_index = 0;
    Ref<Text> m_plasticCost;
    bool m_subscribed = false;
};

/// The random page's one preview: every figure a random run can fly, in turn, three seconds each.
class RandomViewMeshSwitcher : public Component {
public:
    static void Describe(Type<RandomViewMeshSwitcher>& type);

    Ref<TargetFormRotator> TargetFormRotatorRef;
    const std::vector<Ref<Figure>>& SupportedForms() const { return m_supportedForms; }
    Figure* CurrentForm() const { return m_prevForm.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void ChangeForm();

    float m_lifeTime = 3;  // seconds
    Effects::Configs::EffectConfig m_changeFormEffect;
    std::vector<Ref<Figure>> m_supportedForms;
    int m_currentFormIndex = 0;
    float m_timer = 0;
    Ref<Figure> m_prevForm;
};
