#pragma once
// What the run controller needs of the analytics facade: custom events with a few named values.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The analytics facade derives from this and attaches itself while it exists; with none attached the run sends
/// nothing.
class PlayerAnalyticsLink {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    PlayerAnalyticsLink() = default;
    PlayerAnalyticsLink(const PlayerAnalyticsLink&) = delete;
    PlayerAnalyticsLink& operator=(const PlayerAnalyticsLink&) = delete;
    virtual ~PlayerAnalyticsLink() { Detach(); }

    /// The attached facade, or none.
    static PlayerAnalyticsLink* Current() { return s_current; }

    /// Sends a custom event with its values, in order.
    virtual void CustomEvent(std::string_view name, const Values& values) = 0;

protected:
    void Attach() { s_current = this; }
    void Detach() {
        if (s_current == this) s_current = nullptr;
    }

private:
    static inline PlayerAnalyticsLink* s_current = nullptr;
};
