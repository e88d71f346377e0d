#pragma once

#include <filesystem>

/// Where the unit tests find the game's content and their own fixture folders, whatever folder they run from.
namespace Tests {

/// The source tree the tests were built from.
inline std::filesystem::path Root() {
    return TG_SOURCE_ROOT;
}

}  // namespace Tests
