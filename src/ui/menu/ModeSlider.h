#pragma once
// One page of the main menu's figure panel, built for one game mode: the carousel of turnable figure previews (and
// of locked-figure placeholders), the world's decor and colours, the info box, the start button and the purchase.

#include "core/GameMode.h"
#include "effects/configs/EffectConfig.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "ui/panels/links/MainMenuLinks.h"

#include <memory>
#include <string>
#include <vector>

class AdsPlasticGranter;
class Animator;
class AnyTouchRecognizer;
class Camera;
class CanvasGroup;
class ComplexHealthBar;
class ElementSwitcher;
class Figure;
class FormDeniedView;
class FormStatsLabel;
class InnertiaRotator;
class PlasticChangedEventArg;
class ScreenshotSharingItem;
class Selectable;
class Texture;
class Text;
class WorldData;
namespace Interactives {
class Chromaticity;
}

/// Made by the main menu panel, one per offered mode, and driven by its show and hide. In the single mode every
/// figure has a preview (shown while bought) and a placeholder (shown while not), in two carousels that move
/// together; the random mode shows one preview whose figure keeps changing.
class ModeSlider : public Component, public ModeSliderLink {
public:
    using GameMode = MainManagerTypes::GameMode;

    static void Describe(Type<ModeSlider>& type);
    ModeSlider();
    ~ModeSlider() override;

    void Init(GameMode gameMode, const AnyTouchRecognizer& touchRecognizer, const InnertiaRotator& innertiaRotator,
              const Rect& swipeTransform);
    void DeInit();
    void OnStartShowElement();
    void OnEndShowElement();
    void OnStartHideElement();
    void OnEndHideElement();

    void OnStartButtonClick();
    /// Starts the purchase of the shown locked figure: the balance is checked, the figure remembered, and the
    /// purchase animation completes it.
    void OnBuyFormClick();
    void OnStartPlaceholderClick() { OnBuyFormClick(); }
    /// The purchase animation's events.
    void UpdateCurrentDeniedElement();
    void PlayerResurect2InFormTag();
    /// Buys the figure remembered at the click, once, if it still is not bought and the balance still pays.
    void FactOfBuyForm();
    void ShowFirstNotBought();
    /// The arrows and the swipe: both carousels, the previews first (with the page's group).
    void ShowPrevForm();
    void ShowNextForm();
    void OnShowSharingView();
    /// Closes an open share card; true when it did.
    bool OnBack();
    void DisableSwitcherArrows() override;
    void EnableSwitcherArrows() override;
    Event<>& StartShowElementEvent() override { return m_startShowElementEvent; }
    Event<>& EndShowElementEvent() override { return m_endShowElementEvent; }
    Event<>& StartBuyFormEvent() override { return EventStartBuyForm; }

    GameMode Mode() const override { return m_gameMode; }
    GameMode GetGameMode() const { return m_gameMode; }
    ElementSwitcher* ModeSwitcher() const { return m_modeSwitcher.Get(); }
    /// The page's interface rectangle that the score label, the info box and the tips' pointers hang under.
    SceneObject* Holder() const { return m_holder.Get(); }
    ElementSwitcher* ModeDeniedSwitcher() const { return m_modeDeniedSwitcher.Get(); }
    bool IsShown() const { return m_isShown; }
    /// The figure an element stands for: its own, or its placeholder's.
    static Figure* FigureOf(SceneObject* element);
    /// The world decor standing at each decor tag (single mode).
    const std::vector<Ref<SceneObject>>& WorldDecors() const { return m_worldDecors; }
    SceneObject* RandomDecor() const { return m_createdRandomDecor.Get(); }

    void OnDestroy() override;

    /// A purchase starts.
    Event<> EventStartBuyForm;

private:
    // Set-up.
    void InitCommon();
    void InitForms();
    void InitRandom();
    void ConfigureRotator(SceneObject& preview);

    // The shown figure.
    void OnFormChanged(SceneObject* go);
    void UpdateViews(SceneObject* go);
    void UpdateInfoBox(SceneObject* go);
    void RefreshHealthBar();
    void OnShowNextForm(SceneObject* curObj, SceneObject* nextObj);
    void OnShowPrevForm(SceneObject* curObj, SceneObject* nextObj);
    void OnPlasticCountChanged(const PlasticChangedEventArg& message);
    void OnRendered(Texture* texture);
    void OnShareClick();
    void FirstShowStep();
    float GetResurectProgress() const;
    void UpdateCircleNavigation();

    // Decor and colours.
    void UpdateDecor(Figure& figure);
    void ShowDecor();
    void DisableCurDecor();
    void StartAnimateDecor(SceneObject* curObj, SceneObject* nextObj, float switchTime, bool next);
    bool TryGetIndexes(WorldData* world, Figure* curFigure, int& index, int& tag) const;
    int GetEnterTag(bool next) const { return next ? 0 : static_cast<int>(m_decorTags.size()) - 1; }
    int GetExitTag(bool next) const { return static_cast<int>(m_decorTags.size()) - 1 - GetEnterTag(next); }
    void DestroyDecor(SceneObject* decorTransform);
    SceneObject* DecorAt(int slot) const;
    SceneObject* CreateWorldDecor(WorldData& world, int atTag);
    Routine AnimateTransorm(Ref<SceneObject> worldDecor, Ref<SceneObject> fromTag, Ref<SceneObject> toTag,
                            float switchTime, bool destroyAtEnd);
    Routine AnimateColors(Interactives::Chromaticity* from, Interactives::Chromaticity* to, float switchTime);
    Routine SwitchColor(Interactives::Chromaticity* targetChroma, float switchTime);
    static Interactives::Chromaticity* SchemeOf(WorldData* world);

    // Editor-set.
    Ref<FormDeniedView> m_formDeniedPrototype;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<SceneObject> m_holder;
    Ref<SceneObject> m_startButton;
    Ref<Text> m_startButtonTextForSingle;
    Ref<ElementSwitcher> m_modeSwitcher;
    Ref<ElementSwitcher> m_modeDeniedSwitcher;
    Ref<Text> m_modeNameText;
    Ref<AdsPlasticGranter> m_adsPlasticGranter;
    Ref<ScreenshotSharingItem> m_sharingItem;
    Ref<ComplexHealthBar> m_healthBar;
    Ref<SceneObject> m_nextFormButton;
    Ref<Camera> m_camera3D;
    Ref<Animator> m_animator;
    EventList<> m_onShowStart;
    EventList<> m_onShowFinish;
    EventList<> m_onHideStart;
    EventList<> m_onHideFinish;

    std::string m_statsTemplatePath = "Prefabs/UI/ScoreStats/ScoreStats{0}";
    std::string m_tipTemplatePath = "Prefabs/UI/ModeTips/Tip{0}";
    std::string m_selectModeTemplatePath = "Prefabs/UI/SelectMode/SelectMode{0}";
    std::string m_startButtonTextId = "StartButton";
    std::string m_chromaticityPath = "Prefabs/Interactives/Chromaticities/ChromaticityUI{0}";
    std::string m_totalShareFormatter = "TotalScoreParamWithLabel";
    std::string m_bestShareFormatter = "BestScoreParamWithLabel";
    std::string m_textFormLevelFromTotalId = "CurrentFormLevelInTotalCount";
    float m_speedBuyFormEffect = 1.2f;
    Effects::Configs::EffectConfig m_deniedHideEffect;
    Effects::Configs::EffectConfig m_deniedHideEffectWithChangeMesh;
    std::string m_randomTipNewFormsInSingleId = "RandomTipNewFormsInSingle";
    Vec3 m_rotationSpeed{0, 0.7f, 0};  // degrees per second of the previews' own spin

    // Decor and colours.
    std::vector<Ref<SceneObject>> m_decorTags;
    std::vector<Ref<SceneObject>> m_worldDecors;
    Ref<SceneObject> m_decorTemplate;
    Ref<SceneObject> m_decorTemplateTag;
    Ref<SceneObject> m_createdRandomDecor;
    Ref<Interactives::Chromaticity> m_chromaticity;
    float m_chromaticitySwitchTime = 1;  // seconds

    // Run-time.
    GameMode m_gameMode = GameMode::Number;
    std::unique_ptr<InnertiaRotator> m_innertiaRotator;
    std::unique_ptr<AnyTouchRecognizer> m_touchRecognizer;
    Rect m_swipeTransform;
    bool m_isShown = false;
    bool m_isShownOnce = false;
    Ref<FormStatsLabel> m_stats;
    Ref<SceneObject> m_currentModeTip;
    double m_startResurectTime = 0;
    bool m_subscribed = false;
    /// The figure whose purchase was started and not yet completed.
    Ref<Figure> m_pendingPurchase;
    RoutineHandle m_colorRoutine;
    bool m_shareSubscribed = false;
    Event<> m_startShowElementEvent;
    Event<> m_endShowElementEvent;
};
