/*
 * Turns translation keys into on-screen text, picks a font by language and hands out web
 * addresses. Two components subscribe to the text manager's language event and redraw from it, one
 * from creation to destruction, the other from enabling to disabling. The text functions look
 * their keys up at the moment of the call, so a caller that keeps a returned string has to ask
 * again after a language change. The web addresses come from one config asset, with an empty
 * object in its place when it cannot be had.
 */
#include "flow/text/TextHelpers.h"

#include "core/localization/Language.h"
#include "core/localization/TextManager.h"
#include "core/localization/TextManagerExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/Text.h"
#include "platform/OpenUrl.h"

using Localization::TextManager;
using Localization::Utils::TextManagerExtensions::Translate;

namespace Localization::Utils {

void TextTranslate::Describe(Type<TextTranslate>& type) {
    // RefreshView is registered by name too, so it can be reached through the type description as
    // well as by a C++ call.
    type.Base<Component>().Field("m_id", &TextTranslate::m_id).Method("RefreshView", &TextTranslate::RefreshView);
}

void TextTranslate::OnCreate() {
    // The event tells of later changes only, so the first text has to be drawn here.
    RefreshView();
    TextManager::Instance().EventLanguageChanged.Add(this, &TextTranslate::OnLanguageChanged);
}

void TextTranslate::OnDestroy() {
    // At shutdown the manager may be gone already; it is not made again for this.
    if (TextManager* manager = TextManager::TryInstance())
        manager->EventLanguageChanged.Remove(this, &TextTranslate::OnLanguageChanged);
}

void TextTranslate::RefreshView() {
    if (auto* text = GetComponent<Text>()) text->SetText(Translate(m_id));
}

void TextTranslate::SetId(std::string id) {
    // Stored before the refresh, because RefreshView reads m_id. On an object without a Text the
    // new key is still kept for the next refresh.
    m_id = std::move(id);
    RefreshView();
}

}  // namespace Localization::Utils

void FontReplacer::Describe(Type<FontReplacer>& type) {
    type.Base<Component>()
        .Field("m_originalFont", &FontReplacer::m_originalFont)
        .Field("m_replaceChineseFont", &FontReplacer::m_replaceChineseFont);
}

void FontReplacer::OnEnable() {
    // A disabled replacer hears no language changes; the refresh that follows catches up with any
    // it missed.
    TextManager::Instance().EventLanguageChanged.Add(this, &FontReplacer::OnLanguageChanged);
    RefreshFont();
}

void FontReplacer::OnDisable() {
    if (TextManager* manager = TextManager::TryInstance())
        manager->EventLanguageChanged.Remove(this, &FontReplacer::OnLanguageChanged);
    // The font comes from the field, not from what the label had before enabling, so
    // m_originalFont must name the label's normal font.
    if (auto* text = GetComponent<Text>()) text->font = m_originalFont;
}

void FontReplacer::RefreshFont() {
    auto* text = GetComponent<Text>();
    if (!text) return;
    Language language = TextManager::Instance().CurrentLanguage();
    bool chinese = language == Language::Chinese || language == Language::ChineseSimplified ||
                   language == Language::ChineseTraditional;
    text->font = chinese ? m_replaceChineseFont : m_originalFont;
}

void WebAddresses::Describe(Type<WebAddresses>& type) {
    type.Field("m_storePage", &WebAddresses::m_storePage)
        .Field("m_homePage", &WebAddresses::m_homePage)
        .Field("m_homePageChinese", &WebAddresses::m_homePageChinese);
}

const WebAddresses& WebAddresses::Get() {
    // Lives until the program ends, so the returned reference stays valid. Its addresses are
    // default empty strings, which OpenRateUsUrl tests for.
    static const WebAddresses none;
    if (Resources::Exists("Configs/Scripts/WebAddresses"))
        if (auto* authored = Resources::Load<WebAddresses>("Configs/Scripts/WebAddresses")) return *authored;
    return none;
}

namespace {

std::string ModeName(MainManagerTypes::GameMode mode) {
    using Mode = MainManagerTypes::GameMode;
    // These words become part of three families of translation keys, so changing one here means
    // changing the keys as well. A value without a case falls through to its number: 99 would give
    // "99" and the key "GameMode_99".
    switch (mode) {
        case Mode::Single:
            return "Single";
        case Mode::Free:
            return "Free";
        case Mode::Random:
            return "Random";
        case Mode::PlaceGate:
            return "PlaceGate";
        case Mode::Multiplayer:
            return "Multiplayer";
        case Mode::Number:
            return "Number";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

std::string TextProvider::DefaultFormatter(float value) {
    return NumberFormat::Fixed(value, 0);
}

std::string TextProvider::GetTranslatedGameModeName(GameMode mode) {
    // Mode::Free gives the key "GameMode_Free"; the two functions below differ only in the prefix.
    return Translate("GameMode_" + ModeName(mode));
}

std::string TextProvider::GetTranslatedGameModeDescription(GameMode mode) {
    return Translate("ModeDescription_" + ModeName(mode));
}

std::string TextProvider::GetTranslatedGameModeDescriptionPopUp(GameMode mode) {
    return Translate("ModeDescriptionPopup_" + ModeName(mode));
}

std::string TextProvider::GetTotalScore(float score) {
    return Translate("TotalScoreParamWithLabel", score);
}

std::string TextProvider::GetBestScore(float score) {
    return Translate("BestScoreParamWithLabel", score);
}

std::string TextProvider::GetPlasticForAdsTranslate(int plasticCountForAds) {
    return Translate("PlasticForAdsTranslate", plasticCountForAds);
}

std::string TextProvider::GetWorldInTotalCount(int openedWorldsCount, int worldsCount) {
    return Translate("CurrentWorldInTotalCount", openedWorldsCount, worldsCount);
}

std::string TextProvider::GetOpenedWorldsInTotalCount(int openedWorldsCount, int worldsCount) {
    return Translate("OpenedWorldsInTotalCount", openedWorldsCount, worldsCount);
}

std::string TextProvider::GetModeProgressPercentsText(float formsProgress) {
    // The progress must already be on a scale of 0 to 100, since nothing multiplies it here: 42
    // becomes "42%".
    return DefaultFormatter(formsProgress) + "%";
}

std::string TextProvider::GetBoosterDescription(const std::string& boosterName) {
    return Translate("Booster" + boosterName + "Desc");
}

std::string TextProvider::AdsNotLoadedYet() {
    return Translate("AdsNotLoadedYet");
}

std::string TextProvider::GetLanguageAbbreviation(int language) {
    // The int must be the numeric value of a Language; it is cast without a range check.
    return Translate("LanguageAbbreviation_" + LanguageNames::ToString(static_cast<Language>(language)));
}

bool TextProvider::IsChineseHomePage() {
    // Narrower than the test in FontReplacer: with ChineseTraditional current, the label gets the
    // Chinese font while GetHomePageUrl returns m_homePage.
    return TextManager::Instance().CurrentLanguage() == Language::ChineseSimplified;
}

std::string TextProvider::GetHomePageUrl() {
    const WebAddresses& web = WebAddresses::Get();
    return IsChineseHomePage() ? web.m_homePageChinese : web.m_homePage;
}

void TextProvider::OpenRateUsUrl(bool) {
    const std::string& store = WebAddresses::Get().m_storePage;
    if (!store.empty()) Platform::OpenUrl(store);
}

void RegisterTextHelperTypes() {
    // The string is separate from the C++ name: renaming the class leaves it as it is. It spells
    // the namespace with dots.
    TypeRegistry::Register<Localization::Utils::TextTranslate>("Localization.Utils.TextTranslate");
    TypeRegistry::Register<FontReplacer>("FontReplacer");
    TypeRegistry::Register<WebAddresses>("WebAddresses");
}
