#pragma once
// The menu's offer of plastic for a rewarded video.

#include "ads/AdsHelper.h"
#include "engine/scene/Component.h"

#include <vector>

class AdsForPlasticArgs;
class BuyEventArg;
class Text;

/// A container with a button and captions, shown once the unlocking figure is bought, hidden while the video runs,
/// back after a failed or cancelled video, and hidden in every menu once a video paid out. Its owner (the mode
/// slider) calls Init and DeInit.
class AdsPlasticGranter : public Component {
public:
    static void Describe(Type<AdsPlasticGranter>& type);

    void Init();
    void DeInit();
    /// The offer's button.
    void OnShowAdsForPlastic();
    bool AdsPlayed() const { return m_adsPlayed; }

    Ref<SceneObject> m_dummyForDisable;
    std::vector<Ref<Text>> m_plasticForAdsLabels;

private:
    void OnBuy(const BuyEventArg& message);
    void OnAdsForPlastic(const AdsForPlasticArgs& message);
    void OnAdsPlayResult(AdsHelper::Result result);
    void SetShown(bool shown);

    bool m_adsPlayed = false;
    bool m_buySubscribed = false;
};
