#pragma once
// Composite formatting of translated texts: numbered placeholders "{0}", with an optional alignment "{0,6}" (right)
// or "{0,-6}" (left) and an optional format "{0:F1}", and "{{" and "}}" for literal braces. Numbers take the
// standard formats F (fixed), N (fixed with thousands separators), D (whole numbers with leading zeros) and G
// (shortest), each with an optional digit count; halves round away from zero and zero is never "-0". Any other
// format writes the plain text of the value.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Localization::Utils {

/// One value to put into a placeholder: a whole number, a real number or a text.
class FormatArgument {
public:
    FormatArgument(const std::string& text) : m_value(text) {}
    FormatArgument(std::string_view text) : m_value(std::string(text)) {}
    FormatArgument(const char* text) : m_value(std::string(text ? text : "")) {}
    FormatArgument(bool value) : m_value(std::string(value ? "True" : "False")) {}
    template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>>
    FormatArgument(T value) {
        if constexpr (std::is_enum_v<T>)
            m_value = static_cast<int64_t>(value);
        else if constexpr (std::is_floating_point_v<T>)
            m_value = static_cast<double>(value);
        else if constexpr (std::is_signed_v<T>)
            m_value = static_cast<int64_t>(value);
        else
            m_value = static_cast<uint64_t>(value);
    }

    /// The value's text under a format such as "F2" (empty: its plain text).
    std::string Text(std::string_view format) const;

private:
    std::variant<int64_t, uint64_t, double, std::string> m_value;
};

/// Fills the placeholders of `format`. A placeholder that is malformed or names a missing argument, and a lone
/// brace, are kept as written and logged as an error, so that a slip in a language file never stops the game.
std::string Format(std::string_view format, const std::vector<FormatArgument>& arguments);

}  // namespace Localization::Utils
