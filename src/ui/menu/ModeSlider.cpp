/*
 * Builds a menu page in Init, then reacts to show and hide calls, carousel events and
 * plastic-count messages. Changes of the current figure go through OnFormChanged, which refreshes
 * the statistics, start button, decor, info box and health bar, and on a shown page also records
 * the choice in the Profile. Carousel previews are copies, so TemplateOf maps them back by name to
 * the BalanceManager's figures before ownership is checked. A purchase has two steps joined by
 * m_pendingPurchase: OnBuyFormClick remembers the figure, and FactOfBuyForm checks it again and
 * pays.
 */
#include "ui/menu/ModeSlider.h"

#include "ads/AdsPlasticGranter.h"
#include "analytics/AnalyticsEvents.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "core/bus/RunMessages.h"
#include "core/helpers/SceneHelpers.h"
#include "core/helpers/SceneObjectExtension.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/assets/ResourcePatterns.h"
#include "engine/assets/Resources.h"
#include "engine/input/AnyTouchRecognizer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "figures/Figure.h"
#include "flow/text/TextHelpers.h"
#include "level/fog/VolumetricFog.h"
#include "level/interactives/Chromaticity.h"
#include "player/rotation/InnertiaRotator.h"
#include "progression/balance/BalanceManager.h"
#include "progression/novelty/NoveltyUiIndicator.h"
#include "progression/profile/Profile.h"
#include "ui/hud/ComplexBar.h"
#include "ui/menu/ElementSwitcher.h"
#include "ui/menu/MenuHelpers.h"
#include "ui/menu/SliderInfo.h"
#include "ui/menu/SwipeFormsPanel.h"
#include "ui/menu/TargetFormRotator.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/share/ScreenShotSharing.h"
#include "ui/share/ScreenshotSharingItem.h"
#include "ui/widgets/MenuLabels.h"

using BroadcastEvent::BroadcastEventManager;
using Level::IUnlockableExt::IsBought;
using Localization::Utils::TextManagerExtensions::Translate;

// Binds the editor-set members and the callable methods to string names. The purchase steps
// PlayerResurect2InFormTag and UpdateCurrentDeniedElement are listed because the animation reaches
// them by name, so a renamed method needs its string and the data that uses it changed together.
void ModeSlider::Describe(Type<ModeSlider>& type) {
    type.Base<Component>()
        .Field("m_formDeniedPrototype", &ModeSlider::m_formDeniedPrototype)
        .Field("m_canvasGroup", &ModeSlider::m_canvasGroup)
        .Field("m_holder", &ModeSlider::m_holder)
        .Field("m_startButton", &ModeSlider::m_startButton)
        .Field("m_startButtonTextForSingle", &ModeSlider::m_startButtonTextForSingle)
        .Field("m_modeSwitcher", &ModeSlider::m_modeSwitcher)
        .Field("m_modeDeniedSwitcher", &ModeSlider::m_modeDeniedSwitcher)
        .Field("m_modeNameText", &ModeSlider::m_modeNameText)
        .Field("m_adsPlasticGranter", &ModeSlider::m_adsPlasticGranter)
        .Field("m_sharingItem", &ModeSlider::m_sharingItem)
        .Field("m_healthBar", &ModeSlider::m_healthBar)
        .Field("m_nextFormButton", &ModeSlider::m_nextFormButton)
        .Field("m_camera3D", &ModeSlider::m_camera3D)
        .Field("m_animator", &ModeSlider::m_animator)
        .Field("m_onShowStart", &ModeSlider::m_onShowStart)
        .Field("m_onShowFinish", &ModeSlider::m_onShowFinish)
        .Field("m_onHideStart", &ModeSlider::m_onHideStart)
        .Field("m_onHideFinish", &ModeSlider::m_onHideFinish)
        .Field("m_statsTemplatePath", &ModeSlider::m_statsTemplatePath)
        .Field("m_tipTemplatePath", &ModeSlider::m_tipTemplatePath)
        .Field("m_selectModeTemplatePath", &ModeSlider::m_selectModeTemplatePath)
        .Field("m_startButtonTextId", &ModeSlider::m_startButtonTextId)
        .Field("m_chromaticityPath", &ModeSlider::m_chromaticityPath)
        .Field("m_totalShareFormatter", &ModeSlider::m_totalShareFormatter)
        .Field("m_bestShareFormatter", &ModeSlider::m_bestShareFormatter)
        .Field("m_textFormLevelFromTotalId", &ModeSlider::m_textFormLevelFromTotalId)
        .Field("m_speedBuyFormEffect", &ModeSlider::m_speedBuyFormEffect)
        .Field("m_deniedHideEffect", &ModeSlider::m_deniedHideEffect)
        .Field("m_deniedHideEffectWithChangeMesh", &ModeSlider::m_deniedHideEffectWithChangeMesh)
        .Field("m_randomTipNewFormsInSingleId", &ModeSlider::m_randomTipNewFormsInSingleId)
        .Field("m_rotationSpeed", &ModeSlider::m_rotationSpeed)
        .Field("m_decorTags", &ModeSlider::m_decorTags)
        .Field("m_decorTemplate", &ModeSlider::m_decorTemplate)
        .Field("m_decorTemplateTag", &ModeSlider::m_decorTemplateTag)
        .Field("m_chromaticitySwitchTime", &ModeSlider::m_chromaticitySwitchTime)
        .Method("OnStartButtonClick", &ModeSlider::OnStartButtonClick)
        .Method("OnBuyFormClick", &ModeSlider::OnBuyFormClick)
        .Method("OnStartPlaceholderClick", &ModeSlider::OnStartPlaceholderClick)
        .Method("UpdateCurrentDeniedElement", &ModeSlider::UpdateCurrentDeniedElement)
        .Method("PlayerResurect2InFormTag", &ModeSlider::PlayerResurect2InFormTag)
        .Method("ShowFirstNotBought", &ModeSlider::ShowFirstNotBought)
        .Method("ShowPrevForm", &ModeSlider::ShowPrevForm)
        .Method("ShowNextForm", &ModeSlider::ShowNextForm)
        .Method("OnShowSharingView", &ModeSlider::OnShowSharingView)
        .Method("DisableSwitcherArrows", &ModeSlider::DisableSwitcherArrows)
        .Method("EnableSwitcherArrows", &ModeSlider::EnableSwitcherArrows);
    // Filled in with the name of each mode that has a page. A mode may go without its own statistics, tip or mode
    // button (InitCommon leaves them out), but not without its colour scheme.
    auto modes = [](const ModeSlider&, const std::string& pattern) {
        // Expands one pattern into a path per page mode, so that assets whose paths are only put
        // together at run time can still be listed in advance.
        return MenuHelpers::FormatModePaths(pattern, MenuHelpers::PageModes());
    };
    // The three templates are registered with an extra true, which the colour scheme below does
    // without. They are also the ones InitCommon looks for with Resources::Exists before loading.
    for (const char* field : {"m_statsTemplatePath", "m_tipTemplatePath", "m_selectModeTemplatePath"})
        ResourcePatterns::Add<ModeSlider, SceneObject>(field, modes, true);
    ResourcePatterns::Add<ModeSlider, Interactives::Chromaticity>("m_chromaticityPath", modes);
}

// Defaulted here and not in the header, because the unique_ptr members hold types that the header
// only forward-declares; creating and destroying them needs the full definitions included above.
ModeSlider::ModeSlider() = default;

// Covers a page destroyed without DeInit: the message bus would otherwise keep a handler bound to
// a dead object. After DeInit the flag is false and nothing is removed twice.
ModeSlider::~ModeSlider() {
    if (m_subscribed) BroadcastEventManager::Instance().Remove(this, &ModeSlider::OnPlasticCountChanged);
}

void ModeSlider::OnDestroy() {
    if (m_modeSwitcher) m_modeSwitcher->Clear();
    if (m_modeDeniedSwitcher) m_modeDeniedSwitcher->Clear();
}

namespace {
/// The balance tables' own figure of the same name: previews are copies, and the tables know the templates.
Figure* TemplateOf(Figure* figure) {
    // A null figure stays null, and a figure whose name the tables don't know is returned as it
    // is, so callers need only one null check.
    if (!figure) return nullptr;
    BalanceManager& balance = BalanceManager::Instance();
    int index = balance.GetFormIndex(figure->Name());
    return index >= 0 ? balance.Figures()[static_cast<size_t>(index)] : figure;
}

// Index of the last bought figure in table order, or -1 when none is bought. The loop does not
// stop at the first hit: with figures 0, 1 and 3 bought it returns 3.
int LastBoughtIndex() {
    const auto& figures = BalanceManager::Instance().Figures();
    int last = -1;
    for (size_t i = 0; i < figures.size(); ++i)
        if (IsBought(*figures[i])) last = static_cast<int>(i);
    return last;
}

// Does nothing for a missing object or one without a Selectable, so pages without a start button
// need no check of their own.
void SetInteractable(SceneObject* object, bool interactable) {
    if (!object) return;
    if (auto* selectable = object->GetComponent<Selectable>()) selectable->interactable = interactable;
}
}  // namespace

// Lets callers treat elements of both carousels alike. A placeholder has no figure component of
// its own to offer, so its FormDeniedView is asked first; an element that is neither kind gives
// null.
Figure* ModeSlider::FigureOf(SceneObject* element) {
    if (!element) return nullptr;
    if (auto* denied = element->GetComponent<FormDeniedView>()) return denied->Form();
    return element->GetComponent<Figure>();
}

// Sets the page up for its mode. The mode, the rotator and the touch recognizer must be stored
// before InitCommon and the mode's own set-up run, since those format paths with m_gameMode and
// ConfigureRotator dereferences both copies.
void ModeSlider::Init(GameMode gameMode, const AnyTouchRecognizer& touchRecognizer,
                      const InnertiaRotator& innertiaRotator, const Rect& swipeTransform) {
    m_swipeTransform = swipeTransform;
    // The page starts as not shown, so figure changes during set-up don't overwrite the selection
    // in the Profile.
    m_isShown = false;
    Owner().SetName(Owner().Name() + MenuHelpers::ModeName(gameMode));
    m_gameMode = gameMode;
    // The page keeps its own copies of the rotator and the recognizer, so it doesn't depend on how
    // long the caller's objects live.
    m_innertiaRotator = std::make_unique<InnertiaRotator>(innertiaRotator);
    m_touchRecognizer = std::make_unique<AnyTouchRecognizer>(touchRecognizer);
    if (m_modeNameText) m_modeNameText->SetText(TextProvider::GetTranslatedGameModeName(gameMode));
    if (m_modeSwitcher) {
        // The tips follow the figure carousel's moves.
        m_modeSwitcher->StartShowElement().Listeners().Add(
            this, std::function<void(SceneObject*)>([this](SceneObject*) { m_startShowElementEvent.Invoke(); }));
        m_modeSwitcher->EndShowElement().Listeners().Add(
            this, std::function<void(SceneObject*)>([this](SceneObject*) { m_endShowElementEvent.Invoke(); }));
    }
    InitCommon();
    // The single and place-gate modes share the carousel of all figures, while the random mode has
    // one preview. The two modes that drop their decor here get it back through ShowDecor when the
    // page is shown. Other modes get only the common parts.
    switch (gameMode) {
        case GameMode::Single:
            InitForms();
            DisableCurDecor();
            break;
        case GameMode::Random:
            InitRandom();
            DisableCurDecor();
            break;
        case GameMode::PlaceGate:
            InitForms();
            break;
        default:
            break;
    }
    if (m_camera3D) Level::VolumetricFogBase::AddCamera(*m_camera3D);
}

// Creates the parts that do not depend on the kind of carousel: statistics, tip and mode button
// from per-mode templates, then the ads granter, the bus subscription and the colour scheme.
// Without m_holder the page's own object becomes the parent.
void ModeSlider::InitCommon() {
    SceneObject* holder = m_holder ? m_holder.Get() : &Owner();
    auto instantiate = [&](const std::string& path) -> SceneObject* {
        // A mode may go without one of these parts.
        std::string modePath = MenuHelpers::FormatModePath(path, m_gameMode);
        // Existence is asked first, so a mode without this part gets a null template and no failed
        // load.
        SceneObject* templ = Resources::Exists(modePath) ? Resources::Load<SceneObject>(modePath) : nullptr;
        if (!templ) return nullptr;
        // Made inactive, so that the copy's own start-up runs only once it knows its mode.
        return SceneObject::InstantiateInactive(*templ, holder);
    };
    if (SceneObject* stats = instantiate(m_statsTemplatePath)) {
        // The label is searched with inactive objects included, because the copy is still inactive
        // here. Its mode is set before SetActive, so that its start-up already sees the right one.
        m_stats = stats->GetComponentInChildren<FormStatsLabel>(true);
        if (m_stats) m_stats->SetTargetMode(m_gameMode);
        stats->SetActive(true);
    }
    if (SceneObject* tip = instantiate(m_tipTemplatePath)) {
        m_currentModeTip = tip;
        tip->SetActive(true);
    }
    if (SceneObject* modeButton = instantiate(m_selectModeTemplatePath)) modeButton->SetActive(true);
    if (m_adsPlasticGranter) m_adsPlasticGranter->Init();
    BroadcastEventManager::Instance().Add(this, &ModeSlider::OnPlasticCountChanged);
    // Remembers that the handler is on the bus; DeInit and the destructor both test this flag, and
    // whichever comes first removes it.
    m_subscribed = true;
    if (m_startButtonTextForSingle) m_startButtonTextForSingle->SetText(Translate(m_startButtonTextId));
    m_chromaticity =
        Resources::Load<Interactives::Chromaticity>(MenuHelpers::FormatModePath(m_chromaticityPath, m_gameMode));
}

// Makes a preview turnable, giving it the page's copies of the rotator and recognizer, the spin
// speed and the swipe area. It may only be called after Init has filled both pointers.
void ModeSlider::ConfigureRotator(SceneObject& preview) {
    auto* rotator = preview.AddComponent<TargetFormRotator>();
    rotator->SetConfigs(*m_innertiaRotator, m_rotationSpeed, *m_touchRecognizer, m_swipeTransform);
}

// Fills the carousels for the single and place-gate modes. Elements are added first, then the
// filters and listeners are set, then visibility is worked out, and last the single mode picks its
// starting figure.
void ModeSlider::InitForms() {
    if (!m_modeSwitcher) return;
    bool single = m_gameMode == GameMode::Single;
    if (m_startButton) SceneObjectExtension::TrySetActive(*m_startButton, true);
    const auto& figures = BalanceManager::Instance().Figures();
    for (size_t i = 0; i < figures.size(); ++i) {
        Figure* figure = figures[i];
        // The carousel shows a copy, but the availability condition is given the table's figure,
        // because ownership is looked up on that one.
        Figure* preview = figure->InstantiateForPreview(*m_modeSwitcher->Parent());
        ConfigureRotator(preview->Owner());
        preview->Owner().AddComponent<FormAvailableCondition>()->SetForm(figure);
        m_modeSwitcher->AddElement(&preview->Owner(), false);
        // Placeholders exist only in the single mode. They are added in the same loop as the
        // previews, so index i means the same figure in both carousels, which the later calls that
        // move both to one index rely on.
        if (single && m_modeDeniedSwitcher && m_formDeniedPrototype) {
            SceneObject* placeholder =
                SceneObject::Instantiate(m_formDeniedPrototype->Owner(), m_modeDeniedSwitcher->Parent());
            placeholder->GetComponent<FormDeniedView>()->SetForm(this, figure, static_cast<int>(i));
            auto* condition = placeholder->AddComponent<FormAvailableCondition>();
            condition->SetForm(figure);
            // The same condition reversed: the preview and its placeholder give opposite answers
            // for a figure, so buying it swaps one for the other.
            condition->Invert = true;
            m_modeDeniedSwitcher->AddElement(placeholder, false);
        }
    }
    // Both carousels must use the same filter; with different ones their visible elements would no
    // longer line up.
    auto filter = single ? &SwipeFormsPanel::FormVisibleConditionSingle : &SwipeFormsPanel::FormVisibleConditionFree;
    m_modeSwitcher->VisibleCondition = filter;
    if (m_modeDeniedSwitcher) m_modeDeniedSwitcher->VisibleCondition = filter;
    if (single && m_nextFormButton)
        if (auto* novelty = m_nextFormButton->GetComponentInChildren<NoveltyUiIndicator>(true))
            novelty->SetEnabled(true);
    m_modeSwitcher->OnCurrentChanged().Listeners().Add(this, &ModeSlider::OnFormChanged);
    m_modeSwitcher->EventShowNext.Add(this, &ModeSlider::OnShowNextForm);
    m_modeSwitcher->EventShowPrev.Add(this, &ModeSlider::OnShowPrevForm);
    if (single) {
        // One empty slot for each decor tag, so that a slot number can be used as an index into
        // both lists.
        m_worldDecors.assign(m_decorTags.size(), Ref<SceneObject>());
        UpdateCircleNavigation();
    }
    // Runs after the elements and the filters are in place, as the visible set depends on both.
    m_modeSwitcher->UpdateVisibleElements();
    if (m_modeDeniedSwitcher) m_modeDeniedSwitcher->UpdateVisibleElements();
    // The place-gate page stops here and gets its position from FirstShowStep when it is shown. An
    // empty figure table has nothing to select either.
    if (!single || figures.empty()) return;
    Profile& profile = Profile::Instance();
    int start = BalanceManager::Instance().GetFormIndex(profile.LastFigureName);
    // The remembered name is missing or no longer in the table, so the last bought figure is
    // taken. If that is the table's final figure, or nothing is bought, the first one is used:
    // with five figures, bought up to index 2 gives 2, while all five bought gives 4 and so 0.
    if (start < 0) {
        start = LastBoughtIndex();
        if (start == static_cast<int>(figures.size()) - 1 || start < 0) start = 0;
    }
    // Stored at once, so that FirstShowStep later finds a name that is in the table.
    profile.LastFigureName = figures[static_cast<size_t>(start)]->Name();
    m_modeSwitcher->SetCurrentImmediately(start);
    if (m_modeDeniedSwitcher) m_modeDeniedSwitcher->SetCurrentImmediately(start);
}

// Sets up the random page's single preview. A missing template is logged and leaves the carousel
// without an element, which is why users of CurrentElement check for null.
void ModeSlider::InitRandom() {
    if (!m_modeSwitcher) return;
    auto* templ = Resources::Load<SceneObject>("Prefabs/UI/" + MenuHelpers::ModeName(m_gameMode));
    if (!templ) {
        Log::Warning("{}: no random preview template", Owner().Path());
        return;
    }
    SceneObject* preview = SceneObject::Instantiate(*templ, m_modeSwitcher->Parent());
    ConfigureRotator(*preview);
    // Must follow ConfigureRotator, which adds the TargetFormRotator that is looked up here and
    // handed to the mesh switcher.
    if (auto* meshSwitcher = preview->GetComponent<RandomViewMeshSwitcher>())
        meshSwitcher->TargetFormRotatorRef = preview->GetComponent<TargetFormRotator>();
    m_modeSwitcher->AddElement(preview, true);
    m_modeSwitcher->OnCurrentChanged().Listeners().Add(this, &ModeSlider::OnFormChanged);
    m_modeSwitcher->UpdateVisibleElements();
}

// Takes the page's handlers off the carousel and the bus and destroys the parts InitCommon made
// for statistics and tips. The subscription flag is cleared so that the destructor does not remove
// the handler again.
void ModeSlider::DeInit() {
    if (m_modeSwitcher) {
        m_modeSwitcher->StartShowElement().Listeners().RemoveAll(this);
        m_modeSwitcher->EndShowElement().Listeners().RemoveAll(this);
        m_modeSwitcher->OnCurrentChanged().Listeners().Remove(this, &ModeSlider::OnFormChanged);
        m_modeSwitcher->EventShowNext.Remove(this, &ModeSlider::OnShowNextForm);
        m_modeSwitcher->EventShowPrev.Remove(this, &ModeSlider::OnShowPrevForm);
    }
    if (m_subscribed) BroadcastEventManager::Instance().Remove(this, &ModeSlider::OnPlasticCountChanged);
    m_subscribed = false;
    if (m_adsPlasticGranter) m_adsPlasticGranter->DeInit();
    // m_stats is a component found somewhere inside the created template, so the object destroyed
    // is the one that carries the component.
    if (m_stats) SceneObject::Destroy(&m_stats->Owner());
    if (m_currentModeTip) SceneObject::Destroy(m_currentModeTip.Get());
}

// Lets the carousels wrap around only once all figures are bought; until then they have ends.
// Called at set-up and again after a single-mode purchase, since that purchase may be the last
// one.
void ModeSlider::UpdateCircleNavigation() {
    const auto& figures = BalanceManager::Instance().Figures();
    bool all = std::all_of(figures.begin(), figures.end(), [](Figure* f) { return IsBought(*f); });
    if (m_modeSwitcher) m_modeSwitcher->SetCircleNavigation(all);
    if (m_modeDeniedSwitcher) m_modeDeniedSwitcher->SetCircleNavigation(all);
}

void ModeSlider::RefreshHealthBar() {
    if (m_healthBar) m_healthBar->UpdateView(m_gameMode);
}

// Central reaction to a new current element, also called by hand to refresh after a purchase or a
// balance change. With no element, only the statistics and the health bar are updated and the last
// selection stays.
void ModeSlider::OnFormChanged(SceneObject* go) {
    if (m_stats) m_stats->OnFormChanged(go);
    if (!go) {
        RefreshHealthBar();
        return;
    }
    if (m_gameMode == GameMode::Single) {
        Figure* figure = TemplateOf(FigureOf(go));
        if (figure) {
            // The start button works only for a bought figure. The decor changes only if the
            // figure belongs to a world; otherwise the previous decor stays.
            SetInteractable(m_startButton.Get(), IsBought(*figure));
            if (BalanceManager::Instance().GetWorld(figure->Name())) UpdateDecor(*figure);
        }
    }
    UpdateViews(go);
}

// Updates the tip of the current mode and does nothing if the mode has no tip template. It is
// called from several places, some of them with a null element.
void ModeSlider::UpdateInfoBox(SceneObject* go) {
    if (!m_currentModeTip) return;
    switch (m_gameMode) {
        case GameMode::PlaceGate:
            if (auto* text = m_currentModeTip->GetComponentInChildren<Text>()) {
                const auto& figures = BalanceManager::Instance().Figures();
                int index = BalanceManager::Instance().GetFormIndex(FigureOf(go));
                // The table index counts from zero and the text from one: index 2 of 8 figures is
                // passed as 3 and 8.
                text->SetText(Translate(m_textFormLevelFromTotalId, index + 1, static_cast<int>(figures.size())));
            }
            break;
        case GameMode::Random:
            if (auto* tip = m_currentModeTip->GetComponentInChildren<TipRandom>(true)) tip->UpdateInfo();
            break;
        case GameMode::Single:
            if (auto* tip = m_currentModeTip->GetComponentInChildren<TipSingle>(true)) {
                SceneObject* preview = m_modeSwitcher ? m_modeSwitcher->CurrentElement() : nullptr;
                // With no element given, the tip falls back to the preview carousel's current one.
                // TemplateOf then turns the copy into the table's figure.
                tip->UpdateInfo(TemplateOf(FigureOf(go ? go : preview)));
            }
            break;
        default:
            break;
    }
}

void ModeSlider::UpdateViews(SceneObject* go) {
    UpdateInfoBox(go);
    Profile& profile = Profile::Instance();
    // A hidden page gets here too, for example when the plastic count changes, and must not
    // replace the choice made on the visible page. So the Profile is written and FormSelectedEvent
    // sent only while this page is shown.
    if (m_isShown) {
        if (Figure* figure = TemplateOf(FigureOf(go))) {
            profile.SetSelectedForm(figure->Name());
            profile.LastFigureName = figure->Name();
            BroadcastEventManager::Instance().Call(FormSelectedEvent(m_gameMode, figure));
        }
        profile.SetLastGameMode(m_gameMode);
    }
    RefreshHealthBar();
}

// First half of showing the page. The carousels' views stay disabled until OnEndShowElement, and
// m_isShown is still false, so moving the carousel in FirstShowStep does not count as the player's
// selection.
void ModeSlider::OnStartShowElement() {
    if (m_modeSwitcher) m_modeSwitcher->DisableView();
    if (m_modeDeniedSwitcher) m_modeDeniedSwitcher->DisableView();
    SceneObjectExtension::TrySetActive(Owner(), true);
    ShowDecor();
    m_onShowStart.Invoke();
    FirstShowStep();
    UpdateInfoBox(m_modeSwitcher ? m_modeSwitcher->CurrentElement() : nullptr);
    Profile::Instance().SetLastGameMode(m_gameMode);
    RefreshHealthBar();
}

// Brings the carousel to the figure last used, which pages share through the Profile. The random
// mode has no such figure and instead shows its one-time message.
void ModeSlider::FirstShowStep() {
    Profile& profile = Profile::Instance();
    if (m_gameMode != GameMode::Random) {
        const auto& figures = BalanceManager::Instance().Figures();
        if (profile.LastFigureName.empty()) {
            if (!figures.empty()) profile.LastFigureName = figures.front()->Name();
        } else if (int i = BalanceManager::Instance().GetFormIndex(profile.LastFigureName); i >= 0 && m_modeSwitcher) {
            // The name gives an index into the whole table, while the carousel is positioned by
            // visible index, so it is converted first. The placeholders get the same index to stay
            // in step.
            int visible = m_modeSwitcher->GetVisibleIndex(i);
            m_modeSwitcher->SetCurrentImmediately(visible);
            if (m_gameMode == GameMode::Single && m_modeDeniedSwitcher)
                m_modeDeniedSwitcher->SetCurrentImmediately(visible);
            // Leaves out the refresh at the end of the method; OnStartShowElement does the same
            // refresh right after this call.
            return;
        }
    } else if (!m_isShownOnce) {
        m_isShownOnce = true;
        ProfileData& data = profile.ProfileData();
        // The message appears once per profile, and only if the random mode already has
        // statistics. m_isShownOnce limits the test itself to the first showing of this page.
        if (!data.m_isRandomTipShowed && !profile.GetModeStats(GameMode::Random).TotalStats().IsClear()) {
            MessageBoardManager::Instance().ShowSimpleText(Translate(m_randomTipNewFormsInSingleId));
            data.m_isRandomTipShowed = true;
        }
    }
    UpdateInfoBox(m_modeSwitcher ? m_modeSwitcher->CurrentElement() : nullptr);
    RefreshHealthBar();
}

// Second half of showing: the views are enabled again and each carousel corrects its position.
void ModeSlider::OnEndShowElement() {
    for (ElementSwitcher* switcher : {m_modeSwitcher.Get(), m_modeDeniedSwitcher.Get()}) {
        if (!switcher) continue;
        switcher->EnableView();
        switcher->UpdateCurrentPosition();
    }
    // Has to be set before the OnFormChanged call below; otherwise UpdateViews would take the page
    // for hidden and not record the random mode's selection.
    m_isShown = true;
    m_onShowFinish.Invoke();
    if (m_gameMode == GameMode::Random && m_modeSwitcher) OnFormChanged(m_modeSwitcher->CurrentElement());
}

void ModeSlider::OnStartHideElement() {
    if (m_modeSwitcher) m_modeSwitcher->DisableView();
    if (m_modeDeniedSwitcher) m_modeDeniedSwitcher->DisableView();
    // Cleared at the start of hiding and not at the end, so a figure change during the hide
    // animation no longer reaches the Profile.
    m_isShown = false;
    m_onHideStart.Invoke();
}

// Runs after the hide animation: the decor and the page object stay until now, so both remain
// visible while the page moves out.
void ModeSlider::OnEndHideElement() {
    DisableCurDecor();
    SceneObjectExtension::TrySetActive(Owner(), false);
    m_onHideFinish.Invoke();
}

// Settles which figure the run uses and then sends the start message. The random mode skips this
// choice and sends the message at once.
void ModeSlider::OnStartButtonClick() {
    Profile& profile = Profile::Instance();
    SceneObject* current = m_modeSwitcher ? m_modeSwitcher->CurrentElement() : nullptr;
    if (m_gameMode == GameMode::PlaceGate) {
        if (Figure* figure = TemplateOf(FigureOf(current))) profile.SetSelectedForm(figure->Name());
    } else if (m_gameMode == GameMode::Single) {
        Figure* figure = current ? TemplateOf(current->GetComponent<Figure>()) : nullptr;
        // A single-mode run must not begin with a locked figure. The last bought one replaces it
        // and the carousel moves there; if nothing is bought, the method returns and no run
        // starts.
        if (!figure || !IsBought(*figure)) {
            int last = LastBoughtIndex();
            if (last < 0) return;
            figure = BalanceManager::Instance().Figures()[static_cast<size_t>(last)];
            if (m_modeSwitcher) m_modeSwitcher->OnShowTarget(last, m_canvasGroup.Get());
        }
        // The selection is saved before StartGameEventArgs goes out, so that handlers of the
        // message already read the right figure.
        profile.SetSelectedForm(figure->Name());
        profile.LastFigureName = figure->Name();
    }
    StartGameEventArgs start;
    start.GameMode = m_gameMode;
    BroadcastEventManager::Instance().Call(start);
}

// Moves both carousels one step back together. The canvas group goes only to the preview carousel,
// so it is handled once per move; modes without placeholders skip the second call.
void ModeSlider::ShowPrevForm() {
    if (m_modeSwitcher) m_modeSwitcher->OnShowPrev(m_canvasGroup.Get());
    if (m_modeDeniedSwitcher) m_modeDeniedSwitcher->OnShowPrev(nullptr);
}

void ModeSlider::ShowNextForm() {
    if (m_modeSwitcher) m_modeSwitcher->OnShowNext(m_canvasGroup.Get());
    if (m_modeDeniedSwitcher) m_modeDeniedSwitcher->OnShowNext(nullptr);
}

void ModeSlider::OnBuyFormClick() {
    // A second click while a purchase is pending is ignored, so one animation cannot be started
    // over another.
    if (!m_modeDeniedSwitcher || m_pendingPurchase) return;
    SceneObject* current = m_modeDeniedSwitcher->CurrentElement();
    FormDeniedView* view = current ? current->GetComponent<FormDeniedView>() : nullptr;
    Figure* figure = view ? view->Form() : nullptr;
    if (!figure || IsBought(*figure)) return;
    Inventory& inventory = Profile::Instance().Inventory();
    // Returns before anything is remembered, so the player can click again after getting more
    // plastic. A balance equal to the cost is enough.
    if (inventory.Plastic() < figure->Cost()) {
        MessageBoardManager::Instance().ShowMessageNoPlastic(figure->Cost(), "BuyForm");
        return;
    }
    // The figure is stored before the event and the animation, because the purchase is completed
    // from a later call that gets no figure as argument.
    m_pendingPurchase = figure;
    EventStartBuyForm.Invoke();
    if (m_animator) {
        m_animator->Play("StartBuyAnimation");
    } else {
        // Without an animator there are no animation events, so both steps run directly. The
        // effects come first, while the placeholder they are attached to is still the current
        // element.
        PlayerResurect2InFormTag();
        UpdateCurrentDeniedElement();
    }
}

void ModeSlider::PlayerResurect2InFormTag() {
    SceneObject* placeholder = m_modeDeniedSwitcher ? m_modeDeniedSwitcher->CurrentElement() : nullptr;
    if (!placeholder) return;
    // The effects have no fixed place: each is attached to the current placeholder just before it
    // plays.
    m_deniedHideEffect.m_parent = placeholder;
    m_deniedHideEffect.PlayEffectInPos();
    m_deniedHideEffectWithChangeMesh.m_parent = placeholder;
    m_deniedHideEffectWithChangeMesh.PlayEffectInPos();
}

void ModeSlider::UpdateCurrentDeniedElement() {
    FactOfBuyForm();
}

// Progress of the figure's appearance since the purchase, 0 at the start and not limited above.
// With a speed of 1.2 it is 0.6 after half a second and passes 1 after about 0.83 seconds.
float ModeSlider::GetResurectProgress() const {
    return static_cast<float>((Time::Now() - m_startResurectTime) * m_speedBuyFormEffect);
}

void ModeSlider::FactOfBuyForm() {
    Figure* figure = m_pendingPurchase.Get();
    // Cleared before any check, so a repeated animation event finds nothing to buy and a refused
    // purchase does not block the next click.
    m_pendingPurchase = nullptr;
    if (!figure || IsBought(*figure)) return;
    Inventory& inventory = Profile::Instance().Inventory();
    // The balance is asked again: it may have changed since the click.
    if (inventory.Plastic() < figure->Cost()) return;
    // Only a warning: the purchase still goes on, as the figure comes from m_pendingPurchase and
    // not from the placeholder carousel.
    if (m_modeDeniedSwitcher && !m_modeDeniedSwitcher->IsActiveAndEnabled())
        Log::Warning("Wrong logic FactOfBuyForm called when normalModeDeniedSwitcher not active");
    inventory.Figures().SetCheckedNewOpened(*figure);
    inventory.Buy(*figure);
    if (m_gameMode == GameMode::Single) UpdateCircleNavigation();
    AnalyticsEvents::SkipForm(figure->Name(), figure->OverridedCost() >= 0);
    Profile::Instance().ProfileData().SetStartHealth(m_gameMode, BalanceManager::Instance().MaxHealth());
    SceneObject* current = m_modeSwitcher ? m_modeSwitcher->CurrentElement() : nullptr;
    // Called by hand because ownership has changed even if the current element has not; this is
    // what enables the start button for the new figure.
    OnFormChanged(current);
    // Must be set before StartResurect below, whose callback measures its progress from this time.
    m_startResurectTime = Time::Now();
    if (!m_modeSwitcher) return;
    // The preview is found by name, since the carousel holds copies and the pointers would not
    // match. It is animated only if it is active, and the search ends at the first match either
    // way.
    for (const Ref<SceneObject>& element : m_modeSwitcher->Elements()) {
        Figure* preview = element ? element->GetComponent<Figure>() : nullptr;
        if (!preview || preview->Name() != figure->Name()) continue;
        if (element->ActiveInHierarchy()) preview->StartResurect([this] { return GetResurectProgress(); }, true);
        break;
    }
}

// Moves both carousels to the first locked figure in table order; with all figures bought nothing
// moves.
void ModeSlider::ShowFirstNotBought() {
    const auto& figures = BalanceManager::Instance().Figures();
    for (size_t i = 0; i < figures.size(); ++i) {
        if (IsBought(*figures[i])) continue;
        if (m_modeSwitcher) m_modeSwitcher->OnShowTarget(static_cast<int>(i), m_canvasGroup.Get());
        if (m_modeDeniedSwitcher) m_modeDeniedSwitcher->OnShowTarget(static_cast<int>(i), nullptr);
        return;
    }
}

// Starts the decor animation with the carousel's own switch time, so that decor and figure move at
// the same pace. The last argument gives the direction, here forward; OnShowPrevForm passes false.
void ModeSlider::OnShowNextForm(SceneObject* curObj, SceneObject* nextObj) {
    if (m_modeSwitcher) StartAnimateDecor(curObj, nextObj, m_modeSwitcher->SwitchTime(), true);
    AnalyticsEvents::SwipeForm(m_gameMode, Profile::Instance().ProfileData().m_buyFigureTipDone, true);
}

void ModeSlider::OnShowPrevForm(SceneObject* curObj, SceneObject* nextObj) {
    if (m_modeSwitcher) StartAnimateDecor(curObj, nextObj, m_modeSwitcher->SwitchTime(), false);
    AnalyticsEvents::SwipeForm(m_gameMode, Profile::Instance().ProfileData().m_buyFigureTipDone, false);
}

// Works as a toggle. An open card is closed at once, while a closed one first needs a screenshot
// and is opened by OnRendered when the picture arrives.
void ModeSlider::OnShowSharingView() {
    if (!m_sharingItem) return;
    m_sharingItem->Owner().SetAsLastSibling();
    if (m_sharingItem->IsOpenedState()) {
        if (m_shareSubscribed) m_sharingItem->EventShareClick.Remove(this, &ModeSlider::OnShareClick);
        m_shareSubscribed = false;
        m_sharingItem->OnChangeStateClick();
        return;
    }
    // The flag is needed because OnBack closes the card without removing the handler; without it,
    // the next opening would add a second one and each share would be counted twice.
    if (!m_shareSubscribed) m_sharingItem->EventShareClick.Add(this, &ModeSlider::OnShareClick);
    m_shareSubscribed = true;
    ScreenShotSharing* sharing = ScreenShotSharing::FindInScenes();
    if (!sharing) return;
    auto& stats = Profile::Instance().GetModeStats(m_gameMode);
    bool single = m_gameMode == GameMode::Single;
    // The single mode shares the total score and the other modes the best one; the text and the
    // number must be chosen by the same test.
    sharing->GenerateRandomScreenshot(Translate(single ? m_totalShareFormatter : m_bestShareFormatter),
                                      single ? stats.TotalStats().m_scores : stats.BestsStats().m_scores, true,
                                      [self = Ref<ModeSlider>(this)](Texture* texture) {
                                          // The picture may arrive after the page is gone, so the
                                          // callback holds a Ref and checks it, instead of
                                          // capturing a bare this.
                                          if (self) self->OnRendered(texture);
                                      });
}

void ModeSlider::OnRendered(Texture* texture) {
    if (!m_sharingItem) return;
    m_sharingItem->SetScreenshot(texture);
    m_sharingItem->OnChangeStateClick();
}

void ModeSlider::OnShareClick() {
    AnalyticsEvents::ShareClickFromCarousel(m_gameMode);
}

// False means there was no open card and the caller may handle the back action itself.
bool ModeSlider::OnBack() {
    if (!m_sharingItem || !m_sharingItem->IsOpenedState()) return false;
    m_sharingItem->OnChangeStateClick();
    return true;
}

// The single mode needs the full refresh because its page also offers purchases; the others only
// update the tip and the health bar.
void ModeSlider::OnPlasticCountChanged(const PlasticChangedEventArg& /*message*/) {
    if (m_gameMode == GameMode::Single) {
        OnFormChanged(m_modeSwitcher ? m_modeSwitcher->CurrentElement() : nullptr);
        return;
    }
    UpdateInfoBox(m_modeSwitcher ? m_modeSwitcher->CurrentElement() : nullptr);
    RefreshHealthBar();
}

// Setting the flag alone does not change the buttons already on screen; UpdateButtons applies it.
// Either carousel may be absent, depending on the mode's page.
void ModeSlider::DisableSwitcherArrows() {
    for (ElementSwitcher* switcher : {m_modeSwitcher.Get(), m_modeDeniedSwitcher.Get()}) {
        if (!switcher) continue;
        switcher->ForceHideButtons = true;
        switcher->UpdateButtons();
    }
}

// Lifts only the forced hiding; UpdateButtons then decides again which arrows are shown.
void ModeSlider::EnableSwitcherArrows() {
    for (ElementSwitcher* switcher : {m_modeSwitcher.Get(), m_modeDeniedSwitcher.Get()}) {
        if (!switcher) continue;
        switcher->ForceHideButtons = false;
        switcher->UpdateButtons();
    }
}
