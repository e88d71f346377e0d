/*
 * Pins the text that Format makes from a format string and its arguments, both for well-formed
 * strings and for faulty ones. A log listener counts the errors that faulty strings report.
 */
#include "core/localization/CompositeFormat.h"
#include "engine/system/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Localization::Utils::Format;
using Localization::Utils::FormatArgument;

TEST(CompositeFormatTest, PlaceholdersTakeAlignmentAndNumberFormats) {
    struct Case {
        const char* format;
        std::vector<FormatArgument> arguments;
        const char* expected;
    };
    // A positive width pads on the left, a negative one on the right. Halves round away from zero:
    // under F0, 2.5 gives 3 and -2.5 gives -3. A value that rounds to zero loses its sign, so
    // -0.004 gives 0.00.
    const Case cases[] = {
        {"{1} of {0}, {1}", {3, "five"}, "five of 3, five"},
        {"[{0,5}|{0,-5}|{1, 3}]", {42, "\xC3\xA9"}, "[   42|42   |  \xC3\xA9]"},  // width counts characters
        {"{{0}} {0}", {7}, "{0} 7"},
        {"{0:F2} {0:F0} {1:F0} {2:F2} {3:F2}", {2.5, -2.5, -0.004, 0.125}, "2.50 3 -3 0.00 0.13"},
        {"{0:N0} {1:N1} {2:N}", {1234567, -1234.56, 999.999}, "1,234,567 -1,234.6 1,000.00"},
        {"{0:D4} {1:D3} {2:F1} {3:N0}", {42, -5, 7, uint64_t{1000}}, "0042 -005 7.0 1,000"},
        {"{0} {1} {2} {3}", {1.5, 100.0, -0.0, true}, "1.5 100 0 True"},
        {"{0} {1}",
         {std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max()},
         "-9223372036854775808 18446744073709551615"},
        {"{0:0.00} {1:X} {0:F}", {1.25, "text"}, "1.25 text 1.25"},  // custom formats write the plain text
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.arguments), c.expected) << c.format;
}

TEST(CompositeFormatTest, ASlipInTheTextIsKeptAsWrittenAndLogged) {
    int errors = 0;
    int id = Log::AddListener([&errors](const LogMessage& m) { errors += m.type == LogType::Error; });
    const std::pair<const char*, const char*> cases[] = {
        {"{0", "{0"}, {"{1} and {0}", "{1} and a"}, {"a } b", "a } b"}, {"{x} {0}", "{x} a"}, {"{0,}", "{0,}"},
    };
    // Only the faulty part stays as written: "{1} and {0}" has no argument 1, yet {0} still
    // becomes a. Each string logs exactly one error.
    for (const auto& [format, expected] : cases) {
        errors = 0;
        EXPECT_EQ(Format(format, {"a"}), expected) << format;
        EXPECT_EQ(errors, 1) << format;
    }
    errors = 0;
    EXPECT_EQ(Format("No braces at all", {}), "No braces at all");
    EXPECT_EQ(errors, 0);
    Log::RemoveListener(id);
}

}  // namespace
