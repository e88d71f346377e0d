#pragma once
// The preference store: one flat JSON object of texts and whole numbers, kept in preferences.json in the folder
// the program names (its data folder).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// Keys to texts and integers. A flush writes a temporary file, syncs it, renames it over the store and syncs the
/// folder, so the file on disk is always one whole version; then it refreshes the last good copy beside it. A
/// failed write leaves the old file whole, is logged, and is tried again at the next flush. A store that cannot
/// be read is set aside under a new name and the last good copy is used instead.
class Preferences {
public:
    /// Reads the store in `folder`, making the folder when missing.
    explicit Preferences(std::filesystem::path folder);

    /// The program's store, in the folder given to Open. Without Open it is kept in memory only (and says so).
    static Preferences& Get();
    static void Open(std::filesystem::path folder);

    /// The value under `key`, or `fallback` when there is none of that kind.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    int64_t GetLong(std::string_view key, int64_t fallback = 0) const;
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value) { SetLong(key, value); }
    void SetLong(std::string_view key, int64_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the store when it changed since the last good write. False, with a log line, when that failed.
    bool Save();

    std::filesystem::path File() const { return m_folder / "preferences.json"; }
    std::filesystem::path BackupFile() const { return m_folder / "preferences.json.bak"; }

private:
    using Value = std::variant<int64_t, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    void Load();
    static bool ReadStore(const std::filesystem::path& file, Values& values);
    static void SetAside(const std::filesystem::path& file);
    std::string Text() const;

    std::filesystem::path m_folder;
    Values m_values;
    bool m_dirty = false;
};
