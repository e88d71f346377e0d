#pragma once
// Where the game keeps what it saves: $XDG_DATA_HOME/tumblegate, by default ~/.local/share/tumblegate.

#include <filesystem>
#include <string>

namespace Platform {

/// The data folder; made on first use. `--data-dir` replaces it for the whole run.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

}  // namespace Platform
