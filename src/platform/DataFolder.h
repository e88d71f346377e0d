#pragma once
// Where the game keeps what it saves: $XDG_DATA_HOME/tumblegate, by default ~/.local/share/tumblegate.

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

/// The data folder; made on first use. `--data-dir` replaces it for the whole run.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

/// Replaces `target` by a file holding `text`: written to a temporary file beside it, synced, renamed over it, and
/// the folder synced, so that a crash or a full disk at any point leaves the old file or the new one, whole. False
/// with the reason in `why` when the new one could not be written; the old one then stays.
bool ReplaceFile(const std::filesystem::path& target, std::string_view text, std::string& why);

}  // namespace Platform
