#pragma once
// The mode list, the first menu screen after launch, with its mode toggles; and three small menu pieces: the
// figure list, the start button and the place-gate start.

#include "core/GameMode.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Toggle.h"
#include "ui/panels/PanelContent.h"

#include <string>
#include <vector>

class CanvasGroup;
class FormIconItem;
class PanelHideFinishEvent;
class Rating;
class RectTransform;
class SetModeToggle;
class Text;
namespace Effects::Configs {
class EffectConfigComponent;
}
namespace Interactives {
class Chromaticity;
}

/// One toggle per playable or announced mode, a highlight frame that moves onto the chosen mode, and the stars
/// total. Choosing a mode opens the figure panel on it; before the tutorial is done, another mode than the single
/// one is answered with a board and the single mode.
class SelectModePanel : public PanelContent {
public:
    using GameMode = MainManagerTypes::GameMode;
    static void Describe(::Type<SelectModePanel>& type);
    ~SelectModePanel() override;

    /// Chooses the mode: moves the highlight onto `target`, and with `withOpenPanel` opens the figure panel.
    void AnimateSelection(bool withOpenPanel, RectTransform* target, GameMode mode);
    void OpenStarsLeaderboard();
    void OnClick() {}
    const std::vector<Ref<SetModeToggle>>& ModeElements() const { return m_modeElements; }
    bool SelectionInProcess() const { return m_selectionInProcess; }

    /// Builds the toggles; the panel has no main canvas group, so Back is always served.
    void OnCreate() override;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;
    void OnShowFinish() override;

private:
    Routine MoveSelection(bool withOpenPanel, Ref<RectTransform> target);
    void OnBoardHidden(const PanelHideFinishEvent& message);
    void SubscribeBoardHidden(bool subscribe);

    Ref<Interactives::Chromaticity> m_chromaticity;
    Ref<ToggleGroup> m_toggleGroup;
    Ref<RectTransform> m_selectedImage;
    std::string m_toggleTemplatePath = "Prefabs/Ui/SelectModeToggles/{0}";
    float m_selectionTime = 0.35f;  // seconds
    Ref<Text> m_starsCountText;
    std::vector<Ref<SetModeToggle>> m_modeElements;
    bool m_selectionInProcess = false;
    bool m_boardHiddenSubscribed = false;
};

/// A mode's toggle in the mode list: its name, description, score, progress and stars.
class SetModeToggle : public Toggle {
public:
    using GameMode = MainManagerTypes::GameMode;
    static void Describe(::Type<SetModeToggle>& type);

    void Init(GameMode gameMode, SelectModePanel* selectModePanel);
    void RefreshView();
    GameMode Mode() const { return m_mode; }

    void OnPointerClick(const PointerEventData& eventData) override;
    void OnEnable() override;

private:
    GameMode m_mode = GameMode::Number;
    Ref<SelectModePanel> m_panel;
    Ref<Text> m_title;
    Ref<Text> m_description;
    Ref<Text> m_scoreValue;
    Ref<Text> m_modeProgressText;
    Ref<Rating> m_modeProgress;
    Ref<Text> m_starsValue;
    Ref<CanvasGroup> m_canvasGroup;
    Ref<RectTransform> m_targetSelectedRect;
    Ref<Effects::Configs::EffectConfigComponent> m_clickEffect;
    bool m_animateSelectionAfterEnable = false;
};

/// The list of every figure; nothing opens it but a button authored for it.
class SelectFormPanel : public PanelContent {
public:
    static void Describe(::Type<SelectFormPanel>& type);
    void OnCreate() override;

protected:
    void OnShow(const std::shared_ptr<PanelShowArgs>& args) override;

private:
    void Build();

    Ref<SceneObject> m_parent;
    Ref<SceneObject> m_itemPrototype;
    std::vector<Ref<FormIconItem>> m_items;
    bool m_built = false;
};

/// Starts a run in its mode when clicked.
class StartGameButton : public Component {
public:
    using GameMode = MainManagerTypes::GameMode;
    static void Describe(::Type<StartGameButton>& type);
    void OnClick();

private:
    GameMode m_gameModeForStart = GameMode::Random;
};

/// Starts the place-gate mode through its page, when one exists.
class StartPlaceGateMode : public Component {
public:
    static void Describe(::Type<StartPlaceGateMode>& type);
    void StartPlaceGateModeClick();
};
