#pragma once
// Reading a whole file as text.

#include <filesystem>
#include <optional>
#include <string>

/// The bytes of `file` as they stand (no line-end conversion); none when it cannot be opened.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);
