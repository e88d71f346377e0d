/*
 * Runs the screens that interrupt a run when a figure's score goal is reached. Showing the
 * next-figure screen picks the view by plastic, records the figure in the profile and starts a
 * count-up borrowed from ResultPanel. The end of the count-up plays an effect, waits, then
 * switches from the fill group to the done group. The figure stored in the profile at show time is
 * read back once the show has finished and broadcast on the bus. Resuming goes through
 * CountingPanel, while finishing ends the run and opens the result screen.
 */
#include "ui/screens/FigureOpenedPanels.h"

#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/PanelMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "figures/Figure.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"
#include "progression/profile/ProfilePrefs.h"
#include "ui/hud/RunAccess.h"
#include "ui/panels/PanelArgs.h"
#include "ui/result/ResultPanel.h"
#include "ui/screens/ScreenRequests.h"

#include <algorithm>

namespace Ext = BroadcastEventManagerExtensions;

void NextFigureOpenedPanel::Describe(::Type<NextFigureOpenedPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_fillTextId", &NextFigureOpenedPanel::m_fillTextId)
        .Field("m_fillText", &NextFigureOpenedPanel::m_fillText)
        .Field("m_fillImageTime", &NextFigureOpenedPanel::m_fillImageTime)
        .Field("m_afterFillEffect", &NextFigureOpenedPanel::m_afterFillEffect)
        .Field("m_timeForStartSwitchFillAndDone", &NextFigureOpenedPanel::m_timeForStartSwitchFillAndDone)
        .Field("m_timeForSwitchFillAndDone", &NextFigureOpenedPanel::m_timeForSwitchFillAndDone)
        .Field("m_fillGroup", &NextFigureOpenedPanel::m_fillGroup)
        .Field("m_doneGroup", &NextFigureOpenedPanel::m_doneGroup)
        .Field("m_switchToDoneAnimationClip", &NextFigureOpenedPanel::m_switchToDoneAnimationClip)
        .Field("m_noPlasticForBuyNextFigure", &NextFigureOpenedPanel::m_noPlasticForBuyNextFigure)
        .Field("m_havePlasticForBuyNextFigure", &NextFigureOpenedPanel::m_havePlasticForBuyNextFigure)
        .Method("OnResume", &NextFigureOpenedPanel::OnResume)
        .Method("OnFinish", &NextFigureOpenedPanel::OnFinish);
}

// Chooses the view and starts the count-up. Player, next figure and current figure may each be
// null; the values taken from them then fall back to 0.
void NextFigureOpenedPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    PlayerLink* player = RunAccess::Player();
    Figure* next = player ? player->NextFigureForOpen() : nullptr;
    Profile& profile = Profile::Instance();
    int price = next ? next->Cost() : 0;
    int balance = profile.Inventory().Plastic();
    bool flag = ProfilePrefs::PrefsExt::GetBool(ShowedWithNoPlasticKey, false);
    // The stored flag outranks the balance. With a price of 100 and 80 plastic, canBuy is false
    // and the flag gets stored; a later show with 120 plastic still takes the no-plastic view
    // while the flag is set. With 120 plastic and no flag, canBuy is true and nothing is stored.
    bool canBuy = balance >= price && !flag;
    if (!canBuy) ProfilePrefs::PrefsExt::SetBool(ShowedWithNoPlasticKey, true);
    // This condition is exactly the negation of canBuy, so one of the two objects is active and
    // the other is not.
    if (m_noPlasticForBuyNextFigure) m_noPlasticForBuyNextFigure->SetActive(flag || balance < price);
    if (m_havePlasticForBuyNextFigure) m_havePlasticForBuyNextFigure->SetActive(canBuy);
    // PausePanel reads this flag when it is shown and hides its restart object while it is false.
    profile.RestartMustBeEnabled = false;
    // Both alphas are reset because an earlier show may have ended with the groups switched.
    if (m_fillGroup) m_fillGroup->alpha = 1;
    if (m_doneGroup) m_doneGroup->alpha = 0;
    // Must be set before the show finishes, as OnShowFinish takes the figure for its message from
    // here. It is null when there is no next figure.
    profile.NewOpenedFigure = next;
    float targetTotal = next ? next->StatsForOpen().m_scores : 0;
    Figure* current = player ? player->Forma() : nullptr;
    float cur = current ? profile.GetFigureStats(*current).TotalStats().m_scores : 0;
    if (m_fillText) m_fillText->SetText(Formatter(cur, targetTotal));
    StartRoutine(ResultPanel::AnimateCounterAsync(
        m_fillText, cur, targetTotal, m_fillImageTime,
        ResultPanel::TargetFormatter([this](float value, float target) { return Formatter(value, target); }),
        [self = Ref<NextFigureOpenedPanel>(this)] {
            if (self) self->OnImageFilled();
        }));
}

// Announces the opened figure only when the screen is fully up, reading what OnShow left in the
// profile; without a profile the message carries null.
void NextFigureOpenedPanel::OnShowFinish() {
    PanelContent::OnShowFinish();
    NextFigureOpenedPanelShowed message;
    Profile* profile = Profile::TryInstance();
    message.NewOpenedFigure = profile ? profile->NewOpenedFigure : nullptr;
    RunAccess::Bus().Call(message);
}

std::string NextFigureOpenedPanel::Formatter(float cur, float targetTotal) const {
    return Localization::Utils::TextManagerExtensions::Translate(m_fillTextId, cur, targetTotal);
}

// Reached through the count-up's finish callback, so the effect and the switch come after the
// number has arrived at its target.
void NextFigureOpenedPanel::OnImageFilled() {
    m_afterFillEffect.PlayEffectInPos();
    StartRoutine(SwitchAfterPause());
}

Routine NextFigureOpenedPanel::SwitchAfterPause() {
    co_await Seconds{m_timeForStartSwitchFillAndDone};
    co_await SwitchGroups(m_fillGroup, m_doneGroup, m_timeForSwitchFillAndDone);
}

// Switches the groups either with the configured clip, when the object has an Animation, or by
// fading alphas in code. Both groups ignore input during the switch, and only the one faded in
// accepts it afterwards. In the clip branch no alpha is written here, so the clip has to bring the
// groups to their final look.
Routine NextFigureOpenedPanel::SwitchGroups(Ref<CanvasGroup> fadeOutGroup, Ref<CanvasGroup> fadeInGroup,
                                            float timeForSwitch) {
    if (fadeOutGroup) fadeOutGroup->interactable = false;
    if (fadeInGroup) fadeInGroup->interactable = false;
    if (auto* clips = Owner().GetComponent<Animation>(); clips && m_switchToDoneAnimationClip) {
        // The clip is added before Play because Play finds it by name.
        clips->AddClip(m_switchToDoneAnimationClip.Get());
        clips->Play(m_switchToDoneAnimationClip->Name());
        while (clips && clips->IsPlaying(m_switchToDoneAnimationClip->Name())) co_await NextFrame{};
    } else {
        float curTime = 0;
        for (;;) {
            curTime += Time::Delta();
            // With a switch time of 1 second, 0.25 seconds in gives progress 0.25 and alphas of
            // 0.75 and 0.25. A time of zero or less gives 1 at once and avoids the division.
            float progress = timeForSwitch > 0 ? std::clamp(curTime / timeForSwitch, 0.0f, 1.0f) : 1;
            if (fadeOutGroup) fadeOutGroup->alpha = 1 - progress;
            if (fadeInGroup) fadeInGroup->alpha = progress;
            // Tested after the alphas are written, so the last step leaves them at exactly 0 and 1
            // even when a long frame overshoots the time.
            if (curTime >= timeForSwitch) break;
            co_await NextFrame{};
        }
    }
    if (fadeOutGroup) fadeOutGroup->interactable = false;
    if (fadeInGroup) fadeInGroup->interactable = true;
}

// Leaves the pause in place: CountingPanel lifts it when its countdown ends.
void NextFigureOpenedPanel::OnResume() {
    auto args = std::make_shared<CountingPanelArgs>();
    args->AdsPossible = CountingPanelAdsPossible::NotPossible;
    args->Reason = CountingPanelReason::ReturnFromPause;
    Ext::ShowPanel(RunAccess::Bus(), PanelType::CountingPanel, args);
}

// Ends the run first, then lifts the pause, then asks for the result screen. No countdown is
// involved, so the pause has to be lifted here.
void NextFigureOpenedPanel::OnFinish() {
    if (PlayerLink* player = RunAccess::Player()) player->KillForEndGame();
    Ext::SetPauseGame(RunAccess::Bus(), false, SetPauseEventArgs::PauseReason::None);
    // The single-figure result screen whatever the mode: only it tells of an opened figure.
    ScreenRequests::ShowResult(PanelType::ResultPanel, ResultPanelReason::OpenedFigure, true);
}

void LastFigureScoreReachedPanel::Describe(::Type<LastFigureScoreReachedPanel>& type) {
    type.Base<PanelContent>().Method("OnResume", &LastFigureScoreReachedPanel::OnResume);
}

void LastFigureScoreReachedPanel::OnResume() {
    auto args = std::make_shared<CountingPanelArgs>();
    args->Reason = CountingPanelReason::ReturnFromPause;
    Ext::ShowPanel(RunAccess::Bus(), PanelType::CountingPanel, args);
}
