#pragma once
// The triangles that interface graphics produce, in batches that share textures and a clip rectangle.

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <vector>

class GlyphAtlas;

/// How a vertex is coloured: by its colour alone, times a picture, or with a glyph's coverage as alpha.
enum class UiFill { Solid = 0, Picture = 1, Glyph = 2 };

/// A rounded rectangle (with an optional outline) that masks a graphic, in the graphic's own units.
struct UiShape {
    Rect rect;
    float radius = 0;
    float outline = 0;
    Color outlineColor;
    /// Width of the edge's fade: 0 antialiases over one pixel; more blurs it (shadows, glows).
    float softness = 0;
};

struct UiVertex {
    Vec2 position;  // pixels, origin bottom-left
    Vec2 uv;
    uint8_t color[4];  // straight alpha
    Vec2 local;        // offset from the shape's centre, in the graphic's units
    Vec4 shape;        // half width, half height, corner radius, outline width; half width 0 means no shape
    uint8_t outline[4];
    float softness;  // in the graphic's units
    float fill;      // UiFill
};

/// A run of vertices drawn with one call.
struct UiBatch {
    int first = 0;
    int count = 0;
    unsigned picture = 0;  // texture of the Picture fills
    unsigned atlas = 0;    // atlas page of the Glyph fills
    bool clipped = false;
    Rect clip;            // pixels
    bool shaped = false;  // holds a rounded-rectangle mask; without one the shader leaves its distance work out
};

/// Collects the triangles of one frame's canvases.
class UiMesh {
public:
    /// Maps the graphic's own units to pixels.
    void SetTransform(const Mat4& localToPixels) { m_transform = localToPixels; }
    const Mat4& Transform() const { return m_transform; }
    void SetClip(bool clipped, const Rect& pixels);

    /// Corners in the graphic's units: bottom-left, top-left, top-right, bottom-right. `texture` is the picture
    /// or atlas page for those fills.
    void Quad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv, const Color& color, UiFill fill,
              unsigned texture = 0, const UiShape* shape = nullptr);
    void Triangle(const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uv, const Color& color, UiFill fill,
                  unsigned texture = 0, const UiShape* shape = nullptr);
    /// An upright quad already in pixels (glyphs snapped to the pixel grid).
    void PixelQuad(const Rect& pixels, const Rect& uv, const Color& color, UiFill fill, unsigned texture);

    void Clear();
    const std::vector<UiVertex>& Vertices() const { return m_vertices; }
    const std::vector<UiBatch>& Batches() const { return m_batches; }

    /// Pixels per canvas unit of the canvas being built.
    float canvasScale = 1;
    /// Where text finds its glyphs; none when nothing is drawn (no GL).
    GlyphAtlas* atlas = nullptr;

private:
    void Reserve(int count, UiFill fill, unsigned texture, const UiShape* shape = nullptr);
    UiVertex Make(const Vec2& pixels, const Vec2& local, const Vec2& uv, const Color& color, UiFill fill,
                  const UiShape* shape) const;

    Mat4 m_transform{1};
    bool m_clipped = false;
    Rect m_clip;
    std::vector<UiVertex> m_vertices;
    std::vector<UiBatch> m_batches;
};
