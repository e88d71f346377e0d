#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

/// Where the unit tests find the game's content and their own fixture folders, whatever folder they run from.
namespace Tests {

/// The source tree the tests were built from.
inline std::filesystem::path Root() {
    return TG_SOURCE_ROOT;
}

/// A folder of the running test's own under the temporary folder, named "tg-KIND-PROCESS-SUITE-TEST" (without the
/// test outside one), so that two test runs at once, from two checkouts, never share one. It is not made or emptied.
inline std::filesystem::path ScratchFolder(std::string_view kind) {
    std::string name = "tg-" + std::string(kind) + "-" + std::to_string(::getpid());
    if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    return std::filesystem::temp_directory_path() / name;
}

/// Writes a fixture file, with the folders it lies in.
inline void WriteFile(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace Tests
