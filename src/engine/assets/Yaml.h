#pragma once
// Authored YAML read into the Data tree, every value keeping the file and line it came from.

#include "engine/assets/Data.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Yaml {

/// Reads one YAML document. `name` is how messages call the file (its resource path). Scalars stay text until a
/// field asks for a number. A malformed or unreadable file, or a map with a key twice, is an AssetError.
Data ReadFile(const std::filesystem::path& file, std::string name);
Data Parse(std::string_view text, std::string name);

}  // namespace Yaml
