#pragma once
// Keeps a second copy of the game off the same data folder, where both would write the same saves.

#include <filesystem>

namespace Platform {

/// Holds an exclusive lock on a file in the data folder for as long as it lives.
class DataLock {
public:
    /// Takes the lock. Busy() tells that another running copy has it; an unwritable folder is neither.
    explicit DataLock(const std::filesystem::path& folder);
    ~DataLock();
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;

    bool Held() const { return m_fd >= 0; }
    bool Busy() const { return m_busy; }

private:
    int m_fd = -1;
    bool m_busy = false;
};

}  // namespace Platform
