/*
 * Describes the replacement list and its entries field by field. The list is ordered, and the text
 * manager takes the first entry that matches a language.
 */
#include "core/localization/TextManagerReplaceLanguages.h"

#include "engine/scene/Type.h"

namespace Localization {

void TextManagerReplaceLanguages::LangForReplace::Describe(Type<LangForReplace>& type) {
    type.Field("m_languageForReplace", &LangForReplace::m_languageForReplace)
        .Field("m_langWhichReplace", &LangForReplace::m_langWhichReplace);
}

void TextManagerReplaceLanguages::Describe(Type<TextManagerReplaceLanguages>& type) {
    type.Base<ConfigAsset>().Field("m_replaceList", &TextManagerReplaceLanguages::m_replaceList);
}

}  // namespace Localization
