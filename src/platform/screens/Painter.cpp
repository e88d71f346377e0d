/*
 * Paints on the CPU into a picture of four bytes a pixel, rows running from the top. Shapes,
 * pictures and glyphs all end in Blend, which clips to the picture and mixes one pixel. Shapes
 * work out a signed distance for each pixel and turn it into coverage, which smooths their edges;
 * glyphs bring coverage in their bitmaps. Text measures a line before drawing it, using the same
 * faces and advances, so that alignment and drawing agree.
 */
#include "platform/screens/Painter.h"

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// An unknown weight falls back to Regular. The result is null only when that is absent too, and
// text then draws nothing and measures 0.
Font* FindFont(std::string_view weight) {
    if (Font* font = Font::Find(weight)) return font;
    return Font::Find("Regular");
}

/// The face that draws `codepoint`: the weight's own, or the Chinese face when the weight lacks it.
Font* FaceFor(Font* font, char32_t codepoint) {
    // Glyph 0 means that the face lacks the character. If the Chinese face lacks it too, the
    // weight's own face draws its glyph 0.
    if (font->GlyphIndex(codepoint) != 0) return font;
    Font* fallback = Font::Find("Chinese");
    return fallback && fallback->GlyphIndex(codepoint) != 0 ? fallback : font;
}

/// Coverage of a pixel by a shape whose signed distance (negative inside) at its centre is `distance` pixels.
float Coverage(float distance) {
    // The edge is a ramp one pixel wide: distance -0.5 covers fully, 0 gives half, 0.2 gives 0.3,
    // and 0.5 or more gives nothing.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

Painter::Painter(int width, int height, Color fill) {
    m_image.width = width;
    m_image.height = height;
    // The new pixels are zero, so a translucent fill leaves the picture translucent: alpha 0.5 is
    // stored as 128.
    m_image.pixels.resize(static_cast<size_t>(width) * height * 4);
    RoundRect(0, 0, static_cast<float>(width), static_cast<float>(height), 0, fill);
}

// Paints on over an existing picture, which must already hold width × height × 4 bytes, because
// Blend indexes by those sizes.
Painter::Painter(Image image) : m_image(std::move(image)) {}

void Painter::Blend(int x, int y, Color color, float coverage) {
    // Callers rely on this clipping: Glyph passes positions outside the picture without checking
    // them.
    if (x < 0 || y < 0 || x >= m_image.width || y >= m_image.height) return;
    float a = color.a * coverage;
    if (a <= 0) return;
    uint8_t* p = &m_image.pixels[(static_cast<size_t>(y) * m_image.width + x) * 4];
    const float src[3] = {color.r, color.g, color.b};
    // Mixes the new colour over the old: a channel at 200 under black with a = 0.25 becomes 150.
    // Colour channels are expected within 0 to 1.
    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround(p[c] * (1 - a) + src[c] * 255 * a));
    p[3] = static_cast<uint8_t>(std::lround(std::min(255.0f, p[3] * (1 - a) + 255 * a)));
}

void Painter::Gradient(Color top, Color bottom) {
    for (int y = 0; y < m_image.height; ++y) {
        // The divisor makes the last row exactly `bottom`, and max avoids dividing by zero in a
        // picture one row high.
        Color row = Color::Lerp(top, bottom, static_cast<float>(y) / std::max(1, m_image.height - 1));
        for (int x = 0; x < m_image.width; ++x) Blend(x, y, row, 1);
    }
}

void Painter::RoundRect(float x, float y, float width, float height, float radius, Color color) {
    // A radius above half the shorter side would turn the inner rectangle inside out. At exactly
    // half of a square the shape is a circle, which Circle relies on.
    radius = std::min({radius, width / 2, height / 2});
    int x0 = static_cast<int>(std::floor(x)), x1 = static_cast<int>(std::ceil(x + width));
    int y0 = static_cast<int>(std::floor(y)), y1 = static_cast<int>(std::ceil(y + height));
    float cx = x + width / 2, cy = y + height / 2;
    float hx = width / 2 - radius, hy = height / 2 - radius;
    for (int py = std::max(0, y0); py < std::min(m_image.height, y1); ++py)
        for (int px = std::max(0, x0); px < std::min(m_image.width, x1); ++px) {
            // Measures from the inner rectangle that remains once the radius is taken off. For a
            // 100 by 40 shape at the origin with radius 10, pixel (0, 20) gets distance -0.5 and
            // is fully covered, while the corner pixel (0, 0) gets about 3.4 and stays untouched.
            float qx = std::abs(px + 0.5f - cx) - hx, qy = std::abs(py + 0.5f - cy) - hy;
            float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
            float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
            Blend(px, py, color, Coverage(distance));
        }
}

void Painter::Circle(float cx, float cy, float radius, Color color) {
    RoundRect(cx - radius, cy - radius, radius * 2, radius * 2, radius, color);
}

void Painter::TurnedSquare(float cx, float cy, float size, float degrees, Color color) {
    float angle = degrees * 3.14159265f / 180.0f, c = std::cos(angle), s = std::sin(angle);
    // A turned corner lies 0.707 of the size from the centre, so 0.75 holds it at any angle: 60
    // pixels against 56.6 for a size of 80.
    float reach = size * 0.75f, half = size / 2;
    for (int py = std::max(0, static_cast<int>(cy - reach));
         py < std::min(m_image.height, static_cast<int>(cy + reach)); ++py)
        for (int px = std::max(0, static_cast<int>(cx - reach));
             px < std::min(m_image.width, static_cast<int>(cx + reach)); ++px) {
            float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
            // Turns the pixel's offset back into the square's own axes; the larger of the two
            // excesses is the one that decides the coverage.
            float u = std::abs(dx * c + dy * s) - half, v = std::abs(-dx * s + dy * c) - half;
            Blend(px, py, color, Coverage(std::max(u, v)));
        }
}

void Painter::Picture(const Image& picture, float x, float y, float width, float height) {
    if (picture.Empty() || width <= 0 || height <= 0) return;
    for (int py = std::max(0, static_cast<int>(y)); py < std::min(m_image.height, static_cast<int>(y + height)); ++py)
        for (int px = std::max(0, static_cast<int>(x)); px < std::min(m_image.width, static_cast<int>(x + width));
             ++px) {
            // Takes the nearest source pixel without smoothing: a picture 4 wide drawn 8 wide
            // reads column 2 at offset 5. The clamp holds the index inside when x is fractional.
            int sx = std::clamp(static_cast<int>((px - x) / width * picture.width), 0, picture.width - 1);
            int sy = std::clamp(static_cast<int>((py - y) / height * picture.height), 0, picture.height - 1);
            const uint8_t* s = &picture.pixels[(static_cast<size_t>(sy) * picture.width + sx) * 4];
            Blend(px, py, Color(s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f), 1);
        }
}

float Painter::MeasureText(std::string_view text, float pixelSize, std::string_view weight) {
    Font* font = FindFont(weight);
    if (!font) return 0;
    float width = 0;
    for (char32_t codepoint : DecodeUtf8(text)) {
        Font* face = FaceFor(font, codepoint);
        // Advances are per unit of size and simply added up, with no kerning between pairs.
        width += face->Advance(face->GlyphIndex(codepoint)) * pixelSize;
    }
    return width;
}

float Painter::Text(std::string_view text, float x, float baseline, float pixelSize, Color color, Align align,
                    std::string_view weight) {
    Font* font = FindFont(weight);
    if (!font) return 0;
    float width = MeasureText(text, pixelSize, weight);
    float pen = align == Align::Left ? x : align == Align::Center ? x - width / 2 : x - width;
    const int size = static_cast<int>(std::lround(pixelSize));
    for (char32_t codepoint : DecodeUtf8(text)) {
        Font* face = FaceFor(font, codepoint);
        uint32_t glyph = face->GlyphIndex(codepoint);
        Font::Bitmap bitmap = face->Render(glyph, size);
        // Only the drawn position is rounded. The pen keeps its fraction, so rounding errors do
        // not pile up along the line.
        Glyph(bitmap, static_cast<int>(std::lround(pen)) + bitmap.left,
              static_cast<int>(std::lround(baseline)) - bitmap.top, color);
        pen += face->Advance(glyph) * pixelSize;
    }
    return width;
}

void Painter::Icon(std::string_view name, float cx, float cy, float pixelSize, Color color) {
    Font* font = Font::Find("Icons");
    char32_t codepoint = ::Icon::Codepoint(name);
    // An unknown name or a missing icon font draws nothing.
    if (!font || codepoint == 0) return;
    uint32_t glyph = font->GlyphIndex(codepoint);
    Font::Bitmap bitmap = font->Render(glyph, static_cast<int>(std::lround(pixelSize)));
    // Centres the bitmap's own box and ignores its bearings, so the visible shape sits in the
    // middle.
    Glyph(bitmap, static_cast<int>(std::lround(cx - bitmap.width / 2.0f)),
          static_cast<int>(std::lround(cy - bitmap.height / 2.0f)), color);
}

void Painter::Glyph(const Font::Bitmap& bitmap, int left, int top, Color color) {
    for (int gy = 0; gy < bitmap.height; ++gy)
        for (int gx = 0; gx < bitmap.width; ++gx)
            Blend(left + gx, top + gy, color, bitmap.pixels[static_cast<size_t>(gy) * bitmap.width + gx] / 255.0f);
}

}  // namespace Platform
