#pragma once
// Labels.

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextLayout.h"

#include <string>

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

/// UTF-8 text set in a named font (glyphs it lacks come from the fallback font), aligned nine ways in its
/// rectangle, wrapped by words (and between CJK characters), optionally shrunk to fit. Rendered at the canvas's
/// pixel scale, so it stays crisp on any screen. Not a raycast target unless asked.
class Text : public Graphic, public LayoutSource {
public:
    static void Describe(Type<Text>& type);
    Text();

    std::string text;
    std::string font = "Regular";
    std::string fallbackFont = "Chinese";
    /// Canvas units.
    float fontSize = 32;
    float lineSpacing = 1;
    Alignment alignment = Alignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    /// Uses the largest size from minSize to maxSize at which the text fits its rectangle.
    bool bestFit = false;
    float minSize = 12;
    float maxSize = 40;

    void SetText(std::string value) { text = std::move(value); }
    /// The text set in the current rectangle; kept until a field or the rectangle changes.
    const TextLayout& Layout() const;
    /// The style at a size, with the fonts looked up.
    TextStyle Style(float size) const;

    void Populate(UiMesh& mesh, float alpha) const override;
    float PreferredSize(int axis, float width) const override;

private:
    struct Cache {
        std::string text, font, fallbackFont;
        float fontSize = 0, lineSpacing = 0, minSize = 0, maxSize = 0;
        Alignment alignment{};
        HorizontalOverflow horizontal{};
        VerticalOverflow vertical{};
        bool bestFit = false;
        Rect rect;
        bool valid = false;
        TextLayout layout;
        bool Matches(const Text& t, const Rect& r) const;
    };
    mutable Cache m_cache;
};

/// One icon of the icon font, chosen by name ("play", "cog", "heart"...).
class Icon : public Text {
public:
    static void Describe(Type<Icon>& type);
    Icon();

    const std::string& IconName() const { return m_icon; }
    void SetIcon(const std::string& name);
    /// The icon font's code point for a name; 0 when there is none.
    static char32_t Codepoint(std::string_view name);

private:
    std::string m_icon;
};
