/*
 * Runs a label's number from one value to another as a routine, one step a frame, and then calls
 * `done`.
 */
#include "ui/widgets/CounterAnimation.h"

#include "engine/system/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace MenuCounters {

Routine AnimateCounterAsync(Ref<Text> label, float from, float to, float seconds,
                            std::function<std::string(float)> format, std::function<void()> done) {
    float elapsed = 0;
    while (label && elapsed < seconds) {
        const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
        // Fast at first and slow at the end: at half the time the number is already about 0.71 of
        // the way.
        const float eased = std::sin(t * 3.14159265f / 2);
        label->SetText(format(from + (to - from) * eased));
        co_await NextFrame();
        elapsed += Time::UnscaledDelta();
    }
    if (label) label->SetText(format(to));
    // Also reached when the label has gone.
    if (done) done();
}

}  // namespace MenuCounters
