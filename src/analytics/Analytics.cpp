/*
 * Turns the game's events into service events whose values are JSON text, and keeps the newest one
 * in a single shared record. Events come in directly through the facade, or through three link
 * objects that first give plain text or data the facade's value types. Both ways meet in the
 * CustomEvent overloads, which write the record and then send. The summary reads that record
 * without replacing it, so it describes the event before it. Start attaches the links and then
 * starts the service.
 */
#include "analytics/Analytics.h"

#include "engine/assets/Data.h"
#include "engine/system/Time.h"
#include "platform/analytics/AnalyticsService.h"
#include "player/PlayerAnalyticsLink.h"
#include "ui/panels/links/AnalyticsEventLink.h"
#include "ui/panels/links/PanelAnalyticsLink.h"

#include <fmt/format.h>

#include <charconv>
#include <set>

namespace {

// The default time is taken when the object is made, so a fresh record measures from that moment
// and not from program start.
struct LastEvent {
    std::string name = "None";
    std::optional<Analytics::EventData> data;
    std::optional<Vec3> position;
    double time = Time::RealSinceStartup();
};

// Made on the first call, which also fixes the "None" record's time. The accessors hand out
// references into this one object.
LastEvent& Last() {
    static LastEvent last;
    return last;
}

// Replaces the whole record, so nothing of an older event survives: after an event with a
// position, one without leaves the position empty.
void Record(const std::string& name, std::optional<Analytics::EventData> data, std::optional<Vec3> position) {
    Last() = LastEvent{name, std::move(data), position, Time::RealSinceStartup()};
}

// Quotes the text and puts a backslash before quotes and backslashes. Control characters become
// spaces, so a line break is sent as a blank.
std::string JsonText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // Without the cast, the bytes of non-ASCII UTF-8 letters are negative where char is
        // signed, would compare below 0x20 and turn into spaces.
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    return out + "\"";
}

/// The value as the service's JSON: enumeration values as their names, positions as arrays.
std::string JsonValue(const Analytics::Value& value) {
    struct Visitor {
        std::string operator()(const std::string& v) const { return JsonText(v); }
        std::string operator()(int32_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        // Only the name goes out; the enumeration's number stays in the recorded event.
        std::string operator()(const Analytics::EnumValue& v) const { return JsonText(v.name); }
        std::string operator()(const Vec3& v) const { return fmt::format("[{},{},{}]", v.x, v.y, v.z); }
    };
    return std::visit(Visitor{}, value);
}

bool SendToService(const std::string& name, const Analytics::EventData& data) {
    Platform::AnalyticsService::Event event{name, {}};
    for (const auto& [key, value] : data) event.jsonValues[key] = JsonValue(value);
    return Platform::AnalyticsService::Send(event);
}

/// A value that reached the facade as text, in the type that the vocabulary gives its key: counts and indices are
/// integers, durations floats, flags booleans, everything else text. Text that does not read as that type stays
/// text.
Analytics::Value TypedValue(const std::string& key, const std::string& text) {
    // Keys are matched exactly. A new numeric key from the links is sent as quoted text until it
    // is listed here.
    static const std::set<std::string> integers{"FormaIndex", "BoughtFigures", "NewPlasticValue", "HealthCount"};
    static const std::set<std::string> floats{"RealTimeOfPassForm", "GameTimeOfPassForm", "DeltaTime"};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (integers.count(key)) {
        int32_t number = 0;
        auto [end, error] = std::from_chars(first, last, number);
        // The whole text must be used up: "12" becomes 12, while "12a", an empty text or a number
        // beyond 32 bits falls through and stays text.
        if (error == std::errc() && end == last) return number;
    } else if (floats.count(key)) {
        float number = 0;
        auto [end, error] = std::from_chars(first, last, number);
        if (error == std::errc() && end == last) return number;
    } else if (key == "BuyFigureTipDone" && (text == "true" || text == "false")) {
        // Only the lower-case words count as a flag; "True" stays text.
        return text == "true";
    }
    return text;
}

// When a key is repeated, the later pair wins.
Analytics::EventData TypedData(const std::vector<std::pair<std::string, std::string>>& values) {
    Analytics::EventData data;
    for (const auto& [key, text] : values) data[key] = TypedValue(key, text);
    return data;
}

/// Lets the screens send their show events, and the menus their events with data, through the facade.
class PanelLink final : public PanelAnalyticsLink {
public:
    void CustomEvent(std::string_view name) override { Analytics::CustomEvent(std::string(name)); }
    void CustomEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& data) override {
        Analytics::CustomEvent(std::string(name), TypedData(data));
    }
    void Start() { Attach(); }
};

/// Lets the run controller send its events. The death reports carry no data in the vocabulary, so the figure
/// that the run controller adds to every event is left out of them.
class PlayerLink final : public PlayerAnalyticsLink {
public:
    void CustomEvent(std::string_view name, const Values& values) override {
        if (name == "Dead" || name == "FirstDead") {
            // Taking the overload without data also leaves the recorded event without data, so a
            // summary sent right after a death carries only its own keys.
            Analytics::CustomEvent(std::string(name));
            return;
        }
        Analytics::CustomEvent(std::string(name), TypedData(values));
    }
    void Start() { Attach(); }
};

/// Lets the screens and the tutorial send events with data, given as a map of plain values.
class EventLink final : public AnalyticsEventLink {
public:
    // The kind stored in each value picks its type here; unlike the text links, no key list is
    // consulted.
    void CustomEvent(std::string_view name, const Data& data) override {
        Analytics::EventData converted;
        for (const auto& [key, value] : data.Members()) {
            switch (value.kind()) {
                case Data::Kind::Bool:
                    converted[key] = value.AsBool().value_or(false);
                    break;
                case Data::Kind::Int:
                    // The facade's values hold no wider integer, so the number is narrowed to 32
                    // bits.
                    converted[key] = static_cast<int32_t>(value.AsInt().value_or(0));
                    break;
                case Data::Kind::Float:
                    converted[key] = static_cast<float>(value.AsFloat().value_or(0));
                    break;
                default:
                    converted[key] = value.AsString();
                    break;
            }
        }
        Analytics::CustomEvent(std::string(name), converted);
    }
    void Start() { Attach(); }
};

}  // namespace

bool Analytics::CustomEvent(const std::string& customEventName, const EventData& eventData) {
    // Recorded before sending, so the event counts as the last one whatever the service answers.
    Record(customEventName, eventData, std::nullopt);
    return SendToService(customEventName, eventData);
}

bool Analytics::CustomEvent(const std::string& customEventName) {
    // Recorded as no data at all, which LastEventData can tell apart from an empty map.
    Record(customEventName, std::nullopt, std::nullopt);
    return SendToService(customEventName, {});
}

bool Analytics::CustomEvent(const std::string& customEventName, const Vec3& position) {
    // The position is kept in its own field, not in the data: the service gets it as "position",
    // but a later summary names it "LastEventPosition".
    Record(customEventName, std::nullopt, position);
    return SendToService(customEventName, {{"position", position}});
}

bool Analytics::LogLastCustomEventData(const std::string& customEventName) {
    const LastEvent& last = Last();
    // Works on a copy, so the summary's extra keys never enter the record. They are written last
    // and replace event data of the same name.
    EventData data = last.data ? *last.data : EventData{};
    data["LastEventName"] = last.name.empty() ? std::string("None") : last.name;
    if (last.position) data["LastEventPosition"] = *last.position;
    // Subtracted as doubles and only then narrowed, which keeps short gaps exact late in a long
    // session. An event at 100.0 s summed up at 130.5 s gives 30.5.
    data["LastEventDeltaRealTime"] = static_cast<float>(Time::RealSinceStartup() - last.time);
    return SendToService(customEventName, data);
}

void Analytics::FlushEvents() {
    Platform::AnalyticsService::Flush();
}

void Analytics::SetUserId(const std::string& userId) {
    Platform::AnalyticsService::SetUser("id", userId);
}

void Analytics::SetUserGender(Gender gender) {
    Platform::AnalyticsService::SetUser("gender", Name(gender));
}

void Analytics::SetUserBirthYear(int birthYear) {
    Platform::AnalyticsService::SetUser("birthYear", std::to_string(birthYear));
}

// Text and enumeration names come back bare, without the JSON quotes. The rest share the JSON
// form, so true gives "true" and a position gives "[1.5,2.5,3.5]".
std::string Analytics::ToText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* e = std::get_if<EnumValue>(&value)) return e->name;
    return JsonValue(value);
}

std::map<std::string, std::string> Analytics::GetStringStringData(const std::optional<EventData>& eventData) {
    std::map<std::string, std::string> out;
    if (!eventData) return out;
    for (const auto& [key, value] : *eventData) out[key] = ToText(value);
    return out;
}

// Refers to the live record: the next event changes the text behind it, so copy it to keep it.
const std::string& Analytics::LastEventName() {
    return Last().name;
}

const std::optional<Analytics::EventData>& Analytics::LastEventData() {
    return Last().data;
}

void Analytics::Start() {
    // The links are static so that they stay alive after this call returns; a second call attaches
    // the same objects again.
    static PanelLink link;
    link.Start();
    static EventLink events;
    events.Start();
    static PlayerLink player;
    player.Start();
    Platform::AnalyticsService::Start(
        {.attributionKey = "tg-attribution-desktop", .analyticsKey = "tg-analytics-desktop"});
}

void Analytics::Reset() {
    // The new record takes the current time, so the next summary's time gap counts from here. The
    // links and the service are left alone.
    Last() = LastEvent{};
}
