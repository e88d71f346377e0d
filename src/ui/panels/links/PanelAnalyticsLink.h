#pragma once
// What the panels need of the analytics facade: one custom event, named after a screen, without data.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The analytics facade derives from this and attaches itself while it exists; with none attached the screens
/// send nothing.
class PanelAnalyticsLink {
public:
    PanelAnalyticsLink() = default;
    PanelAnalyticsLink(const PanelAnalyticsLink&) = delete;
    PanelAnalyticsLink& operator=(const PanelAnalyticsLink&) = delete;
    virtual ~PanelAnalyticsLink() { Detach(); }

    /// The attached facade, or none.
    static PanelAnalyticsLink* Current() { return s_current; }

    /// Sends a custom event with no data.
    virtual void CustomEvent(std::string_view name) = 0;
    /// Sends a custom event with its data, key and value; a facade that keeps no data sends the name alone.
    virtual void CustomEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& data) {
        (void)data;
        CustomEvent(name);
    }

protected:
    void Attach() { s_current = this; }
    void Detach() {
        if (s_current == this) s_current = nullptr;
    }

private:
    static inline PanelAnalyticsLink* s_current = nullptr;
};
