/*
 * Builds the mode list and carries a choice from a toggle to the figure panel. Each toggle points
 * back to its panel and calls AnimateSelection, which records the mode in the profile and starts
 * MoveSelection; that routine moves the highlight and then, for a click, asks for the figure panel
 * over the broadcast bus. While it runs, m_selectionInProcess turns further choices away. Before
 * the tutorial is done, a choice may go through a message board instead, and the board's hide
 * event opens the panel. The smaller components list the figures, broadcast a run start or press
 * the start button of a place-gate page.
 */
#include "ui/menu/SelectModePanel.h"

#include "analytics/AnalyticsEvents.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/BroadcastEventManagerExtensions.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/RunMessages.h"
#include "core/helpers/GameModeExt.h"
#include "core/social/Social.h"
#include "core/social/leaderboards/LeaderBoardManager.h"
#include "effects/configs/EffectConfigComponent.h"
#include "engine/assets/ResourcePatterns.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "figures/Figure.h"
#include "flow/text/TextHelpers.h"
#include "level/interactives/Chromaticity.h"
#include "platform/services/GameServices.h"
#include "progression/achievements/LeaderBoardFeeds.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"
#include "ui/menu/MenuHelpers.h"
#include "ui/menu/ModeSlider.h"
#include "ui/menu/SliderInfo.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/widgets/Rating.h"
#include "ui/widgets/SmallWidgets.h"

using BroadcastEvent::BroadcastEventManager;

void SelectModePanel::Describe(::Type<SelectModePanel>& type) {
    type.Base<PanelContent>()
        .Field("m_chromaticity", &SelectModePanel::m_chromaticity)
        .Field("m_toggleGroup", &SelectModePanel::m_toggleGroup)
        .Field("m_selectedImage", &SelectModePanel::m_selectedImage)
        .Field("m_toggleTemplatePath", &SelectModePanel::m_toggleTemplatePath)
        .Field("m_selectionTime", &SelectModePanel::m_selectionTime)
        .Field("m_starsCountText", &SelectModePanel::m_starsCountText)
        .Method("OpenStarsLeaderboard", &SelectModePanel::OpenStarsLeaderboard)
        .Method("OnClick", &SelectModePanel::OnClick);
    // Filled in with the name of each mode the picker offers; a mode without its toggle is a fault.
    ResourcePatterns::Add<SelectModePanel, SetModeToggle>(
        "m_toggleTemplatePath", [](const SelectModePanel&, const std::string& pattern) {
            // Uses the same ToggleModes list that OnCreate walks, so a mode added there reaches
            // both.
            return MenuHelpers::FormatModePaths(pattern, MenuHelpers::ToggleModes());
        });
}

// The bus was given this object's address, so a handler still registered must go before the panel
// does.
SelectModePanel::~SelectModePanel() {
    SubscribeBoardHidden(false);
}

// Without a toggle group no toggles are built. A missing prefab costs only its own mode: it is
// logged and the loop goes on.
void SelectModePanel::OnCreate() {
    if (!m_toggleGroup) return;
    for (GameMode mode : MenuHelpers::ToggleModes()) {
        std::string path = MenuHelpers::FormatModePath(m_toggleTemplatePath, mode);
        auto* templ = Resources::Load<SetModeToggle>(path);
        if (!templ) {
            Log::Warning("{}: no mode toggle at '{}'", Owner().Path(), path);
            continue;
        }
        SceneObject* copy = SceneObject::Instantiate(templ->Owner(), &m_toggleGroup->Owner());
        auto* toggle = copy->GetComponent<SetModeToggle>();
        toggle->Init(mode, this);
        toggle->SetGroup(m_toggleGroup.Get());
        m_modeElements.emplace_back(toggle);
    }
    // The highlight draws over the toggles.
    if (m_selectedImage) m_selectedImage->Owner().SetAsLastSibling();
}

void SelectModePanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    if (m_starsCountText)
        m_starsCountText->SetText(
            TextProvider::DefaultFormatter(static_cast<float>(Profile::Instance().ProfileData().StarsCount())));
    if (m_chromaticity) m_chromaticity->ApplyColor();
}

// Dropping the subscription first ends any wait left from an earlier visit, so a later hide of the
// board does not open the figure panel. The toggles are refreshed here because AnimateSelection
// refuses to run while the panel is still being shown.
void SelectModePanel::OnShowFinish() {
    SubscribeBoardHidden(false);
    PanelContent::OnShowFinish();
    for (Ref<SetModeToggle>& toggle : m_modeElements)
        if (toggle) toggle->RefreshView();
}

// The flag keeps at most one registration: a repeated call does nothing, and Remove is reached
// only after an Add.
void SelectModePanel::SubscribeBoardHidden(bool subscribe) {
    if (subscribe == m_boardHiddenSubscribed) return;
    m_boardHiddenSubscribed = subscribe;
    if (subscribe)
        BroadcastEventManager::Instance().Add(this, &SelectModePanel::OnBoardHidden);
    else
        BroadcastEventManager::Instance().Remove(this, &SelectModePanel::OnBoardHidden);
}

void SelectModePanel::AnimateSelection(bool withOpenPanel, RectTransform* target, GameMode mode) {
    // A choice made during a running move, or while the panel is hidden or in transition, is
    // dropped and not queued.
    if (m_selectionInProcess || IsShowHideProcess() || !IsShown()) return;
    Profile& profile = Profile::Instance();
    // The single mode is open from the start. Tapping the random mode before the tutorial is done
    // stores Single as the last mode and shows the board, with no highlight move.
    if (mode == GameMode::Single || ProfileData::TutorialIsDone()) {
        profile.SetLastGameMode(mode);
        StartRoutine(MoveSelection(withOpenPanel, target));
        return;
    }
    profile.SetLastGameMode(GameMode::Single);
    // Subscribed before the board is shown, so its hide event cannot be missed.
    SubscribeBoardHidden(true);
    MessageBoardManager::Instance().ShowFirstNonSingleMode();
}

// Hide events of other panels arrive here too and are ignored. Unsubscribing before the request
// makes one board lead to one opening of the figure panel.
void SelectModePanel::OnBoardHidden(const PanelHideFinishEvent& message) {
    if (message.PanelType != PanelType::MessageBoardFirstNonSingleMode) return;
    SubscribeBoardHidden(false);
    BroadcastEventManagerExtensions::ShowPanel(BroadcastEventManager::Instance(), PanelType::SwipeFormsPanel);
}

namespace {
/// Where a rectangle's centre lies in the highlight's parent, as the highlight's anchored position: the highlight
/// is anchored at its parent's centre.
Vec2 AnchoredPositionOver(const RectTransform& highlight, const RectTransform& target) {
    Rect screen = target.ScreenRect();
    SceneObject* parent = highlight.Owner().Parent();
    Vec3 centre(screen.Center(), 0);
    Vec3 local = parent ? parent->InverseTransformPoint(centre) : centre;
    auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    // Local points are measured from the parent's pivot, while the anchored position counts from
    // its centre, so the centre is subtracted. With a parent rectangle from (0, 0) to (200, 100),
    // a target centred at (130, 70) gives (30, 20).
    Vec2 origin = parentRect ? parentRect->LocalRect().Center() : Vec2(0);
    return Vec2(local) - origin;
}
}  // namespace

// The target is held as a Ref and tested again after each wait, since it may go away during the
// move. With no highlight or no target the move is skipped, but the figure panel is still opened
// if asked for.
Routine SelectModePanel::MoveSelection(bool withOpenPanel, Ref<RectTransform> target) {
    m_selectionInProcess = true;
    if (m_selectedImage && target) {
        double t0 = Time::Now();
        Vec2 startPos = m_selectedImage->anchoredPosition;
        Vec2 startSize = m_selectedImage->sizeDelta;
        // The start values are fixed, but the target's place and size are read each frame, so the
        // highlight still lands right if the layout shifts. At 0.35 seconds, 0.07 seconds in gives
        // k = 0.2. A time of 0 skips the loop, and with it the division.
        while (Time::Now() < t0 + m_selectionTime && m_selectedImage && target) {
            float k = static_cast<float>((Time::Now() - t0) / m_selectionTime);
            m_selectedImage->anchoredPosition =
                Math::Lerp(startPos, AnchoredPositionOver(*m_selectedImage, *target), k);
            m_selectedImage->sizeDelta = Math::Lerp(startSize, target->Size(), k);
            co_await NextFrame{};
        }
        // The last pass of the loop has k below 1, so the exact end values are set here.
        if (m_selectedImage && target) {
            m_selectedImage->anchoredPosition = AnchoredPositionOver(*m_selectedImage, *target);
            m_selectedImage->sizeDelta = target->Size();
        }
        co_await NextFrame{};
    }
    // Cleared before the panel is requested, so the request does not run with a selection still
    // marked as in progress.
    m_selectionInProcess = false;
    if (withOpenPanel)
        BroadcastEventManagerExtensions::ShowPanel(BroadcastEventManager::Instance(), PanelType::SwipeFormsPanel);
}

void SelectModePanel::OpenStarsLeaderboard() {
    // The callback captures nothing and works through shared instances only, so it does not depend
    // on this panel still existing when the answer comes.
    Social::Social::Instance().TryConnect([](bool success, const std::string& /*error*/) {
        if (!success) {
            MessageBoardManager::Instance().ShowNoInternetConnection();
            return;
        }
        // The stars board by its platform identifier; without one the platform's screen of every board.
        Platform::GameServices* platform = Platform::GameServices::Active();
        if (!platform) return;
        for (const auto& board : Social::LeaderBoards::LeaderBoardManager::Instance().Elements()) {
            // The stars board is recognised by its type, and the first one found is used.
            if (!dynamic_cast<Social::LeaderBoards::StarsScore*>(board.Get())) continue;
            platform->ShowLeaderboards(board->leaderboardID());
            return;
        }
        platform->ShowLeaderboards();
    });
}

void SetModeToggle::Describe(::Type<SetModeToggle>& type) {
    type.Base<Toggle>()
        .Field("m_title", &SetModeToggle::m_title)
        .Field("m_description", &SetModeToggle::m_description)
        .Field("m_scoreValue", &SetModeToggle::m_scoreValue)
        .Field("m_modeProgressText", &SetModeToggle::m_modeProgressText)
        .Field("m_modeProgress", &SetModeToggle::m_modeProgress)
        .Field("m_starsValue", &SetModeToggle::m_starsValue)
        .Field("m_canvasGroup", &SetModeToggle::m_canvasGroup)
        .Field("m_targetSelectedRect", &SetModeToggle::m_targetSelectedRect)
        .Field("m_clickEffect", &SetModeToggle::m_clickEffect);
}

// The mode and the panel are set before the object is activated, because OnEnable refreshes the
// view from them.
void SetModeToggle::Init(GameMode gameMode, SelectModePanel* selectModePanel) {
    m_mode = gameMode;
    m_panel = selectModePanel;
    if (m_title) m_title->SetText(TextProvider::GetTranslatedGameModeName(gameMode));
    if (m_description) m_description->SetText(TextProvider::GetTranslatedGameModeDescription(gameMode));
    // An announced mode is drawn at half opacity, with a canvas group added if the prefab has
    // none. It still takes clicks, which OnPointerClick answers with a message.
    if (GameModeExt::IsComingSoon(gameMode)) {
        if (!m_canvasGroup) m_canvasGroup = GetComponent<CanvasGroup>();
        if (!m_canvasGroup) m_canvasGroup = Owner().AddComponent<CanvasGroup>();
        m_canvasGroup->alpha = 0.5f;
    }
    Owner().SetActive(true);
    // Set after the activation, so a refresh caused by it does not use up the one automatic
    // highlight move; a later refresh does.
    m_animateSelectionAfterEnable = true;
}

void SetModeToggle::OnEnable() {
    Toggle::OnEnable();
    // Enabling can come before Init, when there is no panel yet, or before the profile exists;
    // both cases skip the refresh.
    if (m_panel && Profile::TryInstance()) RefreshView();
}

void SetModeToggle::RefreshView() {
    // Number is the value before Init, so a toggle without a mode shows nothing.
    if (m_mode == GameMode::Number) return;
    Profile& profile = Profile::Instance();
    bool on = m_mode == profile.LastGameMode();
    // Set without notifying, so showing the stored mode does not count as a choice by the player.
    SetIsOnWithoutNotify(on);
    if (on && m_animateSelectionAfterEnable && m_panel) {
        // Cleared before the call, so each Init allows one automatic move, made without opening
        // the figure panel.
        m_animateSelectionAfterEnable = false;
        m_panel->AnimateSelection(false, m_targetSelectedRect.Get(), m_mode);
    }
    auto& stats = profile.GetModeStats(m_mode);
    if (m_mode == GameMode::Single) {
        if (m_scoreValue) m_scoreValue->SetText(TextProvider::DefaultFormatter(stats.TotalStats().m_scores));
        int total = 0, bought = 0;
        for (Figure* figure : BalanceManager::Instance().Figures()) {
            // Free figures count on neither side. With 10 figures, 2 of them free and 4 of the
            // rest bought, the share is 4 / 8 = 0.5: the text gets 50 and the rating 0.5.
            if (figure->IsFreeForOpen()) continue;
            ++total;
            if (Level::IUnlockableExt::IsBought(*figure)) ++bought;
        }
        // No figure to buy: nothing is done yet.
        float f = total > 0 ? static_cast<float>(bought) / static_cast<float>(total) : 0.0f;
        if (m_modeProgressText) m_modeProgressText->SetText(TextProvider::GetModeProgressPercentsText(f * 100));
        if (m_modeProgress) m_modeProgress->SetRatingNormalized(f);
        if (m_starsValue) m_starsValue->SetText(std::to_string(profile.ProfileData().SingleStarsCount()));
    } else if (m_mode == GameMode::Random) {
        // The random mode shows its best score, where the single mode shows the total over its
        // runs.
        if (m_scoreValue) m_scoreValue->SetText(TextProvider::DefaultFormatter(stats.BestsStats().m_scores));
        if (m_starsValue) m_starsValue->SetText(std::to_string(profile.ProfileData().RandomStarsCount()));
    }
}

void SetModeToggle::OnPointerClick(const PointerEventData& eventData) {
    // Returns before the base class sees the click, so an announced mode is never switched on by
    // it.
    if (GameModeExt::IsComingSoon(m_mode)) {
        MessageBoardManager::Instance().ShowSimpleText(TextProvider::GetTranslatedGameModeDescriptionPopUp(m_mode));
        return;
    }
    Toggle::OnPointerClick(eventData);
    // The base call may have switched the toggle off or ignored the click; only a toggle that ends
    // up on goes further.
    if (!IsOn() || !IsInteractable()) return;
    if (m_clickEffect) m_clickEffect->PlayInPos();
    // Reports the mode that was tapped, even if AnimateSelection then falls back to Single.
    AnalyticsEvents::SelectMode(m_mode);
    if (m_panel) m_panel->AnimateSelection(true, m_targetSelectedRect.Get(), m_mode);
}

void SelectFormPanel::Describe(::Type<SelectFormPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_parent", &SelectFormPanel::m_parent)
        .Field("m_itemPrototype", &SelectFormPanel::m_itemPrototype);
}

void SelectFormPanel::OnCreate() {
    PanelContent::OnCreate();
    Build();
}

void SelectFormPanel::Build() {
    // Builds once. Without a prototype the flag stays unset, so a later call can still build.
    if (m_built || !m_itemPrototype) return;
    m_built = true;
    SceneObject* parent = m_parent ? m_parent.Get() : &Owner();
    // In the parent's group a tap on the figure already shown keeps it on, and so goes back to it, rather than
    // switching it off and leaving the list open with no figure marked.
    auto* group = parent->GetComponent<ToggleGroup>();
    for (Figure* figure : BalanceManager::Instance().Figures()) {
        SceneObject* item = SceneObject::Instantiate(*m_itemPrototype, parent);
        // The copy is switched on explicitly, so the prototype itself may be kept inactive.
        item->SetActive(true);
        auto* icon = item->GetComponent<FormIconItem>();
        if (!icon) continue;
        if (group) icon->SetGroup(group);
        icon->Init(*figure, *this);
        m_items.emplace_back(icon);
    }
}

void SelectFormPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    // The items are built only once, so each show has to bring them up to date.
    for (auto& item : m_items)
        if (item) item->UpdateForm();
}

void StartGameButton::Describe(::Type<StartGameButton>& type) {
    type.Base<Component>()
        .Field("m_gameModeForStart", &StartGameButton::m_gameModeForStart)
        .Method("OnClick", &StartGameButton::OnClick);
}

// Only broadcasts the request with its mode; starting the run is up to the listeners.
void StartGameButton::OnClick() {
    StartGameEventArgs start;
    start.GameMode = m_gameModeForStart;
    BroadcastEventManager::Instance().Call(start);
}

void StartPlaceGateMode::Describe(::Type<StartPlaceGateMode>& type) {
    type.Base<Component>().Method("StartPlaceGateModeClick", &StartPlaceGateMode::StartPlaceGateModeClick);
}

// Searches the loaded scenes root by root and presses the first place-gate page found. The return
// prevents a second start if there are more, and with none the click does nothing.
void StartPlaceGateMode::StartPlaceGateModeClick() {
    for (Scene* scene : World::Get().LoadedScenes()) {
        for (size_t i = 0; i < scene->RootCount(); ++i) {
            std::vector<ModeSlider*> sliders;
            scene->Root(i)->GetComponentsInChildren(sliders, true);
            for (ModeSlider* slider : sliders) {
                if (slider->Mode() != MainManagerTypes::GameMode::PlaceGate) continue;
                slider->OnStartButtonClick();
                return;
            }
        }
    }
}
