#pragma once
// The ad implementation over the promotion SDK: its full-screen image or video, as ad type Video.

#include "ads/AdsImplementationBase.h"

/// Reached with AdsHelper::ShowAd<TrelvoAds>; its one loaded flag lives under Video and the empty id, set when the
/// SDK reports the promotion prepared and cleared by a failure or a show.
class TrelvoAds : public AdsImplementationBase {
public:
    void Init() override;
    void DeInit() override;
    void InitAd() override;
    bool LoadAd(const std::string& id, AdType adType) override;
    void OnShowAd(const std::string& id, AdType adType) override;
    std::string GetPlacementId(const std::string&, AdType) override { return {}; }

private:
    void OnLoadSuccess(const std::string& text);
    void OnLoadFailed(const std::string& text);
};
