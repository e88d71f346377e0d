#pragma once
// What the screens and the tutorial need of the analytics facade: a custom event with data.

#include "engine/assets/Data.h"

#include <string_view>

/// The analytics facade derives from this and attaches itself while it exists; with none attached nothing is sent.
class AnalyticsEventLink {
public:
    AnalyticsEventLink() = default;
    AnalyticsEventLink(const AnalyticsEventLink&) = delete;
    AnalyticsEventLink& operator=(const AnalyticsEventLink&) = delete;
    virtual ~AnalyticsEventLink() { Detach(); }

    static AnalyticsEventLink* Current() { return s_current; }
    /// Sends through the attached facade, if any; `data` is a map from keys to values.
    static void Send(std::string_view name, const Data& data) {
        if (s_current) s_current->CustomEvent(name, data);
    }

    virtual void CustomEvent(std::string_view name, const Data& data) = 0;

protected:
    void Attach() { s_current = this; }
    void Detach() {
        if (s_current == this) s_current = nullptr;
    }

private:
    static inline AnalyticsEventLink* s_current = nullptr;
};
