/*
 * Sets text in the object's rectangle and draws it as textured quads from a glyph atlas. Layout
 * works in canvas units and keeps its result until an input differs, while Populate turns that
 * result into quads at the canvas's pixel scale. Icon reuses all of this by setting its text to a
 * single character looked up by name.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Type.h"
#include "engine/system/FileText.h"
#include "engine/system/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

#include <cmath>
#include <limits>
#include <map>
#include <regex>

void Text::Describe(Type<Text>& type) {
    RegisterAlignmentNames();
    RegisterEnum<HorizontalOverflow>({{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}});
    RegisterEnum<VerticalOverflow>(
        {{"Truncate", VerticalOverflow::Truncate}, {"Overflow", VerticalOverflow::Overflow}});
    type.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fallbackFont", &Text::fallbackFont)
        .Field("fontSize", &Text::fontSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize)
        .Method("SetText", &Text::SetText);
}

Text::Text() {
    raycastTarget = false;
}

TextStyle Text::Style(float size) const {
    TextStyle style;
    style.font = Font::Find(font);
    // Null when the fallback would be the main font again, since a second search there finds
    // nothing new.
    style.fallback = fallbackFont.empty() || fallbackFont == font ? nullptr : Font::Find(fallbackFont);
    style.size = size;
    style.lineSpacing = lineSpacing;
    style.alignment = alignment;
    style.wrap = horizontalOverflow == HorizontalOverflow::Wrap;
    style.truncate = verticalOverflow == VerticalOverflow::Truncate;
    return style;
}

// Every field that shapes the layout has to be compared here and stored by Layout; one left out
// would leave the old layout on screen after it changes. `valid` keeps a fresh cache from
// matching.
bool Text::Cache::Matches(const Text& t, const Rect& r) const {
    return valid && text == t.text && font == t.font && fallbackFont == t.fallbackFont && fontSize == t.fontSize &&
           lineSpacing == t.lineSpacing && minSize == t.minSize && maxSize == t.maxSize && alignment == t.alignment &&
           horizontal == t.horizontalOverflow && vertical == t.verticalOverflow && bestFit == t.bestFit && rect == r;
}

const TextLayout& Text::Layout() const {
    RectTransform* rectTransform = this->rectTransform();
    Rect rect = rectTransform ? rectTransform->LocalRect() : Rect{};
    if (m_cache.Matches(*this, rect)) return m_cache.layout;
    float size = bestFit ? BestFitSize(text, Style(fontSize), rect, minSize, maxSize) : fontSize;
    // Filled by position, so the order must follow the members of Cache. The returned reference
    // points into this cache, and its contents change when a later call lays the text out again.
    m_cache = Cache{text,
                    font,
                    fallbackFont,
                    fontSize,
                    lineSpacing,
                    minSize,
                    maxSize,
                    alignment,
                    horizontalOverflow,
                    verticalOverflow,
                    bestFit,
                    rect,
                    true,
                    LayoutText(text, Style(size), rect)};
    return m_cache.layout;
}

float Text::PreferredSize(int axis, float width) const {
    // With best fit the label asks for room at its largest size, not at the size its present
    // rectangle allows.
    float size = bestFit ? maxSize : fontSize;
    TextStyle style = Style(size);
    style.truncate = false;
    float infinite = std::numeric_limits<float>::infinity();
    if (axis == 0) {
        style.wrap = false;
        return LayoutText(text, style, {0, 0, infinite, infinite}).size.x;
    }
    // A negative width means the current one. The height depends on it because it decides where
    // lines wrap.
    if (width < 0) width = rectTransform() ? rectTransform()->LocalRect().width : 0;
    return LayoutText(text, style, {0, 0, width, infinite}).size.y;
}

void Text::Populate(UiMesh& mesh, float alpha) const {
    const TextLayout& layout = Layout();
    if (!mesh.atlas || layout.glyphs.empty()) return;
    Color color = DrawColor(alpha);
    // The atlas renders whole pixel sizes: a font size of 32 at a canvas scale of 1.26 gives
    // 40.32, so 40, and one glyph pixel is then 0.8 canvas units. At least 1, so the division
    // below is valid.
    int pixels = std::max(1, static_cast<int>(std::lround(layout.fontSize * mesh.canvasScale)));
    float unitsPerPixel = layout.fontSize / static_cast<float>(pixels);
    const Mat4& m = mesh.Transform();
    // Upright text at the scale it was rendered for goes onto the pixel grid, so that it stays crisp.
    bool onGrid = m[0][1] == 0 && m[1][0] == 0 && std::abs(m[0][0] * unitsPerPixel - 1) < 0.02f &&
                  std::abs(m[1][1] * unitsPerPixel - 1) < 0.02f;
    for (const PlacedGlyph& g : layout.glyphs) {
        const GlyphAtlas::Entry& e = mesh.atlas->Get(*g.font, g.glyph, pixels);
        if (e.width == 0 || e.height == 0) continue;
        auto w = static_cast<float>(e.width), h = static_cast<float>(e.height);
        if (onGrid) {
            // Only the pen is rounded; the glyph's offsets and size are whole pixels already, so
            // every edge falls on the grid.
            Vec4 pen = m * Vec4(g.pen, 0, 1);
            float x = std::round(pen.x) + static_cast<float>(e.left);
            float top = std::round(pen.y) + static_cast<float>(e.top);
            mesh.PixelQuad({x, top - h, w, h}, e.uv, color, UiFill::Glyph, e.texture);
            continue;
        }
        // Rotated or otherwise scaled text: the glyph's pixel measures go back to canvas units,
        // and the corners stay in the object's own space.
        float x0 = g.pen.x + static_cast<float>(e.left) * unitsPerPixel, x1 = x0 + w * unitsPerPixel;
        float y1 = g.pen.y + static_cast<float>(e.top) * unitsPerPixel, y0 = y1 - h * unitsPerPixel;
        float u0 = e.uv.x, u1 = e.uv.x + e.uv.width, v0 = e.uv.y, v1 = e.uv.y + e.uv.height;
        // v runs downward in the atlas, so the bottom corners take v1 and the top ones v0.
        mesh.Quad({Vec2{x0, y0}, Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}},
                  {Vec2{u0, v1}, Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}}, color, UiFill::Glyph, e.texture);
    }
}

void Icon::Describe(Type<Icon>& type) {
    type.Base<Text>().Property("icon", &Icon::IconName, &Icon::SetIcon).Method("SetIcon", &Icon::SetIcon);
}

Icon::Icon() {
    font = "Icons";
    fallbackFont.clear();
    alignment = Alignment::MiddleCenter;
    // An icon larger than its rectangle still shows whole.
    horizontalOverflow = HorizontalOverflow::Overflow;
    verticalOverflow = VerticalOverflow::Overflow;
}

void Icon::SetIcon(const std::string& name) {
    m_icon = name;
    char32_t codepoint = Codepoint(name);
    // An empty name is a way to clear the icon, so it gives no warning.
    if (codepoint == 0 && !name.empty()) Log::Warning("icons: no icon is named '{}'", name);
    text = codepoint == 0 ? std::string() : EncodeUtf8(codepoint);
}

char32_t Icon::Codepoint(std::string_view name) {
    // The icon font's package lists every name with its code point in a style sheet: ".mdi-play:before {
    // content: "\F40A"; }".
    static const std::map<std::string, char32_t, std::less<>> names = [] {
        std::map<std::string, char32_t, std::less<>> table;
        const std::string css =
            ReadFileText("/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css").value_or("");
        // The last quote is escaped because a bracket followed directly by a quote would end the
        // raw string.
        static const std::regex rule(R"(\.mdi-([a-z0-9-]+):before\s*\{\s*content:\s*"\\([0-9A-Fa-f]+)\")");
        for (auto it = std::sregex_iterator(css.begin(), css.end(), rule); it != std::sregex_iterator(); ++it)
            table[(*it)[1].str()] = static_cast<char32_t>(std::stoul((*it)[2].str(), nullptr, 16));
        // An unreadable file counts as empty text and ends up here. The table is built once, so
        // this is logged once, and every lookup then gives 0.
        if (table.empty()) Log::Error("icons: the icon font's name list is missing");
        return table;
    }();
    auto it = names.find(name);
    return it == names.end() ? 0 : it->second;
}
