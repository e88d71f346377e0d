#pragma once
// Drawing into a picture in memory: the platform's own screens (a video, a promotion card, the game services'
// lists) and the share card are painted with it, in the game's type family.

#include "engine/math/Math.h"
#include "engine/render/Image.h"
#include "engine/ui/Font.h"

#include <string>
#include <string_view>

namespace Platform {

/// Paints flat shapes and text into an RGBA image, rows from the top, with coverage anti-aliasing.
class Painter {
public:
    enum class Align { Left, Center, Right };

    Painter(int width, int height, Color fill = Color(0, 0, 0, 1));
    explicit Painter(Image image);

    Image& Picture() { return m_image; }
    int Width() const { return m_image.width; }
    int Height() const { return m_image.height; }

    /// A vertical gradient over the whole picture.
    void Gradient(Color top, Color bottom);
    /// A rectangle with rounded corners of `radius` pixels (0: square).
    void RoundRect(float x, float y, float width, float height, float radius, Color color);
    void Circle(float cx, float cy, float radius, Color color);
    /// A square of side `size` turned by `degrees` about its centre.
    void TurnedSquare(float cx, float cy, float size, float degrees, Color color);
    /// Draws `picture` scaled into the rectangle (nearest sample, alpha blended).
    void Picture(const Image& picture, float x, float y, float width, float height);
    /// One line of text whose baseline is at `baseline`; "Bold", "Regular"... name the weight; characters the weight
    /// lacks (Chinese) come from the Chinese face. Returns its width.
    float Text(std::string_view text, float x, float baseline, float pixelSize, Color color, Align align = Align::Left,
               std::string_view weight = "SemiBold");
    /// One icon of the icon font by name ("arrow-left"...), `pixelSize` tall, centred on the point.
    void Icon(std::string_view name, float cx, float cy, float pixelSize, Color color);
    /// The width the text would take.
    static float MeasureText(std::string_view text, float pixelSize, std::string_view weight = "SemiBold");

private:
    void Blend(int x, int y, Color color, float coverage);
    /// A rendered glyph's coverage laid in `color` with its top left at the pixel.
    void Glyph(const Font::Bitmap& bitmap, int left, int top, Color color);

    Image m_image;
};

}  // namespace Platform
