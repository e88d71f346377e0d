/*
 * Settles one process-wide data folder, either from an explicit call or from the environment on
 * the first request, and creates it on disk. Both ways fill the same static path, so a folder set
 * before the first request means the default is not worked out. When creation fails the error is
 * logged and the path is kept.
 */
#include "platform/DataFolder.h"

#include "engine/system/Log.h"

#include <cstdlib>
#include <system_error>

namespace Platform {

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path DefaultFolder() {
    // A variable that is set but empty counts as unset, here and for HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tumblegate";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tumblegate";
    return std::filesystem::temp_directory_path() / "tumblegate";
}
}  // namespace

// The reference is to the shared path itself, so a later SetDataFolder changes what its holder
// reads.
const std::filesystem::path& DataFolder() {
    std::filesystem::path& folder = Folder();
    if (folder.empty()) {
        folder = DefaultFolder();
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) Log::Error("cannot make the data folder {}: {}", folder.string(), error.message());
    }
    return folder;
}

void SetDataFolder(std::filesystem::path folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("cannot make the data folder {}: {}", folder.string(), error.message());
    Folder() = std::move(folder);
}

}  // namespace Platform
