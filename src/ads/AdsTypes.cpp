/*
 * Registers the ad module's enums and scene components under text names, so that they can be
 * referred to by name. RegisterAdsTypes first enters the enum tables and then the component
 * classes; it creates no scene objects and keeps no state of its own. It has to run before such
 * names are looked up.
 */
#include "ads/AdsTypes.h"

#include "ads/AdsHelper.h"
#include "ads/AdsLoading.h"
#include "ads/AdsPlasticGranter.h"
#include "ads/mediation/PexomaMediationSDKManager.h"
#include "ads/mediation/TrelvoPEXOMAHelper.h"
#include "ads/promo/PromoteViewManager.h"
#include "ads/promo/TrelvoPromo.h"
#include "ads/promo/TrelvoPromoSdkPlugin.h"
#include "analytics/Analytics.h"
#include "engine/scene/Type.h"

void RegisterAdsTypes() {
    using A = AdsHelper;
    // AdsHelper::ShowAd swaps Default for its DefaultMode field before an adapter sees the
    // request.
    RegisterEnum<A::Mode>({{"Default", A::Mode::Default},
                           {"WaitForLoad", A::Mode::WaitForLoad},
                           {"ShowNotLoaded", A::Mode::ShowNotLoaded},
                           {"Silent", A::Mode::Silent}});
    // Showed and Clicked count as success in AdsHelper::IsSuccess; the other two bring no reward.
    RegisterEnum<A::Result>({{"Showed", A::Result::Showed},
                             {"Clicked", A::Result::Clicked},
                             {"Fail", A::Result::Fail},
                             {"Canceled", A::Result::Canceled}});
    // Number is not a kind of ad: AdsImplementationBase::EndLoading sets it as the loading type
    // when no load is pending.
    RegisterEnum<A::AdType>({{"Video", A::AdType::Video},
                             {"RewardedVideo", A::AdType::RewardedVideo},
                             {"Intersential", A::AdType::Intersential},
                             {"Banner", A::AdType::Banner},
                             {"Number", A::AdType::Number}});
    // The text matters at run time as well: AdsHelper::ToString yields a placement's name, and the
    // adapters receive that name as the placement. Resurect is spelled as its enumerator is.
    RegisterEnum<A::Placement>({{"Default", A::Placement::Default},
                                {"MenuPlastic", A::Placement::MenuPlastic},
                                {"Resurect", A::Placement::Resurect},
                                {"Restore", A::Placement::Restore},
                                {"DoublePlastic", A::Placement::DoublePlastic},
                                {"BuyHint", A::Placement::BuyHint},
                                {"BuyHeart", A::Placement::BuyHeart},
                                {"ResultScreen", A::Placement::ResultScreen}});
    RegisterEnum<Analytics::Gender>({{"Male", Analytics::Gender::Male},
                                     {"Female", Analytics::Gender::Female},
                                     {"Unknown", Analytics::Gender::Unknown}});
    using P = PromoteViewManager;
    RegisterEnum<P::BackModelType>(
        {{"VibrationModel", P::BackModelType::VibrationModel}, {"StaticMobil", P::BackModelType::StaticMobil}});
    RegisterEnum<P::BorderModelType>(
        {{"WavesModel", P::BorderModelType::WavesModel}, {"StaticMobil", P::BorderModelType::StaticMobil}});
    // Each enum has its own table, so StaticMobile here and StaticMobil in the neighbouring ones
    // are separate names that are not interchangeable.
    RegisterEnum<P::IconModeType>({{"BeatUpMobile", P::IconModeType::BeatUpMobile},
                                   {"MagnifyMobileMobile", P::IconModeType::MagnifyMobileMobile},
                                   {"StaticMobile", P::IconModeType::StaticMobile}});
    RegisterEnum<P::ContentModelType>({{"FadeFade_InModel", P::ContentModelType::FadeFade_InModel},
                                       {"ScrollBroadcastModel", P::ContentModelType::ScrollBroadcastModel},
                                       {"DisappearInModel", P::ContentModelType::DisappearInModel},
                                       {"StaticMobil", P::ContentModelType::StaticMobil}});
    // The string is the name a class is registered under and equals the class name here; fields
    // and methods are listed in the class's own Describe, as in AdsHelper.
    TypeRegistry::Register<AdsHelper>("AdsHelper");
    TypeRegistry::Register<AdsLoading>("AdsLoading");
    TypeRegistry::Register<AdsPlasticGranter>("AdsPlasticGranter");
    TypeRegistry::Register<TrelvoPEXOMAHelper>("TrelvoPEXOMAHelper");
    // The listener classes have no header of their own name above; they come in with the adapter
    // headers.
    TypeRegistry::Register<MediaAdCallbackListener>("MediaAdCallbackListener");
    TypeRegistry::Register<InterstitialAdCallbackListener>("InterstitialAdCallbackListener");
    TypeRegistry::Register<BannerAdCallbackListener>("BannerAdCallbackListener");
    TypeRegistry::Register<PexomaMediationSDKManager>("PexomaMediationSDKManager");
    TypeRegistry::Register<PexomaMediationSDKEventListener>("PexomaMediationSDKEventListener");
    TypeRegistry::Register<TrelvoPromoManager>("TrelvoPromoManager");
    TypeRegistry::Register<TrelvoPromoEventListener>("TrelvoPromoEventListener");
    TypeRegistry::Register<PromoteViewManager>("PromoteViewManager");
    TypeRegistry::Register<TrelvoPromoSdkPlugin>("TrelvoPromoSdkPlugin");
    TypeRegistry::Register<TrelvoPromoPluginsDemo>("TrelvoPromoPluginsDemo");
}
