/*
 * Rounds to a whole count of the smallest decimal unit, then prints that integer in two parts, so
 * the rounding of halves is decided here.
 */
#include "engine/ui/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace NumberFormat {

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    decimals = std::max(0, std::min(decimals, 9));
    double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    // Decimal halves such as 2.675 are stored a hair below the half; a relative nudge restores them.
    double nudged = scaled + std::copysign(std::max(1.0, std::abs(scaled)) * 1e-12, scaled);
    double rounded = std::round(nudged);
    // Beyond this the count might not fit an int64_t, which ends near 9.22e18.
    if (std::abs(rounded) >= 9e18) return fmt::format("{:.{}f}", value, decimals);
    auto units = static_cast<int64_t>(rounded);
    if (units == 0) return decimals == 0 ? "0" : "0." + std::string(static_cast<size_t>(decimals), '0');
    auto magnitude = static_cast<uint64_t>(units < 0 ? -units : units);
    auto divisor = static_cast<uint64_t>(scale);
    std::string text = units < 0 ? "-" : "";
    text += std::to_string(magnitude / divisor);
    // Zero padding keeps the places: 2.05 at two decimals is 205 units, and the remainder 5 prints
    // as "05".
    if (decimals > 0) text += fmt::format(".{:0{}}", magnitude % divisor, decimals);
    return text;
}

}  // namespace NumberFormat
