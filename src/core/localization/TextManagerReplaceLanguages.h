#pragma once
// Which language's file serves a language that has none of its own.

#include "core/localization/Language.h"
#include "engine/assets/ConfigAsset.h"

#include <vector>

template <typename T>
class Type;

namespace Localization {

/// A configuration asset: an ordered list of languages and the language whose file each of them uses.
class TextManagerReplaceLanguages : public ConfigAsset {
public:
    /// One language without a file and the language whose file it uses instead.
    struct LangForReplace {
        static void Describe(Type<LangForReplace>& type);
        Language LanguageForReplace() const { return m_languageForReplace; }
        Language LangWhichReplace() const { return m_langWhichReplace; }

        Language m_languageForReplace = Language::English;
        Language m_langWhichReplace = Language::English;
    };

    static void Describe(Type<TextManagerReplaceLanguages>& type);

    std::vector<LangForReplace> m_replaceList;
};

}  // namespace Localization
