#pragma once
// The menu screens' analytics events with data, sent through the attached analytics facade.

#include "core/GameMode.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MenuAnalytics {

/// Sends the event when a facade is attached; nothing otherwise.
void Send(std::string_view name, const std::vector<std::pair<std::string, std::string>>& data);
/// The mode's enumeration name ("Single", "Random", ...).
std::string ModeName(MainManagerTypes::GameMode mode);

}  // namespace MenuAnalytics
