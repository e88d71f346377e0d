#pragma once
// The analytics service behind the game's custom events. The desktop's stand-in writes one JSON line per event to
// analytics.jsonl in the data folder, which is kept below a fixed size; nothing leaves the machine.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace Platform::AnalyticsService {

/// One event's data, every value already in its text or number form: a JSON object's members.
struct Event {
    std::string name;
    /// Members as JSON texts ("12", "\"Single\"", "true", "[1,2,3]").
    std::map<std::string, std::string> jsonValues;
};

/// The keys of the install-attribution and analytics services: settings, never written anywhere.
struct Keys {
    std::string attributionKey;
    std::string analyticsKey;
};

/// Starts the service once; later calls do nothing.
void Start(const Keys& keys);
bool Started();
/// Buffers the event; false when the service refused it (a test can make it refuse).
bool Send(const Event& event);
/// Writes the buffered events to the file.
void Flush();
void SetUser(const std::string& key, const std::string& value);

/// The file and its limit: past it, the older half of the lines is dropped.
std::filesystem::path File();
constexpr uintmax_t MaxFileBytes = 256 * 1024;

/// A test's control: refuse every event.
void SetRefuse(bool refuse);

}  // namespace Platform::AnalyticsService
