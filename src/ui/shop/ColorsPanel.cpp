/*
 * Builds one element for each colour scheme in the balance tables and keeps the panel's count,
 * price and layout in step with what the player owns. A click on an element switches its scheme
 * through the profile settings, then goes back to the panel to refresh the count. Buying
 * everything goes through the inventory, repaints the elements and starts a routine that slides
 * the view port into the layout used when nothing is left to buy. Ownership and switches are read
 * from the profile at each refresh, so the elements hold no copy of that state. An element needs
 * Init before its click or refresh has any effect.
 */
#include "ui/shop/ColorsPanel.h"

#include "core/localization/CompositeFormat.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/assets/ResourcePatterns.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include "level/interactives/Chromaticity.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"
#include "progression/profile/Profile.h"
#include "ui/panels/boards/MessageBoardManager.h"

using Localization::Utils::TextManagerExtensions::Translate;

void ColorsPanel::Describe(::Type<ColorsPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_colorElementPrototype", &ColorsPanel::m_colorElementPrototype)
        .Field("m_iconsPath", &ColorsPanel::m_iconsPath)
        .Field("m_openedColorsText", &ColorsPanel::m_openedColorsText)
        .Field("m_openedColorsId", &ColorsPanel::m_openedColorsId)
        .Field("m_buyAllDummy", &ColorsPanel::m_buyAllDummy)
        .Field("m_bottomFrame", &ColorsPanel::m_bottomFrame)
        .Field("m_buyAllCost", &ColorsPanel::m_buyAllCost)
        .Field("m_viewPort", &ColorsPanel::m_viewPort)
        .Field("m_targetViewPortWhenAllBought", &ColorsPanel::m_targetViewPortWhenAllBought)
        .Field("m_timeForSwitchRectTransform", &ColorsPanel::m_timeForSwitchRectTransform)
        .Field("m_colorTipPanelId", &ColorsPanel::m_colorTipPanelId)
        .Method("OnBuyAll", &ColorsPanel::OnBuyAll);
    // Filled in with the name of each colour scheme in the tables; a scheme without its own icon is painted (see
    // ColorElement::Init), so a missing one is no fault.
    ResourcePatterns::Add<ColorsPanel, Texture>(
        "m_iconsPath",
        [](const ColorsPanel&, const std::string& pattern) {
            std::vector<std::string> paths;
            // This lookup may run without a live table instance, so the component alone is tried
            // next; with neither, the list of paths is empty.
            const BalanceManager* tables = BalanceManager::TryInstance();
            if (!tables) tables = BalanceManager::GetComponentOnly();
            if (tables)
                for (const auto& scheme : tables->Chromaticities())
                    if (scheme) paths.push_back(ColorElement::IconPath(pattern, *scheme.Get()));
            return paths;
        },
        true);
}

// Adds up the schemes still to be bought and skips empty entries. With costs 100, 200 and 300 and
// the first one owned, it returns 500 and sets the flag to false. The flag is needed beside the
// sum, because a sum of 0 could also come from an unbought scheme that costs nothing.
int ColorsPanel::BuyAllSum(bool& allBought) const {
    int sum = 0;
    allBought = true;
    for (const auto& scheme : BalanceManager::Instance().Chromaticities()) {
        if (!scheme || Level::IUnlockableExt::IsBought(*scheme.Get())) continue;
        sum += scheme->Cost();
        allBought = false;
    }
    return sum;
}

void ColorsPanel::OnCreate() {
    // The panel's own creation: no main canvas group.
    bool allBought = true;
    const int sum = BuyAllSum(allBought);
    if (m_colorElementPrototype) {
        // The copies go under the prototype's own parent, so they take part in the same layout.
        // The prototype is hidden only after the loop, once it has served as the source of every
        // copy.
        SceneObject& prototype = m_colorElementPrototype->Owner();
        for (const auto& scheme : BalanceManager::Instance().Chromaticities()) {
            if (!scheme) continue;
            SceneObject* copy = SceneObject::Instantiate(prototype, prototype.Parent());
            copy->SetName(scheme->Name());
            auto* element = copy->GetComponent<ColorElement>();
            if (!element) continue;
            // Init comes before the element joins the list, so OnBuyAll refreshes only elements
            // that already have a scheme.
            element->Init(*this, *scheme.Get(), m_iconsPath);
            m_createdElements.emplace_back(element);
        }
        prototype.SetActive(false);
    }
    RefreshOpenedColorsText();
    if (m_bottomFrame) m_bottomFrame->SetActive(allBought);
    if (m_buyAllDummy) m_buyAllDummy->SetActive(!allBought);
    if (m_buyAllCost) m_buyAllCost->SetText(std::to_string(sum));
    // With everything owned at creation, the view port takes its final place at once. This is the
    // same end state that MoveViewPort reaches by animation after a purchase.
    if (allBought && m_viewPort && m_targetViewPortWhenAllBought) {
        m_viewPort->anchoredPosition = m_targetViewPortWhenAllBought->anchoredPosition;
        m_viewPort->sizeDelta = m_targetViewPortWhenAllBought->sizeDelta;
    }
}

void ColorsPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    ProfileData& data = Profile::Instance().ProfileData();
    if (data.m_isColorTipShowed) return;
    // The mark is kept in the profile data and not in the panel, so a panel created anew does not
    // repeat the tip.
    data.m_isColorTipShowed = true;
    MessageBoardManager::Instance().ShowSimpleText(Translate(m_colorTipPanelId));
}

// The first number is the count of schemes available for the runs, the second the size of the
// whole table. Switching a scheme can change the first, which is why ColorElement::OnClick calls
// this.
void ColorsPanel::RefreshOpenedColorsText() {
    if (!m_openedColorsText) return;
    const BalanceManager& tables = BalanceManager::Instance();
    m_openedColorsText->SetText(Translate(m_openedColorsId,
                                          static_cast<int>(tables.GetAvailableForUseChromaticities().size()),
                                          static_cast<int>(tables.Chromaticities().size())));
}

void ColorsPanel::OnBuyAll() {
    bool allBought = true;
    // The full price is worked out before anything is bought, so a shortage leaves the inventory
    // untouched: with 400 plastic and a sum of 500, the board shows 500 and no scheme is bought.
    const int sum = BuyAllSum(allBought);
    Inventory& inventory = Profile::Instance().Inventory();
    if (inventory.Plastic() < sum) {
        MessageBoardManager::Instance().ShowMessageNoPlastic(sum, "BuyColors");
        return;
    }
    for (const auto& scheme : BalanceManager::Instance().Chromaticities())
        if (scheme && !Level::IUnlockableExt::IsBought(*scheme.Get())) inventory.Buy(*scheme.Get());
    // The flag still describes the state before the loop above. If it is true, the loop had
    // nothing to buy and the layout is already final, so no animation starts.
    if (allBought) return;
    const int all = static_cast<int>(BalanceManager::Instance().Chromaticities().size());
    if (m_openedColorsText) m_openedColorsText->SetText(Translate(m_openedColorsId, all, all));
    for (const Ref<ColorElement>& element : m_createdElements)
        if (element) element->RefreshView();
    StartRoutine(MoveViewPort());
}

// Slides the view port to its target while the purchase block folds up, one step per frame.
// Without both rectangles there is nothing to slide, and the block is just hidden.
Routine ColorsPanel::MoveViewPort() {
    if (m_bottomFrame) m_bottomFrame->SetActive(true);
    if (!m_viewPort || !m_targetViewPortWhenAllBought) {
        if (m_buyAllDummy) m_buyAllDummy->SetActive(false);
        co_return;
    }
    float progress = 0;
    // Progress runs from 0 to 1, so speed is the share covered per second. At 2 seconds it is 0.5,
    // and a frame of 0.02 seconds adds 0.01. The lower bound keeps a zero or negative duration
    // from dividing by zero or running backwards.
    const float speed = 1 / std::max(m_timeForSwitchRectTransform, 0.001f);
    // The start values are taken once, because each step is measured from them and not from the
    // position of the frame before.
    const Vec2 startPosition = m_viewPort->anchoredPosition;
    const Vec2 startSize = m_viewPort->sizeDelta;
    while (progress < 1) {
        progress += Time::Delta() * speed;
        // The last frame may carry progress past 1; the clamp keeps the view port from
        // overshooting and the block's scale from going negative.
        const float t = std::clamp(progress, 0.0f, 1.0f);
        m_viewPort->anchoredPosition =
            startPosition + (m_targetViewPortWhenAllBought->anchoredPosition - startPosition) * t;
        m_viewPort->sizeDelta = startSize + (m_targetViewPortWhenAllBought->sizeDelta - startSize) * t;
        if (m_buyAllDummy) m_buyAllDummy->SetLocalScale({1, 1 - t, 1});
        co_await NextFrame();
    }
    if (m_buyAllDummy) {
        m_buyAllDummy->SetActive(false);
        // The fold left the height at 0, so the scale is restored on the hidden object and it
        // would appear at full size if activated again.
        m_buyAllDummy->SetLocalScale({1, 1, 1});
    }
    // The exact target values are written last, so no rounding from the interpolation remains.
    m_viewPort->anchoredPosition = m_targetViewPortWhenAllBought->anchoredPosition;
    m_viewPort->sizeDelta = m_targetViewPortWhenAllBought->sizeDelta;
}

void ColorElement::Describe(::Type<ColorElement>& type) {
    type.Base<Component>()
        .Field("m_mainImage", &ColorElement::m_mainImage)
        .Field("m_swatches", &ColorElement::m_swatches)
        .Field("m_disabledDummy", &ColorElement::m_disabledDummy)
        .Field("m_notOpenedDummy", &ColorElement::m_notOpenedDummy)
        .Field("m_notOpenedText", &ColorElement::m_notOpenedText)
        .Field("m_notOpenedTextId", &ColorElement::m_notOpenedTextId)
        .Method("OnClick", &ColorElement::OnClick);
}

// The scheme is held as a plain Object reference, so its interface is reached by a cast. The
// result is null before Init, and callers check for that.
Interactives::IChromaticity* ColorElement::Chromaticity() const {
    return dynamic_cast<Interactives::IChromaticity*>(m_scheme.Get());
}

// The default pattern with a scheme named Dawn gives Textures/UI/Color/Dawn. Both Init and the
// resource pattern in Describe use this function, so the listed paths and the loaded ones agree.
std::string ColorElement::IconPath(const std::string& iconsPath, const Interactives::IChromaticity& scheme) {
    return Localization::Utils::Format(iconsPath, {scheme.Name()});
}

void ColorElement::Init(ColorsPanel& panel, Interactives::IChromaticity& scheme, const std::string& iconsPath) {
    m_panel = &panel;
    m_scheme = dynamic_cast<Object*>(&scheme);
    // A scheme without a picture of its own is shown by its three colours painted on the swatches.
    const std::string iconPath = IconPath(iconsPath, scheme);
    // Existence is asked first, since having no picture is a normal case here and leads to the
    // painted swatches.
    Texture* icon = Resources::Exists(iconPath) ? Resources::Load<Texture>(iconPath) : nullptr;
    if (m_mainImage) m_mainImage->texture = icon;
    if (!icon) {
        if (auto* colours = dynamic_cast<Interactives::Chromaticity*>(&scheme)) {
            // The order matters: swatch 0 takes the background, 1 the fog and 2 the form colour.
            // Further swatches are left alone, and a shorter list simply uses fewer colours.
            const Color painted[] = {colours->BackgroundColorOnCamera, colours->GlobalFogColor, colours->ColorForForm};
            // A colour the scheme leaves unset (no alpha) keeps the swatch's own.
            for (size_t i = 0; i < m_swatches.size() && i < 3; ++i)
                if (m_swatches[i] && painted[i].a > 0)
                    m_swatches[i]->color = Color{painted[i].r, painted[i].g, painted[i].b, 1};
        }
    }
    if (m_notOpenedText)
        m_notOpenedText->SetText(Localization::Utils::TextManagerExtensions::Translate(
            m_notOpenedTextId, static_cast<int>(scheme.StatsForOpen().ScoresGetter(scheme.StatsForOpen()))));
    // The refresh reads the scheme stored above, so it has to follow that assignment. The object
    // is activated last, when its content is complete.
    RefreshView();
    Owner().SetActive(true);
}

// An unbought scheme shows only the not-opened mark, a bought one that is switched off shows only
// the disabled mark, and a bought one that is on shows neither.
void ColorElement::RefreshView() {
    Interactives::IChromaticity* scheme = Chromaticity();
    if (!scheme) return;
    const bool bought = Level::IUnlockableExt::IsBought(*scheme);
    if (m_notOpenedDummy) m_notOpenedDummy->SetActive(!bought);
    if (m_disabledDummy) m_disabledDummy->SetActive(bought && !Profile::Instance().Settings().IsEnabled(*scheme));
}

void ColorElement::OnClick() {
    Interactives::IChromaticity* scheme = Chromaticity();
    // The lock is read from the not-opened mark as RefreshView last set it, not from the
    // inventory, so the mark has to be refreshed after a purchase.
    if (!scheme || (m_notOpenedDummy && m_notOpenedDummy->ActiveSelf())) return;
    Settings& settings = Profile::Instance().Settings();
    const int on = static_cast<int>(BalanceManager::Instance().GetAvailableForUseChromaticities().size());
    // The minimum only holds back switching off. With a minimum of 3 and 3 available, a click on
    // an enabled scheme does nothing, while a disabled one can still be switched on.
    if (settings.IsEnabled(*scheme) && on <= BalanceManager::Instance().MinEnabledChromaticies()) return;
    settings.SwitchEnabled(*scheme);
    RefreshView();
    if (m_panel) m_panel->RefreshOpenedColorsText();
}
