#pragma once
// The hint button: the correct-orientation hint for the next run, for plastic, or for a video when plastic is short.

#include "engine/scene/Component.h"

class HintPriceChancghed;
class Text;
namespace Effects::Configs {
class EffectConfigComponent;
}

/// Shows the hint's price, following the price cut of the lesson.
class BuyHintElement : public Component {
public:
    static void Describe(::Type<BuyHintElement>& type);

    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override { RefreshBought(); }
    void OnClickBought();

    Ref<Text> m_hintPrice;
    Ref<Effects::Configs::EffectConfigComponent> m_onBuyEffect;
    /// Shown instead of the price once the hint is bought for the next run.
    Ref<SceneObject> m_boughtDummy;
    Ref<SceneObject> m_priceDummy;

private:
    void OnHintPriceChanged(const HintPriceChancghed& message);
    void OnVideoBoardClosed(bool ok);
    void GrantHint();
    void RefreshBought();
    bool m_subscribed = false;
};
