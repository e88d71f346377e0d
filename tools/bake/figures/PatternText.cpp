/*
 * Reads the line-based text that several kinds of drawing share. Header lines come first and fill
 * the palette or go to the caller's callback; from "pattern" on, each line that is not skipped is
 * a row. Reading stops at the first problem, so after a failure the palette and rows may be partly
 * filled.
 */
#include "bake/figures/PatternText.h"

#include <fmt/format.h>

#include <sstream>

bool PatternText::Read(std::string_view text, std::optional<char> blank, const Header& header, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    bool pattern = false;
    int number = 0;
    auto fail = [&](const std::string& problem) {
        error = fmt::format("line {}: {}", number, problem);
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line.starts_with("//")) continue;
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        if (pattern) {
            if (!rows.empty() && line.size() != rows.front().size())
                return fail("every row of the pattern has the same length");
            // An empty palette entry means no colour was given. Without a blank character the
            // comparison is true for every c, so each one needs a colour.
            for (char c : line)
                if (c != blank && palette[static_cast<unsigned char>(c)].empty())
                    return fail(fmt::format("'{}' has no colour", c));
            rows.push_back(line);
        } else if (word == "color") {
            std::string key, hex;
            if (!(fields >> key >> hex) || key.size() != 1 || key[0] == blank || hex.size() != 7 || hex[0] != '#')
                return fail(blank ? fmt::format("a colour line is \"color C #RRGGBB\", C not '{}'", *blank)
                                  : std::string("a colour line is \"color C #RRGGBB\""));
            palette[static_cast<unsigned char>(key[0])] = hex;
        } else if (word == "pattern") {
            // There is no way back to the header: a later "color" line would be read as a row, so
            // colours must come before.
            pattern = true;
        } else if (std::string problem = header(word, fields); !problem.empty()) {
            return fail(problem);
        }
    }
    return true;
}
