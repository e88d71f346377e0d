/*
 * Shows the figure textures as slots, sells and selects them, and keeps the title, swatch and
 * preview in step with the profile. A click on a slot goes to the inventory and the profile; the
 * visible changes then follow from bus messages about purchases and selections. The panel listens
 * only while it is shown, whereas each slot listens from Init until DeInit. The selected number in
 * the profile data is the shared state that slots and swatch compare themselves with.
 */
#include "ui/shop/TexturePanel.h"

#include "core/GameMode.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/text/TextHelpers.h"
#include "level/interactives/Chromaticity.h"
#include "player/rotation/InnertiaRotator.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"
#include "progression/profile/Profile.h"
#include "ui/menu/ElementSwitcher.h"
#include "ui/menu/ModeSlider.h"
#include "ui/menu/SwipeFormsPanel.h"
#include "ui/menu/TargetFormRotator.h"
#include "ui/panels/boards/MessageBoardManager.h"

namespace {

BroadcastEvent::BroadcastEventManager& Bus() {
    return BroadcastEvent::BroadcastEventManager::Instance();
}

/// The table entry of a texture number, or none.
BalanceManager::TextureDesc* TextureOf(int number) {
    // Entries are found by their number, not by their position in the table. The const is taken
    // off because the entry is returned as a mutable pointer; it points into the table itself, so
    // the caller does not own it.
    auto& textures = const_cast<Table<BalanceManager::TextureDesc>&>(BalanceManager::Instance().Textures());
    for (auto& desc : textures)
        if (desc.Number() == number) return &desc;
    return nullptr;
}

/// A texture's icon, the random mode's own while that mode is the player's.
Texture* IconOf(const BalanceManager::TextureDesc& desc) {
    std::string iconPath = desc.IconPath();
    if (Profile::Instance().LastGameMode() == MainManagerTypes::GameMode::Random) {
        // Every occurrence is replaced, so Icons/Single/Single1 becomes Icons/Random/Random1. Both
        // words have six letters, so the search goes on right behind the text just written.
        for (size_t at = iconPath.find("Single"); at != std::string::npos; at = iconPath.find("Single", at + 6))
            iconPath.replace(at, 6, "Random");
    }
    return iconPath.empty() ? nullptr : Resources::Load<Texture>(iconPath);
}

}  // namespace

void TexturePanel::Describe(::Type<TexturePanel>& type) {
    type.Base<PanelContent>()
        .Field("m_chromaticity", &TexturePanel::m_chromaticity)
        .Field("m_chromaticityRandom", &TexturePanel::m_chromaticityRandom)
        .Field("m_titleText", &TexturePanel::m_titleText)
        .Field("m_titleTextId", &TexturePanel::m_titleTextId)
        .Field("m_prototype", &TexturePanel::m_prototype)
        .Field("m_elementsParent", &TexturePanel::m_elementsParent)
        .Field("m_swatch", &TexturePanel::m_swatch);
}

void TexturePanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    // A second show without a hide in between must not register the handlers twice, or each
    // message would be handled twice.
    if (!m_subscribed) {
        Bus().Add(this, &TexturePanel::OnBuy);
        Bus().Add(this, &TexturePanel::OnTextureSelected);
    }
    m_subscribed = true;
    if (!m_isElementsCreated && m_prototype) {
        m_isElementsCreated = true;
        SceneObject& prototype = m_prototype->Owner();
        // Without a parent of their own, the slots go beside the prototype.
        SceneObject* parent = m_elementsParent ? m_elementsParent.Get() : prototype.Parent();
        for (const auto& desc : BalanceManager::Instance().Textures()) {
            SceneObject* copy = SceneObject::Instantiate(prototype, parent);
            copy->SetActive(true);
            if (auto* slot = copy->GetComponent<TextureSlot>()) {
                slot->Init(desc.Number());
                m_slots.emplace_back(slot);
            }
        }
        prototype.SetActive(false);
    }
    // Purchases and selections made while the panel was hidden did not reach it, so title and
    // swatch are read afresh at each show.
    RefreshTitle();
    RefreshSwatch();
    const bool random = Profile::Instance().LastGameMode() == MainManagerTypes::GameMode::Random;
    Interactives::Chromaticity* scheme = random ? m_chromaticityRandom.Get() : m_chromaticity.Get();
    if (scheme) scheme->ApplyColor();
}

void TexturePanel::OnHide() {
    if (m_subscribed) {
        Bus().Remove(this, &TexturePanel::OnBuy);
        Bus().Remove(this, &TexturePanel::OnTextureSelected);
    }
    m_subscribed = false;
    PanelContent::OnHide();
}

// The bought textures are counted anew each time instead of adding one per purchase, so a repeated
// message cannot distort the number. With 5 of 12 owned, the text receives 5 and 12.
void TexturePanel::RefreshTitle() {
    if (!m_titleText) return;
    int bought = 0;
    const auto& textures = BalanceManager::Instance().Textures();
    for (const auto& desc : textures)
        if (Level::IUnlockableExt::IsBought(desc)) ++bought;
    m_titleText->SetText(Localization::Utils::TextManagerExtensions::Translate(m_titleTextId, bought,
                                                                               static_cast<int>(textures.size())));
}

void TexturePanel::OnBuy(const BuyEventArg& message) {
    // The message carries a purchase of any kind. The cast gives null for anything but a texture,
    // and the title is then left as it is.
    if (dynamic_cast<BalanceManager::TextureDesc*>(message.Buy)) RefreshTitle();
}

void TexturePanel::OnTextureSelected(const TextureSelectedEventArg& /*message*/) {
    RefreshSwatch();
    TargetFormRotator* rotator = PreviewRotator();
    // SwitchTargetTransform needs a live rotator with a platform, and there may be none when no
    // figure page is shown; the swatch has then already been updated above.
    if (rotator && rotator->Rotator()) rotator->SwitchTargetTransform(rotator->Rotator()->PlatformTransform());
}

// The swatch stands in for the preview, so it is visible only when no figure page is shown. Its
// icon is not loaded otherwise, and a selected number missing from the table clears the picture.
void TexturePanel::RefreshSwatch() {
    if (!m_swatch) return;
    const bool alone = FigurePage() == nullptr;
    m_swatch->Owner().SetActive(alone);
    if (!alone) return;
    BalanceManager::TextureDesc* desc = TextureOf(Profile::Instance().ProfileData().SelectedFormTexture());
    m_swatch->texture = desc ? IconOf(*desc) : nullptr;
}

// Looks through the roots of the loaded scenes and takes the first panel that reports itself
// shown. Nothing is cached, so the answer follows scenes being loaded and unloaded, at the price
// of a search on each call.
SwipeFormsPanel* TexturePanel::FigurePage() {
    for (Scene* scene : World::Get().LoadedScenes()) {
        for (size_t i = 0; i < scene->RootCount(); ++i) {
            auto* panel = scene->Root(i)->GetComponentInChildren<SwipeFormsPanel>(false);
            if (panel && panel->IsShown()) return panel;
        }
    }
    return nullptr;
}

// Each link from page to mode slider, switcher and current element may be absent, or the page's
// mode may be of another type. A break in the chain gives null, which callers have to check.
TargetFormRotator* TexturePanel::PreviewRotator() {
    SwipeFormsPanel* panel = FigurePage();
    auto* slider = panel ? dynamic_cast<ModeSlider*>(panel->GetTargetMode()) : nullptr;
    SceneObject* shown = slider && slider->ModeSwitcher() ? slider->ModeSwitcher()->CurrentElement() : nullptr;
    return shown ? shown->GetComponent<TargetFormRotator>() : nullptr;
}

void TextureSlot::Describe(::Type<TextureSlot>& type) {
    type.Base<Component>()
        .Field("m_icon", &TextureSlot::m_icon)
        .Field("m_priceText", &TextureSlot::m_priceText)
        .Field("m_selectedDummy", &TextureSlot::m_selectedDummy)
        .Field("m_notBoughtDummy", &TextureSlot::m_notBoughtDummy)
        .Field("m_numberText", &TextureSlot::m_numberText)
        .Method("OnClick", &TextureSlot::OnClick);
}

// A number unknown to the table leaves the slot as it was, neither numbered nor subscribed.
void TextureSlot::Init(int textureNumber) {
    BalanceManager::TextureDesc* desc = TextureOf(textureNumber);
    if (!desc) return;
    m_number = textureNumber;
    Owner().SetName("Texture" + std::to_string(textureNumber));
    // Init may be called again on the same slot, and the flag keeps it to a single subscription.
    if (!m_subscribed) Bus().Add(this, &TextureSlot::OnTextureSelected);
    m_subscribed = true;
    if (m_notBoughtDummy) m_notBoughtDummy->SetActive(!Level::IUnlockableExt::IsBought(*desc));
    Texture* icon = IconOf(*desc);
    if (m_icon) m_icon->texture = icon;
    // The number is a substitute for a missing icon, so it is blanked when the icon is there.
    if (m_numberText) m_numberText->SetText(icon ? "" : std::to_string(textureNumber));
    if (m_priceText) m_priceText->SetText(TextProvider::DefaultFormatter(static_cast<float>(desc->Cost())));
    RefreshSelected();
}

void TextureSlot::OnClick() {
    BalanceManager::TextureDesc* desc = TextureOf(m_number);
    if (!desc) return;
    // An owned texture is only selected; the price no longer matters.
    if (Level::IUnlockableExt::IsBought(*desc)) {
        Select();
        return;
    }
    Inventory& inventory = Profile::Instance().Inventory();
    // Plastic equal to the cost is enough: 500 buys a texture of 500, and 499 brings up the
    // message board with the cost.
    if (inventory.Plastic() < desc->Cost()) {
        MessageBoardManager::Instance().ShowMessageNoPlastic(desc->Cost(), "Texture");
        return;
    }
    // The purchase comes before the selection, so a texture is owned by the time it becomes the
    // selected one.
    inventory.Buy(*desc);
    Select();
    if (m_notBoughtDummy) m_notBoughtDummy->SetActive(false);
}

// Only the profile is changed here. The mark is set in OnTextureSelected, which lets the slot
// selected before drop its own mark as well.
void TextureSlot::Select() {
    Profile::Instance().ProfileData().SetSelectedFormTexture(m_number);
}

// Also runs on destruction. Leaving the bus here keeps messages from reaching a slot that is gone,
// and the flag makes a second call harmless.
void TextureSlot::DeInit() {
    if (m_icon) m_icon->texture = nullptr;
    if (m_subscribed) Bus().Remove(this, &TextureSlot::OnTextureSelected);
    m_subscribed = false;
    m_number = 0;
}

void TextureSlot::OnTextureSelected(const TextureSelectedEventArg& /*message*/) {
    RefreshSelected();
}

// Each slot compares its number with the profile instead of reading the message. When the
// selection goes from 3 to 7, slot 3 switches its mark off and slot 7 switches it on.
void TextureSlot::RefreshSelected() {
    if (m_selectedDummy)
        m_selectedDummy->SetActive(Profile::Instance().ProfileData().SelectedFormTexture() == m_number);
}
