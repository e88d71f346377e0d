#pragma once
// The facade for the game's custom analytics events: every event is remembered as the last one, and a summary of
// the last one is sent when the program quits.

#include "engine/math/Math.h"
#include "engine/scene/FieldTraits.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

/// The static facade over the analytics service. Callers ignore the results.
class Analytics {
public:
    /// An enumeration value handed over as itself: its number and its name.
    struct EnumValue {
        int64_t value = 0;
        std::string name;
        bool operator==(const EnumValue&) const = default;
    };
    /// A value of an event's data: text, 32-bit integer, float, boolean, enumeration value or position.
    using Value = std::variant<std::string, int32_t, float, bool, EnumValue, Vec3>;
    using EventData = std::map<std::string, Value>;
    enum class Gender : int32_t { Male = 0, Female = 1, Unknown = 2 };

    /// The enumeration value itself, "(value)" in the vocabulary.
    template <typename E>
    static EnumValue Enum(E value) {
        return {static_cast<int64_t>(value), Name(value)};
    }
    /// The enumeration value's name as text, "(name)" in the vocabulary.
    template <typename E>
    static std::string Name(E value) {
        for (const auto& [name, number] : EnumNames<E>::values)
            if (number == static_cast<int64_t>(value)) return name;
        return std::to_string(static_cast<int64_t>(value));
    }

    static bool CustomEvent(const std::string& customEventName, const EventData& eventData);
    static bool CustomEvent(const std::string& customEventName);
    static bool CustomEvent(const std::string& customEventName, const Vec3& position);
    /// Sends `customEventName` with the last event's data plus LastEventName, LastEventPosition (when it had one)
    /// and LastEventDeltaRealTime; does not record itself as the last event.
    static bool LogLastCustomEventData(const std::string& customEventName);
    static void FlushEvents();
    static void SetUserId(const std::string& userId);
    static void SetUserGender(Gender gender);
    static void SetUserBirthYear(int birthYear);
    /// The same keys, every value as text; "NULL" for an absent value.
    static std::map<std::string, std::string> GetStringStringData(const std::optional<EventData>& eventData);
    /// The text form of one value.
    static std::string ToText(const Value& value);

    /// Name of the last event sent through the facade ("None" until the first).
    static const std::string& LastEventName();
    static const std::optional<EventData>& LastEventData();
    /// Starts the service behind the facade once (start-up) and lets the screens send their show events.
    static void Start();
    /// Forgets the last event, as at the facade's first use (tests).
    static void Reset();
};
