/*
 * Holds the behaviour of small, mostly independent menu parts. The figure icon and the home page
 * button take their look from profile or text state and send the user on when clicked. The
 * scrolling text moves its content each frame, while the background fade runs as a routine that
 * writes a material property. The leaderboard and achievement buttons share one callback for
 * failures. The click-sound tool walks the buttons below its object and sets an effect component
 * on them.
 */
#include "ui/widgets/SmallWidgets.h"

#include "core/localization/TextManager.h"
#include "core/social/achievements/AchievementManager.h"
#include "core/social/leaderboards/LeaderBoardManager.h"
#include "effects/GameEffectHooks.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "figures/Figure.h"
#include "flow/text/TextHelpers.h"
#include "platform/OpenUrl.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"
#include "progression/profile/Profile.h"
#include "ui/panels/PanelContent.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/widgets/FigureIcon.h"

#include <algorithm>

// Figure icon.

void FormIconItem::Describe(::Type<FormIconItem>& type) {
    type.Base<Toggle>()
        .Field("m_text", &FormIconItem::m_text)
        .Field("m_notAvailableDummy", &FormIconItem::m_notAvailableDummy)
        .Field("m_onClick", &FormIconItem::m_onClick)
        .Field("m_figureIcon", &FormIconItem::m_figureIcon)
        .Field("m_openScoreText", &FormIconItem::m_openScoreText)
        .Field("m_boughtColor", &FormIconItem::m_boughtColor)
        .Field("m_lockedColor", &FormIconItem::m_lockedColor);
}

void FormIconItem::Init(Figure& figure, PanelContent& panel) {
    // UpdateForm returns early until the figure is set here, so Init has to come before any
    // refresh.
    m_figure = &figure;
    m_content = &panel;
    // The index counts from 0 and the shown number from 1: index 4 reads "5".
    if (m_text) m_text->SetText(std::to_string(BalanceManager::Instance().GetFormIndex(&figure) + 1));
    if (m_figureIcon) m_figureIcon->SetPoints(figure.Points());
    if (m_openScoreText) m_openScoreText->SetText(TextProvider::DefaultFormatter(figure.StatsForOpen().m_scores));
    UpdateForm();
}

// Can be called again after a purchase or a new choice: it reads the state afresh and touches
// neither the shape nor the texts that Init wrote.
void FormIconItem::UpdateForm() {
    if (!m_figure) return;
    const bool bought = IsAvailable();
    if (m_notAvailableDummy) m_notAvailableDummy->SetActive(!bought);
    if (m_text) m_text->Owner().SetActive(bought);
    if (m_figureIcon) m_figureIcon->color = bought ? m_boughtColor : m_lockedColor;
    // Set without notifying, because a refresh is not a choice by the user and must not run the
    // toggle's change handlers.
    SetIsOnWithoutNotify(Profile::Instance().LastFigureName == m_figure->Name());
    SetInteractable(bought);
}

bool FormIconItem::IsAvailable() const {
    return m_figure && Level::IUnlockableExt::IsBought(*m_figure);
}

void FormIconItem::OnPointerClick(const PointerEventData& event) {
    // The base class handles the click first, so that IsOn below gives the state after it.
    Toggle::OnPointerClick(event);
    if (IsOn() && m_figure) {
        // Stored before the panel steps back, so that whatever OnBackClick brings up can already
        // read the new choice.
        Profile::Instance().LastFigureName = m_figure->Name();
        if (m_content) m_content->OnBackClick();
    }
    // Runs for a click that left the toggle off too, and after the panel has been told to step
    // back.
    m_onClick.Invoke();
}

// Scrolling text.

void ScrollInfo::Describe(::Type<ScrollInfo>& type) {
    type.Base<Component>()
        .Field("m_myScrollRect", &ScrollInfo::m_myScrollRect)
        .Field("m_scrollSpeed", &ScrollInfo::m_scrollSpeed)
        .Field("m_flagStop", &ScrollInfo::m_flagStop);
}

void ScrollInfo::OnStart() {
    if (!m_myScrollRect) return;
    // A scroll rect without a viewport of its own scrolls within its own rectangle.
    RectTransform* viewport = m_myScrollRect->viewport ? m_myScrollRect->viewport.Get()
                                                       : m_myScrollRect->Owner().GetComponent<RectTransform>();
    if (viewport) {
        m_heightViewPort = viewport->Size().y;
        m_posViewPort = viewport->anchoredPosition;
    }
    m_content = m_myScrollRect->content;
    // The sizes are read once, at start; content that grows later still wraps at the old height.
    if (m_content) m_heightContent = m_content->Size().y;
}

void ScrollInfo::OnUpdate() {
    if (m_flagStop || !m_content) return;
    Vec2 position = m_content->anchoredPosition;
    // With a viewport at 0 that is 400 high and content of 1000, the text runs from -400 up to
    // 1000 and then jumps back to -400. At a speed of 50 one round takes 1400 / 50 = 28 seconds.
    const float bottom = m_posViewPort.y - m_heightViewPort;
    if (position.y >= bottom && position.y <= m_posViewPort.y + m_heightContent)
        position.y += m_scrollSpeed * Time::Delta();
    else
        position.y = bottom;
    m_content->anchoredPosition = position;
}

void ScrollInfo::OnPointerDown(const PointerEventData& /*event*/) {
    m_flagStop = true;
}

void ScrollInfo::OnPointerUp(const PointerEventData& /*event*/) {
    m_flagStop = false;
}

// Background fade.

void GalaxyAlphaSetter::Describe(::Type<GalaxyAlphaSetter>& type) {
    type.Base<Component>()
        .Field("m_speed", &GalaxyAlphaSetter::m_speed)
        .Method("SetAlpha", &GalaxyAlphaSetter::SetAlpha);
}

void GalaxyAlphaSetter::SetAlphaForAll(float alpha) {
    // Inactive ones too, so that a backdrop shown later starts from the alpha last asked for.
    std::vector<GalaxyAlphaSetter*> setters;
    for (SceneObject* root : World::Get().LiveRoots()) root->GetComponentsInChildren(setters, true);
    for (GalaxyAlphaSetter* setter : setters) setter->SetAlpha(alpha);
}

void GalaxyAlphaSetter::SetAlpha(float alpha) {
    if (Owner().ActiveInHierarchy()) {
        // Two fades at once would both write the alpha in each frame and pull it to different
        // targets.
        StopRoutine(m_fade);
        m_fade = StartRoutine(Fade(alpha));
    } else {
        // No fade is started on an inactive object; it takes the final value directly.
        Write(alpha);
    }
}

float GalaxyAlphaSetter::Read() const {
    auto* renderer = GetComponent<ParticleSystemRenderer>();
    if (!renderer) return 0;
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    return block.GetFloat("_Alpha");
}

void GalaxyAlphaSetter::Write(float value) {
    auto* renderer = GetComponent<ParticleSystemRenderer>();
    if (!renderer) return;
    MaterialPropertyBlock block;
    // The block is read back before the change, so the other values it holds are written back
    // along with the new alpha.
    renderer->GetPropertyBlock(block);
    block.SetFloat("_Alpha", value);
    renderer->SetPropertyBlock(block);
}

Routine GalaxyAlphaSetter::Fade(float alpha) {
    float value = Read();
    // The direction is fixed at the start and decides both the sign of the step and the end test.
    // m_speed has to be above 0 for the loop to reach its end.
    const bool down = value > alpha;
    while (down ? value > alpha : value < alpha) {
        value += down ? -m_speed : m_speed;
        // A step that meets or passes the target is not written. From 0.2 to 0.25 with a step of
        // 0.02 the frames show 0.22 and 0.24; 0.26 ends the loop, and the line after it writes
        // exactly 0.25.
        if (down ? value <= alpha : value >= alpha) break;
        Write(value);
        co_await NextFrame();
    }
    Write(alpha);
}

// Links.

void OpenUrlButton::Describe(::Type<OpenUrlButton>& type) {
    type.Base<Component>().Field("m_url", &OpenUrlButton::m_url).Method("OnClick", &OpenUrlButton::OnClick);
}

void OpenUrlButton::OnClick() {
    Log::Warning("Need check internet and show message?");
    Platform::OpenUrl(m_url);
}

void OpenHomePage::Describe(::Type<OpenHomePage>& type) {
    type.Base<Component>()
        .Field("m_image", &OpenHomePage::m_image)
        .Field("m_homePageSprite", &OpenHomePage::m_homePageSprite)
        .Field("m_chineseHomePageSprite", &OpenHomePage::m_chineseHomePageSprite)
        .Method("OnClick", &OpenHomePage::OnClick);
}

void OpenHomePage::OnEnable() {
    if (!m_image) return;
    // Chosen anew at each enable, so a change of language or network shows the next time the
    // button is enabled.
    m_image->texture = TextProvider::IsChineseHomePage() ? m_chineseHomePageSprite : m_homePageSprite;
}

void OpenHomePage::OnClick() {
    // The address is asked for at the click, so it follows the state at that moment and not the
    // picture set earlier.
    Platform::OpenUrl(TextProvider::GetHomePageUrl());
}

// Game services.

namespace {

// Passed to both Show calls below, which report their result through it; success needs no message.
void ShowNoInternetWhenFailed(bool ok) {
    if (!ok) MessageBoardManager::Instance().ShowNoInternetConnection();
}

}  // namespace

void LeaderboardsButton::Describe(::Type<LeaderboardsButton>& type) {
    type.Base<Component>().Method("OnClick", &LeaderboardsButton::OnClick);
}

void LeaderboardsButton::OnClick() {
    Social::LeaderBoards::LeaderBoardManager::Instance().Show(ShowNoInternetWhenFailed);
}

void AchievementsButton::Describe(::Type<AchievementsButton>& type) {
    type.Base<Component>().Method("OnClick", &AchievementsButton::OnClick);
}

void AchievementsButton::OnClick() {
    Social::Achievements::AchievementManager::Instance().Show(ShowNoInternetWhenFailed);
}

// Placeholders.

void TrophiesButton::Describe(::Type<TrophiesButton>& type) {
    type.Base<Component>().Method("OnClick", &TrophiesButton::OnClick);
}

void TrophiesButton::OnClick() {
    Log::Info("TrophiesButton");
}

void ShareButton::Describe(::Type<ShareButton>& type) {
    type.Base<Component>().Method("OnClick", &ShareButton::OnClick);
}

void ShareButton::OnClick() {
    Log::Info("ShareButton");
}

void StatsButton::Describe(::Type<StatsButton>& type) {
    type.Base<Component>().Method("OnClick", &StatsButton::OnClick);
}

void StatsButton::OnClick() {
    Log::Info("StatsButton");
}

// Click sounds.

void ButtonClickSoundSetter::ListOfButtons::Describe(::Type<ListOfButtons>& type) {
    type.Field("m_targetEffectName", &ListOfButtons::m_targetEffectName).Field("m_list", &ListOfButtons::m_list);
}

void ButtonClickSoundSetter::Describe(::Type<ButtonClickSoundSetter>& type) {
    type.Base<Component>()
        .Field("m_defaultEffectName", &ButtonClickSoundSetter::m_defaultEffectName)
        .Field("m_exceptButtons", &ButtonClickSoundSetter::m_exceptButtons)
        .Method("FillButtons", &ButtonClickSoundSetter::FillButtons)
        .Authoring();
}

// Works on the whole subtree: each button gets the default effect name unless an exception list
// contains it.
void ButtonClickSoundSetter::FillButtons() {
    Log::Warning("ButtonClickSoundSetter does not work on templates yet");
    std::vector<Button*> buttons;
    // The flag takes in inactive buttons, so those on hidden parts get their sound too.
    Owner().GetComponentsInChildren(buttons, true);
    for (Button* button : buttons) {
        std::string name = m_defaultEffectName;
        for (const ListOfButtons& entry : m_exceptButtons) {
            if (std::any_of(entry.m_list.begin(), entry.m_list.end(),
                            [button](const Ref<Button>& b) { return b.Get() == button; })) {
                name = entry.m_targetEffectName;
                // The first list that contains the button decides; later lists with the same
                // button have no effect.
                break;
            }
        }
        // An empty name leaves the button as it is, so a list with an empty effect name exempts
        // its buttons from the default.
        if (name.empty()) continue;
        // A component from an earlier run is reused and renamed, so filling twice does not put two
        // on one button.
        auto* effect = button->Owner().GetComponent<EffectConfigComponentOrbelith>();
        if (!effect) effect = button->Owner().AddComponent<EffectConfigComponentOrbelith>();
        effect->SetEffectName(name);
        Log::Info("Fill for {}", button->Owner().Name());
    }
}
