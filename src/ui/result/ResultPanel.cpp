/*
 * Ends a run on screen: it counts up the run's score and plastic, stores the run in the profile,
 * shows the mode's totals and offers a doubling video and a share card. OnShow drives all of this
 * in a fixed order, since the totals and the card read what the store leaves in the profile. Video
 * and screenshot answers come back through callbacks that hold a Ref to the panel and test it
 * first. m_plasticCount links the showing to the video's reward.
 */
#include "ui/result/ResultPanel.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/scene/FieldTraits.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "figures/Figure.h"
#include "flow/MainManager.h"
#include "flow/text/TextHelpers.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/GameFlowLink.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"
#include "ui/panels/PanelArgs.h"
#include "ui/panels/links/AdsLink.h"
#include "ui/panels/links/AnalyticsEventLink.h"
#include "ui/screens/ScreenRequests.h"
#include "ui/share/ScreenShotSharing.h"
#include "ui/share/ScreenshotSharingItem.h"

using Bus = BroadcastEvent::BroadcastEventManager;

namespace {

/// An interstitial is asked for at most once per this many ticks (100 ns) after the last video request.
constexpr int64_t kInterstitialGapTicks = 2LL * 60 * 10'000'000;

PlayerLink* CurrentPlayer() {
    GameFlowLink* flow = GameFlowLink::Current();
    return flow ? flow->Player() : nullptr;
}

// Without a game flow the mode reads as Single, so callers get a usable value and need no check of
// their own.
MainManagerTypes::GameMode CurrentMode() {
    GameFlowLink* flow = GameFlowLink::Current();
    return flow ? flow->CurrentGameMode() : MainManagerTypes::GameMode::Single;
}

}  // namespace

void ResultPanel::Describe(::Type<ResultPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_timeForFillScore", &ResultPanel::m_timeForFillScore)
        .Field("m_timeForFillPlastic", &ResultPanel::m_timeForFillPlastic)
        .Field("m_currentScore", &ResultPanel::m_currentScore)
        .Field("m_totalScore", &ResultPanel::m_totalScore)
        .Field("m_totalScoreSection", &ResultPanel::m_totalScoreSection)
        .Field("m_bestScore", &ResultPanel::m_bestScore)
        .Field("m_currentPlastic", &ResultPanel::m_currentPlastic)
        .Field("m_totalPlastic", &ResultPanel::m_totalPlastic)
        .Field("m_adsButton", &ResultPanel::m_adsButton)
        .Field("m_sharingItem", &ResultPanel::m_sharingItem)
        .Field("m_sharingItemBig", &ResultPanel::m_sharingItemBig)
        .Field("m_isRandomMode", &ResultPanel::m_isRandomMode)
        .Field("m_defaultObjectsDummy", &ResultPanel::m_defaultObjectsDummy)
        .Field("m_figureOpenedObjectsDummy", &ResultPanel::m_figureOpenedObjectsDummy)
        .Field("m_restartDummy", &ResultPanel::m_restartDummy)
        .Field("m_backgroundImage", &ResultPanel::m_backgroundImage)
        .Field("m_colors", &ResultPanel::m_colors)
        .Field("m_leaderboards", &ResultPanel::m_leaderboards)
        .Field("m_sharingBig", &ResultPanel::m_sharingBig)
        .Field("m_sharingVideo", &ResultPanel::m_sharingVideo)
        .Field("m_flowModeSharingTotalScoreId", &ResultPanel::m_flowModeSharingTotalScoreId)
        .Method("OnRestartClick", &ResultPanel::OnRestartClick)
        .Method("OnBackToMenuClick", &ResultPanel::OnBackToMenuClick)
        .Method("OnPlayAds", &ResultPanel::OnPlayAds)
        .Method("OnShareClick", &ResultPanel::OnShareClick);
}

void ResultPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    const auto mode = CurrentMode();
    const auto modeIndex = static_cast<size_t>(mode);
    // A mode with no entry in the colour list leaves the image's colour as it was.
    if (m_backgroundImage && modeIndex < m_colors.size()) m_backgroundImage->color = m_colors[modeIndex];
    ApplyReason(args);

    float score = 0;
    int plastic = 0;
    std::string figureName;
    // With no player the score and plastic stay 0 and the name empty, so the panel still shows,
    // with zero counters and no video offer.
    if (PlayerLink* player = CurrentPlayer()) {
        const FigureStats& run = std::as_const(*player).TotalSessionStats();
        score = run.m_scores;
        plastic = run.m_plastic;
        figureName = run.FigureName();
    }
    StartRoutine(AnimateCounterAsync(m_currentScore, 0, score, m_timeForFillScore, ScoreFormatter(figureName)));
    StartRoutine(AnimateCounterAsync(m_currentPlastic, 0, static_cast<float>(plastic), m_timeForFillPlastic,
                                     Formatter(&ResultPanel::FormatterPlusWhenMoreZero)));
    // Kept for OnDoublePlasticResult, which runs long after this method's locals are gone and pays
    // out this amount.
    m_plasticCount = plastic;

    // Must come before ShowTotals and OfferSharing: both read the mode's stats from the profile,
    // and would otherwise show them as they stood before this run.
    if (Profile* profile = Profile::TryInstance()) profile->StoreCurStats(mode, false);
    ShowTotals();

    // A run that brought no plastic has nothing to double, so neither the button nor its event
    // appears.
    SetAdsButtonActive(m_plasticCount > 0);
    if (m_plasticCount > 0) SendEvent("DoublePlasticProposed");
    OfferSharing(score);

    Bus::Instance().Call(ResultPanelShowedArgs());
    // Both flags matter: a player who is not dead, or who is dead for the end of the game, gets no
    // interstitial here.
    if (PlayerLink* player = CurrentPlayer(); player && player->IsDead() && !player->IsDeadForEndGame())
        TryShowInterstitial();

    if (m_sharingItem) m_sharingItem->Owner().SetActive(false);
    if (m_sharingBig) m_sharingBig->SetActive(true);
    if (m_leaderboards) m_leaderboards->SetActive(false);
}

// Arguments of another type change nothing, so the objects keep the state they had. A reason other
// than None and OpenedFigure switches both groups off.
void ResultPanel::ApplyReason(const std::shared_ptr<PanelShowArgs>& args) {
    auto* result = dynamic_cast<ResultPanelArgs*>(args.get());
    if (!result) return;
    const bool opened = result->Reason == ResultPanelReason::OpenedFigure;
    if (m_defaultObjectsDummy) m_defaultObjectsDummy->SetActive(result->Reason == ResultPanelReason::None);
    if (m_figureOpenedObjectsDummy) m_figureOpenedObjectsDummy->SetActive(opened);
    if (m_restartDummy) {
        Profile* profile = Profile::TryInstance();
        // Without a profile the restart object is hidden, as when the profile does not ask for it.
        m_restartDummy->SetActive(profile && profile->RestartMustBeEnabled);
    }
}

ResultPanel::Formatter ResultPanel::ScoreFormatter(const std::string& figureName) const {
    // The plus sign tells that the score goes towards the next figure, which only a locked next figure needs.
    if (!m_isRandomMode) {
        if (BalanceManager* balance = BalanceManager::TryInstance()) {
            const std::vector<Figure*>& figures = balance->Figures();
            int index = balance->GetFormIndex(figureName);
            // The sign test has to stay first: an index of -1 cast to size_t and raised by one
            // wraps to 0, which would pass the bound and look at the first figure. With 5 figures,
            // index 3 checks figure 4, while index 4 has no next figure and gets the plain format.
            if (index >= 0 && static_cast<size_t>(index) + 1 < figures.size() && figures[index + 1] &&
                !Level::IUnlockableExt::IsOpened(*figures[index + 1]))
                return &ResultPanel::FormatterPlusWhenMoreZero;
        }
    }
    return &TextProvider::DefaultFormatter;
}

void ResultPanel::ShowTotals() {
    Profile* profile = Profile::TryInstance();
    if (!profile) return;
    // The stats are those of the current mode, while the plastic below is the whole inventory,
    // shared by the modes.
    const auto& stats = profile->GetModeStats(CurrentMode());
    if (m_totalScore) {
        m_totalScore->Owner().SetActive(true);
        if (m_totalScoreSection) m_totalScoreSection->SetActive(true);
        m_totalScore->text = TextProvider::DefaultFormatter(stats.TotalStats().m_scores);
    }
    if (m_bestScore) m_bestScore->text = TextProvider::DefaultFormatter(stats.BestsStats().m_scores);
    if (m_totalPlastic) m_totalPlastic->text = std::to_string(profile->Inventory().Plastic());
}

// Both offers lead to the same reward, so they are switched together, here and nowhere else. That
// keeps one from staying open after the other was used.
void ResultPanel::SetAdsButtonActive(bool active) {
    if (m_adsButton) m_adsButton->SetActive(active);
    // The sharing block's video offer stands and falls with the double-plastic button.
    if (m_sharingVideo) m_sharingVideo->SetActive(active);
}

void ResultPanel::TryShowInterstitial() {
    Profile* profile = Profile::TryInstance();
    if (!profile) return;
    const int64_t now = ProfileData::NowTicks();
    // INT64_MAX marks a time that was never set. Replacing it with the present starts the gap now,
    // so the first call asks for nothing, and it keeps the addition below from overflowing.
    if (profile->LastIntersentialShowTimeTicks == INT64_MAX) profile->LastIntersentialShowTimeTicks = now;
    // The gap is 2 * 60 * 10,000,000 = 1,200,000,000 ticks, or two minutes. The comparison is
    // strict, so a request exactly two minutes old still holds the interstitial back. The answer
    // is ignored, as nothing on the panel depends on it.
    if (profile->LastIntersentialShowTimeTicks + kInterstitialGapTicks < now)
        AdsLink::Request([](AdsTypes::Result) {}, AdsTypes::Placement::ResultScreen, AdsTypes::AdType::Intersential,
                         AdsTypes::Mode::Silent);
}

void ResultPanel::OnPlayAds() {
    SendEvent("DoublePlastic");
    // Switched off before the request, so a second tap cannot ask for another video while the
    // first is pending. Only a failed or canceled video brings the button back.
    SetAdsButtonActive(false);
    // Stamped at the request and not at the answer, so the interstitial gap counts from the tap
    // whatever the result.
    if (Profile* profile = Profile::TryInstance()) profile->LastIntersentialShowTimeTicks = ProfileData::NowTicks();
    Ref<ResultPanel> self(this);
    AdsLink::Request(
        [self](AdsTypes::Result result) {
            if (self) self->OnDoublePlasticResult(result);
        },
        AdsTypes::Placement::DoublePlastic, AdsTypes::AdType::RewardedVideo, AdsTypes::Mode::Default);
}

// After a success the offer stays off, so a showing pays out once. With m_plasticCount at 30 the
// inventory grows by 30 and the run's label counts from 30 to 60.
void ResultPanel::OnDoublePlasticResult(AdsTypes::Result result) {
    if (!AdsTypes::IsSuccess(result)) {
        SetAdsButtonActive(true);
        return;
    }
    Bus::Instance().Call(DoublePlasticEventArg());
    Profile* profile = Profile::TryInstance();
    if (profile) profile->Inventory().SetPlastic(profile->Inventory().Plastic() + m_plasticCount);
    StartRoutine(AnimateCounterAsync(m_currentPlastic, static_cast<float>(m_plasticCount),
                                     2.0f * static_cast<float>(m_plasticCount), m_timeForFillPlastic,
                                     Formatter(&ResultPanel::FormatterPlusWhenMoreZero)));
    // The total is written at once, without a count-up, from the inventory that has just been
    // raised.
    if (m_totalPlastic && profile) m_totalPlastic->text = std::to_string(profile->Inventory().Plastic());
}

void ResultPanel::OnRestartClick() {
    StartGameEventArgs start;
    // The mode is read at the click, so the new run starts in the mode the flow reports then.
    start.GameMode = CurrentMode();
    Bus::Instance().Call(start);
}

void ResultPanel::OnBackToMenuClick() {
    SendEvent("StartMenu");
    if (MainManager* flow = MainManager::TryInstance()) flow->StartMenu(false, false);
}

void ResultPanel::OnBackClick() {
    // One press closes at most one card, the small one before the big one; the menu is reached
    // only when neither is open.
    if (m_mainCanvasGroup && !m_mainCanvasGroup->interactable) return;
    // An open share card closes first.
    if (m_sharingItem && m_sharingItem->IsOpenedState())
        m_sharingItem->OnChangeStateClick();
    else if (m_sharingItemBig && m_sharingItemBig->IsOpenedState())
        m_sharingItemBig->OnChangeStateClick();
    else
        OnBackToMenuClick();
}

void ResultPanel::OfferSharing(float runScore) {
    // Both share views are needed: with either one missing, no clicks are subscribed, no picture
    // is made and no event is sent. OnDestroy tests the same pair.
    if (!m_sharingItem || !m_sharingItemBig) return;
    SubscribeShareClicks(true);
    // In Single mode the mode's total replaces this value: a run of 40 that brings the total to
    // 900 gives a card with 900. Other modes keep the run's own score.
    float cardScore = runScore;
    ScreenShotSharing* composer = ScreenShotSharing::FindInScenes();
    if (CurrentMode() == MainManagerTypes::GameMode::Single) {
        // A single-figure run's card tells the mode's total, which every run adds to.
        if (Profile* profile = Profile::TryInstance())
            cardScore = profile->GetModeStats(CurrentMode()).TotalStats().m_scores;
        if (composer)
            composer->SetTranslatedScoreText(
                Localization::Utils::TextManagerExtensions::Translate(m_flowModeSharingTotalScoreId));
    }
    if (composer) {
        Ref<ResultPanel> self(this);
        composer->GenerateRandomScreenshot(cardScore, [self](Texture* texture) {
            // The picture may arrive after the panel is gone, hence the test before it is handed
            // to the views.
            if (self) self->OnRendered(texture);
        });
    }
    SendEvent("SharingProposed");
}

void ResultPanel::SubscribeShareClicks(bool subscribe) {
    for (const Ref<ScreenshotSharingItem>& view : {m_sharingItem, m_sharingItemBig}) {
        if (!view) continue;
        // Removed first even when subscribing, because OfferSharing runs on every showing.
        // Otherwise a second showing would add the handler again and one tap would send two
        // ShareClick events.
        view->EventShareClick.Remove(this, &ResultPanel::OnShareClick);
        if (subscribe) view->EventShareClick.Add(this, &ResultPanel::OnShareClick);
    }
}

void ResultPanel::OnShareClick() {
    SendEvent("ShareClick");
}

void ResultPanel::OnRendered(Texture* texture) {
    if (m_sharingItem) m_sharingItem->SetScreenshot(texture);
    if (m_sharingItemBig) m_sharingItemBig->SetScreenshot(texture);
}

void ResultPanel::OnDestroy() {
    // The views' events hold a plain pointer to this panel, so the handlers must go before it
    // does.
    if (m_sharingItem && m_sharingItemBig) SubscribeShareClicks(false);
}

void ResultPanel::SendEvent(const char* name) const {
    AnalyticsEventLink::Send(name, ScreenRequests::RunEventData(LastType()));
}
