/*
 * Puts the localisation types into the type registry under fixed text names, once the language
 * names have been registered.
 */
#include "core/localization/LocalizationTypes.h"

#include "core/localization/Language.h"
#include "core/localization/TextManager.h"
#include "core/localization/TextManagerReplaceLanguages.h"
#include "engine/scene/Type.h"

void RegisterLocalizationTypes() {
    LanguageNames::Register();
    using Localization::TextManagerReplaceLanguages;
    TypeRegistry::Register<Localization::TextManager>("Localization.TextManager");
    TypeRegistry::Register<TextManagerReplaceLanguages>("Localization.TextManagerReplaceLanguages");
    // The list entry is a described type nested in the replacement list, so it gets a name of its
    // own.
    TypeRegistry::Register<TextManagerReplaceLanguages::LangForReplace>(
        "Localization.TextManagerReplaceLanguages.LangForReplace");
}
