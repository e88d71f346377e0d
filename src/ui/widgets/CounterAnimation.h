#pragma once
// The count-up of a number on a label, as the menus' balance and score labels run it.

#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>

class Text;

namespace MenuCounters {

/// Writes from, then the eased values up (or down) to `to` over `seconds` of real time, then `to` exactly; each
/// value through `format`. Ends at once when the label is gone.
Routine AnimateCounterAsync(Ref<Text> label, float from, float to, float seconds,
                            std::function<std::string(float)> format, std::function<void()> done = {});

}  // namespace MenuCounters
