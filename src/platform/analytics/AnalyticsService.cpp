/*
 * Turns events into JSON lines, holds them in memory and appends them to a file in batches. Send
 * builds a line and calls Flush once sixteen are waiting; Flush writes the batch, empties the
 * buffer and lets Trim shorten the file. They share one static State. A smaller batch stays in
 * memory until a caller flushes it.
 */
#include "platform/analytics/AnalyticsService.h"

#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "platform/DataFolder.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace Platform::AnalyticsService {

namespace {

struct State {
    bool started = false;
    bool refuse = false;
    std::vector<std::string> buffer;
    std::map<std::string, std::string> user;
};

State& S() {
    static State state;
    return state;
}

// Makes a JSON string that stays on one line: quotes and backslashes gain a backslash, control
// characters become spaces. The unsigned cast keeps UTF-8 bytes, negative where char is signed,
// from being taken for control characters.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
            continue;
        }
        out += c;
    }
    return out + "\"";
}

/// Keeps the file below its limit by dropping the older half of its lines.
void Trim(const std::filesystem::path& file) {
    std::error_code error;
    // On failure file_size returns the largest uintmax_t, which is over the limit, so the error
    // needs its own test to leave the file alone.
    if (std::filesystem::file_size(file, error) <= MaxFileBytes || error) return;
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    in.close();
    std::ofstream out(file, std::ios::trunc);
    // An odd count keeps the larger part: of 5 lines, 2 go and 3 stay.
    for (size_t i = lines.size() / 2; i < lines.size(); ++i) out << lines[i] << '\n';
}

}  // namespace

void Start(const Keys& keys) {
    if (S().started) return;
    S().started = true;
    // The keys identify the game to the services; they are not written to any log or file.
    Log::Info("analytics started ({} keys set)",
              static_cast<int>(!keys.attributionKey.empty()) + static_cast<int>(!keys.analyticsKey.empty()));
}

bool Started() {
    return S().started;
}

bool Send(const Event& event) {
    if (S().refuse) return false;
    std::ostringstream line;
    line << "{\"event\":" << Quote(event.name) << ",\"time\":" << Time::UtcMilliseconds();
    for (const auto& [key, value] : S().user) line << ",\"user." << key << "\":" << Quote(value);
    if (!event.jsonValues.empty()) {
        line << ",\"data\":{";
        bool first = true;
        for (const auto& [key, value] : event.jsonValues) {
            // The value goes in unquoted because it is already JSON text; a string must bring its
            // own quotation marks.
            line << (first ? "" : ",") << Quote(key) << ":" << value;
            first = false;
        }
        line << "}";
    }
    line << "}";
    S().buffer.push_back(line.str());
    // A phone's service sends by itself from time to time; so does this one, every few events.
    if (S().buffer.size() >= 16) Flush();
    return true;
}

void Flush() {
    if (S().buffer.empty()) return;
    std::filesystem::path file = File();
    std::ofstream out(file, std::ios::app);
    if (!out) {
        Log::Warning("the analytics file {} cannot be written", file.string());
        // The batch is dropped, so an unwritable file does not make the buffer grow with each
        // event.
        S().buffer.clear();
        return;
    }
    for (const std::string& line : S().buffer) out << line << '\n';
    // Closed first, so that the size Trim measures includes this batch.
    out.close();
    S().buffer.clear();
    Trim(file);
}

void SetUser(const std::string& key, const std::string& value) {
    // Goes into each event sent from now on; the same key replaces its earlier value.
    S().user[key] = value;
}

std::filesystem::path File() {
    return DataFolder() / "analytics.jsonl";
}

void SetRefuse(bool refuse) {
    S().refuse = refuse;
}

}  // namespace Platform::AnalyticsService
