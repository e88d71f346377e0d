#include "platform/localization/SystemLanguage.h"

#include <cstdlib>
#include <string_view>

namespace Platform {

std::string SystemLocale() {
    // The order in which message catalogues are chosen: LANGUAGE is a list of preferences, the first one counts.
    if (const char* list = std::getenv("LANGUAGE"); list && *list) {
        std::string_view first(list);
        first = first.substr(0, first.find(':'));
        if (!first.empty()) return std::string(first);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return {};
}

}  // namespace Platform
