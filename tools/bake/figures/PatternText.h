#pragma once
// The text form that the texture and mark drawings share: their own header lines, colour keys and a pattern.

#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A drawing's palette and rows as read from its text: lines "WORD ..." up to a line "pattern", among them
/// "color C #RRGGBB" lines that give the character C its colour, then rows of one length in characters that have a
/// colour (or are the blank character, when there is one). Blank lines and lines starting with "//" are ignored.
struct PatternText {
    /// Reads a header line other than "color" and "pattern" from its first word and the rest of the line; returns
    /// the sentence that says what is wrong with it, or an empty one.
    using Header = std::function<std::string(const std::string& word, std::istream& rest)>;

    std::string palette[256];
    std::vector<std::string> rows;

    /// Reads `text`; false, with a sentence naming the line in `error`, when it does not read.
    bool Read(std::string_view text, std::optional<char> blank, const Header& header, std::string& error);
};
