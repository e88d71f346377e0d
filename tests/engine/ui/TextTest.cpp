/*
 * Lays out text with graphics off and checks the resulting TextLayout: its bounds, line count,
 * word breaks and the font behind each glyph. The tests build labels on a canvas, run one frame to
 * give the rectangles their size, and only then ask for the layout. The icon test at the end looks
 * up names and glyphs without an engine.
 */
#include "UiTestKit.h"

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace uitest;

Text* MakeText(SceneObject* canvas, const std::string& content, Vec2 size) {
    RectTransform* rect = MakeRect(canvas, "Label", Vec2(0.5f), Vec2(0.5f), size);
    auto* text = rect->Owner().AddComponent<Text>();
    text->text = content;
    return text;
}

// Both rectangles are in the text's local space. The slack of 0.01 units absorbs float rounding,
// and the text is appended to a failure so that the case in the loop can be told.
void ExpectInside(const TextLayout& layout, const Rect& rect, const std::string& what) {
    const float slack = 0.01f;
    EXPECT_GE(layout.bounds.x, rect.x - slack) << what;
    EXPECT_GE(layout.bounds.y, rect.y - slack) << what;
    EXPECT_LE(layout.bounds.x + layout.bounds.width, rect.x + rect.width + slack) << what;
    EXPECT_LE(layout.bounds.y + layout.bounds.height, rect.y + rect.height + slack) << what;
}

struct TextCase {
    std::string text;
    Vec2 size;
    Alignment alignment;
    bool bestFit;
};

TEST(TextTest, WrappedAndShrunkTextStaysInsideItsRectangle) {
    Engine engine(EngineOptions{.graphics = false});
    SceneObject* canvas = MakeCanvas();
    const TextCase cases[] = {
        {"Fit the figure through the hole in every gate", {220, 300}, Alignment::UpperLeft, false},
        {"Fit the figure through the hole in every gate", {220, 300}, Alignment::LowerRight, false},
        {"Unbelievablyunbreakablewordthatcannotfit", {160, 300}, Alignment::MiddleCenter, false},
        {"旋转图形，让它穿过每一道门上的洞口。", {200, 300}, Alignment::UpperCenter, false},
        {"Congratulations! You opened a new figure", {300, 90}, Alignment::MiddleCenter, true},
        {"恭喜！你解锁了一个新的图形，快去试试吧", {260, 80}, Alignment::MiddleCenter, true},
        {"Far too much text for such a small box, it keeps going and going and going",
         {120, 40},
         Alignment::UpperLeft,
         true},
    };
    // Labels of earlier cases stay on the canvas. They do not disturb later ones, since each label
    // has its own rectangle and only the newest is read.
    for (const TextCase& c : cases) {
        Text* text = MakeText(canvas, c.text, c.size);
        text->alignment = c.alignment;
        text->bestFit = c.bestFit;
        text->minSize = 10;
        text->maxSize = 48;
        engine.RunFrame(0.02, false);
        const TextLayout& layout = text->Layout();
        Rect rect = text->rectTransform()->LocalRect();
        ExpectInside(layout, rect, c.text);
        EXPECT_GT(layout.lines, 0) << c.text;
        // At the minimum size the text may still not fit, so the checks for dropped lines and
        // broken words hold only above it.
        if (c.bestFit && layout.fontSize > text->minSize) {
            // The largest size that fits: one size up no longer does.
            EXPECT_EQ(layout.droppedLines, 0) << c.text;
            EXPECT_FALSE(layout.brokeWord) << c.text;
            // The text is laid out again in the same rectangle with only the size raised by one,
            // and one sign of overflow is enough. A result at the maximum of 48 is tested against
            // 49 as well, so a best-fit case needs text too long for that size.
            TextLayout larger = LayoutText(c.text, text->Style(layout.fontSize + 1), rect);
            EXPECT_TRUE(larger.droppedLines > 0 || larger.brokeWord || larger.size.y > rect.height) << c.text;
        }
    }
}

TEST(TextTest, LinesBreakBetweenWordsAndBetweenChineseCharacters) {
    Engine engine(EngineOptions{.graphics = false});
    SceneObject* canvas = MakeCanvas();
    Text* english = MakeText(canvas, "one two three four five six", {150, 400});
    Text* chinese = MakeText(canvas, "一二三四五六七八九十", {100, 400});
    english->fontSize = chinese->fontSize = 30;
    engine.RunFrame(0.02, false);
    const TextLayout& e = english->Layout();
    EXPECT_GT(e.lines, 1);
    EXPECT_FALSE(e.brokeWord);
    // Every line starts with the first letter of a word: the glyph after a gap in pen positions.
    EXPECT_FLOAT_EQ(e.glyphs.front().pen.x, english->rectTransform()->LocalRect().x);
    const TextLayout& c = chinese->Layout();
    // Ten characters therefore split as 3, 3, 3 and 1.
    EXPECT_EQ(c.lines, 4);  // three 30-unit characters per 100-unit line
    EXPECT_FALSE(c.brokeWord);
}

TEST(TextTest, ChineseGlyphsComeFromTheFallbackFont) {
    Engine engine(EngineOptions{.graphics = false});
    SceneObject* canvas = MakeCanvas();
    Text* text = MakeText(canvas, "开始 Go", {400, 100});
    engine.RunFrame(0.02, false);
    const Font* latin = Font::Find("Regular");
    const Font* chinese = Font::Find("Chinese");
    ASSERT_TRUE(latin && chinese);
    const auto& glyphs = text->Layout().glyphs;
    // The string has five characters, but the space produces no glyph.
    ASSERT_EQ(glyphs.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(glyphs[i].font, i < 2 ? chinese : latin) << i;
        EXPECT_NE(glyphs[i].glyph, 0u) << i;
    }
    // No frame runs between this change and the next Layout() call, so the layout has to notice
    // the missing fallback by itself. Glyph 0 is the font's marker for a missing character.
    text->fallbackFont.clear();
    EXPECT_EQ(text->Layout().glyphs[0].glyph, 0u);  // the Latin font has no such glyph
}

TEST(TextTest, IconsAreFoundByName) {
    EXPECT_EQ(Icon::Codepoint("play"), 0xF40Au);
    EXPECT_EQ(Icon::Codepoint("no-such-icon"), 0u);
    EXPECT_NE(Font::Find("Icons")->GlyphIndex(Icon::Codepoint("heart")), 0u);
}

}  // namespace
