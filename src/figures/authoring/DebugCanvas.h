#pragma once
// A tiny software rasteriser for the voxelizer's debug pictures: depth-tested triangles, lines, discs and text.

#include "engine/math/Math.h"
#include "engine/render/Image.h"

#include <string_view>
#include <vector>

/// An RGBA picture with a depth buffer. Coordinates are pixels from the top left; depth grows away from the eye.
class DebugCanvas {
public:
    DebugCanvas(int width, int height, const Color& background);

    void FillRect(int x, int y, int width, int height, const Color& color);
    /// A flat-coloured triangle, depth tested; translucent colours blend and leave the depth alone.
    void Triangle(const Vec3& a, const Vec3& b, const Vec3& c, const Color& color);
    /// A line of the given width in pixels, depth tested with a small allowance so that it shows on its faces.
    void Line(const Vec3& a, const Vec3& b, float width, const Color& color);
    /// A shaded ball of the given radius in pixels around a point.
    void Ball(const Vec3& center, float radius, const Color& color, const Vec3& light);
    /// Upper-case text in a 5 x 7 pixel font scaled by `scale`; other characters show as spaces.
    void Text(int x, int y, std::string_view text, int scale, const Color& color);
    /// Forgets the depths inside a rectangle, so that the next panel starts clean.
    void ClearDepth(int x, int y, int width, int height);

    Image TakeImage();

private:
    void Plot(int x, int y, float depth, const Color& color, float allowance);

    Image m_image;
    std::vector<float> m_depth;
};
