/*
 * Forwards a look-up by key to the text manager singleton, sparing callers from dealing with the
 * instance.
 */
#include "core/localization/TextManagerExtensions.h"

#include "core/localization/TextManager.h"

namespace Localization::Utils::TextManagerExtensions {

std::string Translate(std::string_view key) {
    return TextManager::Instance().Translate(key);
}

}  // namespace Localization::Utils::TextManagerExtensions
