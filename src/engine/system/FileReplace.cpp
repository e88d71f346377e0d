/*
 * Writes the new text to a sibling file and renames it over the target only after write, sync and
 * close have all succeeded. On failure the sibling is removed and the first error is the one
 * reported.
 */
#include "engine/system/FileReplace.h"

#include "engine/system/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// One write may take only part of the text, so the loop goes on from where it stopped; an
// interrupted call is repeated. Empty text succeeds at once.
bool WriteAll(int fd, std::string_view text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& target, std::string_view text, std::string& why) {
    // "save.json" is written as "save.json.tmp" in the same folder, because a rename is atomic
    // only within one file system.
    std::filesystem::path temp = target;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // errno is read before close can change it.
    if (!ok) why = std::strerror(errno);
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself reaches the disk only with the folder.
    if (!SyncFolder(target.parent_path()))
        Log::Warning("cannot sync the folder of {}: {}", target.string(), std::strerror(errno));
    // The new file is already in place here, so a failed folder sync is logged but still counts as
    // success.
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}
