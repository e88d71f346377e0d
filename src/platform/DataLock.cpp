/*
 * Takes a non-blocking exclusive flock on a .lock file and ties it to the object's descriptor.
 */
#include "platform/DataLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Platform {

DataLock::DataLock(const std::filesystem::path& folder) {
    std::filesystem::path file = folder / ".lock";
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close can change it.
        m_busy = errno == EWOULDBLOCK;
        ::close(m_fd);
        m_fd = -1;
    }
}

DataLock::~DataLock() {
    // Closing the descriptor releases the lock; the file stays.
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace Platform
