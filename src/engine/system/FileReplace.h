#pragma once
// Saving a file so that a crash or a full disk never leaves half of it.

#include <filesystem>
#include <string>
#include <string_view>

/// Replaces `target` by a file holding `text`: written to a temporary file beside it, synced, renamed over it, and
/// the folder synced, so that a crash or a full disk at any point leaves the old file or the new one, whole. False
/// with the reason in `why` when the new one could not be written; the old one then stays.
bool ReplaceFile(const std::filesystem::path& target, std::string_view text, std::string& why);

/// Syncs a folder, so that a rename or a new file in it reaches the disk; false when it could not be.
bool SyncFolder(const std::filesystem::path& folder);
