/*
 * Decides, for each kind of item, what the menu marker points at and whether that is new. An
 * element is novel when it holds a target, the player's plastic covers the target's cost and the
 * target's name is not among the marks. A purchase of the same kind picks the target anew, a
 * change of plastic only compares the price again, and an opened screen or a selected figure adds
 * the mark. These paths meet in SetNovelty, which passes real changes to the callback. The marks
 * must be set before Init, because the choice of target reads them.
 */
#include "core/PanelType.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/PanelMessages.h"
#include "core/bus/ProgressionMessages.h"
#include "figures/Figure.h"
#include "progression/balance/BalanceManager.h"
#include "progression/links/LevelContent.h"
#include "progression/links/LocationsScreenLink.h"
#include "progression/novelty/NoveltiesSystem.h"
#include "progression/profile/Profile.h"

#include <algorithm>

using BroadcastEvent::BroadcastEventManager;

namespace {

/// A buyable item in name only: a marker target that is never handed to the inventory.
class FakeBuyable : public Level::IBuyable {
public:
    FakeBuyable(std::string name, int number, int cost) : m_name(std::move(name)), m_number(number), m_cost(cost) {}
    // There is no inventory record behind a fake, so the answer is null whatever the inventory
    // holds.
    InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& /*inventory*/) const override { return nullptr; }
    int Number() const override { return m_number; }
    const std::string& Name() const override { return m_name; }
    int Cost() const override { return m_cost; }

private:
    std::string m_name;
    int m_number;
    int m_cost;
};

int Plastic() {
    return Profile::Instance().Inventory().Plastic();
}

}  // namespace

// The fixed name is what gets marked, so one mark covers all textures. Under another name, marks
// stored earlier would no longer match.
class NoveltiesSystem::TextureElement::FakeTextureElement final : public FakeBuyable {
public:
    explicit FakeTextureElement(int cost) : FakeBuyable("Texture", 0, cost) {}
};

class NoveltiesSystem::ChromaticityElement::FakeColorBuyable final : public FakeBuyable {
public:
    explicit FakeColorBuyable(int cost) : FakeBuyable("Colors", 0, cost) {}
};

// Carries the booster's own name, so a mark made through the fake is found again when IsMarked is
// asked about the real booster.
class NoveltiesSystem::BoosterElement::FakeBoosterElement final : public FakeBuyable {
public:
    FakeBoosterElement(const Interactives::IBooster& booster, int cost)
        : FakeBuyable(booster.Name(), booster.Number(), cost) {}
};

// The element base.

void NoveltiesSystem::Element::Init(std::function<void(Element&)> onStateChanged) {
    // Set first, so that a novelty found further down is already reported.
    m_onStateChanged = std::move(onStateChanged);
    // Reset without a report; a target that is affordable at once then counts as a change from
    // false to true.
    m_isNovelty = false;
    m_target = GetTargetElement();
    // Purchases are followed even without a target, since buying an item can bring up the next
    // one.
    BroadcastEventManager::Instance().Add(this, &Element::OnBuy);
    if (m_target) {
        SetNovelty(Plastic() >= m_target->Cost());
        FollowPlastic(true);
    }
}

void NoveltiesSystem::Element::DeInit() {
    // With the callback gone, later changes are not reported. The marks are kept, so they can
    // still be written after the stop.
    m_onStateChanged = nullptr;
    BroadcastEventManager::Instance().Remove(this, &Element::OnBuy);
    FollowPlastic(false);
}

void NoveltiesSystem::Element::FollowPlastic(bool follow) {
    // The flag keeps the handler from being added twice or removed when absent, so callers may ask
    // for the same state repeatedly.
    if (follow == m_followsPlastic) return;
    m_followsPlastic = follow;
    if (follow)
        BroadcastEventManager::Instance().Add(this, &Element::OnPlasticChanged);
    else
        BroadcastEventManager::Instance().Remove(this, &Element::OnPlasticChanged);
}

void NoveltiesSystem::Element::SetNovelty(bool state) {
    // The mark outweighs the price: at a cost of 300 and 350 plastic the caller passes true, yet a
    // marked name still gives false.
    bool next = state && m_target && !IsMarked(*m_target);
    if (next == m_isNovelty) return;
    m_isNovelty = next;
    if (m_onStateChanged) m_onStateChanged(*this);
}

bool NoveltiesSystem::Element::IsMarked(const Level::IBuyable& item) const {
    return std::find(m_markedElements.begin(), m_markedElements.end(), item.Name()) != m_markedElements.end();
}

void NoveltiesSystem::Element::MarkTargetItem() {
    if (!m_target) return;
    // The target is still held after this, so it is the stored name that stops a later rise in
    // plastic from making it novel again.
    m_markedElements.push_back(m_target->Name());
    SetNovelty(false);
}

void NoveltiesSystem::Element::OnPlasticChanged(const PlasticChangedEventArg& message) {
    // The amount comes from the message, not from the profile. At a cost of 100, a new count of 99
    // gives false and 100 gives true.
    if (m_target) SetNovelty(message.NewCount >= static_cast<float>(m_target->Cost()));
}

void NoveltiesSystem::Element::OnBuy(const BuyEventArg& message) {
    if (!IsTargetBuyableType(message.Buy)) return;
    // Must run before the refresh, while m_target is still the target from before the purchase.
    if (m_target) OnBuyTarget(message);
    RefreshItem();
}

void NoveltiesSystem::Element::RefreshItem() {
    // Dropped first and taken up again only if a target is found, so an element with nothing to
    // point at ignores plastic changes.
    FollowPlastic(false);
    m_target = GetTargetElement();
    if (!m_target) {
        SetNovelty(false);
        return;
    }
    FollowPlastic(true);
    SetNovelty(Plastic() >= m_target->Cost());
}

// Locations.

void NoveltiesSystem::LocationElement::Init(std::function<void(Element&)> onStateChanged) {
    Element::Init(std::move(onStateChanged));
    BroadcastEventManager::Instance().Add(this, &LocationElement::OnPanelShowed);
}

void NoveltiesSystem::LocationElement::DeInit() {
    BroadcastEventManager::Instance().Remove(this, &LocationElement::OnPanelShowed);
    Element::DeInit();
}

void NoveltiesSystem::LocationElement::OnBuyTarget(const BuyEventArg& /*message*/) {
    MarkTargetItem();
}

Level::IBuyable* NoveltiesSystem::LocationElement::GetTargetElement() {
    for (Level::ILocation* location : BalanceManager::Instance().Locations()) {
        if (!location || Level::IUnlockableExt::IsBought(*location)) continue;
        // Only the first location not bought counts. If it is marked there is no target, and the
        // ones after it are not tried until it is bought.
        return IsMarked(*location) ? nullptr : location;
    }
    return nullptr;
}

bool NoveltiesSystem::LocationElement::IsTargetBuyableType(const Level::IBuyable* item) const {
    // Casting a null item gives null, so a purchase message without an item is ignored.
    return dynamic_cast<const Level::ILocation*>(item) != nullptr;
}

void NoveltiesSystem::LocationElement::OnPanelShowed(const PanelShowedEvent& message) {
    if (message.PanelType != PanelType::SwipeLocationsPanel) return;
    Level::IBuyable* target = TargetElement();
    if (!target) return;
    // The place in the list serves as the screen's index: a target in third place gives 2. The
    // scroll happens even if the target is already seen or still too expensive.
    const auto& locations = BalanceManager::Instance().Locations();
    auto found = std::find(locations.begin(), locations.end(), target);
    if (found != locations.end())
        if (LocationsScreenLink* screen = LocationsScreenLink::Current())
            screen->SetCurrentLocation(static_cast<int>(found - locations.begin()));
    // A target the player cannot afford yet stays unmarked, so the marker can still appear once
    // there is enough plastic.
    if (IsNovelty()) MarkTargetItem();
}

// Colour schemes.

NoveltiesSystem::ChromaticityElement::ChromaticityElement()
    : Element(NoveltyType::Chromaticity, "NoveltiesSystem+ChromaticityElement") {}
// Defined here, after the fake's class is complete, because unique_ptr needs the full type to
// delete it.
NoveltiesSystem::ChromaticityElement::~ChromaticityElement() = default;

void NoveltiesSystem::ChromaticityElement::Init(std::function<void(Element&)> onStateChanged) {
    Element::Init(std::move(onStateChanged));
    BroadcastEventManager::Instance().Add(this, &ChromaticityElement::OnPanelShowed);
}

void NoveltiesSystem::ChromaticityElement::DeInit() {
    BroadcastEventManager::Instance().Remove(this, &ChromaticityElement::OnPanelShowed);
    Element::DeInit();
}

Level::IBuyable* NoveltiesSystem::ChromaticityElement::GetTargetElement() {
    // A purchase also ends up here through RefreshItem, so the price stays at the first sum. If
    // the first call found no target, this stays null.
    if (m_computed) return m_fake.get();
    m_computed = true;
    int cost = 0;
    bool any = false;
    for (const auto& scheme : BalanceManager::Instance().Chromaticities()) {
        if (!scheme || Level::IUnlockableExt::IsBought(*scheme.Get())) continue;
        // With schemes at 100 (bought), 200 and 300, the price is 500: the marker waits until the
        // player could buy all that remain.
        cost += scheme->Cost();
        any = true;
    }
    if (!any) return nullptr;
    auto fake = std::make_unique<FakeColorBuyable>(cost);
    if (IsMarked(*fake)) return nullptr;
    m_fake = std::move(fake);
    return m_fake.get();
}

bool NoveltiesSystem::ChromaticityElement::IsTargetBuyableType(const Level::IBuyable* item) const {
    return dynamic_cast<const Interactives::IChromaticity*>(item) != nullptr;
}

void NoveltiesSystem::ChromaticityElement::OnPanelShowed(const PanelShowedEvent& message) {
    // The target is still held after it was marked, but IsNovelty is false by then, so opening the
    // screen again adds no second name.
    if (message.PanelType == PanelType::ColorsPanel && TargetElement() && IsNovelty()) MarkTargetItem();
}

// Figures.

void NoveltiesSystem::FigureElement::Init(std::function<void(Element&)> onStateChanged) {
    Element::Init(std::move(onStateChanged));
    BroadcastEventManager::Instance().Add(this, &FigureElement::OnFormSelected);
}

void NoveltiesSystem::FigureElement::DeInit() {
    BroadcastEventManager::Instance().Remove(this, &FigureElement::OnFormSelected);
    Element::DeInit();
}

Level::IBuyable* NoveltiesSystem::FigureElement::GetTargetElement() {
    for (Figure* figure : BalanceManager::Instance().Figures()) {
        if (Level::IUnlockableExt::IsBought(*figure)) continue;
        // With the first figure bought, the second marked and the third new, the result is null:
        // the third has to wait until the second is bought.
        return IsMarked(*figure) ? nullptr : figure;
    }
    return nullptr;
}

bool NoveltiesSystem::FigureElement::IsTargetBuyableType(const Level::IBuyable* item) const {
    return dynamic_cast<const Figure*>(item) != nullptr;
}

void NoveltiesSystem::FigureElement::OnFormSelected(const FormSelectedEvent& message) {
    if (message.GameMode != MainManagerTypes::GameMode::Single) return;
    Level::IBuyable* target = TargetElement();
    // Matched by name, not by address. Passing over other figures leaves the marker as it is.
    if (target && message.Figure && target->Name() == message.Figure->Name() && IsNovelty()) MarkTargetItem();
}

// Textures.

NoveltiesSystem::TextureElement::TextureElement() : Element(NoveltyType::Texture, "NoveltiesSystem+TextureElement") {}
NoveltiesSystem::TextureElement::~TextureElement() = default;

void NoveltiesSystem::TextureElement::Init(std::function<void(Element&)> onStateChanged) {
    Element::Init(std::move(onStateChanged));
    BroadcastEventManager::Instance().Add(this, &TextureElement::OnPanelShowed);
}

void NoveltiesSystem::TextureElement::DeInit() {
    BroadcastEventManager::Instance().Remove(this, &TextureElement::OnPanelShowed);
    Element::DeInit();
}

Level::IBuyable* NoveltiesSystem::TextureElement::GetTargetElement() {
    if (m_computed) return m_fake.get();
    m_computed = true;
    const auto& textures = BalanceManager::Instance().Textures();
    // With fewer than two textures there is no price to take, and as m_computed is already set,
    // this element keeps that answer.
    if (textures.size() < 2) return nullptr;
    auto fake = std::make_unique<FakeTextureElement>(textures[1].Cost());
    if (IsMarked(*fake)) return nullptr;
    m_fake = std::move(fake);
    return m_fake.get();
}

bool NoveltiesSystem::TextureElement::IsTargetBuyableType(const Level::IBuyable* item) const {
    return dynamic_cast<const BalanceManager::TextureDesc*>(item) != nullptr;
}

void NoveltiesSystem::TextureElement::OnPanelShowed(const PanelShowedEvent& message) {
    if (message.PanelType == PanelType::TexturesPanel && TargetElement() && IsNovelty()) MarkTargetItem();
}

// Boosters.

NoveltiesSystem::BoosterElement::BoosterElement() : Element(NoveltyType::Booster, "NoveltiesSystem+BoosterElement") {}
NoveltiesSystem::BoosterElement::~BoosterElement() = default;

void NoveltiesSystem::BoosterElement::Init(std::function<void(Element&)> onStateChanged) {
    Element::Init(std::move(onStateChanged));
    BroadcastEventManager::Instance().Add(this, &BoosterElement::OnPanelShowed);
}

void NoveltiesSystem::BoosterElement::DeInit() {
    BroadcastEventManager::Instance().Remove(this, &BoosterElement::OnPanelShowed);
    Element::DeInit();
}

Level::IBuyable* NoveltiesSystem::BoosterElement::GetTargetElement() {
    for (const BoosterWithUpgrades& config : BalanceManager::Instance().BoosterConfigs()) {
        Interactives::IBooster* booster = config.Booster();
        if (!booster || Level::IUnlockableExt::IsBought(*booster)) continue;
        if (IsMarked(*booster)) return nullptr;
        // Without a description for level 1 the price becomes 0, which a plastic count of 0
        // already covers.
        BoosterDesc* first = config.GetByLevel(1);
        // The target held until now may be the previous fake; it is replaced only after the new one exists.
        auto fake = std::make_unique<FakeBoosterElement>(*booster, first ? first->Cost() : 0);
        m_fake.swap(fake);
        // The previous fake is destroyed as this returns, so a caller must replace the pointer it
        // held with the result, as Init and RefreshItem do.
        return m_fake.get();
    }
    return nullptr;
}

bool NoveltiesSystem::BoosterElement::IsTargetBuyableType(const Level::IBuyable* item) const {
    // The fake is a plain IBuyable and not an IBooster, so it would not match here.
    return dynamic_cast<const Interactives::IBooster*>(item) != nullptr;
}

void NoveltiesSystem::BoosterElement::OnPanelShowed(const PanelShowedEvent& message) {
    if (message.PanelType == PanelType::BoostersPanel && TargetElement() && IsNovelty()) MarkTargetItem();
}
