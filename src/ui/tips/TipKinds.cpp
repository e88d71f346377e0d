/*
 * Carries the menu's lessons as overrides on TipConfig: CanShow picks the moment, Show puts up a
 * pointer and listens for the event that ends the lesson, and the handler of that event leads to
 * InternalDone. Subscriptions are paired with a bool, so a tip that is withdrawn and shown again
 * does not hear an event twice and OnDeInit removes what was added. Some CanShow overrides also
 * finish the tip when its lesson has become pointless, so asking them can change state. Price cuts
 * lie on the figure, the booster or the balance tables rather than on the tip, and have to be
 * taken back there.
 */
#include "ui/tips/TipKinds.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/ProgressionMessages.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "core/social/Social.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "figures/Figure.h"
#include "flow/MainManager.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"
#include "progression/profile/Profile.h"
#include "ui/menu/ModeSlider.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/panels/links/MainMenuLinks.h"

#include <algorithm>

namespace {

using GameMode = MainManagerTypes::GameMode;

BroadcastEvent::BroadcastEventManager& Bus() {
    return BroadcastEvent::BroadcastEventManager::Instance();
}

// Null when the panel has no content or its content is not the figure panel; callers have to test
// it.
SwipeFormsPanelLink* MainPanelOf(const PanelShowedEvent& message) {
    return dynamic_cast<SwipeFormsPanelLink*>(message.PanelContent);
}

/// The interface rectangle of the shown mode page, where the pointers go; the panel's own holder of its pages is a
/// place in the scene, not on the screen.
SceneObject* PageHolderOf(SwipeFormsPanelLink* panel) {
    // A null panel gives a null holder. When the page is not a ModeSlider, or has no holder yet,
    // the panel's own holder is the fallback.
    if (!panel) return nullptr;
    auto* slider = dynamic_cast<ModeSlider*>(panel->GetTargetMode());
    return slider && slider->Holder() ? slider->Holder() : panel->Holder();
}

// The parent for a pointer: the mode page's rectangle on the figure panel, the animated root of
// the content on another panel, null when the event carries no content.
SceneObject* HolderOf(const PanelShowedEvent& message) {
    SwipeFormsPanelLink* panel = MainPanelOf(message);
    if (panel) return PageHolderOf(panel);
    return message.PanelContent ? message.PanelContent->AnimatedDummy() : nullptr;
}

bool IsMainPanel(const PanelShowedEvent& message) {
    return message.PanelType == PanelType::SwipeFormsPanel;
}

bool IsBought(const Level::IUnlockable& item) {
    return Level::IUnlockableExt::IsBought(item);
}

// Removes the pointer without the clip that HideTipPointer plays, and empties the reference so
// that the "no pointer yet" tests let a new one be made.
void DestroyPointer(Ref<SceneObject>& pointer) {
    if (pointer) SceneObject::Destroy(pointer.Get());
    pointer = {};
}

}  // namespace

// First launch.

void FirstLaunchTip::Describe(::Type<FirstLaunchTip>& type) {
    type.Base<TipConfig>().Field("m_tipTemplatePath", &FirstLaunchTip::m_tipTemplatePath).ResourcesPath();
}

void FirstLaunchTip::Init() {
    TipConfig::Init();
    // Raised after the base Init, so the tip starts as if a run had already ended and need not
    // wait for one.
    m_endSessionDetected = true;
}

void FirstLaunchTip::OnDeInit() {
    if (m_panelSubscribed) Bus().Remove(this, &FirstLaunchTip::OnPanelShowStart);
    m_panelSubscribed = false;
    TipConfig::OnDeInit();
}

bool FirstLaunchTip::CanShow(const PanelShowedEvent& message) {
    return IsMainPanel(message) && TipConfig::CanShow(message);
}

// The arrows are switched off just when the shown page is the single mode's. From this first show
// on, OnPanelShowStart repeats that for later shows of the panel.
void FirstLaunchTip::Show(const PanelShowedEvent& message) {
    if (!m_panelSubscribed) Bus().Add(this, &FirstLaunchTip::OnPanelShowStart);
    m_panelSubscribed = true;
    TipConfig::Show(message);
    m_pointer = CreatePointer(m_tipTemplatePath, HolderOf(message));
    if (SwipeFormsPanelLink* panel = MainPanelOf(message)) {
        ModeSliderLink* slider = panel->GetTargetMode();
        if (slider && slider->Mode() == GameMode::Single) slider->DisableSwitcherArrows();
    }
}

void FirstLaunchTip::OnPanelShowStart(const PanelShowStartEvent& message) {
    if (message.PanelType != PanelType::SwipeFormsPanel || IsDone()) return;
    // CanShow takes the "showed" event, so one is built from the type and content of the "show
    // start" event to put the same question to it before the panel is fully up.
    PanelShowedEvent same(message.PanelType, message.PanelContent);
    if (!CanShow(same)) return;
    if (SwipeFormsPanelLink* panel = MainPanelOf(same)) {
        ModeSliderLink* slider = panel->GetTargetMode();
        if (slider && slider->Mode() == GameMode::Single) slider->DisableSwitcherArrows();
    }
}

// The test for a missing pointer keeps a repeated show from stacking a second one on the first.
void FirstLaunchTip::OnPanelShowedWhileShowing(const PanelShowedEvent& message) {
    if (IsMainPanel(message) && !m_pointer) m_pointer = CreatePointer(m_tipTemplatePath, HolderOf(message));
}

// Starting a run is what this lesson teaches, so a showing tip finishes here instead of being
// withdrawn as in the base. A tip that is not showing is left as it is.
void FirstLaunchTip::OnStartGame(const StartGameEventArgs& /*message*/) {
    // The pointer goes away with the menu scene.
    if (IsShowed()) InternalDone();
}

// Change of mode.

void ChangeModeTip::Describe(::Type<ChangeModeTip>& type) {
    type.Base<TipConfig>()
        .Field("m_tipTemplate1Path", &ChangeModeTip::m_tipTemplate1Path)
        .ResourcesPath()
        .Field("m_messageBoardTextId", &ChangeModeTip::m_messageBoardTextId);
}

void ChangeModeTip::Init() {
    TipConfig::Init();
    m_endSessionDetected = true;
}

void ChangeModeTip::OnDeInit() {
    Unsubscribe();
    TipConfig::OnDeInit();
}

bool ChangeModeTip::CanShow(const PanelShowedEvent& message) {
    return IsMainPanel(message) && TipConfig::CanShow(message);
}

// The board's hide event is subscribed before the text goes up, so the close of this board cannot
// be missed; that event is what finishes the tip.
void ChangeModeTip::Show(const PanelShowedEvent& message) {
    TipConfig::Show(message);
    m_createdTip = CreatePointer(m_tipTemplate1Path, HolderOf(message));
    MessageBoardManager& boards = MessageBoardManager::Instance();
    if (!m_boardSubscribed) boards.EventStarHide.Add(this, &ChangeModeTip::OnBoardStartHide);
    m_boardSubscribed = true;
    boards.ShowSimpleText(Localization::Utils::TextManagerExtensions::Translate(m_messageBoardTextId));
}

void ChangeModeTip::OnPanelShowedWhileShowing(const PanelShowedEvent& message) {
    if (IsMainPanel(message) && !m_createdTip) m_createdTip = CreatePointer(m_tipTemplate1Path, HolderOf(message));
}

// Unsubscribes first, since the manager's event also serves other boards and a later one must not
// finish the tip again. The tip is done at once, while its pointer stays 0.2 seconds longer before
// its hide clip starts.
void ChangeModeTip::OnBoardStartHide(const BackPanelEventArg& /*arg*/) {
    Unsubscribe();
    if (m_createdTip) {
        if (auto* item = m_createdTip->GetComponent<TipItem>()) item->CallLater(0.2f, [item] { item->Hide(); });
    }
    InternalDone();
}

// TryInstance is used because this also runs from OnDeInit, when the board manager may already be
// gone; the flag is cleared either way.
void ChangeModeTip::Unsubscribe() {
    if (m_boardSubscribed) {
        if (MessageBoardManager* boards = MessageBoardManager::TryInstance())
            boards->EventStarHide.Remove(this, &ChangeModeTip::OnBoardStartHide);
    }
    m_boardSubscribed = false;
}

// The board's event has to go first: if it stayed, closing the board after the withdrawal would
// mark the waiting tip as done.
void ChangeModeTip::Withdraw() {
    Unsubscribe();
    HideTipPointer(m_createdTip);
    TipConfig::Withdraw();
}

// Buying a figure.

void BuyFigureTip::Describe(::Type<BuyFigureTip>& type) {
    type.Base<TipConfig>()
        .Field("m_minDeadCount", &BuyFigureTip::m_minDeadCount)
        .Field("m_tipTemplate1Path", &BuyFigureTip::m_tipTemplate1Path)
        .ResourcesPath()
        .Field("m_tipTemplate2Path", &BuyFigureTip::m_tipTemplate2Path)
        .ResourcesPath()
        .Field("m_targetCost", &BuyFigureTip::m_targetCost)
        .Field("m_autoDisableAfterLastTip", &BuyFigureTip::m_autoDisableAfterLastTip);
}

void BuyFigureTip::Init() {
    TipConfig::Init();
    m_endSessionDetected = true;
}

// Takes back what reaches beyond the tip: the cut on the figure, the handlers on the bus and the
// page, and the wait, whose callback holds this object.
void BuyFigureTip::OnDeInit() {
    WithdrawPriceCut();
    if (m_formSelectedSubscribed) Bus().Remove(this, &BuyFigureTip::OnFormSelected);
    m_formSelectedSubscribed = false;
    UnsubscribeSlider();
    StopWait();
    DestroyPointer(m_lastShowedTipItem);
    m_swipeFormsPanel = nullptr;
    TipConfig::OnDeInit();
}

bool BuyFigureTip::CanShow(const PanelShowedEvent& message) {
    if (!IsMainPanel(message)) return false;
    if (Profile::Instance().ProfileData().LastGameMode() != GameMode::Single) return false;
    const std::vector<Figure*>& figures = BalanceManager::Instance().Figures();
    // Searches from the end of the table, so with figures 0, 1 and 3 bought it finds 3, whatever
    // the order they were bought in. With the default minimum of 2, a dead count of 1 for that
    // figure keeps the tip back and 2 lets it go on to the base's test.
    auto last = std::find_if(figures.rbegin(), figures.rend(), [](Figure* f) { return f && IsBought(*f); });
    if (last == figures.rend()) return false;
    if (Profile::Instance().ProfileData().GetGameEndDeadCount(**last, GameMode::Single) < m_minDeadCount) return false;
    return TipConfig::CanShow(message);
}

// Finishes the tip unseen when the balance manager reports its figure for this lesson as bought:
// there is nothing left to teach. A showing tip is left to its own ending.
void BuyFigureTip::OnEndGame(const EndGameEventArgs& message) {
    TipConfig::OnEndGame(message);
    if (!IsDone() && !IsShowed() && BalanceManager::Instance().BuyFigureTipMinFigureForBuyIsBought()) InternalDone();
}

void BuyFigureTip::Show(const PanelShowedEvent& message) {
    if (!m_formSelectedSubscribed) Bus().Add(this, &BuyFigureTip::OnFormSelected);
    m_formSelectedSubscribed = true;
    TipConfig::Show(message);
    m_lastShowedTipItem = CreatePointer(m_tipTemplate1Path, HolderOf(message));
    AttachToSlider(MainPanelOf(message));
}

// Moves the tip to the given panel's page. The handlers on the earlier page are removed first,
// which also resets m_buySubscribed, so the buy event can be added afresh below. With a null panel
// or page the tip simply follows none.
void BuyFigureTip::AttachToSlider(SwipeFormsPanelLink* panel) {
    UnsubscribeSlider();
    m_swipeFormsPanel = panel;
    m_lastModeSlider = panel ? panel->GetTargetMode() : nullptr;
    ModeSliderLink* slider = m_lastModeSlider.Get();
    if (!slider) return;
    slider->EnableSwitcherArrows();
    slider->StartShowElementEvent().Add(this, &BuyFigureTip::OnStartShowElement);
    slider->EndShowElementEvent().Add(this, &BuyFigureTip::OnEndShowElement);
    // After the first switch the lesson waits for the buy.
    if (m_lastBougthChangedFigure) {
        slider->StartBuyFormEvent().Add(this, &BuyFigureTip::OnStartBuy);
        m_buySubscribed = true;
    }
}

void BuyFigureTip::OnPanelShowedWhileShowing(const PanelShowedEvent& message) {
    SwipeFormsPanelLink* panel = MainPanelOf(message);
    // The same copy shown again is already attached, so just a new copy of the panel gets past
    // this line.
    if (!IsMainPanel(message) || !panel || panel == m_swipeFormsPanel.Get()) return;
    AttachToSlider(panel);
    // The lesson goes on where it was: once a figure has its price cut the player has already
    // swiped, so the second template is used, otherwise the first.
    if (!m_lastShowedTipItem)
        m_lastShowedTipItem =
            CreatePointer(m_lastBougthChangedFigure ? m_tipTemplate2Path : m_tipTemplate1Path, HolderOf(message));
}

// Runs as the page starts to switch figures. The first switch cuts the price of the first figure
// in the table not yet bought: with 0 and 1 bought, figure 2 gets m_targetCost. That figure is
// kept in m_lastBougthChangedFigure, which so holds an unbought one and also marks that the first
// switch has happened. With everything bought it stays empty.
void BuyFigureTip::OnStartShowElement() {
    if (!IsShowed()) return;
    HideTipPointer(m_lastShowedTipItem);
    if (m_lastBougthChangedFigure) return;  // the cut stays on the figure it was given to until the tip ends
    for (Figure* figure : BalanceManager::Instance().Figures()) {
        if (!figure || IsBought(*figure)) continue;
        figure->SetOverridedCost(m_targetCost);
        m_lastBougthChangedFigure = figure;
        return;
    }
}

// Runs when the switch ends. The second pointer goes up, the buy event is added once per page, and
// the wait starts over, so with the default of 3 seconds the lesson ends 3 seconds after the last
// switch unless a buy starts earlier.
void BuyFigureTip::OnEndShowElement() {
    if (!IsShowed()) return;
    SceneObject* holder = PageHolderOf(m_swipeFormsPanel.Get());
    m_lastShowedTipItem = CreatePointer(m_tipTemplate2Path, holder);
    if (m_lastModeSlider && !m_buySubscribed)
        m_lastModeSlider->StartBuyFormEvent().Add(this, &BuyFigureTip::OnStartBuy);
    // True if there is a page, whether the handler was added just now or before; without a page
    // there is nothing to remove later.
    m_buySubscribed = static_cast<bool>(m_lastModeSlider);
    StopWait();
    if (MainManager* manager = MainManager::TryInstance())
        m_wait = manager->CallLater(m_autoDisableAfterLastTip, [this] {
            // The wait ends the lesson even if nothing was bought.
            if (IsShowed()) Finish();
        });
}

void BuyFigureTip::OnStartBuy() {
    if (IsShowed()) Finish();
}

// Ends the lesson after a buy starts or the wait runs out. The price cut is left on the figure on
// purpose of order: the buy is only starting, and OnStartGame or OnDeInit takes the cut back
// later. The profile gets its own mark besides the tip's done flag.
void BuyFigureTip::Finish() {
    HideTipPointer(m_lastShowedTipItem);
    UnsubscribeSlider();
    StopWait();
    m_swipeFormsPanel = nullptr;
    Profile::Instance().ProfileData().m_buyFigureTipDone = true;
    InternalDone();
}

// The cut is removed whether or not the tip is showing, because Finish leaves it behind. The base
// then withdraws a tip that is still up.
void BuyFigureTip::OnStartGame(const StartGameEventArgs& message) {
    WithdrawPriceCut();
    TipConfig::OnStartGame(message);
}

// Heard from the first Show on, and still after Withdraw, which keeps this subscription. While the
// tip shows, or when the selected figure is bought, the event is ignored. Otherwise, with an
// unbought figure or none in the event, the tip is finished without being shown again.
void BuyFigureTip::OnFormSelected(const FormSelectedEvent& message) {
    if (IsShowed() || (message.Figure && IsBought(*message.Figure))) return;
    Bus().Remove(this, &BuyFigureTip::OnFormSelected);
    m_formSelectedSubscribed = false;
    InternalDone();
}

// An overridden cost of -1 stands for no override. Emptying the reference also sets the lesson
// back to its first step, so the next switch picks a figure anew.
void BuyFigureTip::WithdrawPriceCut() {
    if (m_lastBougthChangedFigure) m_lastBougthChangedFigure->SetOverridedCost(-1);
    m_lastBougthChangedFigure = {};
}

void BuyFigureTip::UnsubscribeSlider() {
    // A page already gone took its events with it.
    if (ModeSliderLink* slider = m_lastModeSlider.Get()) {
        slider->StartShowElementEvent().Remove(this, &BuyFigureTip::OnStartShowElement);
        slider->EndShowElementEvent().Remove(this, &BuyFigureTip::OnEndShowElement);
        if (m_buySubscribed) slider->StartBuyFormEvent().Remove(this, &BuyFigureTip::OnStartBuy);
    }
    // Cleared even when the page is gone, or the next page would be taken as already subscribed
    // and its buy event would go unheard.
    m_buySubscribed = false;
    m_lastModeSlider = nullptr;
}

// The waiting callback captures this object, so it has to be stopped before the tip goes away or
// starts another wait.
void BuyFigureTip::StopWait() {
    if (MainManager* manager = MainManager::TryInstance()) manager->StopRoutine(m_wait);
    m_wait = {};
}

// Puts the lesson back to its start: with the cut gone, the next Show begins again with the first
// pointer and the first switch.
void BuyFigureTip::Withdraw() {
    WithdrawPriceCut();
    UnsubscribeSlider();
    StopWait();
    DestroyPointer(m_lastShowedTipItem);
    m_swipeFormsPanel = nullptr;
    TipConfig::Withdraw();
}

// Buying a booster.

void BuyBoosterTip::Describe(::Type<BuyBoosterTip>& type) {
    type.Base<TipConfig>()
        .Field("m_tipTemplate1Path", &BuyBoosterTip::m_tipTemplate1Path)
        .ResourcesPath()
        .Field("m_tipTemplate2Path", &BuyBoosterTip::m_tipTemplate2Path)
        .ResourcesPath()
        .Field("m_boosterTargetCost", &BuyBoosterTip::m_boosterTargetCost)
        .Field("m_buyFormTip", &BuyBoosterTip::m_buyFormTip)
        .Field("m_autoDisableAfterLastTip", &BuyBoosterTip::m_autoDisableAfterLastTip);
}

void BuyBoosterTip::Init() {
    TipConfig::Init();
    m_endSessionDetected = true;
}

void BuyBoosterTip::OnDeInit() {
    DestroyPointer(m_createdTip);
    StopWait();
    Unsubscribe();
    TipConfig::OnDeInit();
}

namespace {

// The lesson is about the first entry of the booster table; null when the table is empty or the
// entry has no booster.
Interactives::IBooster* FirstBooster() {
    const auto& boosters = BalanceManager::Instance().BoosterConfigs();
    return boosters.empty() ? nullptr : boosters[0].Booster();
}

}  // namespace

// Asking can finish the tip: with no booster, or with the first one already bought, there is
// nothing to teach. Otherwise the answer rests on the figure tip being done, and the base's own
// test is not asked. With m_buyFormTip unset the tip does not show.
bool BuyBoosterTip::CanShow(const PanelShowedEvent& message) {
    if (!IsMainPanel(message)) return false;
    Interactives::IBooster* booster = FirstBooster();
    if (!booster || IsBought(*booster)) {
        InternalDone();
        return false;
    }
    return m_buyFormTip && m_buyFormTip->IsDone();
}

// Raises the flag again after the base reset, whatever value that left in it.
void BuyBoosterTip::ResetForOther() {
    TipConfig::ResetForOther();
    m_endSessionDetected = true;
}

// Adding OnPanelShowed during a show of the figure panel does no harm, since that handler passes
// over everything but the boosters panel.
void BuyBoosterTip::Show(const PanelShowedEvent& message) {
    if (!m_buySubscribed) Bus().Add(this, &BuyBoosterTip::OnBuy);
    if (!m_panelSubscribed) Bus().Add(this, &BuyBoosterTip::OnPanelShowed);
    m_buySubscribed = m_panelSubscribed = true;
    TipConfig::Show(message);
    m_createdTip = CreatePointer(m_tipTemplate1Path, HolderOf(message));
    if (Interactives::IBooster* booster = FirstBooster()) booster->SetOverridedCost(m_boosterTargetCost);
}

void BuyBoosterTip::OnPanelShowedWhileShowing(const PanelShowedEvent& message) {
    if (IsMainPanel(message) && !m_createdTip) m_createdTip = CreatePointer(m_tipTemplate1Path, HolderOf(message));
}

// Reaching the boosters panel is what completes the lesson. The second pointer outlives it:
// InternalDone is called while that pointer is still up, and either the wait, 3.5 seconds by
// default, or OnBuy takes it down.
void BuyBoosterTip::OnPanelShowed(const PanelShowedEvent& message) {
    if (!IsShowed() || message.PanelType != PanelType::BoostersPanel) return;
    DestroyPointer(m_createdTip);
    SceneObject* root = message.PanelContent ? message.PanelContent->AnimatedDummy() : nullptr;
    m_createdTip = CreatePointer(m_tipTemplate2Path, root);
    StopWait();
    if (MainManager* manager = MainManager::TryInstance())
        m_wait = manager->CallLater(m_autoDisableAfterLastTip, [this] {
            HideTipPointer(m_createdTip);
            m_createdTip = {};
        });
    InternalDone();
}

// Reacts to the buy of any booster, not just the first, and passes over other goods. It just
// cleans up the wait and the pointer; the done flag is set by OnPanelShowed, or by CanShow once
// the first booster is bought.
void BuyBoosterTip::OnBuy(const BuyEventArg& message) {
    if (!dynamic_cast<Interactives::IBooster*>(message.Buy)) return;
    Bus().Remove(this, &BuyBoosterTip::OnBuy);
    m_buySubscribed = false;
    StopWait();
    HideTipPointer(m_createdTip);
    m_createdTip = {};
}

// A run started while the tip shows finishes it, where the base would make it wait again.
void BuyBoosterTip::OnStartGame(const StartGameEventArgs& /*message*/) {
    if (!IsShowed()) return;
    HideTipPointer(m_createdTip);
    InternalDone();
}

void BuyBoosterTip::Unsubscribe() {
    if (m_buySubscribed) Bus().Remove(this, &BuyBoosterTip::OnBuy);
    if (m_panelSubscribed) Bus().Remove(this, &BuyBoosterTip::OnPanelShowed);
    m_buySubscribed = m_panelSubscribed = false;
}

void BuyBoosterTip::StopWait() {
    if (MainManager* manager = MainManager::TryInstance()) manager->StopRoutine(m_wait);
    m_wait = {};
}

void BuyBoosterTip::Withdraw() {
    // Taken off the screen before the boosters screen was reached: the price cut goes with it, and the lesson puts
    // it up again when it shows anew.
    DestroyPointer(m_createdTip);
    StopWait();
    // The price is put back just for a booster not yet bought.
    if (Interactives::IBooster* booster = FirstBooster(); booster && !IsBought(*booster)) booster->SetOverridedCost(-1);
    TipConfig::Withdraw();
}

// The orientation hint.

void BuyTipCorrectSetFormTip::Describe(::Type<BuyTipCorrectSetFormTip>& type) {
    type.Base<TipConfig>()
        .Field("m_tipTemplatePath", &BuyTipCorrectSetFormTip::m_tipTemplatePath)
        .ResourcesPath()
        .Field("m_targetCost", &BuyTipCorrectSetFormTip::m_targetCost);
}

void BuyTipCorrectSetFormTip::Init() {
    TipConfig::Init();
    // Starts lowered, unlike the figure and booster tips, so this one has to wait for a run to end
    // first.
    m_endSessionDetected = false;
}

void BuyTipCorrectSetFormTip::OnDeInit() {
    if (BalanceManager* tables = BalanceManager::TryInstance()) {
        // The override is in force just while the tip shows, so a tip that is not showing leaves
        // the hint's price alone. The tables may already be gone at this point, hence TryInstance.
        if (IsShowed()) tables->SetHintPriceOverride(-1);
    }
    Unsubscribe();
    TipConfig::OnDeInit();
}

bool BuyTipCorrectSetFormTip::CanShow(const PanelShowedEvent& message) {
    return IsMainPanel(message) && Profile::Instance().ProfileData().LastGameMode() == GameMode::Single &&
           TipConfig::CanShow(message);
}

// The price cut is set on the balance manager as a whole, so each way off the screen has to set it
// back to -1: OnHintBought, Withdraw and OnDeInit do.
void BuyTipCorrectSetFormTip::Show(const PanelShowedEvent& message) {
    if (!m_hintSubscribed) Bus().Add(this, &BuyTipCorrectSetFormTip::OnHintBought);
    m_hintSubscribed = true;
    TipConfig::Show(message);
    m_lastShowedTipItem = CreatePointer(m_tipTemplatePath, HolderOf(message));
    BalanceManager::Instance().SetHintPriceOverride(m_targetCost);
}

void BuyTipCorrectSetFormTip::OnPanelShowedWhileShowing(const PanelShowedEvent& message) {
    if (IsMainPanel(message) && !m_lastShowedTipItem)
        m_lastShowedTipItem = CreatePointer(m_tipTemplatePath, HolderOf(message));
}

// The subscription stays until OnDeInit, so hints bought while the tip is not showing also arrive
// here and have to be ignored.
void BuyTipCorrectSetFormTip::OnHintBought(const CorrectSetFormBoughtEvent& /*message*/) {
    if (!IsShowed()) return;
    HideTipPointer(m_lastShowedTipItem);
    m_lastShowedTipItem = {};
    BalanceManager::Instance().SetHintPriceOverride(-1);
    InternalDone();
}

void BuyTipCorrectSetFormTip::Unsubscribe() {
    if (m_hintSubscribed) Bus().Remove(this, &BuyTipCorrectSetFormTip::OnHintBought);
    m_hintSubscribed = false;
}

void BuyTipCorrectSetFormTip::Withdraw() {
    DestroyPointer(m_lastShowedTipItem);
    if (BalanceManager* tables = BalanceManager::TryInstance()) tables->SetHintPriceOverride(-1);
    TipConfig::Withdraw();
}

// Completion through other tips.

void FirstShowPanelTip::Describe(::Type<FirstShowPanelTip>& type) {
    type.Base<TipConfig>()
        .Field("m_targetType", &FirstShowPanelTip::m_targetType)
        .Field("m_targetGameMode", &FirstShowPanelTip::m_targetGameMode)
        .Field("m_tipPopUpMessageId", &FirstShowPanelTip::m_tipPopUpMessageId)
        .Field("m_notSupportedPlatforms", &FirstShowPanelTip::m_notSupportedPlatforms)
        .Field("m_otherConfigsForDoneThis", &FirstShowPanelTip::m_otherConfigsForDoneThis);
}

// The checks run from panel to mode to platform, and a failed one leaves the tip untouched.
// GameMode::Number as the target means any mode. Past them, one done tip in the list is enough to
// finish this one; empty entries are skipped.
bool FirstShowPanelTip::CanShow(const PanelShowedEvent& message) {
    if (message.PanelType != m_targetType) return false;
    if (m_targetGameMode != GameMode::Number && m_targetGameMode != Profile::Instance().LastGameMode()) return false;
    Social::SocialPlatform platform = Social::Social::Instance().GetSocialPlatform();
    if (std::find(m_notSupportedPlatforms.begin(), m_notSupportedPlatforms.end(), platform) !=
        m_notSupportedPlatforms.end())
        return false;
    for (const Ref<TipConfig>& other : m_otherConfigsForDoneThis) {
        if (other && other->IsDone()) {
            InternalDone();
            break;
        }
    }
    return false;
}

void FirstShowPanelTip::Show(const PanelShowedEvent& message) {
    TipConfig::Show(message);
    MessageBoardManager::Instance().ShowSimpleText(
        Localization::Utils::TextManagerExtensions::Translate(m_tipPopUpMessageId));
    InternalDone();
}

// The tasks block.

void FirstShowPanelTipTaskStars::Describe(::Type<FirstShowPanelTipTaskStars>& type) {
    type.Base<TipConfig>()
        .Field("m_tipTemplatePath", &FirstShowPanelTipTaskStars::m_tipTemplatePath)
        .ResourcesPath()
        .Field("m_startFormNumber", &FirstShowPanelTipTaskStars::m_startFormNumber);
}

void FirstShowPanelTipTaskStars::Init() {
    TipConfig::Init();
    m_endSessionDetected = true;
}

void FirstShowPanelTipTaskStars::OnDeInit() {
    Unsubscribe();
    TipConfig::OnDeInit();
}

// Finishes the tip unseen if the tasks block was opened before, since there is nothing left to
// point at.
bool FirstShowPanelTipTaskStars::CanShow(const PanelShowedEvent& message) {
    if (!IsMainPanel(message)) return false;
    if (Profile::Instance().LastGameMode() != GameMode::Single || IsDone()) return false;
    if (Profile::Instance().ProfileData().TaskStarsOpened()) {
        InternalDone();
        return false;
    }
    const std::vector<Figure*>& figures = BalanceManager::Instance().Figures();
    // The number counts from 1: the default of 4 requires figures[3] to be bought. A number of 0
    // or less, or one beyond the table's size, turns the requirement off instead of reading
    // outside the table.
    if (m_startFormNumber > 0 && m_startFormNumber <= static_cast<int>(figures.size())) {
        Figure* figure = figures[m_startFormNumber - 1];
        if (!figure || !IsBought(*figure)) return false;
    }
    return TipConfig::CanShow(message);
}

void FirstShowPanelTipTaskStars::Show(const PanelShowedEvent& message) {
    if (!m_starsSubscribed) Bus().Add(this, &FirstShowPanelTipTaskStars::OnTaskStarsOpened);
    m_starsSubscribed = true;
    TipConfig::Show(message);
    m_lastShowedTipItem = CreatePointer(m_tipTemplatePath, HolderOf(message));
}

// Puts the pointer up again on a new copy of the panel; one that is still there is kept.
void FirstShowPanelTipTaskStars::OnPanelShowedWhileShowing(const PanelShowedEvent& message) {
    if (IsMainPanel(message) && !m_lastShowedTipItem)
        m_lastShowedTipItem = CreatePointer(m_tipTemplatePath, HolderOf(message));
}

// Opening the tasks block is the lesson's goal. The guard is needed because the subscription
// outlasts a withdrawal, and an opening that comes then is picked up by CanShow through the
// profile.
void FirstShowPanelTipTaskStars::OnTaskStarsOpened(const TipSingleTaskStarsOpenedEvent& /*message*/) {
    if (!IsShowed()) return;
    HideTipPointer(m_lastShowedTipItem);
    m_lastShowedTipItem = {};
    InternalDone();
}

void FirstShowPanelTipTaskStars::Unsubscribe() {
    if (m_starsSubscribed) Bus().Remove(this, &FirstShowPanelTipTaskStars::OnTaskStarsOpened);
    m_starsSubscribed = false;
}

// Keeps the subscription for the next Show, whose flag test then leaves it as it is.
void FirstShowPanelTipTaskStars::Withdraw() {
    DestroyPointer(m_lastShowedTipItem);
    TipConfig::Withdraw();
}
