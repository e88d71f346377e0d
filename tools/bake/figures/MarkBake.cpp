/*
 * Paints a picture of coloured cubes from a small text pattern. Parse reads the text through the
 * base's Read, handing it a callback for the mark's own header lines, and returns a drawing only
 * when it has a name and at least one row. Bake then sizes a Canvas, lays the optional tile, and
 * goes over the pattern twice, first for the sides of the cubes and then for their faces.
 * Everything painted passes through RoundedRect into Blend, so the order of the calls decides what
 * covers what. ToImage turns the floats into bytes at the very end.
 */
#include "bake/figures/MarkBake.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

/// A picture being painted in linear floats, straight (not premultiplied) alpha.
struct Canvas {
    int width;
    int height;
    std::vector<float> rgba;

    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0.0f) {}

    /// Lays `color` over a pixel with `coverage` (0 to 1).
    void Blend(int x, int y, const Color& color, float coverage) {
        // Shapes may reach past the picture: pixels outside it are dropped here, so callers need
        // no clipping of their own.
        if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
        float* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        const float a = Math::Clamp01(coverage) * color.a;
        // The "over" rule for straight alpha: each colour is weighted by its own alpha and divided
        // by the resulting one. An opaque colour at coverage 0.5 on a clear pixel gives alpha 0.5
        // and the full colour, not a darkened one.
        const float out = a + p[3] * (1 - a);
        // A fully transparent colour on a clear pixel would otherwise divide by zero below.
        if (out <= 0) return;
        const float source[3] = {color.r, color.g, color.b};
        for (int k = 0; k < 3; ++k) p[k] = (source[k] * a + p[k] * p[3] * (1 - a)) / out;
        p[3] = out;
    }

    /// A rounded rectangle with anti-aliased edges (corner radius in pixels).
    void RoundedRect(float x0, float y0, float x1, float y1, float radius, const Color& color) {
        const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        const float hx = (x1 - x0) / 2, hy = (y1 - y0) / 2;
        // A radius above half the shorter side would turn the inner box inside out, so it stops
        // there and the ends become round.
        radius = std::min({radius, hx, hy});
        for (int y = static_cast<int>(std::floor(y0)) - 1; y <= static_cast<int>(std::ceil(y1)); ++y)
            for (int x = static_cast<int>(std::floor(x0)) - 1; x <= static_cast<int>(std::ceil(x1)); ++x) {
                // Signed distance from the pixel's centre to the outline, negative inside. Both q
                // values are positive only in a corner's square, where the hypot makes the arc;
                // elsewhere the nearer straight side decides.
                const float qx = std::abs(x + 0.5f - cx) - (hx - radius);
                const float qy = std::abs(y + 0.5f - cy) - (hy - radius);
                const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
                const float distance = outside + std::min(std::max(qx, qy), 0.0f) - radius;
                // The edge fades over one pixel: a centre on the outline gets half coverage, one
                // half a pixel inside gets all, one half a pixel outside none. Straight sides at
                // whole coordinates therefore stay sharp.
                Blend(x, y, color, 0.5f - distance);
            }
    }

    Image ToImage() const {
        Image image;
        image.width = width;
        image.height = height;
        image.pixels.resize(rgba.size());
        for (size_t i = 0; i < rgba.size(); ++i)
            image.pixels[i] = static_cast<uint8_t>(std::lround(Math::Clamp01(rgba[i]) * 255));
        return image;
    }
};

Color Shade(const Color& c, float factor) {
    return Color(c.r * factor, c.g * factor, c.b * factor, c.a);
}

Color Tint(const Color& c, float towardsWhite) {
    return Color(c.r + (1 - c.r) * towardsWhite, c.g + (1 - c.g) * towardsWhite, c.b + (1 - c.b) * towardsWhite, c.a);
}

}  // namespace

Image MarkDrawing::Bake() const {
    const int columns = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    // The depth counts once, because only the last column's sides stick out past the grid: 10
    // columns of 16 with depth 4 take 164 pixels.
    const int contentWidth = columns * cell + depth;
    const int contentHeight = static_cast<int>(rows.size()) * cell + depth;
    // The canvas line is a minimum: a picture too small for the cubes grows to hold them with a
    // pixel to spare on each side.
    const int width = std::max(canvasWidth, contentWidth + 2);
    const int height = std::max(canvasHeight, contentHeight + 2);
    Canvas canvas(width, height);
    if (!tile.empty()) canvas.RoundedRect(0, 0, width, height, tileRadius, Color::FromHex(tile.c_str()));
    const float left = (width - contentWidth) / 2.0f;
    const float top = (height - contentHeight) / 2.0f;
    const float gap = std::max(1.0f, cell * 0.08f);  // between neighbouring cubes, so each shows its edges
    const float radius = cell * 0.18f;
    auto each = [&](auto&& paint) {
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 0; c < columns; ++c) {
                // Unsigned, so that a byte above 127 does not become a negative index into the
                // palette.
                const unsigned char key = static_cast<unsigned char>(rows[r][c]);
                if (key == '.') continue;
                paint(left + c * cell + gap / 2, top + static_cast<float>(r) * cell + gap / 2,
                      Color::FromHex(palette[key].c_str()));
            }
    };
    // The sides first, a stack of shaded faces stepping down and right, so that no cube's side covers a face.
    each([&](float x, float y, const Color& color) {
        // Farthest step first, so that nearer and lighter ones lie on top: with depth 4 the factor
        // rises from 0.62 at k = 4 to 0.695 at k = 1. Depth 0 paints no sides.
        for (int k = depth; k >= 1; --k)
            canvas.RoundedRect(x + k, y + k, x + k + cell - gap, y + k + cell - gap, radius,
                               Shade(color, 0.62f + 0.1f * (depth - k) / std::max(depth, 1)));
    });
    each([&](float x, float y, const Color& color) {
        const float size = cell - gap;
        // The tinted square shows only along the top and left, since the plain face painted over
        // it starts `edge` further in but ends at the same right and bottom.
        canvas.RoundedRect(x, y, x + size, y + size, radius, Tint(color, 0.45f));  // the lit edge
        const float edge = std::max(1.0f, cell * 0.07f);
        canvas.RoundedRect(x + edge, y + edge, x + size, y + size, radius * 0.8f, color);
    });
    return canvas.ToImage();
}

std::optional<MarkDrawing> MarkDrawing::Parse(std::string_view text, std::string& error) {
    MarkDrawing drawing;
    auto isHex = [](const std::string& hex) { return hex.size() == 7 && hex[0] == '#'; };
    auto header = [&drawing, &isHex](const std::string& word, std::istream& rest) -> std::string {
        if (word == "mark") {
            rest >> drawing.name;
        } else if (word == "cell") {
            if (!(rest >> drawing.cell) || drawing.cell < 2 || drawing.cell > 256)
                return "the cell is a number of pixels from 2 to 256";
        } else if (word == "depth") {
            // Checked against the cell read so far, 16 by default, so a greater depth needs its
            // cell line first.
            if (!(rest >> drawing.depth) || drawing.depth < 0 || drawing.depth > drawing.cell)
                return "the depth is a number of pixels from 0 to the cell's size";
        } else if (word == "canvas") {
            if (!(rest >> drawing.canvasWidth >> drawing.canvasHeight) || drawing.canvasWidth < 1 ||
                drawing.canvasHeight < 1 || drawing.canvasWidth > 4096 || drawing.canvasHeight > 4096)
                return "a canvas line is \"canvas W H\", each from 1 to 4096 pixels";
        } else if (word == "tile") {
            if (!(rest >> drawing.tile >> drawing.tileRadius) || !isHex(drawing.tile) || drawing.tileRadius < 0)
                return "a tile line is \"tile #RRGGBB RADIUS\"";
        } else {
            return fmt::format("\"{}\" is not a line of a mark drawing", word);
        }
        return {};
    };
    // '.' needs no colour here and may not be given one, which matches Bake skipping it.
    if (!drawing.Read(text, '.', header, error)) return std::nullopt;
    if (drawing.name.empty()) {
        error = "a line \"mark NAME\" names the mark";
        return std::nullopt;
    }
    if (drawing.rows.empty()) {
        error = "a mark has a pattern of at least one row";
        return std::nullopt;
    }
    return drawing;
}
