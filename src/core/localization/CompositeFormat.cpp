/*
 * Expands numbered placeholders in a text into formatted values. Format scans the text once from
 * left to right, copies plain characters, and lets ParsePlaceholder split each "{...}" into index,
 * alignment and format. FormatArgument::Text then parses the format into a Spec and picks RealText
 * or WholeText by the stored type, and Aligned pads the result. Parsing failures travel back as
 * empty optionals, so a bad placeholder ends up copied to the output rather than thrown.
 */
#include "core/localization/CompositeFormat.h"

#include "engine/system/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Localization::Utils {

namespace {

// Upper limit for a requested digit count: "F80" is treated as "F50", which also bounds the
// fixed-size buffer in RealText.
constexpr int kMaxDigits = 50;

struct Spec {
    char kind = 0;  // upper-case letter, or 0 for the plain text
    std::optional<int> digits;
};

/// "F2" -> {F, 2}; none for a custom format.
std::optional<Spec> ParseSpec(std::string_view format) {
    if (format.empty()) return Spec{};
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format.front())));
    if (kind != 'F' && kind != 'N' && kind != 'D' && kind != 'G') return std::nullopt;
    Spec spec{kind, std::nullopt};
    if (format.size() > 1) {
        int digits = 0;
        // The number must reach the end of the format, so "F2x" counts as custom, and so does a
        // count too large for an int.
        auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), digits);
        if (error != std::errc() || end != format.data() + format.size()) return std::nullopt;
        spec.digits = std::min(digits, kMaxDigits);
    }
    return spec;
}

std::string Group(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: "1234567"
        // gets one before the 2 and one before the 5. The input must be bare digits without a
        // sign.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

/// Integer and fraction digits of |value| at `decimals` places, halves rounded away from zero.
std::pair<std::string, std::string> FixedDigits(double magnitude, int decimals) {
    // Thirty more digits than needed are exact enough to tell a half from a value just below it.
    std::string buffer(400 + decimals + 30, '\0');
    // At least 30 fraction digits are requested, so a dot is present even when decimals is 0, and
    // the lookups below rely on it.
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, decimals + 30);
    std::string text(buffer.data(), result.ptr);
    size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string fraction = text.substr(dot + 1);
    // The first dropped digit decides alone: 0.125 at two places sees a 5 and becomes 0.13.
    bool up = fraction[static_cast<size_t>(decimals)] >= '5';
    std::string kept = whole + fraction.substr(0, static_cast<size_t>(decimals));
    if (up) {
        // Carries the increment leftwards through the nines. For 9.999 at two places kept is
        // "999", turns into "000", runs off the front and becomes "1000".
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0 && kept[static_cast<size_t>(i)] == '9'; --i) kept[static_cast<size_t>(i)] = '0';
        if (i < 0)
            kept = "1" + kept;
        else
            ++kept[static_cast<size_t>(i)];
    }
    // Splits from the right because a carry can lengthen the whole part: "1000" with two decimals
    // gives "10" and "00".
    size_t wholeLength = kept.size() - static_cast<size_t>(decimals);
    return {kept.substr(0, wholeLength), kept.substr(wholeLength)};
}

std::string Signed(bool negative, const std::string& whole, const std::string& fraction) {
    // Tests the rounded digits, not the value, so -0.04 under F1 prints "0.0" without a minus.
    bool zero = std::all_of(whole.begin(), whole.end(), [](char c) { return c == '0'; }) &&
                std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
    std::string text = (negative && !zero) ? "-" : "";
    text += whole;
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

std::string RealText(double value, const Spec& spec) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (spec.kind == 'F' || spec.kind == 'N') {
        auto [whole, fraction] = FixedDigits(std::fabs(value), spec.digits.value_or(2));
        return Signed(std::signbit(value), spec.kind == 'N' ? Group(whole) : whole, fraction);
    }
    char buffer[64];
    // G with a positive count limits the significant digits; G alone, G0, D and the plain format
    // all take the shortest text that reads back as the same double.
    auto result = spec.kind == 'G' && spec.digits && *spec.digits > 0
                      ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, *spec.digits)
                      : std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text == "-0") text = "0";
    return text;
}

template <typename I>
std::string WholeText(I value, const Spec& spec) {
    bool negative = value < 0;
    // The magnitude as unsigned, so that the smallest int64 has one too.
    uint64_t magnitude = negative ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    switch (spec.kind) {
        case 'D':
            // Zeros fill the digits only and the sign is not counted: -42 under D5 gives "-00042".
            if (spec.digits && digits.size() < static_cast<size_t>(*spec.digits))
                digits = std::string(static_cast<size_t>(*spec.digits) - digits.size(), '0') + digits;
            return Signed(negative, digits, "");
        case 'F':
            // A whole number has no fraction to round, so the decimals are just zeros: 42 under F
            // gives "42.00", and under F0 the empty fraction drops the dot too.
            return Signed(negative, digits, std::string(static_cast<size_t>(spec.digits.value_or(2)), '0'));
        case 'N':
            return Signed(negative, Group(digits), std::string(static_cast<size_t>(spec.digits.value_or(2)), '0'));
        default:
            return Signed(negative, digits, "");
    }
}

size_t CodePoints(std::string_view text) {
    // Skips UTF-8 continuation bytes (binary 10xxxxxx), so an accented letter stored in two bytes
    // counts as one towards the alignment width.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// A placeholder's parts, parsed from just after its "{"; none when it is malformed.
struct Placeholder {
    size_t index = 0;
    int alignment = 0;
    std::string format;
    size_t end = 0;  // just past the closing "}"
};

void SkipSpaces(std::string_view text, size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

std::optional<size_t> ReadNumber(std::string_view text, size_t& at) {
    size_t start = at;
    size_t value = 0;
    // Stops after nine digits, which keeps the value within an int for the alignment cast. A tenth
    // digit stays unread and makes the placeholder malformed.
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 9)
        value = value * 10 + static_cast<size_t>(text[at++] - '0');
    if (at == start) return std::nullopt;
    return value;
}

std::optional<Placeholder> ParsePlaceholder(std::string_view text, size_t at) {
    Placeholder placeholder;
    std::optional<size_t> index = ReadNumber(text, at);
    if (!index) return std::nullopt;
    placeholder.index = *index;
    SkipSpaces(text, at);
    if (at < text.size() && text[at] == ',') {
        ++at;
        SkipSpaces(text, at);
        bool left = at < text.size() && text[at] == '-';
        if (left) ++at;
        std::optional<size_t> width = ReadNumber(text, at);
        if (!width) return std::nullopt;
        placeholder.alignment = left ? -static_cast<int>(*width) : static_cast<int>(*width);
        SkipSpaces(text, at);
    }
    if (at < text.size() && text[at] == ':') {
        for (++at; at < text.size(); ++at) {
            // A single "}" closes the placeholder, while a doubled one belongs to the format. In
            // "{0:F1}}}" the first two braces therefore add a "}" to the format and the third
            // closes it.
            if (text[at] == '}' && !(at + 1 < text.size() && text[at + 1] == '}')) break;
            if ((text[at] == '{' || text[at] == '}') && at + 1 < text.size() && text[at + 1] == text[at])
                ++at;
            else if (text[at] == '{')
                return std::nullopt;
            placeholder.format += text[at];
        }
    }
    if (at >= text.size() || text[at] != '}') return std::nullopt;
    placeholder.end = at + 1;
    return placeholder;
}

std::string Aligned(std::string text, int alignment) {
    size_t width = static_cast<size_t>(std::abs(alignment));
    size_t length = CodePoints(text);
    // The width is a minimum: longer text is kept whole, and alignment 0 adds nothing. 42 with
    // alignment 6 gets four spaces in front, with -6 four behind.
    if (length >= width) return text;
    std::string padding(width - length, ' ');
    return alignment > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatArgument::Text(std::string_view format) const {
    // Texts ignore the format, so "{0:F1}" with a string prints the string unchanged.
    if (const auto* text = std::get_if<std::string>(&m_value)) return *text;
    Spec spec = ParseSpec(format).value_or(Spec{});
    if (const auto* real = std::get_if<double>(&m_value)) return RealText(*real, spec);
    if (const auto* whole = std::get_if<int64_t>(&m_value)) return WholeText(*whole, spec);
    return WholeText(std::get<uint64_t>(m_value), spec);
}

std::string Format(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string out;
    out.reserve(format.size());
    // Remembered until the end so that a text with several slips logs one error.
    bool slipped = false;
    for (size_t at = 0; at < format.size();) {
        char c = format[at];
        // Doubled braces must be tested before placeholders: "{{0}}" then yields the literal "{0}"
        // instead of a value.
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            out += c;
            at += 2;
            continue;
        }
        if (c == '}') {
            slipped = true;
            out += c;
            ++at;
            continue;
        }
        if (c != '{') {
            out += c;
            ++at;
            continue;
        }
        std::optional<Placeholder> placeholder = ParsePlaceholder(format, at + 1);
        if (!placeholder || placeholder->index >= arguments.size()) {
            slipped = true;
            // With a missing argument the whole placeholder is copied, such as "{5}" for two
            // values. When malformed, only the "{" is copied and scanning resumes right after it,
            // so a later valid placeholder is still filled.
            size_t end = placeholder ? placeholder->end : at + 1;
            out.append(format.substr(at, end - at));
            at = end;
            continue;
        }
        out += Aligned(arguments[placeholder->index].Text(placeholder->format), placeholder->alignment);
        at = placeholder->end;
    }
    if (slipped)
        Log::Error("the text '{}' has a brace that is no placeholder of its {} values", format, arguments.size());
    return out;
}

}  // namespace Localization::Utils
