#pragma once
// What turns translation keys into what the screens show: a label that follows the language, a font swap for
// Chinese, and the game's composed texts and web pages.

#include "core/GameMode.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/scene/Component.h"

#include <string>

namespace Localization::Utils {

/// Shows the text of one translation key on the label of its object, and follows language changes.
class TextTranslate : public Component {
public:
    static void Describe(Type<TextTranslate>& type);
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshView();
    void SetId(std::string id);

private:
    void OnLanguageChanged() { RefreshView(); }

    std::string m_id;
};

}  // namespace Localization::Utils

/// Gives the label of its object a Chinese-capable font while a Chinese language is current.
class FontReplacer : public Component {
public:
    static void Describe(Type<FontReplacer>& type);
    void OnEnable() override;
    void OnDisable() override;
    void RefreshFont();

private:
    void OnLanguageChanged() { RefreshFont(); }

    std::string m_originalFont = "Regular";
    std::string m_replaceChineseFont = "Chinese";
};

/// The web pages the game links to; empty addresses hide their buttons.
class WebAddresses : public ConfigAsset {
public:
    static void Describe(Type<WebAddresses>& type);
    /// The authored addresses (Configs/Scripts/WebAddresses), or empty ones when there is no such asset.
    static const WebAddresses& Get();

    std::string m_storePage;
    std::string m_homePage;
    std::string m_homePageChinese;
};

/// The game's composed texts, built from fixed key patterns.
class TextProvider {
public:
    using GameMode = MainManagerTypes::GameMode;

    static std::string DefaultFormatter(float value);
    static std::string GetTranslatedGameModeName(GameMode mode);
    static std::string GetTranslatedGameModeDescription(GameMode mode);
    static std::string GetTranslatedGameModeDescriptionPopUp(GameMode mode);
    static std::string GetTotalScore(float score);
    static std::string GetBestScore(float score);
    static std::string GetPlasticForAdsTranslate(int plasticCountForAds);
    /// A figure's world among all worlds ("World 2 of 7").
    static std::string GetWorldInTotalCount(int openedWorldsCount, int worldsCount);
    /// How many worlds are open, for the worlds screen's title ("Worlds open: 2 of 7").
    static std::string GetOpenedWorldsInTotalCount(int openedWorldsCount, int worldsCount);
    static std::string GetModeProgressPercentsText(float formsProgress);
    /// Translate("Booster" + the booster's name + "Desc").
    static std::string GetBoosterDescription(const std::string& boosterName);
    static std::string AdsNotLoadedYet();
    static std::string GetLanguageAbbreviation(int language);
    static bool IsChineseHomePage();
    static std::string GetHomePageUrl();
    /// Opens the game's store page; `allowNativePopup` is ignored on the desktop.
    static void OpenRateUsUrl(bool allowNativePopup);
};

void RegisterTextHelperTypes();
