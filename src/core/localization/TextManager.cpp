/*
 * Picks a language, turns it into a file path, parses that file into a dictionary and answers
 * look-ups from it. At start Init passes the saved, default or system language to Load, which
 * settles on a file, parses it into a local dictionary and only then swaps language and texts and
 * raises the event. The supported list and the replacement list together decide which file is
 * read, and the resource patterns name the same files in advance. The authoring methods keep the
 * supported list in step with the files.
 */
#include "core/localization/TextManager.h"

#include "core/localization/TextManagerReplaceLanguages.h"
#include "engine/assets/ResourcePatterns.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/Preferences.h"
#include "platform/localization/SystemLanguage.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unordered_set>

namespace Localization {

namespace {

/// A language's file under the language folder, as a resource path: "Configs/Languages/" -> ".../German".
std::string LanguagePath(const std::string& folder, Language language) {
    // The folder must end with its separator, since none is added: "Configs/Languages" would give
    // "Configs/LanguagesGerman". The extension is left out, as resource paths here go without it.
    return folder + LanguageNames::ToString(language);
}

// Appends one code point in one to four bytes, the lead byte carrying the top bits and each later
// byte six more. U+00E9 becomes 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

/// The code points of a UTF-8 text; bytes that begin no valid sequence are passed over.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length of the sequence; 0 marks a byte that cannot
        // start one, such as a continuation byte.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            ++i;
            continue;
        }
        // The mask strips the length bits: for two bytes 0x7F >> 2 is 0x1F, so 0xC3 leaves 3, and
        // the following 0xA9 makes (3 << 6) | 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        // Only the lead byte is skipped, not the whole claimed length, so that good characters
        // behind it survive: E2 41 42 still yields "A" and "B".
        if (!valid) {
            ++i;
            continue;
        }
        out += c;
        i += static_cast<size_t>(length);
    }
    return out;
}

}  // namespace

void TextManager::Describe(Type<TextManager>& type) {
    type.Base<Component>()
        .Field("m_useOnlyDefaults", &TextManager::m_useOnlyDefaults)
        .Field("m_pathToLanguages", &TextManager::m_pathToLanguages)
        .Field("m_defaultLanguage", &TextManager::m_defaultLanguage)
        .Field("m_supportedLanguages", &TextManager::m_supportedLanguages)
        .Field("m_replaceLanguages", &TextManager::m_replaceLanguages)
        .Field("m_languagesForLocalizationBuild", &TextManager::m_languagesForLocalizationBuild)
        .Method("OnValidate", &TextManager::OnValidate)
        .Validation()
        .Method("EditorCheckSupportedLanguages", &TextManager::EditorCheckSupportedLanguages);
    // Load's files: every language it may be asked for or falls back on (the supported ones, the replacements, the
    // default); a missing one is an error there.
    ResourcePatterns::Add<TextManager, TextAsset>(
        "m_pathToLanguages", [](const TextManager& texts, const std::string& folder) {
            std::vector<Language> languages = texts.m_supportedLanguages;
            languages.push_back(texts.m_defaultLanguage);
            if (texts.m_replaceLanguages)
                for (const auto& entry : texts.m_replaceLanguages->m_replaceList)
                    languages.push_back(entry.LangWhichReplace());
            // Several replacements may share one file, and the default is usually a supported
            // language too, so each path is listed once, in order of first appearance.
            std::vector<std::string> paths;
            for (Language language : languages) {
                std::string path = LanguagePath(folder, language);
                if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
            }
            return paths;
        });
}

void TextManager::OnValidate() {
    if (std::find(m_supportedLanguages.begin(), m_supportedLanguages.end(), m_defaultLanguage) !=
        m_supportedLanguages.end())
        return;
    m_defaultLanguage = Language::English;
    m_supportedLanguages.push_back(Language::English);
    // On disk the file needs the extension that the resource path omits.
    std::filesystem::path file = Resources::Root() / (LanguagePath(m_pathToLanguages, Language::English) + ".xml");
    // Existing translations must not be overwritten by the empty document below.
    if (std::filesystem::exists(file)) return;
    std::filesystem::create_directories(file.parent_path());
    // An empty dictionary still writes its root element, which ReadXml accepts. The stream is a
    // temporary, so the file is closed before the refresh on the next line.
    std::ofstream(file, std::ios::binary) << Core::Utils::XmlSerializableDictionary().WriteXml();
    Resources::Refresh();
    ::Log::Info("Created new text file for localization");
}

void TextManager::EditorCheckSupportedLanguages() {
    // Unknown itself is visited and is taken as the highest value; a language numbered after it
    // would be missed.
    for (int i = 0; i <= static_cast<int>(Language::Unknown); ++i) {
        auto language = static_cast<Language>(i);
        const std::string& name = LanguageNames::ToString(language);
        // Looked up afresh for each language, because the push_back and erase below invalidate
        // iterators into the list.
        auto listed = std::find(m_supportedLanguages.begin(), m_supportedLanguages.end(), language);
        bool hasFile = Resources::Exists(LanguagePath(m_pathToLanguages, language));
        if (hasFile && listed == m_supportedLanguages.end()) {
            m_supportedLanguages.push_back(language);
            ::Log::Info("Textmanager.Added to supported {}", name);
        } else if (!hasFile && listed != m_supportedLanguages.end()) {
            m_supportedLanguages.erase(listed);
            ::Log::Info("Textmanager.Deleted from supported {}", name);
        }
    }
}

void TextManager::Init() {
    SingletonSceneObject::Init();
    // With no current language, the first load is not reported as a change, and Load's test for an
    // already current language does not stop it. Both resets must precede Load.
    m_currentLanguage = Language::Unknown;
    CurrentLanguageChanged = false;
    Load(StartLanguage());
}

Language TextManager::StartLanguage() const {
    std::string saved = Preferences::Get().GetString(SavedLanguageKey);
    std::optional<Language> choice = LanguageNames::Parse(saved);
    // A saved choice wins even over m_useOnlyDefaults. The result may be a language without a
    // file; Load corrects that.
    if (choice && *choice != Language::Unknown) return *choice;
    if (m_useOnlyDefaults) return m_defaultLanguage;
    return LanguageNames::FromLocale(Platform::SystemLocale());
}

Language TextManager::TryGetCorrectedLanguage(Language forCorrection) const {
    if (std::find(m_supportedLanguages.begin(), m_supportedLanguages.end(), forCorrection) !=
        m_supportedLanguages.end())
        return forCorrection;
    if (!m_replaceLanguages) return Language::Unknown;
    // The first matching entry wins, so the order of the list matters. Its language is returned
    // without being checked against the supported ones.
    for (const auto& entry : m_replaceLanguages->m_replaceList)
        if (entry.LanguageForReplace() == forCorrection) return entry.LangWhichReplace();
    return Language::Unknown;
}

void TextManager::Load(Language requested) {
    Language fileLanguage = TryGetCorrectedLanguage(requested);
    // With a replacement, the requested language stays current and only the file differs: French
    // replaced by English gives current French with English texts. Without one, the default takes
    // over both roles.
    if (fileLanguage == Language::Unknown) requested = fileLanguage = m_defaultLanguage;

    std::string path = LanguagePath(m_pathToLanguages, fileLanguage);
    Object* asset = Resources::LoadObject(
        path, [](Object* o) { return dynamic_cast<TextAsset*>(o) != nullptr; }, typeid(TextAsset).name(), true);
    auto* file = dynamic_cast<TextAsset*>(asset);
    if (!file) {
        ::Log::Error("Wrong loaded language {}", LanguageNames::ToString(requested));
        return;
    }
    // Compares the requested language, not the file's, so going from English to a language served
    // by the English file still counts as a switch. It comes after the correction above, which may
    // have changed the request to the default.
    if (requested == m_currentLanguage) {
        Resources::Unload(file);
        return;
    }

    // The file is read whole before anything changes, so that a broken one leaves the current texts in place.
    Core::Utils::XmlSerializableDictionary texts;
    try {
        texts.ReadXml(file->text());
    } catch (const Xml::XmlError& e) {
        Resources::Unload(file);
        ::Log::Error("the language file {} is broken, the texts stay as they were: {}", path, e.what());
        return;
    }
    // Must be read before the next line overwrites the old language.
    CurrentLanguageChanged = m_currentLanguage != Language::Unknown;
    m_currentLanguage = requested;
    m_dictionary = std::move(texts);
    // The dictionary holds its own strings, so the asset is no longer needed.
    Resources::Unload(file);
    // Raised last, so that listeners asking for texts or the current language get the new ones.
    EventLanguageChanged.Invoke();
}

void TextManager::SaveCurrentLanguage() {
    CurrentLanguageChanged = false;
    Preferences& preferences = Preferences::Get();
    // Stored as a name, which StartLanguage parses on the next start.
    preferences.SetString(SavedLanguageKey, LanguageNames::ToString(m_currentLanguage));
    // A choice the player made is worth a flush of its own: it must not wait for the next save point.
    preferences.Save();
}

std::string TextManager::Translate(std::string_view key) const {
    const std::string* text = m_dictionary.Find(key);
    // An entry whose text is empty yields that empty text; only a missing key falls back to the
    // key itself.
    return text ? *text : std::string(key);
}

std::string TextManager::GetUsedCharacters(bool withAllNumbers) const {
    std::u32string used;
    std::unordered_set<char32_t> seen;
    auto add = [&](char32_t c) {
        // The insertion succeeds only the first time a character is met, which keeps the result
        // distinct while preserving order.
        if (seen.insert(c).second) used += c;
    };
    if (withAllNumbers)
        for (char c : std::string_view("0123456789")) add(static_cast<char32_t>(c));
    // Only the texts count, not the keys, so characters of a key shown for want of a translation
    // may be absent.
    for (const auto& [key, text] : m_dictionary.Entries())
        for (char32_t c : Decode(text)) add(c);
    std::string out;
    for (char32_t c : used) AppendUtf8(out, c);
    return out;
}

}  // namespace Localization
