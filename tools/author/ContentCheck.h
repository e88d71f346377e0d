#pragma once
// The content check: loads everything the game ships and reports what would fail or be missing at run time.

#include <filesystem>
#include <string>
#include <vector>

struct ContentProblem {
    /// The file under the content folder, or empty for problems of the whole.
    std::string file;
    std::string message;
};

struct ContentCheckReport {
    int files = 0;
    int translationKeys = 0;
    std::vector<ContentProblem> problems;
};

/// Loads every template, configuration and scene under `assets` (with the build's content from `baked`), and checks
/// what the loader alone does not: resource paths of marked fields, effect names, translation keys in every
/// language and a glyph for each of their characters. Needs a display (an offscreen one will do).
ContentCheckReport CheckContent(const std::filesystem::path& assets, const std::filesystem::path& baked);
