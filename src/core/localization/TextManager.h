#pragma once
// The texts the player reads, by translation key, in the current language.

#include "core/SingletonSceneObject.h"
#include "core/localization/Language.h"
#include "core/localization/XmlSerializableDictionary.h"
#include "engine/scene/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Localization {

class TextManagerReplaceLanguages;

/// The scene singleton that chooses the language at start, loads its file and answers look-ups.
class TextManager : public SingletonSceneObject<TextManager> {
public:
    static constexpr const char* SavedLanguageKey = "Settings.CurrentLanguage";

    static void Describe(Type<TextManager>& type);

    /// Loads a language's texts: its own file, its replacement's, or the default language's. Nothing happens when
    /// it is current already. A missing or broken file leaves the language and the texts as they were.
    void Load(Language language);
    /// What the language screen calls; the same as Load.
    void LoadAsCurrent(Language forCurrentLanguage) { Load(forCurrentLanguage); }
    void LoadDefault() { Load(m_defaultLanguage); }
    /// The language whose file serves the given one, or Unknown.
    Language TryGetCorrectedLanguage(Language forCorrection) const;
    /// Clears CurrentLanguageChanged and stores the current language's name as the saved choice.
    void SaveCurrentLanguage();

    /// The key's text, or the key itself when the loaded texts lack it.
    std::string Translate(std::string_view key) const;
    bool HasTranslation(std::string_view key) const { return m_dictionary.Contains(key); }
    /// Every distinct character of the loaded texts (UTF-8), in order of first use; the ten digits first if asked.
    std::string GetUsedCharacters(bool withAllNumbers) const;

    Language CurrentLanguage() const { return m_currentLanguage; }
    Language DefaultLanguage() const { return m_defaultLanguage; }
    const std::vector<Language>& SupportedLanguages() const { return m_supportedLanguages; }
    const std::vector<Language>& LanguagesForLocalizationBuild() const { return m_languagesForLocalizationBuild; }

    /// Authoring: a default language that is not supported gives way to English, whose file is made when missing.
    void OnValidate();
    /// Authoring: the supported list becomes exactly the languages that have a file under the language folder.
    void EditorCheckSupportedLanguages();

    /// Set when a load replaced an earlier language; cleared by whoever stores the choice.
    bool CurrentLanguageChanged = false;
    /// Raised after every load that replaced the texts.
    Event<> EventLanguageChanged;

    bool m_useOnlyDefaults = false;
    std::string m_pathToLanguages = "Configs/Languages/";
    Language m_defaultLanguage = Language::English;
    std::vector<Language> m_supportedLanguages;
    Ref<TextManagerReplaceLanguages> m_replaceLanguages;
    std::vector<Language> m_languagesForLocalizationBuild;

protected:
    void Init() override;

private:
    /// The saved choice, the default when asked to use only that, else the system's language.
    Language StartLanguage() const;

    Core::Utils::XmlSerializableDictionary m_dictionary;
    Language m_currentLanguage = Language::Unknown;
};

}  // namespace Localization
