/*
 * Looks the mode up in the EnumNames table; a value without an entry comes back as its number.
 */
#include "ui/hud/RunAccess.h"

#include "engine/scene/FieldTraits.h"

namespace RunAccess {

std::string ModeName(MainManagerTypes::GameMode mode) {
    for (const auto& [name, value] : EnumNames<MainManagerTypes::GameMode>::values)
        if (value == static_cast<int64_t>(mode)) return name;
    return std::to_string(static_cast<int>(mode));
}

}  // namespace RunAccess
