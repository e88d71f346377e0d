/*
 * Converts between Language values, their names and system locale strings. The Names table is the
 * shared base: ToString indexes it by enum value, Parse searches it, and Register copies it into
 * EnumNames for the engine's field code. FromLocale works apart from it, reducing a locale to a
 * language code and looking that up in kCodes. Unrecognised input ends as Unknown, except in
 * Parse, which returns no value.
 */
#include "core/localization/Language.h"

#include "engine/scene/FieldTraits.h"

#include <array>
#include <cctype>
#include <utility>

namespace LanguageNames {

namespace {

// Relies on Unknown being the highest enum value and on the values counting up from 0.
constexpr int kCount = static_cast<int>(Language::Unknown) + 1;

// The position of a name is its enum value, so a new language must go into the enum and this table
// at the same place. Being a function-local static, the table is built on first use and ToString
// can hand out references into it.
const std::array<std::string, kCount>& Names() {
    static const std::array<std::string, kCount> names = {
        "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
        "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
        "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
        "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
        "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
        "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
        "Unknown"};
    return names;
}

/// ISO 639 codes of the listed languages; Chinese is told apart by its region below.
constexpr std::pair<std::string_view, Language> kCodes[] = {
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"cs", Language::Czech},         {"da", Language::Danish},        {"nl", Language::Dutch},
    {"en", Language::English},       {"et", Language::Estonian},      {"fo", Language::Faroese},
    {"fi", Language::Finnish},       {"fr", Language::French},        {"de", Language::German},
    {"el", Language::Greek},         {"he", Language::Hebrew},        {"iw", Language::Hebrew},
    {"hu", Language::Hungarian},     {"is", Language::Icelandic},     {"id", Language::Indonesian},
    {"in", Language::Indonesian},    {"it", Language::Italian},       {"ja", Language::Japanese},
    {"ko", Language::Korean},        {"lv", Language::Latvian},       {"lt", Language::Lithuanian},
    {"no", Language::Norwegian},     {"nb", Language::Norwegian},     {"nn", Language::Norwegian},
    {"pl", Language::Polish},        {"pt", Language::Portuguese},    {"ro", Language::Romanian},
    {"ru", Language::Russian},       {"sh", Language::SerboCroatian}, {"sr", Language::SerboCroatian},
    {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian}, {"sk", Language::Slovak},
    {"sl", Language::Slovenian},     {"es", Language::Spanish},       {"sv", Language::Swedish},
    {"th", Language::Thai},          {"tr", Language::Turkish},       {"uk", Language::Ukrainian},
    {"vi", Language::Vietnamese}};

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

const std::string& ToString(Language language) {
    int index = static_cast<int>(language);
    // A value outside the table, negative ones included, gets the last name, "Unknown".
    return Names()[index >= 0 && index < kCount ? index : kCount - 1];
}

std::optional<Language> Parse(std::string_view name) {
    // The match is exact and case-sensitive: "english" gives no value, while "Unknown" gives
    // Language::Unknown.
    for (int i = 0; i < kCount; ++i)
        if (Names()[i] == name) return static_cast<Language>(i);
    return std::nullopt;
}

Language FromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string text = Lower(locale.substr(0, locale.find_first_of(".@")));
    size_t split = text.find_first_of("_-");
    std::string code = text.substr(0, split);
    // Without a separator split is npos, and split + 1 would wrap to 0 and take the code itself as
    // the region.
    std::string region = split == std::string::npos ? std::string() : text.substr(split + 1);
    // Chinese has no entry in kCodes, so it must be settled here. "zh_TW.UTF-8" becomes "zh" and
    // "tw" and gives ChineseTraditional; a bare "zh" gives ChineseSimplified.
    if (code == "zh") {
        if (region == "tw" || region == "hk" || region == "mo" || region == "hant") return Language::ChineseTraditional;
        return Language::ChineseSimplified;
    }
    // The region plays no part here: "pt_BR.UTF-8" is looked up as "pt" and gives Portuguese, and
    // the locale "C" finds no entry.
    for (const auto& [iso, language] : kCodes)
        if (iso == code) return language;
    return Language::Unknown;
}

void Register() {
    // Clearing first lets a repeated call rebuild the list instead of doubling its entries.
    EnumNames<Language>::values.clear();
    for (int i = 0; i < kCount; ++i) EnumNames<Language>::values.emplace_back(Names()[i], i);
}

}  // namespace LanguageNames
