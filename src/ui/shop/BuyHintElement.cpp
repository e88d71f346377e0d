/*
 * Sells one hint for the next run, either for plastic or for a watched rewarded video. A click
 * with enough plastic pays and grants at once; otherwise a message board opens, and its positive
 * answer leads to the video request. Both ways end in GrantHint, which sets the inventory flag
 * that the bought and price objects are drawn from.
 */
#include "ui/shop/BuyHintElement.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "effects/configs/EffectConfigComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "flow/text/TextHelpers.h"
#include "progression/balance/BalanceManager.h"
#include "progression/profile/Profile.h"
#include "ui/panels/boards/MessageBoardManager.h"
#include "ui/panels/links/RewardedVideoLink.h"
#include "ui/widgets/AnalyticsEvents.h"

void BuyHintElement::Describe(::Type<BuyHintElement>& type) {
    type.Base<Component>()
        .Field("m_hintPrice", &BuyHintElement::m_hintPrice)
        .Field("m_onBuyEffect", &BuyHintElement::m_onBuyEffect)
        .Field("m_boughtDummy", &BuyHintElement::m_boughtDummy)
        .Field("m_priceDummy", &BuyHintElement::m_priceDummy)
        .Method("OnClickBought", &BuyHintElement::OnClickBought);
}

// The price is read from the tables once; after that the label follows the price message.
void BuyHintElement::OnCreate() {
    if (m_hintPrice) m_hintPrice->SetText(std::to_string(BalanceManager::Instance().GetHintPrice()));
    BroadcastEvent::BroadcastEventManager::Instance().Add(this, &BuyHintElement::OnHintPriceChanged);
    m_subscribed = true;
    RefreshBought();
}

void BuyHintElement::OnDestroy() {
    if (m_subscribed)
        BroadcastEvent::BroadcastEventManager::Instance().Remove(this, &BuyHintElement::OnHintPriceChanged);
    m_subscribed = false;
}

// The label takes the price carried by the message, while a click reads the current one from the
// tables.
void BuyHintElement::OnHintPriceChanged(const HintPriceChancghed& message) {
    if (m_hintPrice) m_hintPrice->SetText(std::to_string(message.NewHintPrice));
}

void BuyHintElement::OnClickBought() {
    Inventory& inventory = Profile::Instance().Inventory();
    // A hint already bought for the next run is not paid for again.
    if (inventory.CheckCorrectSetFormBought()) return;
    const int price = BalanceManager::Instance().GetHintPrice();
    if (inventory.Plastic() < price) {
        // The board answers later, when this element may no longer exist, so the callback holds a
        // Ref and tests it before use.
        MessageBoardManager::Instance().ShowMessageNoPlasticForHint(price, "BuyCheckCorrectSetForm",
                                                                    [ref = Ref<BuyHintElement>(this)](bool ok) {
                                                                        if (ref) ref->OnVideoBoardClosed(ok);
                                                                    });
        return;
    }
    inventory.SetPlastic(inventory.Plastic() - price);
    GrantHint();
    // Sent after the payment, so the reported plastic is what remains.
    MenuAnalytics::Send("BuyCheckCorrectSetForm",
                        {{"GameMode", MenuAnalytics::ModeName(Profile::Instance().LastGameMode())},
                         {"NewPlasticValue", std::to_string(inventory.Plastic())}});
}

// A negative answer changes nothing. The time stamp is set before the video is requested, and
// stays set even if the video brings no reward.
void BuyHintElement::OnVideoBoardClosed(bool ok) {
    if (!ok) return;
    Profile::Instance().LastIntersentialShowTimeTicks = ProfileData::NowTicks();
    RewardedVideoLink::Request("BuyHint", [ref = Ref<BuyHintElement>(this)](bool success) {
        // The flag is checked again because the hint may have been granted while the video ran;
        // the effect is then not played twice.
        if (success && ref && !Profile::Instance().Inventory().CheckCorrectSetFormBought()) ref->GrantHint();
    });
}

// Takes no payment itself; the caller settles that. The flag must be set before RefreshBought,
// which reads it back to choose what to show.
void BuyHintElement::GrantHint() {
    Profile::Instance().Inventory().SetCheckCorrectSetFormBought(true);
    if (m_onBuyEffect) m_onBuyEffect->PlayInPos();
    RefreshBought();
}

void BuyHintElement::RefreshBought() {
    const bool bought = Profile::Instance().Inventory().CheckCorrectSetFormBought();
    if (m_boughtDummy) m_boughtDummy->SetActive(bought);
    if (m_priceDummy) m_priceDummy->SetActive(!bought);
}
