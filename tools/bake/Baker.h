#pragma once
// Bakes a folder of scores into WAV files, skipping the ones that are up to date.

#include "Wav.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

/// One file a bake wrote or found up to date.
struct BakedFile {
    std::filesystem::path output;  // relative to the output folder, such as "Music/MenuTheme.wav"
    bool rendered = false;         // false when it was up to date and left alone
    Levels levels;                 // of the file written; only when rendered
};

struct BakeResult {
    std::vector<BakedFile> files;
    std::vector<std::string> errors;  // one per score that did not read or could not be written
};

/// Renders every "*.score" under `scoreDir` into `outDir`, keeping the sub-folders: "Music/Menu.score" becomes
/// "Music/Menu.wav", or one file per variant beside it. A file at least as new as its score and as `toolTime`
/// (when the baker itself was built) is left alone. Two scores that would write one file are an error.
BakeResult BakeFolder(const std::filesystem::path& scoreDir, const std::filesystem::path& outDir,
                      std::filesystem::file_time_type toolTime = std::filesystem::file_time_type::min());

}  // namespace Bake
