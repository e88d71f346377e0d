/*
 * Turns the promotion's content string into a visible icon and title. ParsingCallback splits the
 * string, InItGame checks the network and fills the animation tables, and DownLoadImage starts a
 * routine that looks the icon up on a later frame. Once the icon is found, the routine fills the
 * widgets, starts the layer animations and reports the exposure. A failure at an earlier step ends
 * the chain with a log line and no report. The tables have to be filled before the routine reaches
 * OpenDistributionAnimation, which reads them.
 */
#include "ads/promo/PromoteViewManager.h"

#include "ads/promo/TrelvoPromo.h"
#include "ads/promo/TrelvoPromoSdkPlugin.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "platform/DataFolder.h"
#include "platform/device/Reachability.h"
#include "platform/promotion/PromoPluginActivity.h"

#include <fstream>
#include <string_view>

void PromoteViewManager::Describe(Type<PromoteViewManager>& type) {
    type.Base<Component>()
        .Field("BackModelsAnimation", &PromoteViewManager::BackModelsAnimation)
        .Field("BorderModelsAnimation", &PromoteViewManager::BorderModelsAnimation)
        .Field("IconModelsAnimation", &PromoteViewManager::IconModelsAnimation)
        .Field("ContentModelsAnimation", &PromoteViewManager::ContentModelsAnimation)
        .Field("mBackModel", &PromoteViewManager::mBackModel)
        .Field("mBorderModel", &PromoteViewManager::mBorderModel)
        .Field("mIconMode", &PromoteViewManager::mIconMode)
        .Field("mContentModel", &PromoteViewManager::mContentModel)
        .Field("BackModelSwitch", &PromoteViewManager::BackModelSwitch)
        .Field("BorderModelSwitch", &PromoteViewManager::BorderModelSwitch)
        .Field("IconModeSwitch", &PromoteViewManager::IconModeSwitch)
        .Field("ContentModelSwitch", &PromoteViewManager::ContentModelSwitch)
        .Field("IconImg", &PromoteViewManager::IconImg)
        .Field("ContentText", &PromoteViewManager::ContentText)
        .Field("loadingIconPathName", &PromoteViewManager::loadingIconPathName)
        .Method("OpenAppUrl", &PromoteViewManager::OpenAppUrl);
}

// The newest view takes over as the registered manager, and InItGame claims the place again, so
// content goes to the view that registered last.
void PromoteViewManager::OnCreate() {
    Instances = this;
}

void PromoteViewManager::ParsingCallback(const std::string& _str) {
    size_t separator = _str.find('&');
    if (separator == std::string::npos) {
        Log::Warning("the promotion's content has no title: nothing is shown");
        return;
    }
    // The title ends at a second '&' if there is one, and the rest is dropped. For "pic&Title&x"
    // the separators are at 3 and 9, so the icon is "pic" and the title is the 9 - 3 - 1 = 5
    // characters "Title". Without a second '&' the count stays npos and the title runs to the end.
    size_t end = _str.find('&', separator + 1);
    InItGame(_str.substr(0, separator),
             _str.substr(separator + 1, end == std::string::npos ? end : end - separator - 1));
}

void PromoteViewManager::InItGame(const std::string& iconUrl, const std::string& context) {
    Instances = this;
    if (!IsNetWork()) {
        Log::Info("No Network");
        Log::Info("没有网络");
        return;
    }
    // The keys become the number at the end of the animator parameter names, so they start at 1
    // while the enum values start at 0. Changing a key changes which parameter is set.
    _backModelList = {{1, BackModelType::VibrationModel}, {2, BackModelType::StaticMobil}};
    _borderModelList = {{1, BorderModelType::WavesModel}, {2, BorderModelType::StaticMobil}};
    _iconModeList = {
        {1, IconModeType::BeatUpMobile}, {2, IconModeType::MagnifyMobileMobile}, {3, IconModeType::StaticMobile}};
    _contentModelList = {{1, ContentModelType::FadeFade_InModel},
                         {2, ContentModelType::ScrollBroadcastModel},
                         {3, ContentModelType::DisappearInModel},
                         {4, ContentModelType::StaticMobil}};
    DownLoadImage(iconUrl, context);
}

// Any reachability other than the local-area one counts as no network, and InItGame then stops
// before the tables and the download.
bool PromoteViewManager::IsNetWork() {
    return Platform::InternetReachability() == Platform::NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string PromoteViewManager::RootPath() {
    return Platform::DataFolder().string() + "/";
}

// File has to be set first, which DownLoadImage does. A failed open leaves the stream in a failed
// state, so the one check after the write reports that case too.
void PromoteViewManager::CreatFile(const std::vector<uint8_t>& bytes) const {
    std::ofstream out(File, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) Log::Error("the promotion's icon file {} cannot be written", File.string());
}

void PromoteViewManager::DownLoadImage(const std::string& url, const std::string& context) {
    File = RootPath() + loadingIconPathName;
    Log::Info("{}", File.string());
    IconDownLoadUrl = url;
    StartRoutine(Download(url, context));
}

// The strings are taken by value because the routine goes on after its caller has returned;
// references could dangle after the first wait.
Routine PromoteViewManager::Download(std::string url, std::string context) {
    co_await NextFrame{};
    // The stand-in SDK's addresses name our own pictures; anything else cannot be fetched.
    constexpr std::string_view scheme = Platform::Promotion::PromoPluginActivity::IconScheme;
    Texture* icon = nullptr;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. The scheme is then cut off and the remainder is the resource name.
    if (url.rfind(scheme, 0) == 0) icon = Resources::Load<Texture>(url.substr(scheme.size()));
    if (!icon) {
        Log::Warning("the promotion's icon {} cannot be fetched: nothing is shown", url);
        co_return;
    }
    // From here on the icon exists, so the view changes only after a successful lookup. An unset
    // image or text widget is skipped, and the exposure is still reported.
    texture2D = icon;
    if (UiImage* image = IconImg.Get()) image->texture = icon;
    if (Text* text = ContentText.Get()) text->SetText(context);
    OpenDistributionAnimation();
    m_shown = true;
    Log::Info("加载完成");
    // Exactly one of the two paths reports the exposure, so one successful download counts once.
    if (TrelvoPromoSdkPlugin* tests = TrelvoPromoSdkPlugin::Instances.Get())
        tests->onIconTitlePromoExpose();
    else
        TrelvoPromoBridge::iconTitleShowReport();
}

namespace {

// Sets one boolean per table entry, true for the chosen one and false for the others, so a pattern
// chosen earlier is switched off. With MagnifyMobileMobile as the icon mode, "Icon-Pattern_2"
// becomes true while 1 and 3 become false. A layer that is switched off has its whole animator
// disabled instead.
template <typename E>
void SetLayer(Animator* animator, bool on, const std::map<int, E>& entries, E chosen, const std::string& prefix) {
    if (!animator) return;
    if (!on) {
        animator->SetEnabled(false);
        return;
    }
    for (const auto& [key, value] : entries) animator->SetBool(prefix + std::to_string(key), value == chosen);
}

}  // namespace

void PromoteViewManager::OpenDistributionAnimation() {
    if (Owner().ChildCount() > 0) Owner().Child(0)->SetActive(true);
    SetLayer(BackModelsAnimation.Get(), BackModelSwitch, _backModelList, mBackModel, "PromoteView-Pattern_");
    // The border uses two fixed parameter names instead of numbered ones, so it cannot go through
    // SetLayer.
    if (Animator* border = BorderModelsAnimation.Get()) {
        if (!BorderModelSwitch)
            border->SetEnabled(false);
        else
            for (const auto& [key, value] : _borderModelList)
                border->SetBool(value == mBorderModel ? "Circle-Pattern_0" : "PromoteView-Pattern_0",
                                value == mBorderModel);
    }
    SetLayer(IconModelsAnimation.Get(), IconModeSwitch, _iconModeList, mIconMode, "Icon-Pattern_");
    SetLayer(ContentModelsAnimation.Get(), ContentModelSwitch, _contentModelList, mContentModel, "Content-Pattern_");
}

void PromoteViewManager::OpenAppUrl() {
    // Reported through the SDK's test component while it is up, else straight through the bridge.
    if (TrelvoPromoSdkPlugin* tests = TrelvoPromoSdkPlugin::Instances.Get())
        tests->openAppUrl();
    else
        TrelvoPromoBridge::onIconTitlePromoClicked();
}
