/*
 * Handles leaving a paused run, the countdown back into it, and the offer to revive for a video.
 * PausePanel never lifts the pause to continue: it opens CountingPanel, whose routine lifts it and
 * then acts on the Reason in the show arguments. After a death the same routine leads to the
 * result screen, unless a watched video changes that Reason first. CountingPanel keeps a handle to
 * its routine so that a hide, a restart or a video request stops only the countdown.
 * PauseBackground follows the pause events and makes the matching image interactable.
 */
#include "ui/screens/PauseScreens.h"

#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "figures/Figure.h"
#include "figures/FigureStats.h"
#include "flow/MainManager.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"
#include "ui/hud/RunAccess.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/panels/links/AdsLink.h"
#include "ui/panels/links/AnalyticsEventLink.h"
#include "ui/screens/ScreenRequests.h"

namespace Ext = BroadcastEventManagerExtensions;

namespace {

/// A message board is up or on its way, over whatever screen is shown.
bool BoardUp() {
    MessageBoardManager* boards = MessageBoardManager::TryInstance();
    return boards && boards->GetLoaderWhichShowOrLoadForShow();
}

}  // namespace

// Pause screen.

void PausePanel::Describe(::Type<PausePanel>& type) {
    type.Base<PanelContent>()
        .Field("m_restartDummy", &PausePanel::m_restartDummy)
        .Method("OnContinueClick", &PausePanel::OnContinueClick)
        .Method("OnRestartClick", &PausePanel::OnRestartClick)
        .Method("OnReturnToMenuClick", &PausePanel::OnReturnToMenuClick)
        .Method("OnSoundClick", &PausePanel::OnSoundClick)
        .Method("OnMusicClick", &PausePanel::OnMusicClick);
}

void PausePanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    // The flag is read only here, so a change made while the screen is up shows at its next
    // opening.
    if (m_restartDummy) m_restartDummy->SetActive(Profile::Instance().RestartMustBeEnabled);
}

void PausePanel::OnContinueClick() {
    auto args = std::make_shared<CountingPanelArgs>();
    args->Reason = CountingPanelReason::ReturnFromPause;
    Ext::ShowPanel(RunAccess::Bus(), PanelType::CountingPanel, args);
}

void PausePanel::OnBackClick() {
    // Back is ignored while the screen's group does not accept input; without a group it always
    // counts as a continue.
    if (m_mainCanvasGroup && !m_mainCanvasGroup->interactable) return;
    OnContinueClick();
}

// Starts a new game in the mode the current run has.
void PausePanel::OnRestartClick() {
    StartGameEventArgs start;
    start.GameMode = RunAccess::Mode();
    RunAccess::Bus().Call(start);
}

void PausePanel::OnReturnToMenuClick() {
    PlayerLink* player = RunAccess::Player();
    // A run that has recorded something is ended and gets its result screen; one with clear
    // session stats, or with no player, goes straight to the menu.
    if (player && !player->TotalSessionStats().IsClear()) {
        player->KillForEndGame();
        Ext::SetPauseGame(RunAccess::Bus(), false, SetPauseEventArgs::PauseReason::None);
        ScreenRequests::ShowResult(ResultPanelReason::None, true);
        return;
    }
    AnalyticsEventLink::Send("StartMenu", ScreenRequests::RunEventData(PanelType::PausePanel));
    if (MainManager* flow = MainManager::TryInstance()) flow->StartMenu(false, false);
}

void PausePanel::OnSoundClick() {
    Log::Info("OnSoundClick");
}

void PausePanel::OnMusicClick() {
    Log::Info("OnMusicClick");
}

// Countdown.

void CountingPanel::Describe(::Type<CountingPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_timer", &CountingPanel::m_timer)
        .Field("m_timerDummy", &CountingPanel::m_timerDummy)
        .Field("m_timerLabel", &CountingPanel::m_timerLabel)
        .Field("m_adsButton", &CountingPanel::m_adsButton)
        .Field("m_readyLabel", &CountingPanel::m_readyLabel)
        .Field("m_onTick", &CountingPanel::m_onTick)
        .Method("OnPlayAds", &CountingPanel::OnPlayAds);
}

// Two flags come out of the arguments. Dead with ads possible gives the offer and the timer; Dead
// without ads gives neither, so the routine goes on to the result as soon as the screen is shown;
// any other reason gives the timer and the ready label. Arguments of another type, or none, leave
// both enums at their zero value.
void CountingPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    auto* counting = dynamic_cast<CountingPanelArgs*>(args.get());
    CountingPanelReason reason = counting ? counting->Reason : CountingPanelReason{};
    CountingPanelAdsPossible ads = counting ? counting->AdsPossible : CountingPanelAdsPossible{};
    bool offered = reason == CountingPanelReason::Dead && ads == CountingPanelAdsPossible::Possible;
    if (m_adsButton) m_adsButton->SetActive(offered);
    if (m_readyLabel) m_readyLabel->SetActive(!offered);
    if (offered) AnalyticsEventLink::Send("ResurectProposed", ScreenRequests::RunEventData(PanelType::CountingPanel));
    bool showTimer = ads == CountingPanelAdsPossible::Possible || reason != CountingPanelReason::Dead;
    StartCounting(showTimer);
}

void CountingPanel::OnHide() {
    // Only the countdown: the base's clip routine must go on, or the hide would never finish.
    m_counting.Stop();
    PanelContent::OnHide();
}

// Stopping the earlier routine first keeps two countdowns from running together and acting on the
// reason twice. The new one starts from the full m_timer.
void CountingPanel::StartCounting(bool showTimer) {
    m_counting.Stop();
    m_counting = StartRoutine(CountingAsync(showTimer));
}

// Counts down if asked to, waits until the screen is fully shown, lifts the pause and then acts on
// the reason. With showTimer false the loop is skipped altogether.
Routine CountingPanel::CountingAsync(bool showTimer) {
    float timer = m_timer;
    if (m_timerDummy) m_timerDummy->SetActive(showTimer);
    std::string shown;
    while (timer > 0 && showTimer) {
        // A board over the countdown (the video that is not ready yet) holds it: the player, who cannot reach the
        // offer under the board, still has it when the board closes.
        if (!BoardUp()) timer -= Time::Delta();
        // Rounded to a whole number: 2.6 seconds left reads 3, and 2.4 reads 2.
        std::string number = NumberFormat::Fixed(timer, 0);
        if (m_timerLabel) m_timerLabel->SetText(number);
        // One knock for each number as it comes up; none for the last, which only rounds to 0 as the run goes on.
        if (number != shown && timer > 0.5f) m_onTick.Invoke();
        shown = std::move(number);
        co_await NextFrame{};
    }
    while (!m_isShown) co_await NextFrame{};
    Ext::SetPauseGame(RunAccess::Bus(), false, SetPauseEventArgs::PauseReason::None);
    // The reason is read here at the end and not when counting starts, so the change OnAdsResult
    // makes to the arguments is honoured.
    auto* counting = dynamic_cast<CountingPanelArgs*>(m_lastArgs.get());
    CountingPanelReason reason = counting ? counting->Reason : CountingPanelReason{};
    switch (reason) {
        case CountingPanelReason::Dead:
            ScreenRequests::ShowResult(ResultPanelReason::None, false);
            break;
        case CountingPanelReason::ReturnFromPause:
            // The revived or resumed run carries on from here, with the pause already lifted
            // above.
            Ext::BackToFirstPanel(RunAccess::Bus(), PanelType::CountingPanel);
            break;
        default:
            Log::Warning("Not implemented reason {}", static_cast<int>(reason));
            break;
    }
}

// Freezes the offer while the video is requested. The group stays closed to input and the button
// hidden until OnAdsResult arrives, so one offer cannot send two requests.
void CountingPanel::OnPlayAds() {
    // Only the countdown stops: the show clip's routine must still finish, or the screen would wait for ever.
    m_counting.Stop();
    m_canvasGroup = Owner().GetComponent<CanvasGroup>();
    // The group may sit on this object or on one above it; with neither, SetGroupInteractable does
    // nothing.
    if (!m_canvasGroup) m_canvasGroup = Owner().GetComponentInParent<CanvasGroup>();
    SetGroupInteractable(false);
    if (m_adsButton) m_adsButton->SetActive(false);
    // Stamped at the request, whatever the video's result turns out to be.
    Profile::Instance().LastIntersentialShowTimeTicks = ProfileData::NowTicks();
    AdsLink::Request(
        [self = Ref<CountingPanel>(this)](AdsTypes::Result result) {
            // The result can arrive after the screen is gone, so the callback holds a Ref and
            // tests it.
            if (self) self->OnAdsResult(result);
        },
        AdsTypes::Placement::Resurect, AdsTypes::AdType::RewardedVideo, AdsTypes::Mode::Default);
}

void CountingPanel::OnAdsResult(AdsTypes::Result result) {
    // A failed video brings the offer back with a fresh countdown: if m_timer is 5 and 2 seconds
    // were left, the player gets 5 again.
    if (!AdsTypes::IsSuccess(result)) {
        if (m_adsButton) m_adsButton->SetActive(true);
        SetGroupInteractable(true);
        StartCounting(true);
        return;
    }
    SetGroupInteractable(true);
    // The player is revived before the event goes out, so listeners are called after the revival.
    if (PlayerLink* player = RunAccess::Player()) player->Resurect();
    RunAccess::Bus().Call(ResurectEventArg());
    if (m_adsButton) m_adsButton->SetActive(false);
    // Has to precede StartCounting: without a timer the routine can reach its switch at once, and
    // a Reason still at Dead would open the result screen.
    if (auto* counting = dynamic_cast<CountingPanelArgs*>(m_lastArgs.get()))
        counting->Reason = CountingPanelReason::ReturnFromPause;
    // No second countdown after the video: the run resumes as soon as the screen is fully shown.
    StartCounting(false);
}

void CountingPanel::SetGroupInteractable(bool interactable) {
    if (m_canvasGroup) m_canvasGroup->interactable = interactable;
}

// Pause buttons.

void PauseBackground::Describe(::Type<PauseBackground>& type) {
    type.Base<Component>()
        .Field("m_pauseImage", &PauseBackground::m_pauseImage)
        .Field("m_figureOpenedPauseImage", &PauseBackground::m_figureOpenedPauseImage);
}

void PauseBackground::OnEnable() {
    // The flag keeps the handler from being added twice and lets OnDisable remove only what was
    // added.
    if (!m_subscribed) RunAccess::Bus().Add(this, &PauseBackground::OnPause);
    m_subscribed = true;
    // Not interactable until a pause event says otherwise.
    if (m_pauseImage) m_pauseImage->SetInteractable(false);
}

void PauseBackground::OnDisable() {
    if (m_subscribed) RunAccess::Bus().Remove(this, &PauseBackground::OnPause);
    m_subscribed = false;
}

// At most one image is interactable. A pause for FigureOpened turns on m_figureOpenedPauseImage
// and turns off m_pauseImage, a pause with reason None does the reverse, and the end of a pause
// turns both off.
void PauseBackground::OnPause(const SetPauseEventArgs& message) {
    using Reason = SetPauseEventArgs::PauseReason;
    if (m_figureOpenedPauseImage)
        m_figureOpenedPauseImage->SetInteractable(message.IsPause && message.Reason == Reason::FigureOpened);
    if (m_pauseImage) m_pauseImage->SetInteractable(message.IsPause && message.Reason == Reason::None);
}
