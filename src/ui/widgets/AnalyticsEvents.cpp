/*
 * Passes menu events to the current analytics link, if there is one, and turns game modes into
 * text.
 */
#include "ui/widgets/AnalyticsEvents.h"

#include "engine/scene/FieldTraits.h"
#include "ui/panels/links/PanelAnalyticsLink.h"

namespace MenuAnalytics {

void Send(std::string_view name, const std::vector<std::pair<std::string, std::string>>& data) {
    if (PanelAnalyticsLink* analytics = PanelAnalyticsLink::Current()) analytics->CustomEvent(name, data);
}

std::string ModeName(MainManagerTypes::GameMode mode) {
    for (const auto& [text, value] : EnumNames<MainManagerTypes::GameMode>::values)
        if (value == static_cast<int64_t>(mode)) return text;
    // A value that the name table lacks still gives distinct text: its number.
    return std::to_string(static_cast<int>(mode));
}

}  // namespace MenuAnalytics
