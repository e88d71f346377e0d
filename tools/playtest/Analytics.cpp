// The test driver's look into the analytics file: `analytics NAME [KEY=VALUE...]` sends what the service has
// buffered to analytics.jsonl in the data folder and holds when a line of it is the event NAME with those data
// values (compared as text: "Single", 3, true).

#include "Script.h"

#include "engine/system/Json.h"
#include "platform/analytics/AnalyticsService.h"

#include <fstream>

namespace {

/// The value as the script writes it: text without its quotes, numbers and flags as JSON has them.
std::string ScriptText(const Data& value) {
    if (value.kind() == Data::Kind::String) return value.AsString();
    return Json::Format(value);
}

bool LineHolds(const Data& line, const std::string& name, const std::vector<std::string>& pairs) {
    const Data* event = line.Find("event");
    if (!event || event->AsString() != name) return false;
    const Data* data = line.Find("data");
    for (const std::string& pair : pairs) {
        size_t equals = pair.find('=');
        const Data* value = data ? data->Find(pair.substr(0, equals)) : nullptr;
        if (!value || ScriptText(*value) != pair.substr(equals + 1)) return false;
    }
    return true;
}

}  // namespace

void ScriptRunner::DefineAnalytics() {
    m_commands["analytics"] = [](const ScriptLine& line, std::string& error) {
        if (line.words.size() < 2) {
            error = "analytics takes an event name and KEY=VALUE pairs";
            return false;
        }
        std::vector<std::string> pairs(line.words.begin() + 2, line.words.end());
        for (const std::string& pair : pairs)
            if (pair.find('=') == std::string::npos) {
                error = "'" + pair + "' is not KEY=VALUE";
                return false;
            }
        Platform::AnalyticsService::Flush();
        std::ifstream in(Platform::AnalyticsService::File());
        int named = 0;
        for (std::string text; std::getline(in, text);) {
            Data parsed;
            try {
                parsed = Json::Parse(text);
            } catch (const JsonError&) {
                error = "the analytics file holds a line that is not JSON: " + text;
                return false;
            }
            if (LineHolds(parsed, line.words[1], pairs)) return true;
            if (LineHolds(parsed, line.words[1], {})) ++named;
        }
        error =
            "the analytics file has no such " + line.words[1] + " event (" + std::to_string(named) + " with that name)";
        return false;
    };
}
