/*
 * Draws shapes into an RGBA image with one depth value per pixel. Triangles, lines and balls are
 * broken into pixels that pass through Plot, which clips, tests depth and blends. Rectangles, and
 * the text built from them, bypass Plot: they overwrite colour and neither read nor change depth.
 * A caller that reuses an area therefore fills it and clears its depth separately, and takes the
 * image last.
 */
#include "figures/authoring/DebugCanvas.h"

#include <array>
#include <cfloat>
#include <cmath>

namespace {

// Rows run from top to bottom and are five characters wide; Text inks the '#' cells and skips the
// others.
struct Glyph {
    char letter;
    std::array<const char*, 7> rows;
};

// Our own 5 x 7 letters for titles and captions.
constexpr Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
    {'/', {"     ", "    #", "   # ", "  #  ", " #   ", "#    ", "     "}},
    {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
};

// Small letters are folded to capitals first, as the table holds no small ones. A character
// without a glyph, such as a space, gives null, which Text turns into a gap.
const Glyph* GlyphOf(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    for (const Glyph& g : kGlyphs)
        if (g.letter == c) return &g;
    return nullptr;
}

// Clamping comes before the conversion, so that a shade above 1 cannot wrap round to a dark byte:
// 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Twice the signed area of a, b and the point, with z ignored; the sign tells the side of the
// edge. For a (0, 0), b (4, 0) and the point (0, 3) it is 4 * 3 = 12, for a triangle of area 6.
float EdgeFunction(const Vec3& a, const Vec3& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

}  // namespace

DebugCanvas::DebugCanvas(int width, int height, const Color& background) {
    m_image.width = width;
    m_image.height = height;
    m_image.pixels.resize(static_cast<size_t>(width) * height * 4);
    // FLT_MAX stands for a pixel with nothing in front of it, so the first depth drawn there
    // passes. Both buffers share one row-by-row index.
    m_depth.assign(static_cast<size_t>(width) * height, FLT_MAX);
    // Comes after the size and pixels are set, because FillRect clips against the one and writes
    // into the other.
    FillRect(0, 0, width, height, background);
}

// Clipped to the picture: x = -3 with a width of 5 fills columns 0 and 1. The colour's alpha is
// ignored and the pixels become opaque.
void DebugCanvas::FillRect(int x, int y, int width, int height, const Color& color) {
    for (int py = std::max(0, y); py < std::min(m_image.height, y + height); ++py)
        for (int px = std::max(0, x); px < std::min(m_image.width, x + width); ++px) {
            uint8_t* p = &m_image.pixels[(static_cast<size_t>(py) * m_image.width + px) * 4];
            p[0] = Byte(color.r);
            p[1] = Byte(color.g);
            p[2] = Byte(color.b);
            p[3] = 255;
        }
}

void DebugCanvas::ClearDepth(int x, int y, int width, int height) {
    for (int py = std::max(0, y); py < std::min(m_image.height, y + height); ++py)
        for (int px = std::max(0, x); px < std::min(m_image.width, x + width); ++px)
            m_depth[static_cast<size_t>(py) * m_image.width + px] = FLT_MAX;
}

void DebugCanvas::Plot(int x, int y, float depth, const Color& color, float allowance) {
    if (x < 0 || y < 0 || x >= m_image.width || y >= m_image.height) return;
    size_t index = static_cast<size_t>(y) * m_image.width + x;
    // Smaller depths are nearer, and an equal depth still passes. The allowance lets a line
    // through that lies slightly behind the face it borders.
    if (depth > m_depth[index] + allowance) return;
    uint8_t* p = &m_image.pixels[index * 4];
    float alpha = std::clamp(color.a, 0.0f, 1.0f);
    // The minimum matters for lines let in by the allowance: at 1.01 over a stored 1.00 the line
    // shows, but the depth stays 1.00 and is not pushed back. Translucent pixels leave it alone,
    // so that what is drawn behind them later still gets through.
    if (alpha >= 1) m_depth[index] = std::min(m_depth[index], depth);
    p[0] = Byte(color.r * alpha + p[0] / 255.0f * (1 - alpha));
    p[1] = Byte(color.g * alpha + p[1] / 255.0f * (1 - alpha));
    p[2] = Byte(color.b * alpha + p[2] / 255.0f * (1 - alpha));
}

void DebugCanvas::Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    float area = EdgeFunction(a, b, c.x, c.y);
    // A triangle seen edge-on covers no area, and dividing by it below would give useless weights.
    if (std::fabs(area) < 1e-6f) return;
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int x1 = std::min(m_image.width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int y1 = std::min(m_image.height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Coverage is decided at the pixel's centre.
            float px = x + 0.5f, py = y + 0.5f;
            // Dividing by the signed area makes the weights positive inside for either winding, so
            // callers need not order their corners. The three add up to 1 and also mix the corner
            // depths.
            float w0 = EdgeFunction(b, c, px, py) / area;
            float w1 = EdgeFunction(c, a, px, py) / area;
            float w2 = EdgeFunction(a, b, px, py) / area;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            Plot(x, y, w0 * a.z + w1 * b.z + w2 * c.z, color, 0);
        }
}

void DebugCanvas::Line(const Vec3& a, const Vec3& b, float width, const Color& color) {
    float length = std::hypot(b.x - a.x, b.y - a.y);
    // Two samples per pixel of length leave no gaps: a length of 10 gives 20 steps and 21 samples.
    // At least one step keeps the division below valid when both ends coincide.
    int steps = std::max(1, static_cast<int>(std::ceil(length * 2)));
    // The brush covers offsets from -half up to reach - half, exclusive: width 1 gives just 0,
    // width 2 gives -1 and 0, width 3 gives -1 to 1.
    int half = std::max(0, static_cast<int>(std::floor(width / 2)));
    int reach = static_cast<int>(std::ceil(width));
    for (int s = 0; s <= steps; ++s) {
        float t = static_cast<float>(s) / steps;
        Vec3 p = a + (b - a) * t;
        for (int dy = -half; dy < reach - half; ++dy)
            for (int dx = -half; dx < reach - half; ++dx)
                Plot(static_cast<int>(std::floor(p.x)) + dx, static_cast<int>(std::floor(p.y)) + dy, p.z, color, 0.02f);
    }
}

void DebugCanvas::Ball(const Vec3& center, float radius, const Color& color, const Vec3& light) {
    int r = static_cast<int>(std::ceil(radius));
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float x = dx + 0.5f, y = dy + 0.5f;
            float d2 = (x * x + y * y) / (radius * radius);
            // Pixels outside the disc are skipped before the square root below, which needs 1 - d2
            // not to be negative.
            if (d2 > 1) continue;
            // Normal in eye space: x right, y down the picture, z towards the eye.
            Vec3 normal(x / radius, -y / radius, std::sqrt(1 - d2));
            // With a light of unit length the shade runs from 0.45 on the side turned away to 1
            // where the surface faces the light.
            float shade = 0.45f + 0.55f * std::max(0.0f, glm::dot(normal, light));
            Color shaded{color.r * shade, color.g * shade, color.b * shade, color.a};
            Plot(static_cast<int>(std::floor(center.x)) + dx, static_cast<int>(std::floor(center.y)) + dy,
                 center.z - normal.z * radius, shaded, 0);
        }
}

void DebugCanvas::Text(int x, int y, std::string_view text, int scale, const Color& color) {
    for (char c : text) {
        if (const Glyph* glyph = GlyphOf(c))
            for (int row = 0; row < 7; ++row)
                for (int column = 0; column < 5; ++column)
                    if (glyph->rows[row][column] == '#')
                        FillRect(x + column * scale, y + row * scale, scale, scale, color);
        // Five columns and a blank one, advanced for unknown characters too. At scale 2 a letter
        // takes 12 pixels across, so ten letters take 120.
        x += 6 * scale;
    }
}

// Moves the pixels out instead of copying them, so nothing may be drawn on the canvas afterwards.
Image DebugCanvas::TakeImage() {
    return std::move(m_image);
}
