// The count-up routines of the result screen, which other labels use as well.

#include "engine/system/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "flow/text/TextHelpers.h"
#include "ui/result/ResultPanel.h"

#include <cmath>

namespace {

/// Steps a linear count from start to target over `duration` scaled seconds, calling `write` with each value; the
/// last value written is the target itself.
template <typename Write>
Routine Count(float startValue, float targetValue, float duration, Write write, std::function<void()> onFinish) {
    if (std::abs(targetValue - startValue) > 0.01f) {
        float elapsed = 0;
        while (elapsed < duration) {
            // The last step stops at the target: a long frame must not carry the label past it.
            elapsed = std::min(elapsed + Time::Delta(), duration);
            if (!write(startValue + elapsed * (targetValue - startValue) / duration)) co_return;
            co_await NextFrame{};
        }
    }
    if (!write(targetValue)) co_return;
    if (onFinish) onFinish();
}

}  // namespace

Routine ResultPanel::AnimateCounterAsync(Ref<Text> counter, float startValue, float targetValue, float duration,
                                         Formatter formatter, std::function<void()> onFinish) {
    return Count(
        startValue, targetValue, duration,
        [counter, formatter](float value) {
            if (!counter) return false;
            counter->text = formatter ? formatter(value) : TextProvider::DefaultFormatter(value);
            return true;
        },
        std::move(onFinish));
}

Routine ResultPanel::AnimateCounterAsync(Ref<Text> counter, float startValue, float targetValue, float duration,
                                         TargetFormatter formatter, std::function<void()> onFinish) {
    return Count(
        startValue, targetValue, duration,
        [counter, formatter, targetValue](float value) {
            if (!counter) return false;
            counter->text = formatter ? formatter(value, targetValue) : TextProvider::DefaultFormatter(value);
            return true;
        },
        std::move(onFinish));
}

Routine ResultPanel::AnimateCounterAsync(Ref<UiImage> fillImage, float startValuePercents, float targetValuePercents,
                                         float duration, std::function<void()> onFinish) {
    return Count(
        startValuePercents, targetValuePercents, duration,
        [fillImage](float value) {
            if (!fillImage) return false;
            fillImage->SetFillAmount(value);
            return true;
        },
        std::move(onFinish));
}

std::string ResultPanel::FormatterPlusWhenMoreZero(float value) {
    std::string text = TextProvider::DefaultFormatter(value);
    return value > 0 ? "+" + text : text;
}
