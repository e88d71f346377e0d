/*
 * Builds the booster cards from a prototype, sells boosters and their levels for plastic, and
 * draws a booster's indicator. The panel gives each card an index into the balance tables; the
 * card looks its booster up through that index each time and reads level and price afresh from
 * inventory and tables. After a purchase the buying card redraws itself, while the others react to
 * the bus message. The indicator keeps its own booster and descriptor, and follows the run's
 * player when there is one. Subscriptions are guarded by flags, so Init and DeInit must stay
 * paired with them.
 */
#include "ui/shop/BoostersPanel.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "core/bus/RunMessages.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/MainManager.h"
#include "flow/text/TextHelpers.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Unlockable.h"
#include "progression/links/PlayerLink.h"
#include "progression/profile/Profile.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/widgets/Rating.h"

namespace {

BroadcastEvent::BroadcastEventManager& Bus() {
    return BroadcastEvent::BroadcastEventManager::Instance();
}

// Null when there is no main manager, so callers have to test the result.
PlayerLink* RunPlayer() {
    MainManager* manager = MainManager::TryInstance();
    return manager ? manager->Player() : nullptr;
}

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace

// Screen.

void BoostersPanel::Describe(::Type<BoostersPanel>& type) {
    type.Base<PanelContent>()
        .Field("m_prototype", &BoostersPanel::m_prototype)
        .Field("m_elementsParent", &BoostersPanel::m_elementsParent);
}

// Cards are made once, one per booster config; later shows only redraw them, so the number of
// cards stays that of the first show.
void BoostersPanel::OnShow(const std::shared_ptr<PanelShowArgs>& args) {
    PanelContent::OnShow(args);
    if (m_isElementsCreated) {
        for (const Ref<BoosterCard>& card : m_elements)
            if (card) card->RefreshView();
        return;
    }
    m_isElementsCreated = true;
    if (!m_prototype) return;
    SceneObject& prototype = m_prototype->Owner();
    // Without an authored parent the copies become siblings of the prototype.
    SceneObject* parent = m_elementsParent ? m_elementsParent.Get() : prototype.Parent();
    const int count = static_cast<int>(BalanceManager::Instance().BoosterConfigs().size());
    for (int i = 0; i < count; ++i) {
        SceneObject* copy = SceneObject::Instantiate(prototype, parent);
        copy->SetActive(true);
        // Object names count from 1 while config indices count from 0: the card named "Booster1"
        // shows config 0.
        copy->SetName("Booster" + std::to_string(i + 1));
        if (auto* card = copy->GetComponent<BoosterCard>()) {
            card->Init(i);
            m_elements.emplace_back(card);
        }
    }
    // The prototype serves as a template only, so it is hidden once the copies exist.
    prototype.SetActive(false);
}

// Card.

void BoosterCard::Describe(::Type<BoosterCard>& type) {
    type.Base<Component>()
        .Field("m_titleText", &BoosterCard::m_titleText)
        .Field("m_descriptionText", &BoosterCard::m_descriptionText)
        .Field("m_boosterItem", &BoosterCard::m_boosterItem)
        .Field("m_level", &BoosterCard::m_level)
        .Field("m_plasticDummy", &BoosterCard::m_plasticDummy)
        .Field("m_plasticCostText", &BoosterCard::m_plasticCostText)
        .Field("m_cantBuyDummies", &BoosterCard::m_cantBuyDummies)
        .Field("m_createDummies", &BoosterCard::m_createDummies)
        .Field("m_updateDummies", &BoosterCard::m_updateDummies)
        .Field("m_allBoughtDummies", &BoosterCard::m_allBoughtDummies)
        .Method("OnBuyClick", &BoosterCard::OnBuyClick);
}

// An index of -1, as before Init and after DeInit, or one past the table gives null, which the
// card's other methods take as having nothing to show or sell.
const BoosterWithUpgrades* BoosterCard::Item() const {
    const auto& configs = BalanceManager::Instance().BoosterConfigs();
    if (m_configIndex < 0 || m_configIndex >= static_cast<int>(configs.size())) return nullptr;
    return &configs[static_cast<size_t>(m_configIndex)];
}

Interactives::IBooster* BoosterCard::Booster() const {
    const BoosterWithUpgrades* item = Item();
    return item ? item->Booster() : nullptr;
}

// The index is stored first because Booster() resolves through it. An index without a booster
// leaves the texts untouched and subscribes to nothing.
void BoosterCard::Init(int configIndex) {
    m_configIndex = configIndex;
    Interactives::IBooster* booster = Booster();
    if (!booster) return;
    if (m_titleText)
        m_titleText->SetText(
            Localization::Utils::TextManagerExtensions::Translate("Booster" + booster->Name() + "Title"));
    if (m_descriptionText) m_descriptionText->SetText(TextProvider::GetBoosterDescription(booster->Name()));
    RefreshView();
    if (!m_subscribed) Bus().Add(this, &BoosterCard::OnBuy);
    m_subscribed = true;
}

int BoosterCard::NextPrice() const {
    Interactives::IBooster* booster = Booster();
    if (!booster) return -1;
    BalanceManager& tables = BalanceManager::Instance();
    const int level = Profile::Instance().Inventory().GetBoosterLevel(booster);
    BoosterDesc* next = tables.GetBoosterLevelDesc(*booster, level + 1);
    if (!next) return -1;
    // An override of 0 counts as a price, so the first purchase can be free; a negative one means
    // there is no override.
    if (!Level::IUnlockableExt::IsBought(*booster) && booster->OverridedCost() >= 0) return booster->OverridedCost();
    return next->Cost();
}

// Exactly one of the four groups of objects is shown: not bought splits into closed and opened,
// bought splits into upgradable and at the last level.
void BoosterCard::RefreshView() {
    Interactives::IBooster* booster = Booster();
    if (!booster) return;
    BalanceManager& tables = BalanceManager::Instance();
    const int level = Profile::Instance().Inventory().GetBoosterLevel(booster);
    const bool hasNext = tables.GetBoosterLevelDesc(*booster, level + 1) != nullptr;
    const bool opened = booster->IsOpenedByOther();
    const bool bought = Level::IUnlockableExt::IsBought(*booster);
    const bool maxed = bought && !hasNext;
    ShowAll(m_cantBuyDummies, !opened && !bought);
    ShowAll(m_createDummies, opened && !bought);
    ShowAll(m_updateDummies, bought && hasNext);
    ShowAll(m_allBoughtDummies, maxed);
    // A bought booster that is not opened shows its upgrade group without a price, in line with
    // OnBuyClick, which refuses boosters that are not opened.
    if (m_plasticDummy) m_plasticDummy->SetActive(opened && !maxed);
    if (!maxed && m_plasticCostText) {
        const int price = NextPrice();
        if (price >= 0) m_plasticCostText->SetText(TextProvider::DefaultFormatter(static_cast<float>(price)));
    }
    if (m_level) m_level->SetRating(static_cast<float>(level));
    if (!m_boosterItem) return;
    BoosterDesc* current = tables.GetBoosterLevelDesc(*booster);
    // The indicator is initialized once. Later refreshes swap only its descriptor, because a
    // second Init would also reset the counter's memory of having shown a count.
    if (!m_itemInited) {
        m_itemInited = true;
        m_boosterItem->Init(booster, current);
    } else {
        m_boosterItem->SetItemDesc(current);
        m_boosterItem->RefreshView();
    }
}

// Can be called again without effect, since the first call clears both the flag and the index. The
// index is tested before it is reset, as it tells whether Init has run.
void BoosterCard::DeInit() {
    if (m_subscribed) Bus().Remove(this, &BoosterCard::OnBuy);
    m_subscribed = false;
    if (m_configIndex >= 0 && m_boosterItem) m_boosterItem->DeInit();
    m_configIndex = -1;
}

// Purchases that are not boosters fail the cast and are ignored. The card's own booster is skipped
// too, because OnBuyClick redraws the card itself after raising the level.
void BoosterCard::OnBuy(const BuyEventArg& message) {
    auto* other = dynamic_cast<Interactives::IBooster*>(message.Buy);
    Interactives::IBooster* booster = Booster();
    if (other && booster && other->Number() != booster->Number()) RefreshView();
}

void BoosterCard::OnBuyClick() {
    Interactives::IBooster* booster = Booster();
    if (!booster || !booster->IsOpenedByOther()) return;
    Inventory& inventory = Profile::Instance().Inventory();
    // The price is read before anything is bought, since NextPrice depends on the bought state and
    // the level, both of which change below.
    int price = NextPrice();
    if (price < 0) return;
    if (inventory.Plastic() < price) {
        MessageBoardManager::Instance().ShowMessageNoPlastic(price, "Booster");
        return;
    }
    // A first purchase goes through Buy and then also raises the level. The booster's own cost is
    // subtracted from the price, and only the rest is charged below: a price of 300 with a cost of
    // 100 leaves 200.
    if (!Level::IUnlockableExt::IsBought(*booster)) {
        const int paid = booster->Cost();
        inventory.Buy(*booster);
        price -= paid;
    }
    inventory.IncBoosterLevel(*booster);
    // The balance is read again here instead of being reused from the check above, because Buy has
    // run in between.
    if (price != 0) inventory.SetPlastic(inventory.Plastic() - price);
    RefreshView();
}

// Indicator.

void BoosterItem::Describe(::Type<BoosterItem>& type) {
    type.Base<Component>()
        .Field("m_animationOfUse", &BoosterItem::m_animationOfUse)
        .Field("m_useSuffixAnimationName", &BoosterItem::m_useSuffixAnimationName)
        .Field("m_boosterDummy", &BoosterItem::m_boosterDummy)
        .Field("m_boosterImage", &BoosterItem::m_boosterImage)
        .Field("m_boosterCountingDummy", &BoosterItem::m_boosterCountingDummy)
        .Field("m_boosterFillDummy", &BoosterItem::m_boosterFillDummy)
        .Field("m_boosterMaxFillImages", &BoosterItem::m_boosterMaxFillImages)
        .Field("m_boosterFillImages", &BoosterItem::m_boosterFillImages)
        .Field("m_boosterImagesForColor", &BoosterItem::m_boosterImagesForColor);
}

// The booster is held as an Object reference and cast back to its interface on each call; null
// when nothing is held.
Interactives::IBooster* BoosterItem::Item() const {
    return dynamic_cast<Interactives::IBooster*>(m_item.Get());
}

// Resetting the last count to -1 makes the next counter drawing a first one. m_item has to be set
// before SetItemDesc, which reads the booster through it.
void BoosterItem::Init(Interactives::IBooster* booster, BoosterDesc* desc) {
    m_lastUseCountApplied = -1;
    m_item = dynamic_cast<Object*>(booster);
    SetItemDesc(desc);
    if (m_boosterDummy) m_boosterDummy->SetActive(booster != nullptr);
    if (!m_progressSubscribed) Bus().Add(this, &BoosterItem::OnProgress);
    m_progressSubscribed = true;
    // With no player yet, only the progress message is followed; a later Init tries the player's
    // events again.
    if (PlayerLink* player = RunPlayer(); player && !m_playerSubscribed) {
        player->EventBoosterPickUped.Add(this, &BoosterItem::OnPickUped);
        player->EventBoosterPickUsed.Add(this, &BoosterItem::OnPickUsed);
        player->EventBoosterPickBreaked.Add(this, &BoosterItem::OnPickBreaked);
        m_playerSubscribed = true;
    }
    RefreshView();
}

// Level and MaxLevel are copies taken at this moment, so a level bought later shows only after
// another call. Both become 0 when the descriptor or the booster is absent.
void BoosterItem::SetItemDesc(BoosterDesc* desc) {
    m_itemDesc = desc;
    Interactives::IBooster* booster = Item();
    if (desc && booster) {
        Level = Profile::Instance().Inventory().GetBoosterLevel(booster);
        MaxLevel = BalanceManager::Instance().GetBoosterMaxLevel(*booster);
    } else {
        Level = MaxLevel = 0;
    }
}

// Level 2 of 5 gives 0.4. The test on MaxLevel avoids dividing by zero.
float BoosterItem::LevelFraction() const {
    return m_itemDesc && MaxLevel > 0 ? static_cast<float>(Level) / static_cast<float>(MaxLevel) : 0.0f;
}

// Having no booster counts as not immediate, so the fill block is shown then.
void BoosterItem::ShowBlocks() {
    Interactives::IBooster* booster = Item();
    const bool immediate = booster && booster->IsImmidiate();
    if (m_boosterFillDummy) m_boosterFillDummy->SetActive(!immediate);
    if (m_boosterCountingDummy) m_boosterCountingDummy->SetActive(immediate);
}

// Without a booster everything drawn so far is left as it is.
void BoosterItem::RefreshView() {
    Interactives::IBooster* booster = Item();
    if (!booster) return;
    if (m_boosterImage) {
        m_boosterImage->texture = booster->Sprite();
        m_boosterImage->SetEnabled(booster->Sprite() != nullptr);
    }
    const Color tint = booster->FillImageColor();
    // Only the colour channels are taken from the booster; each image keeps its own alpha.
    for (const Ref<UiImage>& image : m_boosterImagesForColor)
        if (image) image->color = Color{tint.r, tint.g, tint.b, image->color.a};
    ShowBlocks();
    if (booster->IsImmidiate())
        CounterView();
    else
        FillView();
}

void BoosterItem::FillView() {
    const float fraction = LevelFraction();
    for (const Ref<UiImage>& image : m_boosterFillImages)
        if (image) image->SetFillAmount(fraction);
    for (const Ref<UiImage>& image : m_boosterMaxFillImages)
        if (image) image->SetFillAmount(fraction);
}

void BoosterItem::CounterView() {
    if (!m_animationOfUse) return;
    Animation& clips = *m_animationOfUse;
    // Poses the animation without playing it: the state is enabled just long enough for one Sample
    // at the given normalized time, then disabled. A missing clip is skipped.
    auto sample = [&clips](const std::string& name, float speed, double time) {
        AnimationState* state = clips.State(name);
        if (!state) return;
        state->speed = speed;
        state->SetNormalizedTime(time);
        state->weight = 1;
        state->enabled = true;
        clips.Sample();
        state->enabled = false;
    };
    if (!m_itemDesc) {
        sample(m_useSuffixAnimationName + "1", 1, 1);
        return;
    }
    const bool inRun = MainManager::TryInstance() &&
                       MainManager::Instance().CurrentGameState() != MainManagerTypes::GameState::MainMenu;
    Interactives::IBooster* booster = Item();
    // In a run, once a count has been shown, one is added so that the clip of the count before the
    // use plays: when a use leaves 2, the clip ending in "3" runs. The first drawing takes the
    // count as it stands. Outside a run the descriptor's target value is used.
    int count = inRun ? (booster ? booster->LeftUseCount() : 0) + (m_lastUseCountApplied >= 0 ? 1 : 0)
                      : m_itemDesc->TargetValue();
    const std::string name = m_useSuffixAnimationName + std::to_string(count);
    // The first drawing poses the count's clip at its start and then plays the clip ending in "0",
    // stopping it first if it is already running so that it starts over.
    if (m_lastUseCountApplied < 0) {
        sample(name, 1, 0);
        const std::string zero = m_useSuffixAnimationName + "0";
        if (clips.IsPlaying(zero)) clips.Stop(zero);
        clips.Play(zero);
    } else {
        // In a run the clip goes forward from its start; outside one it is set to its end and
        // played backwards.
        if (inRun)
            sample(name, 1, 0);
        else
            sample(name, -1, 1);
        if (AnimationState* state = clips.State(name)) state->speed = inRun ? 1.0f : -1.0f;
        clips.Play(name);
    }
    // Only whether this is negative is ever tested; the number itself is not compared.
    m_lastUseCountApplied = count;
}

// Shrinks the fill from the level's share towards empty: a share of 0.8 at progress 0.25 gives
// 0.6. The max fill images are left at the full share, so the two can be compared.
void BoosterItem::OnProgress(const BoosterProgressEventArg& message) {
    const float fraction = LevelFraction() * (1 - message.Progress);
    for (const Ref<UiImage>& image : m_boosterFillImages)
        if (image) image->SetFillAmount(fraction);
}

void BoosterItem::OnPickUped(Interactives::IBooster* booster) {
    m_item = dynamic_cast<Object*>(booster);
    SetItemDesc(booster ? booster->Desc() : nullptr);
    m_lastUseCountApplied = -1;
    // RefreshView returns early without a booster, so the blocks are chosen here for that case as
    // well.
    ShowBlocks();
    if (m_boosterDummy) m_boosterDummy->SetActive(true);
    RefreshView();
}

// The last use, or a null booster, empties the indicator and hides it. Clearing the descriptor
// also makes LevelFraction 0, so later progress messages keep the fill empty.
void BoosterItem::OnPickUsed(Interactives::IBooster* booster) {
    if (!booster || booster->LeftUseCount() <= 0) {
        m_item = {};
        m_itemDesc = {};
        if (m_boosterDummy) m_boosterDummy->SetActive(false);
    } else {
        RefreshView();
    }
    // This has to follow RefreshView, which fills these same images to the level's share.
    for (const Ref<UiImage>& image : m_boosterFillImages)
        if (image) image->SetFillAmount(0);
}

// Only hides the indicator; the booster and its descriptor stay until the next pick-up replaces
// them.
void BoosterItem::OnPickBreaked() {
    if (m_boosterDummy) m_boosterDummy->SetActive(false);
}

// Safe to repeat, as happens when a card calls it and OnDestroy follows. The player may already be
// gone, and then there is nothing to remove from; the flag is cleared either way so that a later
// Init can subscribe again.
void BoosterItem::DeInit() {
    if (m_playerSubscribed) {
        if (PlayerLink* player = RunPlayer()) {
            player->EventBoosterPickUped.Remove(this, &BoosterItem::OnPickUped);
            player->EventBoosterPickUsed.Remove(this, &BoosterItem::OnPickUsed);
            player->EventBoosterPickBreaked.Remove(this, &BoosterItem::OnPickBreaked);
        }
    }
    m_playerSubscribed = false;
    if (m_progressSubscribed) Bus().Remove(this, &BoosterItem::OnProgress);
    m_progressSubscribed = false;
    m_itemDesc = {};
    m_item = {};
}
