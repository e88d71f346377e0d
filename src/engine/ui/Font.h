#pragma once
// Typefaces loaded with FreeType, found by name.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// A typeface: which glyphs it has, their advances and its line metrics in ems (so that layout is the same at
/// every scale), and coverage bitmaps at a pixel size for the glyph atlas.
class Font {
public:
    /// A registered font, loaded on first use; none (and one error) when its file cannot be read. Registered from
    /// the start: the Manrope weights "ExtraLight", "Light", "Regular", "Medium", "SemiBold", "Bold",
    /// "ExtraBold"; "Chinese" (WenQuanYi Micro Hei); "Icons" (Material Design Icons).
    static Font* Find(std::string_view name);
    /// Adds or replaces a name. A font already loaded under the old entry lives on for whoever holds it.
    static void Register(std::string name, std::string file, int faceIndex = 0);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return m_name; }
    /// 0 when the font has no glyph for the code point.
    uint32_t GlyphIndex(char32_t codepoint) const;
    /// Horizontal advance, ems.
    float Advance(uint32_t glyph) const;
    /// Ems above the baseline, below it (negative), and from one baseline to the next.
    float Ascender() const { return m_ascender; }
    float Descender() const { return m_descender; }
    float LineHeight() const { return m_lineHeight; }

    /// A glyph's coverage at a pixel size, rows from the top, and where it sits from the pen: `left` pixels to the
    /// right, its top row `top` pixels above the baseline.
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<uint8_t> pixels;
    };
    Bitmap Render(uint32_t glyph, int pixelSize) const;

private:
    struct Face;
    Font(std::string name, std::unique_ptr<Face> face);
    static std::unique_ptr<Font> Load(const std::string& name, const std::string& file, int faceIndex);

    std::string m_name;
    std::unique_ptr<Face> m_face;
    float m_ascender = 0.8f;
    float m_descender = -0.2f;
    float m_lineHeight = 1.2f;
    mutable std::unordered_map<char32_t, uint32_t> m_indices;
    mutable std::unordered_map<uint32_t, float> m_advances;
};
