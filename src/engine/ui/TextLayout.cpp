/*
 * Turns UTF-8 text into positioned glyphs. LayoutText decodes the text, finds a glyph and an
 * advance for each character, breaks paragraphs into lines, drops lines that do not fit and places
 * the rest by the alignment. Text, glyphs and advances are parallel arrays, and lines are index
 * ranges into them. BestFitSize runs the whole layout repeatedly to search for a size.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float kEpsilon = 0.01f;  // canvas units forgiven when comparing widths and heights

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

/// Scripts written without spaces: a line may break between any two of their characters.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FA1F);
}

/// Punctuation that must not begin a line.
bool NoBreakBefore(char32_t c) {
    static const std::u32string marks = U",.!?;:)]}%、。，．！？；：）」』】〉》〕…・ー々";
    return marks.find(c) != std::u32string::npos;
}

/// Punctuation that must not end a line.
bool NoBreakAfter(char32_t c) {
    static const std::u32string marks = U"([{「『【〈《〔（";
    return marks.find(c) != std::u32string::npos;
}

// Spaces stay with the line before them, so a break comes after a space and not in front of it.
// The punctuation rules come first and win over the CJK rule: nothing breaks between a character
// and the full stop after it.
bool CanBreakBefore(const std::u32string& text, size_t i) {
    if (i == 0) return false;
    char32_t before = text[i - 1], at = text[i];
    if (IsSpace(at) || NoBreakBefore(at) || NoBreakAfter(before)) return false;
    return IsSpace(before) || before == U'-' || IsCjk(before) || IsCjk(at);
}

struct Shaper {
    const TextStyle& style;

    PlacedGlyph Glyph(char32_t c) const {
        uint32_t index = style.font ? style.font->GlyphIndex(c) : 0;
        // Index 0 counts as missing. When the fallback lacks the character too, the main font's
        // glyph 0 is used.
        if (index == 0 && style.fallback) {
            uint32_t fallback = style.fallback->GlyphIndex(c);
            if (fallback != 0) return {style.fallback, fallback, {}};
        }
        return {style.font, index, {}};
    }
    float Advance(const PlacedGlyph& g) const { return g.font ? g.font->Advance(g.glyph) * style.size : 0; }
};

struct Line {
    size_t begin;
    size_t end;  // past the last character shown (trailing spaces cut)
    float width;
};

/// Greedy breaking of one paragraph into lines no wider than `limit`.
void BreakParagraph(const std::u32string& text, const std::vector<float>& advances, size_t begin, size_t end,
                    float limit, std::vector<Line>& lines, bool& brokeWord) {
    size_t start = begin;
    do {
        float width = 0;
        size_t breakAt = start;
        size_t i = start;
        for (; i < end; ++i) {
            // Recorded before the width test, so the very character that overflows can start the
            // next line. With advances of 10 and a limit of 40, "ab cd" overflows at d, goes back
            // to c and gives "ab" and "cd".
            if (i > start && CanBreakBefore(text, i)) breakAt = i;
            bool overflows = width + advances[i] > limit + kEpsilon;
            // A line takes at least one character, however narrow the limit, so the loop moves
            // forward. Spaces may run over the limit because they are cut off below.
            if (overflows && i > start && !IsSpace(text[i])) break;
            width += advances[i];
        }
        size_t stop = i;
        if (i < end) {
            if (breakAt > start) {
                stop = breakAt;
            } else if (!IsCjk(text[i]) && !IsCjk(text[i - 1])) {
                brokeWord = true;
            }
        }
        size_t shown = stop;
        while (shown > start && IsSpace(text[shown - 1])) --shown;
        // Summed again without the trailing spaces, so they do not shift centred or right-aligned
        // lines.
        float shownWidth = 0;
        for (size_t k = start; k < shown; ++k) shownWidth += advances[k];
        lines.push_back({start, shown, shownWidth});
        start = stop;
        while (start < end && IsSpace(text[start])) ++start;
    } while (start < end);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int extra = byte < 0x80 ? 0 : (byte >> 5) == 0x6 ? 1 : (byte >> 4) == 0xE ? 2 : (byte >> 3) == 0x1E ? 3 : -1;
        // A wrong lead byte or a sequence cut off by the end becomes U+FFFD. Moving on by one byte
        // lets decoding pick up again at the next good character.
        if (extra < 0 || i + static_cast<size_t>(extra) >= utf8.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 further bytes. E4
        // B8 AD starts with 4, then gives 0x138 and finally 0x4E2D.
        char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 0xF40A becomes EF 90 8A.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

TextLayout LayoutText(std::string_view utf8, const TextStyle& style, const Rect& rect) {
    TextLayout layout;
    layout.fontSize = style.size;
    // Without a main font there is no layout, even if a fallback is set.
    if (!style.font) return layout;
    Shaper shaper{style};
    std::u32string text = DecodeUtf8(utf8);
    // Must come before the arrays are filled, because they share the text's indices.
    std::erase(text, U'\r');
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> advances;
    for (char32_t c : text) {
        glyphs.push_back(shaper.Glyph(c == U'\t' ? U' ' : c));
        advances.push_back(c == U'\n' ? 0 : shaper.Advance(glyphs.back()));
    }
    float limit = style.wrap ? rect.width : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    // `begin` may equal the size, so "a\n" ends with an empty second line, while empty text has no
    // lines at all.
    for (size_t begin = 0; !text.empty() && begin <= text.size();) {
        size_t end = std::min(text.find(U'\n', begin), text.size());
        if (end == begin)
            lines.push_back({begin, begin, 0});
        else
            BreakParagraph(text, advances, begin, end, limit, lines, layout.brokeWord);
        begin = end + 1;
    }

    const Font& font = *style.font;
    float ascent = font.Ascender() * style.size;
    float descent = -font.Descender() * style.size;
    float advance = font.LineHeight() * style.size * style.lineSpacing;
    auto blockHeight = [&](size_t count) {
        // The line advance counts only between baselines: with ascent 10, descent 3 and advance
        // 15, three lines are 43 high.
        return count == 0 ? 0.0f : ascent + descent + advance * static_cast<float>(count - 1);
    };
    for (const Line& line : lines) layout.size.x = std::max(layout.size.x, line.width);
    // The size covers all lines, including those dropped below; `bounds` covers just the ones
    // shown.
    layout.size.y = blockHeight(lines.size());
    // The first line always shows: a label a little too short for its font still reads.
    size_t shown = lines.size();
    if (style.truncate)
        while (shown > 1 && blockHeight(shown) > rect.height + kEpsilon) --shown;
    layout.lines = static_cast<int>(shown);
    layout.droppedLines = static_cast<int>(lines.size() - shown);

    float height = blockHeight(shown);
    // The fraction is the share of the free height left above the text: a rectangle 100 high, a
    // block of 40 and a fraction of 0.5 leave 30 above.
    float top = rect.y + rect.height - (rect.height - height) * VerticalFraction(style.alignment);
    float widest = 0, left = rect.x + rect.width;
    for (size_t n = 0; n < shown; ++n) {
        const Line& line = lines[n];
        float x = rect.x + (rect.width - line.width) * HorizontalFraction(style.alignment);
        float baseline = top - ascent - advance * static_cast<float>(n);
        left = std::min(left, x);
        widest = std::max(widest, x + line.width);
        for (size_t i = line.begin; i < line.end; ++i) {
            PlacedGlyph g = glyphs[i];
            g.pen = {x, baseline};
            x += advances[i];
            // Spaces move the pen but produce no glyph.
            if (!IsSpace(text[i])) layout.glyphs.push_back(g);
        }
    }
    if (shown > 0) layout.bounds = {left, top - height, widest - left, height};
    return layout;
}

float BestFitSize(std::string_view utf8, TextStyle style, const Rect& rect, float minSize, float maxSize) {
    int lo = static_cast<int>(std::ceil(std::max(1.0f, minSize)));
    // At least `lo`, so a maxSize below minSize leaves a single candidate.
    int hi = static_cast<int>(std::floor(std::max(static_cast<float>(lo), maxSize)));
    auto fits = [&](int size) {
        style.size = static_cast<float>(size);
        TextLayout layout = LayoutText(utf8, style, rect);
        return layout.droppedLines == 0 && !layout.brokeWord && layout.size.y <= rect.height + kEpsilon &&
               (style.wrap || layout.size.x <= rect.width + kEpsilon);
    };
    // The smallest size is returned even when it does not fit. Past this point `lo` is a size
    // known to fit.
    if (!fits(lo)) return static_cast<float>(lo);
    while (lo < hi) {
        // Rounds up, so 12 and 40 try 26 first. Rounding down would try 12 again for 12 and 13,
        // and never end.
        int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return static_cast<float>(lo);
}
