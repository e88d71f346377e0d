#pragma once
// Breaking text into lines and placing its glyphs inside a rectangle.

#include "engine/math/Math.h"
#include "engine/ui/Alignment.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Font;

/// How a text is set: fonts, size and spacing in canvas units, and what happens at the rectangle's edges.
struct TextStyle {
    const Font* font = nullptr;
    /// Where glyphs that the font lacks are taken from (Chinese in Latin fonts).
    const Font* fallback = nullptr;
    float size = 32;
    /// Multiplies the font's own distance between baselines.
    float lineSpacing = 1;
    Alignment alignment = Alignment::UpperLeft;
    /// Breaks lines at the rectangle's width: between words, between CJK characters, and inside a word only when
    /// the word alone is wider than the line.
    bool wrap = true;
    /// Drops the lines after the first that do not fit the rectangle's height.
    bool truncate = true;
};

/// One glyph placed at its pen position: on the baseline, in the rectangle's space, canvas units.
struct PlacedGlyph {
    const Font* font = nullptr;
    uint32_t glyph = 0;
    Vec2 pen{0};
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    int lines = 0;
    /// Lines left out because they did not fit the height.
    int droppedLines = 0;
    /// The box of the placed lines: line widths and their full height from the first ascender to the last
    /// descender, canvas units.
    Rect bounds;
    /// The widest line and the height of all lines, placed or not.
    Vec2 size{0};
    /// A word had to be broken inside because it was wider than the line.
    bool brokeWord = false;
    float fontSize = 0;
};

/// Sets `utf8` inside `rect` (canvas units, y up).
TextLayout LayoutText(std::string_view utf8, const TextStyle& style, const Rect& rect);

/// The largest whole size from `minSize` to `maxSize` at which the text fits the rectangle without dropping lines
/// or breaking words; `minSize` when none does.
float BestFitSize(std::string_view utf8, TextStyle style, const Rect& rect, float minSize, float maxSize);

/// Code points of UTF-8 text; invalid bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(char32_t codepoint);
