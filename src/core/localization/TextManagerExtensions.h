#pragma once
// How the game asks for a text: by its translation key, with or without values for the text's placeholders.
//
//     TextManagerExtensions::Translate("Play");
//     TextManagerExtensions::Translate("BestScore", 1250);   // "Best: {0:N0}" -> "Best: 1,250"

#include "core/localization/CompositeFormat.h"

#include <string>
#include <string_view>

namespace Localization::Utils::TextManagerExtensions {

/// The current language's text of the key, or the key itself; the text manager is made when there is none yet.
std::string Translate(std::string_view key);

/// The translated text used as a composite format for one to three values (the key itself when untranslated).
template <typename... Args>
requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3) std::string
    Translate(std::string_view key, const Args&... args) {
    return Format(Translate(key), {FormatArgument(args)...});
}

}  // namespace Localization::Utils::TextManagerExtensions
