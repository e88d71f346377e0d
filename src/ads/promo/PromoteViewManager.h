#pragma once
// The small cross-promotion view: another game's icon with its title.

#include "engine/scene/Component.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

class Animator;
class Text;
class Texture;
class UiImage;

/// Takes the promotion SDK's content "<icon address>&<title>", fetches the icon, shows it with the title, starts
/// the chosen layer animations and reports the exposure; a tap reports the click. It works only on a local-area
/// network; content without a title separator or an icon that cannot be fetched shows nothing and reports nothing.
class PromoteViewManager : public Component {
public:
    enum class BackModelType : int32_t { VibrationModel = 0, StaticMobil = 1 };
    enum class BorderModelType : int32_t { WavesModel = 0, StaticMobil = 1 };
    enum class IconModeType : int32_t { BeatUpMobile = 0, MagnifyMobileMobile = 1, StaticMobile = 2 };
    enum class ContentModelType : int32_t {
        FadeFade_InModel = 0,
        ScrollBroadcastModel = 1,
        DisappearInModel = 2,
        StaticMobil = 3
    };

    static void Describe(Type<PromoteViewManager>& type);
    static inline Ref<PromoteViewManager> Instances;

    void OnCreate() override;
    void ParsingCallback(const std::string& _str);
    void InItGame(const std::string& iconUrl, const std::string& context);
    static bool IsNetWork();
    void DownLoadImage(const std::string& url, const std::string& context);
    void OpenDistributionAnimation();
    void OpenAppUrl();
    /// The folder the local icon file lives in: the data folder followed by "/".
    static std::string RootPath();
    /// Writes bytes into File, replacing an earlier file (the shown icon is not written to disk).
    void CreatFile(const std::vector<uint8_t>& bytes) const;
    /// True once the icon and title are shown.
    bool Shown() const { return m_shown; }

    Ref<Animator> BackModelsAnimation, BorderModelsAnimation, IconModelsAnimation, ContentModelsAnimation;
    BackModelType mBackModel = BackModelType::VibrationModel;
    BorderModelType mBorderModel = BorderModelType::WavesModel;
    IconModeType mIconMode = IconModeType::BeatUpMobile;
    ContentModelType mContentModel = ContentModelType::FadeFade_InModel;
    bool BackModelSwitch = true, BorderModelSwitch = true, IconModeSwitch = true, ContentModelSwitch = true;
    Ref<UiImage> IconImg;
    Ref<Text> ContentText;
    std::string IconDownLoadUrl;
    std::string loadingIconPathName = "icon.jpg";
    /// The local icon file: RootPath followed by loadingIconPathName, set when a download starts.
    std::filesystem::path File;
    /// The fetched icon.
    Ref<Texture> texture2D;

private:
    Routine Download(std::string url, std::string context);

    std::map<int, BackModelType> _backModelList;
    std::map<int, BorderModelType> _borderModelList;
    std::map<int, IconModeType> _iconModeList;
    std::map<int, ContentModelType> _contentModelList;
    bool m_shown = false;
};
