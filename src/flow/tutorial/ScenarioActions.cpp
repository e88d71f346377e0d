/*
 * Holds the tutorial's actions: short ones that finish inside Run, a hint that fades in and out
 * over a screen, and a lesson that moves through several hints as gates are passed. A hint's fades
 * are routines started on the main manager, so they advance without Tick, and the end of the
 * fade-out marks the hint finished. The lesson drives its hints itself through Run, StartHide,
 * Stop and Finish, and ends once its main hint and its last sub-hint are gone. The actions keep
 * their run-time state in members, so Run has to reset what an earlier run left.
 */
#include "flow/tutorial/ScenarioActions.h"

#include "core/social/Social.h"
#include "engine/assets/Data.h"
#include "engine/assets/Resources.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Preferences.h"
#include "engine/system/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/MainManager.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/links/AnalyticsEventLink.h"
#include "ui/panels/links/TutorialHudLink.h"

#include <algorithm>

namespace Scenario {

namespace {

// Null without a flow link as well as without a player, so callers test the result.
PlayerLink* CurrentPlayer() {
    GameFlowLink* flow = GameFlowLink::Current();
    return flow ? flow->Player() : nullptr;
}

/// The content of the screen of that type, made when it does not exist yet; none without a loader.
PanelContent* ScreenContent(PanelType type) {
    MainManager* flow = MainManager::TryInstance();
    UIManager* ui = flow ? flow->UiManager() : nullptr;
    PanelLoader* loader = ui ? ui->GetLoaderByPanelType(type) : nullptr;
    return loader ? loader->GetForcePanelContent() : nullptr;
}

}  // namespace

void NothingAction::Describe(::Type<NothingAction>& type) {
    type.Base<Action>();
}

void NothingAction::Run() {
    Action::Run();
    // Finished before the first update, so this action does not delay its state's exit.
    Finish();
}

void DisableSpeedUpAction::Describe(::Type<DisableSpeedUpAction>& type) {
    type.Base<Action>().Field("m_enableOnStop", &DisableSpeedUpAction::m_enableOnStop);
}

void DisableSpeedUpAction::Run() {
    Action::Run();
    if (PlayerLink* player = CurrentPlayer()) player->SetSpeedUpEnabled(false);
    // Finishing does not lift the block: speed-up stays off until Stop, which comes when the state
    // is left.
    Finish();
}

void DisableSpeedUpAction::Stop() {
    // Without the flag speed-up stays off after the state ends, and something else has to turn it
    // on again.
    if (!m_enableOnStop) return;
    if (PlayerLink* player = CurrentPlayer()) player->SetSpeedUpEnabled(true);
}

void MarkFirstInGameHintsShowed() {
    Preferences::Get().SetInt(ScenarioKeys::FirstInGameHintsShowed, 1);
    // Written out at once, so the mark does not depend on a later save.
    Preferences::Get().Save();
}

void MarkFirstInGameHintsShowedAction::Describe(::Type<MarkFirstInGameHintsShowedAction>& type) {
    type.Base<Action>();
}

void MarkFirstInGameHintsShowedAction::Run() {
    Action::Run();
    MarkFirstInGameHintsShowed();
    Finish();
}

void ShowTextAction::Describe(::Type<ShowTextAction>& type) {
    type.Base<Action>()
        .Field("m_templatePath", &ShowTextAction::m_templatePath)
        .ResourcesPath()
        .Field("m_parentPanel", &ShowTextAction::m_parentPanel)
        .Field("m_waitForShowTime", &ShowTextAction::m_waitForShowTime)
        .Field("m_showTime", &ShowTextAction::m_showTime)
        .Field("m_hideTime", &ShowTextAction::m_hideTime)
        .Field("m_setAsFirstSibling", &ShowTextAction::m_setAsFirstSibling)
        .Field("m_notSupportedModes", &ShowTextAction::m_notSupportedModes)
        .Field("m_notSupportedSocials", &ShowTextAction::m_notSupportedSocials)
        .Field("m_detectSpeedUpStatistic", &ShowTextAction::m_detectSpeedUpStatistic);
}

void ShowTextAction::Run() {
    Action::Run();
    IsShowed = false;
    // The object of an earlier run may still be there, faded out or not; it goes first so that one
    // hint has one object.
    if (m_textObject) SceneObject::Destroy(m_textObject.Get());
    m_textObject = nullptr;
    m_fadeGroup = nullptr;
    auto* templ = Resources::Load<SceneObject>(m_templatePath);
    PanelContent* screen = ScreenContent(m_parentPanel);
    // The hint hangs under the screen's animated dummy if it has one, otherwise under the screen's
    // own object.
    SceneObject* parent = screen ? (screen->AnimatedDummy() ? screen->AnimatedDummy() : &screen->Owner()) : nullptr;
    if (templ && parent) {
        m_textObject = SceneObject::Instantiate(*templ, parent);
        if (m_setAsFirstSibling) m_textObject->SetAsFirstSibling();
        m_fadeGroup = m_textObject->GetComponent<CanvasGroup>();
        // The fade works through the group's alpha, so a template without a CanvasGroup gets one
        // here.
        if (!m_fadeGroup) m_fadeGroup = m_textObject->AddComponent<CanvasGroup>();
        // A hint is read, never touched: the finger under it turns the figure.
        m_fadeGroup->blocksPointer = false;
        m_fadeGroup->interactable = false;
    } else {
        // The run goes on without an object: SetAlpha does nothing without a group, while the
        // routines still keep their times and can finish the action.
        Log::Error("{}: no hint '{}' over the screen {}", Name(), m_templatePath, PanelTypeName(m_parentPanel));
    }
    SetAlpha(0);
    if (MainManager* host = MainManager::TryInstance()) m_showRoutine = host->StartRoutine(FadeIn());
    if (m_detectSpeedUpStatistic) {
        m_boostDetected = false;
        // The player is remembered so that Stop unsubscribes from the same one, even if another is
        // current by then.
        m_boostPlayer = CurrentPlayer();
        if (m_boostPlayer) m_boostPlayer->EventBoost.Add(this, &ShowTextAction::OnBoost);
    }
}

Routine ShowTextAction::FadeIn() {
    SetAlpha(0);
    double waitStart = Time::Now();
    while (Time::Now() - waitStart < m_waitForShowTime) co_await NextFrame{};
    // The fade is timed from here and not from the start of the wait, so a late frame at the end
    // of the wait does not shorten it.
    double showStart = Time::Now();
    for (;;) {
        co_await NextFrame{};
        float elapsed = static_cast<float>(Time::Now() - showStart);
        // With m_showTime 0.5, alpha is 0.5 after 0.25 seconds and 1 from 0.5 on; SetAlpha clamps
        // any overshoot. A time of zero shows the hint in one step and avoids the division.
        SetAlpha(m_showTime > 0 ? elapsed / m_showTime : 1);
        if (elapsed >= m_showTime) break;
    }
    m_showRoutine = {};
    IsShowed = true;
}

void ShowTextAction::StartHide() {
    // Sent before the fade-out, so DeltaTime runs from Run to this call and leaves the hiding time
    // out.
    Report("TutorialActionEnd");
    // A hint sent away while it still fades in fades out from where it stands.
    m_showRoutine.Stop();
    m_showRoutine = {};
    // A second call restarts the fade from the present alpha; two routines would otherwise write
    // the same value.
    m_hideRoutine.Stop();
    float from = std::clamp(Alpha(), 0.0f, 1.0f);
    if (MainManager* host = MainManager::TryInstance()) m_hideRoutine = host->StartRoutine(FadeOut(from));
}

Routine ShowTextAction::FadeOut(float fromAlpha) {
    SetAlpha(fromAlpha);
    double hideStart = Time::Now();
    for (;;) {
        co_await NextFrame{};
        float elapsed = static_cast<float>(Time::Now() - hideStart);
        // From alpha 0.6 with m_hideTime 2, one second gives 0.6 * (1 - 0.5) = 0.3 and two seconds
        // give 0. A time of zero goes straight to 0.
        SetAlpha(fromAlpha * (1 - (m_hideTime > 0 ? elapsed / m_hideTime : 1)));
        if (elapsed >= m_hideTime) break;
    }
    m_hideRoutine = {};
    // IsShowed falls and Finished rises with no frame between them, so the lesson's Tick does not
    // take a faded-out hint for one cut off during its fade-in. The object stays at alpha 0 until
    // Stop or the next Run destroys it.
    IsShowed = false;
    Finish();
}

void ShowTextAction::Stop() {
    // The routines end before the group and the object go. Finished is not set here, which is why
    // the lesson calls Finish after Stop.
    m_showRoutine.Stop();
    m_hideRoutine.Stop();
    m_showRoutine = {};
    m_hideRoutine = {};
    if (m_detectSpeedUpStatistic && m_boostPlayer) m_boostPlayer->EventBoost.Remove(this, &ShowTextAction::OnBoost);
    m_boostPlayer = nullptr;
    m_fadeGroup = nullptr;
    if (m_textObject) SceneObject::Destroy(m_textObject.Get());
    m_textObject = nullptr;
}

void ShowTextAction::OnBoost() {
    // Only the first boost of a run is reported; Run clears the flag.
    if (m_boostDetected) return;
    m_boostDetected = true;
    Report("TutorialBoost");
}

void ShowTextAction::Report(const char* eventName) const {
    Data data = Data::Map();
    data["Action"] = Data::String(Name());
    data["DeltaTime"] = Data::SingleFloat(static_cast<float>(Time::Now()) - StartTime);
    AnalyticsEventLink::Send(eventName, data);
}

void ShowTextAction::SetAlpha(float alpha) {
    if (m_fadeGroup) m_fadeGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float ShowTextAction::Alpha() const {
    return m_fadeGroup ? m_fadeGroup->alpha : 0;
}

bool ShowTextAction::IsSupported(MainManagerTypes::GameMode mode) const {
    // The lists name exclusions, so an empty list supports everything.
    return std::find(m_notSupportedModes.begin(), m_notSupportedModes.end(), mode) == m_notSupportedModes.end();
}

bool ShowTextAction::IsSupported(Social::SocialPlatform platform) const {
    return std::find(m_notSupportedSocials.begin(), m_notSupportedSocials.end(), platform) ==
           m_notSupportedSocials.end();
}

void CompositeShowTextOnGatePassAction::Describe(::Type<CompositeShowTextOnGatePassAction>& type) {
    type.Base<Action>()
        .Field("m_mainShowTextAction", &CompositeShowTextOnGatePassAction::m_mainShowTextAction)
        .Field("m_showTextActions", &CompositeShowTextOnGatePassAction::m_showTextActions)
        .Field("m_disableSpeedUpToTextActionIndex",
               &CompositeShowTextOnGatePassAction::m_disableSpeedUpToTextActionIndex)
        .Field("m_disableProgressToTextActionIndex",
               &CompositeShowTextOnGatePassAction::m_disableProgressToTextActionIndex)
        .Field("m_slowMultiplierForPlayer", &CompositeShowTextOnGatePassAction::m_slowMultiplierForPlayer)
        .Field("m_slowGatesCount", &CompositeShowTextOnGatePassAction::m_slowGatesCount);
}

void CompositeShowTextOnGatePassAction::Run() {
    Action::Run();
    GameFlowLink* flow = GameFlowLink::Current();
    // Without a flow link the hints are chosen as for Single.
    const auto mode = flow ? flow->CurrentGameMode() : MainManagerTypes::GameMode::Single;
    PlayerLink* player = CurrentPlayer();
    // The lesson starts at full health.
    if (Profile* profile = Profile::TryInstance())
        if (BalanceManager* balance = BalanceManager::TryInstance())
            profile->ProfileData().SetStartHealth(mode, balance->MaxHealth());
    if (player) player->SetStartHealth();

    const Social::SocialPlatform platform = Social::Social::Instance().GetSocialPlatform();
    // Rebuilt on each run with the supported hints only, and the indices below count in this list.
    // Of three authored hints with the second unsupported, index 1 is the third.
    m_curModeShowTextActions.clear();
    for (const Ref<ShowTextAction>& hint : m_showTextActions)
        if (hint && hint->IsSupported(mode) && hint->IsSupported(platform)) m_curModeShowTextActions.push_back(hint);

    // Tick does nothing until the setup is complete. The index -1 means that StartTextAction(0)
    // finds no earlier hint to hide.
    m_started = false;
    m_curTextIndex = -1;
    m_player = player;
    if (m_player) m_player->EventGatePassed.Add(this, &CompositeShowTextOnGatePassAction::OnGatePassed);
    // A negative index switches the restriction off. A set one must not exceed the number of
    // supported hints, because StartTextAction, which lifts it, gets no index above Count().
    if (m_player && m_disableSpeedUpToTextActionIndex >= 0) m_player->SetSpeedUpEnabled(false);
    // With m_slowGatesCount 2 the player is slowed during sub-hints 0 and 1, and the second passed
    // gate lifts it.
    if (m_player && m_slowGatesCount >= 0) m_player->SetSlowDownKoefficient(m_slowMultiplierForPlayer);

    m_hud = nullptr;
    if (m_disableProgressToTextActionIndex >= 0) {
        PanelContent* screen = ScreenContent(PanelType::HUDPanel);
        auto* hud = dynamic_cast<TutorialHudLink*>(screen);
        SceneObject* bar = hud ? hud->NextFigureProgressObject() : nullptr;
        if (bar && bar->ActiveSelf()) {
            // Kept only if the bar was active. Otherwise Hud() stays null, and the lesson later
            // shows no indicators that it did not hide itself.
            m_hud = screen;
            hud->HideIndicatorsForTutorial();
        }
    }
    m_started = true;
    if (m_mainShowTextAction) m_mainShowTextAction->Run();
    StartTextAction(0);
}

TutorialHudLink* CompositeShowTextOnGatePassAction::Hud() const {
    return dynamic_cast<TutorialHudLink*>(m_hud.Get());
}

ShowTextAction* CompositeShowTextOnGatePassAction::SubHint(int index) const {
    // Answers null for -1 and for Count(), so callers can ask for the neighbour of the first or
    // last hint without checking the range.
    return index >= 0 && index < Count() ? m_curModeShowTextActions[index].Get() : nullptr;
}

void CompositeShowTextOnGatePassAction::StartTextAction(int index) {
    // The restrictions are lifted before the hints change, so they also end when the index is
    // Count() and no next hint exists.
    if (m_player && index == m_disableSpeedUpToTextActionIndex) m_player->SetSpeedUpEnabled(true);
    if (m_player && index == m_slowGatesCount) m_player->SetSlowDownKoefficient(-1);
    if (index == m_disableProgressToTextActionIndex)
        if (TutorialHudLink* hud = Hud()) hud->ShowIndicatorsForTutorial();
    // The last sub-hint is sent away here, once, when the lesson ends as well.
    if (ShowTextAction* current = SubHint(m_curTextIndex)) current->StartHide();
    m_curTextIndex = index;
    // With three hints, Run starts 0, the first two gates start 1 and 2, and the third gate brings
    // index 3, which has no hint and ends the lesson. With no supported hints the lesson reaches
    // its end during Run.
    if (ShowTextAction* next = SubHint(index)) {
        next->Run();
        return;
    }
    if (m_mainShowTextAction) m_mainShowTextAction->StartHide();
    MarkFirstInGameHintsShowed();
}

void CompositeShowTextOnGatePassAction::OnGatePassed(Level::Gate* /*gate*/, bool /*damaged*/) {
    // Once the index is at Count() further gates are ignored, so the ending is not run twice.
    if (m_curTextIndex < Count()) StartTextAction(m_curTextIndex + 1);
}

void CompositeShowTextOnGatePassAction::Tick() {
    if (!m_started) return;
    if (m_mainShowTextAction && !m_mainShowTextAction->Finished) m_mainShowTextAction->Tick();
    // Applies to the steps between sub-hints. At Count() the last one is left to fade out, whether
    // or not it was fully shown.
    if (m_curTextIndex < Count() && m_curTextIndex >= 1) {
        ShowTextAction* previous = SubHint(m_curTextIndex - 1);
        // Sent away before its fade-in ended: it goes at once.
        if (previous && !previous->IsShowed && !previous->Finished) {
            previous->Stop();
            previous->Finish();
        }
    }
    // The lesson is over only when both hints have faded out; a missing hint counts as gone.
    if (m_curTextIndex >= Count()) {
        ShowTextAction* last = SubHint(Count() - 1);
        bool mainShowing = m_mainShowTextAction && !m_mainShowTextAction->Finished;
        bool lastShowing = last && !last->Finished;
        if (!mainShowing && !lastShowing) Finish();
    }
}

void CompositeShowTextOnGatePassAction::Stop() {
    // Before a run has started the main hint is left alone. A finished one is still stopped,
    // because that destroys its object.
    if (m_started && m_mainShowTextAction) {
        m_mainShowTextAction->Stop();
        m_mainShowTextAction->Finish();
    }
    // After the last gate the index is Count(), so the hint before it is the one that may still be
    // fading. Indices out of range give null and are skipped.
    for (int index : {m_curTextIndex - 1, m_curTextIndex})
        if (ShowTextAction* hint = SubHint(index); hint && !hint->Finished) {
            hint->Stop();
            hint->Finish();
        }
    // Unsubscribes from the player remembered in Run, who need not be the current one any more.
    if (m_player) m_player->EventGatePassed.Remove(this, &CompositeShowTextOnGatePassAction::OnGatePassed);
    m_player = nullptr;
    m_started = false;
}

}  // namespace Scenario
