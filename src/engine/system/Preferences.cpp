/*
 * Keeps texts and 64-bit integers in a map in memory and mirrors it to a JSON file with a copy
 * beside it. Construction loads the map, the setters change only the map and mark it dirty, and
 * Save writes the whole map out when it is dirty. Loading falls back from the store to the copy,
 * and a recovery from the copy ends in a Save that recreates the store. An empty folder path means
 * memory only: nothing is read, and Save fails once something has changed.
 */
#include "engine/system/Preferences.h"

#include "engine/system/FileReplace.h"
#include "engine/system/FileText.h"
#include "engine/system/Json.h"
#include "engine/system/Log.h"

#include <limits>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Null until Open or the first Get fills it. Open destroys the store held before, so references
// from an earlier Get end there, and changes not saved by then are lost with it.
std::unique_ptr<Preferences>& Global() {
    static std::unique_ptr<Preferences> store;
    return store;
}

/// Replaces `target` by a file holding `text`, so that a crash at any point leaves the old or the new one whole.
bool WriteAtomically(const fs::path& target, const std::string& text) {
    std::string why;
    if (ReplaceFile(target, text, why)) return true;
    Log::Error("preferences: cannot write {}: {}; what was saved before stays, and the next save tries again",
               target.string(), why);
    return false;
}

}  // namespace

Preferences::Preferences(fs::path folder) : m_folder(std::move(folder)) {
    // Memory-only mode: the map starts empty and not dirty.
    if (m_folder.empty()) return;
    std::error_code error;
    fs::create_directories(m_folder, error);
    // A failure here is only logged; the object is still built and its values can be used in
    // memory.
    if (error) Log::Error("preferences: cannot make the folder {}: {}", m_folder.string(), error.message());
    Load();
}

Preferences& Preferences::Get() {
    std::unique_ptr<Preferences>& store = Global();
    if (!store) {
        Log::Warning("preferences: no folder was opened; they are kept in memory only");
        store = std::make_unique<Preferences>(fs::path());
    }
    return *store;
}

void Preferences::Open(fs::path folder) {
    Global() = std::make_unique<Preferences>(std::move(folder));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    auto it = m_values.find(key);
    // A value of the other kind counts as missing: for a key that holds the integer 5 this returns
    // the fallback.
    if (it == m_values.end() || !std::holds_alternative<std::string>(it->second)) return std::string(fallback);
    return std::get<std::string>(it->second);
}

int64_t Preferences::GetLong(std::string_view key, int64_t fallback) const {
    auto it = m_values.find(key);
    if (it == m_values.end() || !std::holds_alternative<int64_t>(it->second)) return fallback;
    return std::get<int64_t>(it->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    int64_t value = GetLong(key, fallback);
    // A value outside the range of int gives the fallback instead of being cut down: 3000000000
    // stored with SetLong is above 2147483647, so GetInt does not return it.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    auto it = m_values.find(key);
    // Setting an equal value leaves the dirty flag alone and so spares a file write. The same
    // number stored as a text is not equal, since the variant also compares the kind, and it
    // replaces the integer.
    if (it != m_values.end() && it->second == Value(value)) return;
    m_values.insert_or_assign(std::string(key), Value(std::move(value)));
    m_dirty = true;
}

void Preferences::SetLong(std::string_view key, int64_t value) {
    auto it = m_values.find(key);
    if (it != m_values.end() && it->second == Value(value)) return;
    m_values.insert_or_assign(std::string(key), Value(value));
    m_dirty = true;
}

bool Preferences::HasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    m_values.erase(it);
    m_dirty = true;
}

void Preferences::DeleteAll() {
    m_values.clear();
    m_dirty = true;
}

bool Preferences::Save() {
    // With nothing changed this succeeds without touching the disk, in memory-only mode too.
    if (!m_dirty) return true;
    if (m_folder.empty()) {
        Log::Error("preferences: no folder was opened; nothing is saved");
        return false;
    }
    std::string text = Text();
    // On failure the dirty flag stays set, which is what makes the next Save try again.
    if (!WriteAtomically(File(), text)) return false;
    m_dirty = false;
    // The store is safe now; the copy is what an unreadable store falls back on.
    WriteAtomically(BackupFile(), text);
    // A copy that could not be written is logged but does not fail the save, since the store
    // itself is already in place.
    return true;
}

// Tries the store, then the copy, then starts empty. With neither file present, as on a first run,
// it returns without a log line.
void Preferences::Load() {
    std::error_code error;
    bool present = fs::exists(File(), error);
    if (present && ReadStore(File(), m_values)) return;
    // Moved away before anything is saved, because the next Save would otherwise replace the
    // unreadable file and lose its content.
    if (present) SetAside(File());
    m_values.clear();
    if (!fs::exists(BackupFile(), error)) {
        if (present)
            Log::Error("preferences: {} could not be read and there is no copy; starting empty", File().string());
        return;
    }
    if (!ReadStore(BackupFile(), m_values)) {
        Log::Error("preferences: neither {} nor its copy could be read; starting empty", File().string());
        SetAside(BackupFile());
        m_values.clear();
        return;
    }
    Log::Warning("preferences: using the last good copy {}", BackupFile().string());
    // The store is now missing or set aside, while the map holds the values of the copy. Without
    // the flag Save would return at once and the store would not be recreated.
    m_dirty = true;
    Save();
}

// Returns false only before the first value is inserted, so a failed read leaves `values` as it
// was. An entry of an unsupported kind does not fail the read, but as it never enters the map, the
// next save writes the store without it.
bool Preferences::ReadStore(const fs::path& file, Values& values) {
    std::optional<std::string> text = ReadFileText(file);
    if (!text) return false;
    Data data;
    try {
        data = Json::Parse(*text);
    } catch (const JsonError& e) {
        Log::Error("preferences: {} is not JSON: {}", file.string(), e.what());
        return false;
    }
    if (!data.IsMap()) {
        Log::Error("preferences: {} is not a JSON object", file.string());
        return false;
    }
    for (const auto& [key, value] : data.Members()) {
        if (value.kind() == Data::Kind::Int)
            values.insert_or_assign(key, Value(*value.AsInt()));
        else if (value.kind() == Data::Kind::String)
            values.insert_or_assign(key, Value(value.AsString()));
        else
            Log::Warning("preferences: {} holds '{}', which is neither a text nor a whole number; left out",
                         file.string(), key);
    }
    return true;
}

void Preferences::SetAside(const fs::path& file) {
    // Never over an earlier one: each unreadable file may hold something worth rescuing by hand.
    std::error_code error;
    fs::path aside;
    // Takes the first free number: with ".unreadable-1" present the file becomes ".unreadable-2".
    // symlink_status looks at a link itself, so the name of a dangling link counts as taken too.
    for (int n = 1;; ++n) {
        aside = file;
        aside += ".unreadable-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, error))) break;
    }
    fs::rename(file, aside, error);
    if (error)
        Log::Error("preferences: cannot set {} aside: {}", file.string(), error.message());
    else
        Log::Error("preferences: {} could not be read; kept as {}", file.string(), aside.string());
    SyncFolder(file.parent_path());
}

// The map is ordered by key, so entries are added in key order and do not depend on the order in
// which they were set.
std::string Preferences::Text() const {
    Data data = Data::Map();
    for (const auto& [key, value] : m_values) {
        Data item = std::holds_alternative<int64_t>(value) ? Data::Int(std::get<int64_t>(value))
                                                           : Data::String(std::get<std::string>(value));
        data.Members().emplace_back(key, std::move(item));
    }
    return Json::Format(data, 2) + "\n";
}
