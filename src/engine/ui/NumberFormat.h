#pragma once
// Numbers as the interface shows them.

#include <string>

namespace NumberFormat {

/// The value with a fixed number of decimals, rounding halves away from zero (2.5 gives "3", -2.5 gives "-3")
/// and never printing "-0" (-0.4 gives "0").
std::string Fixed(double value, int decimals = 0);

}  // namespace NumberFormat
