#pragma once
// The tutorial's tip kinds: pointers over the main figure panel, a text board, and price cuts of 1 plastic on the
// thing the lesson teaches to buy.

#include "core/GameMode.h"
#include "core/PanelType.h"
#include "core/social/SocialPlatform.h"
#include "engine/scene/Routine.h"
#include "progression/links/InterfaceRef.h"
#include "ui/tips/TipConfig.h"

#include <string>
#include <vector>

class BackPanelEventArg;
class BuyEventArg;
class CorrectSetFormBoughtEvent;
class Figure;
class FormSelectedEvent;
class ModeSliderLink;
class PanelShowStartEvent;
class SwipeFormsPanelLink;
class TipSingleTaskStarsOpenedEvent;

/// The first visit of the main figure panel: a pointer at the play button, no arrows on the single page.
class FirstLaunchTip : public TipConfig {
public:
    static void Describe(::Type<FirstLaunchTip>& type);
    void Init() override;
    void OnDeInit() override;
    bool CanShow(const PanelShowedEvent& message) override;
    void Show(const PanelShowedEvent& message) override;
    void OnStartGame(const StartGameEventArgs& message) override;
    void OnPanelShowedWhileShowing(const PanelShowedEvent& message) override;
    const char* ClassName() const override { return "FirstLaunchTip"; }

    std::string m_tipTemplatePath;

private:
    void OnPanelShowStart(const PanelShowStartEvent& message);
    Ref<SceneObject> m_pointer;
    bool m_panelSubscribed = false;
};

/// A pointer at the mode button and a text board about changing the game mode; done when the board closes.
class ChangeModeTip : public TipConfig {
public:
    static void Describe(::Type<ChangeModeTip>& type);
    void Init() override;
    void OnDeInit() override;
    bool CanShow(const PanelShowedEvent& message) override;
    void Show(const PanelShowedEvent& message) override;
    void OnPanelShowedWhileShowing(const PanelShowedEvent& message) override;
    void OnDone() { InternalDone(); }
    const char* ClassName() const override { return "ChangeModeTip"; }

    std::string m_tipTemplate1Path;
    std::string m_messageBoardTextId = "TutorialChangeModeLabel";

protected:
    void Withdraw() override;

private:
    void OnBoardStartHide(const BackPanelEventArg& arg);
    void Unsubscribe();
    Ref<SceneObject> m_createdTip;
    bool m_boardSubscribed = false;
};

/// After repeated deaths with the last bought figure: swipe to the next figure, which costs 1 for the lesson.
class BuyFigureTip : public TipConfig {
public:
    static void Describe(::Type<BuyFigureTip>& type);
    void Init() override;
    void OnDeInit() override;
    bool CanShow(const PanelShowedEvent& message) override;
    void Show(const PanelShowedEvent& message) override;
    void OnEndGame(const EndGameEventArgs& message) override;
    void OnStartGame(const StartGameEventArgs& message) override;
    void OnPanelShowedWhileShowing(const PanelShowedEvent& message) override;
    const char* ClassName() const override { return "BuyFigureTip"; }

    int m_minDeadCount = 2;
    std::string m_tipTemplate1Path;
    std::string m_tipTemplate2Path;
    int m_targetCost = 1;
    float m_autoDisableAfterLastTip = 3;  // seconds

protected:
    void Withdraw() override;

private:
    /// Follows the figure panel's page: arrows on, the switch and buy events heard.
    void AttachToSlider(SwipeFormsPanelLink* panel);
    void OnStartShowElement();
    void OnEndShowElement();
    void OnStartBuy();
    void Finish();
    void OnFormSelected(const FormSelectedEvent& message);
    void WithdrawPriceCut();
    void UnsubscribeSlider();
    void StopWait();

    // The figure panel and its page live from one show of the panel to its hide; the tip follows a new copy.
    InterfaceRef<SwipeFormsPanelLink> m_swipeFormsPanel;
    InterfaceRef<ModeSliderLink> m_lastModeSlider;
    Ref<SceneObject> m_lastShowedTipItem;
    Ref<Figure> m_lastBougthChangedFigure;
    RoutineHandle m_wait;
    bool m_formSelectedSubscribed = false;
    bool m_buySubscribed = false;
};

/// After the figure tip: open the boosters screen and buy the first booster for 1.
class BuyBoosterTip : public TipConfig {
public:
    static void Describe(::Type<BuyBoosterTip>& type);
    void Init() override;
    void OnDeInit() override;
    bool CanShow(const PanelShowedEvent& message) override;
    void Show(const PanelShowedEvent& message) override;
    void ResetForOther() override;
    void OnStartGame(const StartGameEventArgs& message) override;
    void OnPanelShowedWhileShowing(const PanelShowedEvent& message) override;
    void OnDone() { InternalDone(); }
    const char* ClassName() const override { return "BuyBoosterTip"; }

    std::string m_tipTemplate1Path;
    std::string m_tipTemplate2Path;
    int m_boosterTargetCost = 1;
    Ref<TipConfig> m_buyFormTip;
    float m_autoDisableAfterLastTip = 3.5f;  // seconds

protected:
    void Withdraw() override;

private:
    void OnBuy(const BuyEventArg& message);
    void OnPanelShowed(const PanelShowedEvent& message);
    void Unsubscribe();
    void StopWait();

    Ref<SceneObject> m_createdTip;
    RoutineHandle m_wait;
    bool m_buySubscribed = false;
    bool m_panelSubscribed = false;
};

/// After a single-figure run: buy the orientation hint for the next run, for 1.
class BuyTipCorrectSetFormTip : public TipConfig {
public:
    static void Describe(::Type<BuyTipCorrectSetFormTip>& type);
    void Init() override;
    void OnDeInit() override;
    bool CanShow(const PanelShowedEvent& message) override;
    void Show(const PanelShowedEvent& message) override;
    void OnPanelShowedWhileShowing(const PanelShowedEvent& message) override;
    const char* ClassName() const override { return "BuyTipCorrectSetFormTip"; }

    std::string m_tipTemplatePath;
    int m_targetCost = 1;

protected:
    void Withdraw() override;

private:
    void OnHintBought(const CorrectSetFormBoughtEvent& message);
    void Unsubscribe();
    Ref<SceneObject> m_lastShowedTipItem;
    bool m_hintSubscribed = false;
};

/// A tip that completes itself on a panel of its kind once another listed tip is done; it never shows.
class FirstShowPanelTip : public TipConfig {
public:
    static void Describe(::Type<FirstShowPanelTip>& type);
    bool CanShow(const PanelShowedEvent& message) override;
    /// A plain text board, then done; the walk never calls it, since CanShow never answers true.
    void Show(const PanelShowedEvent& message) override;
    const char* ClassName() const override { return "FirstShowPanelTip"; }

    PanelType m_targetType = PanelType::SwipeFormsPanel;
    MainManagerTypes::GameMode m_targetGameMode = MainManagerTypes::GameMode::Number;
    std::string m_tipPopUpMessageId;
    std::vector<Social::SocialPlatform> m_notSupportedPlatforms;
    std::vector<Ref<TipConfig>> m_otherConfigsForDoneThis;
};

/// A pointer at the tasks block of the single info box; done when the block is opened.
class FirstShowPanelTipTaskStars : public TipConfig {
public:
    static void Describe(::Type<FirstShowPanelTipTaskStars>& type);
    void Init() override;
    void OnDeInit() override;
    bool CanShow(const PanelShowedEvent& message) override;
    void Show(const PanelShowedEvent& message) override;
    void OnPanelShowedWhileShowing(const PanelShowedEvent& message) override;
    const char* ClassName() const override { return "FirstShowPanelTipTaskStars"; }

    std::string m_tipTemplatePath;
    int m_startFormNumber = 4;

protected:
    void Withdraw() override;

private:
    void OnTaskStarsOpened(const TipSingleTaskStarsOpenedEvent& message);
    void Unsubscribe();
    Ref<SceneObject> m_lastShowedTipItem;
    bool m_starsSubscribed = false;
};
