/*
 * Drives the menu's figure panel through its show and hide steps. The first show builds one hidden
 * ModeSlider page per page mode, and the panel then forwards the start and end of shows and hides
 * to the page whose mode matches the profile's last game mode. Alongside that it listens to two
 * sources: message boards, between OnShow and OnHide, to switch the page's arrows, and purchases,
 * from OnShowFinish until the rate-us figure is bought or the panel hides. Flags guard both
 * subscriptions, so they are added and removed in pairs.
 */
#include "ui/menu/SwipeFormsPanel.h"

#include "ads/AdsHelper.h"
#include "ads/TrelvoAds.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/ProgressionMessages.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"
#include "ui/menu/MenuHelpers.h"
#include "ui/menu/ModeSlider.h"
#include "ui/menu/SliderInfo.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/widgets/SmallWidgets.h"

using BroadcastEvent::BroadcastEventManager;
using GameMode = MainManagerTypes::GameMode;

void SwipeFormsPanel::Describe(::Type<SwipeFormsPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_modeSubPanelParent", &SwipeFormsPanel::m_modeSubPanelParent)
        .Field("m_modeSubPanelTemplate", &SwipeFormsPanel::m_modeSubPanelTemplate)
        .Field("m_innertiaRotator", &SwipeFormsPanel::m_innertiaRotator)
        .Field("m_swipeRect", &SwipeFormsPanel::m_swipeRect)
        .Field("m_formNumberForShowRateus", &SwipeFormsPanel::m_formNumberForShowRateus)
        .Field("m_touchRecognizer", &SwipeFormsPanel::m_touchRecognizer)
        .Method("OnTrophiesButtonClick", &SwipeFormsPanel::OnTrophiesButtonClick)
        .Method("OnStatsButtonClick", &SwipeFormsPanel::OnStatsButtonClick)
        .Method("OnShareButtonClick", &SwipeFormsPanel::OnShareButtonClick)
        .Method("OnSocialButtonClick", &SwipeFormsPanel::OnSocialButtonClick)
        .Method("OnRateClick", &SwipeFormsPanel::OnRateClick);
}

void SwipeFormsPanel::OnTrophiesButtonClick() {
    Log::Info("OnTrophiesButtonClick");
}

void SwipeFormsPanel::OnStatsButtonClick() {
    Log::Info("OnStatsButtonClick");
}

void SwipeFormsPanel::OnShareButtonClick() {
    Log::Info("OnShareButtonClick");
}

void SwipeFormsPanel::OnSocialButtonClick() {
    Log::Info("OnSocialButtonClick");
}

void SwipeFormsPanel::OnRateClick() {
    Log::Info("OnRateClick");
}

SwipeFormsPanel::SwipeFormsPanel() = default;

// Covers a panel destroyed while still shown, when OnHide has not dropped the purchase listener.
// The board events are dropped by DeInit.
SwipeFormsPanel::~SwipeFormsPanel() {
    if (m_buySubscribed) BroadcastEventManager::Instance().Remove(this, &SwipeFormsPanel::OnSomeBought);
}

void SwipeFormsPanel::OnDestroy() {
    DeInit();
}

ModeSliderLink* SwipeFormsPanel::GetTargetMode() const {
    return TargetSlider();
}

// Looks the page up on each call and does not remember it, so the result follows the profile's
// mode at that moment. It is null before Build, after DeInit, and when no profile exists; callers
// test for that.
ModeSlider* SwipeFormsPanel::TargetSlider() const {
    if (!Profile::TryInstance()) return nullptr;
    GameMode mode = Profile::Instance().LastGameMode();
    for (const Ref<ModeSlider>& slider : m_modeSliders)
        if (slider && slider->Mode() == mode) return slider.Get();
    return nullptr;
}

// Uses the anchors alone, as fractions of the screen; offsets play no part. On a 1000 by 2000
// screen, anchors from (0, 0.25) to (1, 0.75) give x 0, y 500, width 1000, height 1000.
Rect SwipeFormsPanel::GetSwipeRectByRect(const RectTransform& rect) {
    // Pixels and the recogniser's units are one here: the scale factor is 1.
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return Rect{rect.anchorMin.x * w, rect.anchorMin.y * h, (rect.anchorMax.x - rect.anchorMin.x) * w,
                (rect.anchorMax.y - rect.anchorMin.y) * h};
}

Rect SwipeFormsPanel::SwipeRect() const {
    return m_swipeRect ? GetSwipeRectByRect(*m_swipeRect) : Rect{};
}

namespace {
Figure* ElementFigure(SceneObject* element) {
    return ModeSlider::FigureOf(element);
}
}  // namespace

bool SwipeFormsPanel::FormVisibleConditionSingle(SceneObject* element) {
    Figure* figure = ElementFigure(element);
    if (!figure) return false;
    BalanceManager& balance = BalanceManager::Instance();
    const auto& figures = balance.Figures();
    // The highest bought index counts, not the number bought. With indices 0, 1 and 3 bought, last
    // is 3 and indices 0 to 4 pass, the unbought 2 among them. With nothing bought, last stays -1
    // and index 0 alone passes.
    int last = -1;
    for (size_t i = 0; i < figures.size(); ++i)
        if (Level::IUnlockableExt::IsBought(*figures[i])) last = static_cast<int>(i);
    int index = balance.GetFormIndex(figure->Name());
    return index >= 0 && index <= last + 1;
}

bool SwipeFormsPanel::FormVisibleConditionFree(SceneObject* element) {
    Figure* figure = ElementFigure(element);
    return figure && Level::IUnlockableExt::IsBought(*figure);
}

void SwipeFormsPanel::Build() {
    // Set before the template is tested, so a panel without a template does not try again at the
    // next show.
    m_inited = true;
    Rect swipe = SwipeRect();
    // The boundary is in place before the pages receive the recogniser in Init.
    m_touchRecognizer.SetBoundary(swipe);
    if (!m_modeSubPanelTemplate) return;
    for (GameMode mode : MenuHelpers::PageModes()) {
        SceneObject* copy = SceneObject::Instantiate(m_modeSubPanelTemplate->Owner(), m_modeSubPanelParent.Get());
        // A page shows only while it is the target of a show. It is set up hidden, so that its score labels
        // count up the last run's scores when it first shows.
        copy->SetActive(false);
        auto* slider = copy->GetComponent<ModeSlider>();
        m_modeSliders.emplace_back(slider);
        slider->Init(mode, m_touchRecognizer, m_innertiaRotator, swipe);
    }
}

void SwipeFormsPanel::SubscribeBoards(bool subscribe) {
    MessageBoardManager* boards = MessageBoardManager::TryInstance();
    // Repeated calls with the same value do nothing. Without a manager the flag is left alone, so
    // a later show can still subscribe.
    if (!boards || subscribe == m_boardsSubscribed) return;
    m_boardsSubscribed = subscribe;
    if (subscribe) {
        boards->EventStarShow.Add(this, &SwipeFormsPanel::OnMessageStartShow);
        boards->EventStarHide.Add(this, &SwipeFormsPanel::OnMessageStartHide);
    } else {
        boards->EventStarShow.Remove(this, &SwipeFormsPanel::OnMessageStartShow);
        boards->EventStarHide.Remove(this, &SwipeFormsPanel::OnMessageStartHide);
    }
}

void SwipeFormsPanel::SetMenuVisualsAlpha(float alpha) {
    GalaxyAlphaSetter::SetAlphaForAll(alpha);
}

void SwipeFormsPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    // Must come first: TargetSlider finds nothing until the pages exist.
    if (!m_inited) Build();
    SubscribeBoards(true);
    PanelContent::OnShow(args);
    if (ModeSlider* slider = TargetSlider()) slider->OnStartShowElement();
    SetMenuVisualsAlpha(1);
}

void SwipeFormsPanel::OnShowFinish() {
    PanelContent::OnShowFinish();
    if (ModeSlider* slider = TargetSlider()) slider->OnEndShowElement();
    CountShowAfterDeath();
    // A true answer means the figure is already bought and there is nothing to wait for. Otherwise
    // the question is put again after each purchase while the panel is shown.
    if (!CheckRateUs() && !m_buySubscribed) {
        BroadcastEventManager::Instance().Add(this, &SwipeFormsPanel::OnSomeBought);
        m_buySubscribed = true;
    }
}

void SwipeFormsPanel::CountShowAfterDeath() {
    Profile& profile = Profile::Instance();
    if (!profile.LastGameEndPlayerDead) return;
    // A byte held in memory only: it wraps from 255 to 0 and starts at 0 with every launch.
    const auto count = static_cast<uint8_t>(profile.TrelvoCrossPromoDeadsCountForShowAd + 1);
    // Stored before the ads are looked up, so shows count even when no AdsHelper exists.
    profile.TrelvoCrossPromoDeadsCountForShowAd = count;
    // Asks at 5, 10 and so on up to 255. The wrapped 0 also divides by 5 and is ruled out by name,
    // so the next request after 255 comes at 5.
    if (count == 0 || count % 5 != 0) return;
    AdsHelper* ads = AdsHelper::TryInstance();
    if (!ads) return;
    // A silent request: nothing shows when the promotion is not ready, and the panel takes input again whatever
    // the answer.
    ads->ShowAd<TrelvoAds>(
        [self = Ref<SwipeFormsPanel>(this)](AdsTypes::Result) {
            // The answer may come after the panel is gone, hence the captured Ref and this test.
            if (!self) return;
            if (auto* group = self->Owner().GetComponentInChildren<CanvasGroup>(true)) group->interactable = true;
        },
        AdsTypes::Placement::Default, AdsTypes::AdType::Video, AdsTypes::Mode::Silent);
}

// Tells whether the configured figure is bought, whether or not the board was shown on this call.
// The number counts from 1: 6 looks at figures[5]. Zero, a negative number or one beyond the list
// gives false.
bool SwipeFormsPanel::CheckRateUs() {
    int n = m_formNumberForShowRateus;
    const auto& figures = BalanceManager::Instance().Figures();
    if (n <= 0 || static_cast<int>(figures.size()) < n) return false;
    if (!Level::IUnlockableExt::IsBought(*figures[static_cast<size_t>(n) - 1])) return false;
    ProfileData& data = Profile::Instance().ProfileData();
    if (!data.m_rateUsShowedForForm) {
        // Marked in the profile data before the board opens, so later calls skip the request.
        data.m_rateUsShowedForForm = true;
        MessageBoardManager::Instance().TryShowRateUs(true);
    }
    return true;
}

void SwipeFormsPanel::OnSomeBought(const BuyEventArg& /*message*/) {
    // Runs for any purchase, not just a figure's; the listener stays until the configured figure
    // is among the bought ones.
    if (!CheckRateUs() || !m_buySubscribed) return;
    BroadcastEventManager::Instance().Remove(this, &SwipeFormsPanel::OnSomeBought);
    m_buySubscribed = false;
}

void SwipeFormsPanel::OnHide() {
    if (m_buySubscribed) BroadcastEventManager::Instance().Remove(this, &SwipeFormsPanel::OnSomeBought);
    m_buySubscribed = false;
    SubscribeBoards(false);
    if (ModeSlider* slider = TargetSlider()) slider->OnStartHideElement();
    SetMenuVisualsAlpha(0);
    PanelContent::OnHide();
}

void SwipeFormsPanel::OnHideFinish() {
    if (ModeSlider* slider = TargetSlider()) slider->OnEndHideElement();
    PanelContent::OnHideFinish();
}

void SwipeFormsPanel::OnMessageStartShow(MessageBoardPanelShowArgs* /*args*/) {
    if (ModeSlider* slider = TargetSlider()) slider->DisableSwitcherArrows();
}

void SwipeFormsPanel::OnMessageStartHide(const BackPanelEventArg& /*args*/) {
    if (ModeSlider* slider = TargetSlider()) slider->EnableSwitcherArrows();
}

void SwipeFormsPanel::OnBackClick() {
    if (m_mainCanvasGroup && !m_mainCanvasGroup->interactable) return;
    // The page is offered the press first; when it returns true, the press ends here and the panel
    // stays open.
    if (ModeSlider* slider = TargetSlider(); slider && slider->OnBack()) return;
    PanelContent::OnBackClick();
}

// Can be called again without harm, since the list is then empty and the board listener gone.
// m_inited stays true, so a later show builds no new pages.
void SwipeFormsPanel::DeInit() {
    SubscribeBoards(false);
    for (Ref<ModeSlider>& slider : m_modeSliders) {
        if (!slider) continue;
        // The page shuts itself down while its scene object still exists; the object is destroyed
        // after that.
        slider->DeInit();
        SceneObject::Destroy(&slider->Owner());
    }
    m_modeSliders.clear();
}
