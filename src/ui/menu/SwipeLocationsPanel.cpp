/*
 * Runs the screen on which the player browses, selects and buys locations, one LocationView card
 * per location plus a card for the random choice. The switcher reports the card in front to
 * OnCurrentLocationChanged, which saves a bought location to the profile. A purchase goes from the
 * card's button to the panel's StartBuy, through the optional animation to FactOfBuyLocation and
 * into the inventory; a BuyEventArg on the bus then makes the cards redraw and the panel offer a
 * picture for sharing. Card numbers and switcher positions go together: 0 is the random card and
 * locations start at 1.
 */
#include "ui/menu/SwipeLocationsPanel.h"

#include "analytics/AnalyticsEvents.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "core/helpers/SceneObjectExtension.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/text/TextHelpers.h"
#include "level/interactives/Chromaticity.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"
#include "ui/menu/ElementSwitcher.h"
#include "ui/menu/SliderInfo.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/share/ScreenShotSharing.h"
#include "ui/share/ScreenshotSharingItem.h"
#include "ui/widgets/Rating.h"

using BroadcastEvent::BroadcastEventManager;
using Localization::Utils::TextManagerExtensions::Translate;

void SwipeLocationsPanel::Describe(::Type<SwipeLocationsPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_switcher", &SwipeLocationsPanel::m_switcher)
        .Field("m_selectButton", &SwipeLocationsPanel::m_selectButton)
        .Field("m_locationViewPrototype", &SwipeLocationsPanel::m_locationViewPrototype)
        .Field("m_locationName", &SwipeLocationsPanel::m_locationName)
        .Field("m_sharingItem", &SwipeLocationsPanel::m_sharingItem)
        .Field("m_openedDummy", &SwipeLocationsPanel::m_openedDummy)
        .Field("m_animator", &SwipeLocationsPanel::m_animator)
        .Field("m_textLocationStageNumberFromTotalId", &SwipeLocationsPanel::m_textLocationStageNumberFromTotalId)
        .Field("m_textRandomWorldsId", &SwipeLocationsPanel::m_textRandomWorldsId)
        .Field("m_locationTipPanelId", &SwipeLocationsPanel::m_locationTipPanelId)
        .Method("OnCurrentLocationChanged", &SwipeLocationsPanel::OnCurrentLocationChanged)
        .Method("OnShowSharingView", &SwipeLocationsPanel::OnShowSharingView)
        .Method("FactOfBuyLocation", &SwipeLocationsPanel::FactOfBuyLocation);
}

// Does nothing if the panel was hidden before, since OnHide has then already cleared the flag.
SwipeLocationsPanel::~SwipeLocationsPanel() {
    SubscribeBuy(false);
}

void SwipeLocationsPanel::OnCreate() {
    Register();
    // The screen has a creation step of its own and no main canvas group: Back is always served.
    if (!m_switcher || !m_locationViewPrototype) return;
    auto makeCard = [this](Level::ILocation* location, int number) {
        SceneObject* copy = SceneObject::Instantiate(*m_locationViewPrototype, m_switcher->Parent());
        auto* view = copy->GetComponent<LocationView>();
        if (!view) return;
        view->Init(location, this, number);
        m_components.emplace_back(view);
        m_switcher->AddElement(copy, false);
    };
    // The random card goes in first and takes position 0, so the first location gets number 1. The
    // saved selection and OnShow's search rely on this order.
    makeCard(nullptr, 0);
    int k = 1;
    for (Level::ILocation* location : BalanceManager::Instance().Locations()) {
        m_locationsWithoutStart.push_back(location);
        makeCard(location, k++);
    }
    // Visibility is worked out once, after the last card is in, and before the saved selection is
    // brought to the front.
    m_switcher->UpdateVisibleElements();
    m_switcher->SetCurrentImmediately(Profile::Instance().ProfileData().SelectedLocation());
}

void SwipeLocationsPanel::OnDestroy() {
    // Cards leave the bus here, before the list and the switcher let go of them.
    for (Ref<LocationView>& card : m_components)
        if (card) card->DeInit();
    m_components.clear();
    if (m_switcher) m_switcher->Clear();
}

void SwipeLocationsPanel::SetCurrentLocation(int locationIndex) {
    if (m_switcher) m_switcher->OnShowTarget(GetCorrectedLocationIndex(locationIndex), nullptr);
}

// Brings the profile, title, select button and dummy in line with the card in front. Besides the
// switcher's change, OnBuy calls it for the same card, because a purchase alters the outcome
// without any swipe.
void SwipeLocationsPanel::OnCurrentLocationChanged(SceneObject* current) {
    LocationView* view = current ? current->GetComponent<LocationView>() : nullptr;
    m_currentSelectedView = view;
    if (!view) return;
    Profile& profile = Profile::Instance();
    bool bought = view->IsBought();
    // A card that is not bought can be looked at, but the saved selection stays on the last bought
    // one.
    if (bought) profile.ProfileData().SetSelectedLocation(view->Number);
    // The total leaves out the random card: with 5 locations the second reads as 2 of 5, and card
    // 0 has a text of its own.
    if (m_locationName)
        m_locationName->SetText(view->Number != 0 ? Translate(m_textLocationStageNumberFromTotalId, view->Number,
                                                              static_cast<int>(m_locationsWithoutStart.size()))
                                                  : Translate(m_textRandomWorldsId));
    if (m_selectButton)
        if (auto* selectable = m_selectButton->GetComponent<Selectable>()) selectable->interactable = bought;
    if (m_openedDummy) SceneObjectExtension::TrySetActive(*m_openedDummy, bought);
    // While the panel is hidden the name is left alone, so a change of card outside a show cannot
    // overwrite the name that OnShow is to restore.
    if (IsShown() && bought) profile.LastLocationName = view->GetLocationName();
}

void SwipeLocationsPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    if (m_sharingItem && !m_shareSubscribed) {
        m_sharingItem->EventShareClick.Add(this, &SwipeLocationsPanel::OnShareClick);
        m_shareSubscribed = true;
    }
    Profile& profile = Profile::Instance();
    ProfileData& data = profile.ProfileData();
    // The tip is marked as shown in the profile data first, so further shows skip it.
    if (!data.m_isLocationTipShowed) {
        data.m_isLocationTipShowed = true;
        MessageBoardManager::Instance().ShowSimpleText(Translate(m_locationTipPanelId));
    }
    if (m_switcher) {
        // Puts the card of the remembered name in front. An empty name is filled from the current
        // card instead, and a name that matches no location leaves the switcher where it is.
        if (profile.LastLocationName.empty()) {
            if (m_currentSelectedView) profile.LastLocationName = m_currentSelectedView->GetLocationName();
        } else if (profile.LastLocationName == LocationView::RandomLocationName) {
            m_switcher->SetCurrentImmediately(0);
        } else {
            for (size_t i = 0; i < m_locationsWithoutStart.size(); ++i) {
                if (m_locationsWithoutStart[i]->Name() != profile.LastLocationName) continue;
                // The list has no random card, hence the 1 added: a name found at index 2 is card
                // 3.
                m_switcher->SetCurrentImmediately(static_cast<int>(i) + 1);
                break;
            }
        }
    }
    SubscribeBuy(true);
}

void SwipeLocationsPanel::OnShowFinish() {
    PanelContent::OnShowFinish();
    if (!m_switcher) return;
    // The position is refreshed and the view switched on only now, when the show has ended; OnHide
    // switches it off again.
    m_switcher->UpdateCurrentPosition();
    m_switcher->EnableView();
}

void SwipeLocationsPanel::OnHide() {
    if (m_sharingItem && m_shareSubscribed)
        m_sharingItem->EventShareClick.Remove(this, &SwipeLocationsPanel::OnShareClick);
    m_shareSubscribed = false;
    PanelContent::OnHide();
    if (m_switcher) m_switcher->DisableView();
    SubscribeBuy(false);
}

void SwipeLocationsPanel::SubscribeBuy(bool subscribe) {
    // The flag mirrors the bus, so OnHide followed by the destructor removes the listener once.
    if (subscribe == m_buySubscribed) return;
    m_buySubscribed = subscribe;
    if (subscribe)
        BroadcastEventManager::Instance().Add(this, &SwipeLocationsPanel::OnBuy);
    else
        BroadcastEventManager::Instance().Remove(this, &SwipeLocationsPanel::OnBuy);
}

void SwipeLocationsPanel::OnBuy(const BuyEventArg& message) {
    // The cast lets through purchases of locations alone; any other item, or a null one, gives
    // null and is ignored.
    if (!dynamic_cast<Level::ILocation*>(message.Buy) || !m_switcher) return;
    // Must run before the sharing view, which takes its picture from the m_currentSelectedView set
    // here.
    OnCurrentLocationChanged(m_switcher->CurrentElement());
    OnShowSharingView();
}

void SwipeLocationsPanel::OnShowSharingView() {
    ScreenShotSharing* sharing = ScreenShotSharing::FindInScenes();
    // A card that found no picture has a null Icon, so nothing is offered for sharing.
    if (!m_sharingItem || !m_currentSelectedView || !m_currentSelectedView->Icon() || !sharing) return;
    // The card's own picture, without the second image.
    sharing->GenerateRandomScreenshot(dynamic_cast<Texture*>(m_currentSelectedView->Icon()), false,
                                      [self = Ref<SwipeLocationsPanel>(this)](Texture* card) {
                                          // The picture arrives through a callback, and the panel
                                          // or its sharing item may be gone by then.
                                          if (!self || !self->m_sharingItem) return;
                                          self->m_sharingItem->SetScreenshot(card);
                                          self->m_sharingItem->ExternalChangeState(true, true);
                                      });
}

void SwipeLocationsPanel::OnShareClick() {
    AnalyticsEvents::ShareClickFromScreen(LastType());
}

void SwipeLocationsPanel::OnBackClick() {
    if (m_mainCanvasGroup && !m_mainCanvasGroup->interactable) return;
    // An open sharing view takes the press and closes; it needs a second press to leave the
    // screen.
    if (m_sharingItem && m_sharingItem->IsOpenedState()) {
        m_sharingItem->OnChangeStateClick();
        return;
    }
    PanelContent::OnBackClick();
}

// Holds one purchase at a time. The pending card blocks further clicks until FactOfBuyLocation
// clears it.
void SwipeLocationsPanel::StartBuy(LocationView& view) {
    if (m_pendingPurchase) return;
    m_pendingPurchase = &view;
    // With an animator this method does not complete the purchase itself. FactOfBuyLocation is
    // registered by name in Describe and has to be called in the course of the animation; without
    // that call the pending card would go on blocking purchases.
    if (m_animator)
        m_animator->Play("BuyLocation");
    else
        FactOfBuyLocation();
}

void SwipeLocationsPanel::FactOfBuyLocation() {
    LocationView* view = m_pendingPurchase.Get();
    // Cleared before the checks, so that every way out of this method leaves the panel ready for
    // another purchase.
    m_pendingPurchase = nullptr;
    // The card may have been destroyed, or its location bought, while the animation ran, so the
    // click's conditions are tested again.
    if (!view || !view->Location() || view->IsBought() || !view->IsReadyToBuy()) return;
    Inventory& inventory = Profile::Instance().Inventory();
    // The balance is asked again: it may have changed since the click.
    if (inventory.Plastic() < view->Location()->Cost()) return;
    inventory.Buy(*view->Location());
}

void LocationView::Describe(::Type<LocationView>& type) {
    type.Base<Component>()
        .Field("m_locationView", &LocationView::m_locationView)
        .Field("m_notOpenedDummy", &LocationView::m_notOpenedDummy)
        .Field("m_scoreCounter", &LocationView::m_scoreCounter)
        .Field("m_formOpenedRating", &LocationView::m_formOpenedRating)
        .Field("m_buyCostText", &LocationView::m_buyCostText)
        .Field("m_readyToBuyDummy", &LocationView::m_readyToBuyDummy)
        .Field("m_notReadyToBuyDummy", &LocationView::m_notReadyToBuyDummy)
        .Field("m_buyButton", &LocationView::m_buyButton)
        .Field("m_totalNeededFormsId", &LocationView::m_totalNeededFormsId)
        .Method("OnBuyButtonClick", &LocationView::OnBuyButtonClick);
}

LocationView::~LocationView() {
    DeInit();
}

// Binds the card to its location, with null for the random one, and chooses its picture: first the
// texture named after the location, then the world's image, then no picture at all. The bus
// listener is added once, even if Init runs again.
void LocationView::Init(Level::ILocation* location, SwipeLocationsPanel* panel, int number) {
    Number = number;
    m_panel = panel;
    m_location = location;
    if (!m_subscribed) {
        BroadcastEventManager::Instance().Add(this, &LocationView::OnBuy);
        m_subscribed = true;
    }
    // Needed before the picture is chosen, as the world supplies the second choice. It stays null
    // on the random card.
    m_worldData = location ? BalanceManager::Instance().GetWorld(location) : nullptr;
    std::string name = location ? location->Name() : RandomLocationName;
    m_picturePath = "Textures/UI/Locations/" + name;
    Texture* picture = Resources::Exists(m_picturePath) ? Resources::Load<Texture>(m_picturePath) : nullptr;
    if (!picture && m_worldData) picture = dynamic_cast<Texture*>(m_worldData->Image());
    // May be null; the panel then offers no picture of this card for sharing.
    m_icon = picture;
    if (m_locationView && picture) {
        // The picture shows itself: no tint and no mark over it.
        m_locationView->texture = picture;
        m_locationView->color = Color(1, 1, 1, 1);
        // The leading colons name the global widget type, because inside this class plain Icon
        // means the method.
        if (auto* mark = m_locationView->Owner().GetComponentInChildren<::Icon>(true)) mark->Owner().SetActive(false);
    }
    // Without a picture the card takes the haze of its world's colours and the mark of its kind.
    if (m_locationView && !picture) {
        auto* scheme = m_worldData ? dynamic_cast<Interactives::Chromaticity*>(m_worldData->Chromaticity()) : nullptr;
        // Without a colour scheme, as on the random card, the image keeps the colour it has.
        if (scheme) m_locationView->color = scheme->GlobalFogColor;
        if (auto* mark = m_locationView->Owner().GetComponentInChildren<::Icon>(true))
            mark->SetIcon(location ? "earth" : "dice-5");
    }
    RefreshView();
}

// Called by both the panel and the destructor; the flag makes the second call harmless.
void LocationView::DeInit() {
    if (!m_subscribed) return;
    BroadcastEventManager::Instance().Remove(this, &LocationView::OnBuy);
    m_subscribed = false;
}

void LocationView::OnBuy(const BuyEventArg& /*message*/) {
    // Any purchase counts, because buying a figure changes the bought-of-total figures of a world.
    // The random card shows none of that and is skipped.
    if (m_location) RefreshView();
}

Object* LocationView::Icon() const {
    return m_icon.Get();
}

bool LocationView::IsBought() const {
    // The random card has no price and counts as bought, so it can be selected at any time.
    if (!m_location) return true;
    auto* tracker = m_location->GetOpenedBought(Profile::Instance().Inventory());
    // A location that no tracker follows counts as bought too.
    return !tracker || tracker->IsBought(*m_location.Get());
}

// Locations are bought in list order: the one at index 2 needs locations[1] to be bought. The loop
// starts at 1 because the first has no predecessor; it falls through to true, as does a location
// not in the list. The random card is not for sale.
bool LocationView::IsReadyToBuy() const {
    if (!m_location) return false;
    const auto& locations = BalanceManager::Instance().Locations();
    for (size_t i = 1; i < locations.size(); ++i) {
        if (locations[i] != m_location.Get()) continue;
        auto* tracker = locations[i - 1]->GetOpenedBought(Profile::Instance().Inventory());
        return !tracker || tracker->IsBought(*locations[i - 1]);
    }
    return true;
}

std::string LocationView::GetLocationName() const {
    return m_location ? m_location->Name() : RandomLocationName;
}

void LocationView::RefreshView() {
    bool bought = IsBought();
    if (m_buyButton) SceneObjectExtension::TrySetActive(*m_buyButton, m_location && !bought);
    bool notOpened = m_location && !m_location->IsFreeForOpen();
    if (m_notOpenedDummy) SceneObjectExtension::TrySetActive(*m_notOpenedDummy, notOpened);
    // An open location has no lock overlay to fill, so the texts and dummies below keep their old
    // state.
    if (!notOpened) return;
    if (m_buyCostText) m_buyCostText->SetText(TextProvider::DefaultFormatter(static_cast<float>(m_location->Cost())));
    BalanceManager& balance = BalanceManager::Instance();
    WorldData* previous = m_worldData ? balance.GetWorld(m_worldData->Number - 1) : nullptr;
    // Chooses which of the two lock pictures shows; the click itself goes by IsReadyToBuy. For
    // world 3, world 2 with 4 of 5 figures bought is not ready, with 5 of 5 it is. World 2 is
    // ready at once, as its predecessor has number 1.
    bool ready = !previous || previous->Number == 1 ||
                 previous->GetBoughtFormsCount() == static_cast<int>(previous->Forms().size());
    if (m_readyToBuyDummy) SceneObjectExtension::TrySetActive(*m_readyToBuyDummy, ready);
    if (m_notReadyToBuyDummy) SceneObjectExtension::TrySetActive(*m_notReadyToBuyDummy, !ready);
    int boughtForms = m_worldData ? m_worldData->GetBoughtFormsCount() : 0;
    int totalForms = m_worldData ? static_cast<int>(m_worldData->Forms().size()) : 0;
    if (m_scoreCounter) m_scoreCounter->SetText(Translate(m_totalNeededFormsId, boughtForms, totalForms));
    // A total above 0 implies that m_worldData is set, so one test guards both the pointer and an
    // empty world.
    if (m_formOpenedRating) m_formOpenedRating->SetRatingNormalized(totalForms > 0 ? m_worldData->CalcProgress() : 0);
}

// Sorts the click: a balance equal to the price is enough and starts the purchase through the
// panel, a smaller one opens the board that names the price. Nothing is paid here.
void LocationView::OnBuyButtonClick() {
    if (!m_location || !m_panel || IsBought() || !IsReadyToBuy()) return;
    int price = m_location->Cost();
    if (Profile::Instance().Inventory().Plastic() >= price)
        m_panel->StartBuy(*this);
    else
        MessageBoardManager::Instance().ShowMessageNoPlastic(price, "BuyLocation");
}
