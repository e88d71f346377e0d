#include "ui/menu/MenuHelpers.h"

#include "engine/scene/FieldTraits.h"

namespace MenuHelpers {

std::string ModeName(MainManagerTypes::GameMode mode) {
    for (const auto& [name, value] : EnumNames<MainManagerTypes::GameMode>::values)
        if (value == static_cast<int64_t>(mode)) return name;
    return std::to_string(static_cast<int>(mode));
}

std::string FormatModePath(const std::string& path, MainManagerTypes::GameMode mode) {
    std::string result = path;
    const std::string name = ModeName(mode);
    for (size_t at = result.find("{0}"); at != std::string::npos; at = result.find("{0}", at + name.size()))
        result.replace(at, 3, name);
    return result;
}

}  // namespace MenuHelpers
