/*
 * Offers the player plastic for watching a rewarded video and pays it out. Init hides the offer
 * until OnBuy finds the unlocking figure bought; a press on the button hides it again and sends
 * the request, and OnAdsPlayResult either brings it back or adds the plastic. A payout is
 * announced on the message bus, where this object listens too, so it hides itself the same way as
 * other subscribed offers do. DeInit has to follow Init to remove the bus handlers.
 */
#include "ads/AdsPlasticGranter.h"

#include "analytics/AnalyticsEvents.h"
#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "flow/text/TextHelpers.h"
#include "progression/balance/BalanceManager.h"
#include "progression/inventory/Inventory.h"
#include "progression/profile/Profile.h"
#include "ui/panels/PanelLoader.h"

using Bus = BroadcastEvent::BroadcastEventManager;

void AdsPlasticGranter::Describe(Type<AdsPlasticGranter>& type) {
    type.Base<Component>()
        .Field("m_dummyForDisable", &AdsPlasticGranter::m_dummyForDisable)
        .Field("m_plasticForAdsLabels", &AdsPlasticGranter::m_plasticForAdsLabels)
        .Method("OnShowAdsForPlastic", &AdsPlasticGranter::OnShowAdsForPlastic)
        .Method("Init", &AdsPlasticGranter::Init)
        .Method("DeInit", &AdsPlasticGranter::DeInit);
}

void AdsPlasticGranter::SetShown(bool shown) {
    if (SceneObject* container = m_dummyForDisable.Get()) container->SetActive(shown);
}

void AdsPlasticGranter::Init() {
    Bus::Instance().Add(this, &AdsPlasticGranter::OnAdsForPlastic);
    BalanceManager& balance = BalanceManager::Instance();
    for (const Ref<Text>& label : m_plasticForAdsLabels)
        if (Text* text = label.Get())
            text->SetText(TextProvider::GetPlasticForAdsTranslate(balance.PlasticCountForAds()));
    if (!balance.StartFigureForPossibleAdsIsBought()) {
        SetShown(false);
        // The flag keeps a second Init from adding OnBuy twice and tells DeInit whether it is
        // still subscribed.
        if (!m_buySubscribed) Bus::Instance().Add(this, &AdsPlasticGranter::OnBuy);
        m_buySubscribed = true;
    }
}

void AdsPlasticGranter::DeInit() {
    if (m_buySubscribed) Bus::Instance().Remove(this, &AdsPlasticGranter::OnBuy);
    m_buySubscribed = false;
    Bus::Instance().Remove(this, &AdsPlasticGranter::OnAdsForPlastic);
}

void AdsPlasticGranter::OnBuy(const BuyEventArg&) {
    // Other purchases arrive here too; until the unlocking figure is bought the handler stays
    // subscribed and waits for the next one.
    if (!BalanceManager::Instance().StartFigureForPossibleAdsIsBought()) return;
    Bus::Instance().Remove(this, &AdsPlasticGranter::OnBuy);
    m_buySubscribed = false;
    if (!m_adsPlayed) SetShown(true);
}

void AdsPlasticGranter::OnShowAdsForPlastic() {
    PanelLoader* loader = Owner().GetComponentInParent<PanelLoader>();
    // Outside a panel loader the press is reported under SwipeFormsPanel.
    AnalyticsEvents::ShowAdsForPlastic(loader ? loader->Type() : PanelType::SwipeFormsPanel);
    SetShown(false);
    AdsHelper::StampInterstitialTime();
    AdsHelper::Instance().ShowAd(AdsHelper::Bind(this, &AdsPlasticGranter::OnAdsPlayResult),
                                 AdsHelper::Placement::MenuPlastic, AdsHelper::AdType::RewardedVideo,
                                 AdsHelper::Mode::Default);
}

void AdsPlasticGranter::OnAdsPlayResult(AdsHelper::Result result) {
    if (!AdsHelper::IsSuccess(result)) {
        SetShown(true);
        SceneObject* container = m_dummyForDisable.Get();
        LayoutGroup* row = container ? container->GetComponentInParent<LayoutGroup>() : nullptr;
        Canvas* canvas = row ? row->Owner().GetComponentInParent<Canvas>() : nullptr;
        // The container takes part in its row again, so the layout is brought up to date now.
        if (canvas) canvas->UpdateLayout();
        return;
    }
    Inventory& inventory = Profile::Instance().Inventory();
    // With 120 plastic held and 25 for a video, 145 is stored.
    inventory.SetPlastic(inventory.Plastic() + BalanceManager::Instance().PlasticCountForAds());
    AdsForPlasticArgs granted;
    // OnAdsForPlastic sets m_adsPlayed through this call, so a later OnBuy no longer shows the
    // offer.
    Bus::Instance().Call(granted);
}

void AdsPlasticGranter::OnAdsForPlastic(const AdsForPlasticArgs&) {
    m_adsPlayed = true;
    SetShown(false);
}
