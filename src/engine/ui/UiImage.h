#pragma once
// Pictures and coloured shapes.

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

class Texture;
struct UiShape;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

/// A picture (or a solid colour when it has none) in its rectangle, tinted by its colour. It can be cut into nine
/// slices whose borders keep their size, or filled part-way (a bar, a gauge), and its corners can be rounded
/// with an optional outline, so that cards and buttons need no picture at all. Pictures hold their rows top
/// first, as decoded. Registered as "Image".
class UiImage : public Graphic, public LayoutSource {
public:
    static void Describe(Type<UiImage>& type);

    Ref<Texture> texture;
    ImageType type = ImageType::Simple;
    /// Sliced: borders in picture pixels (left, bottom, right, top), drawn at borderScale canvas units per pixel.
    Vec4 border{0};
    float borderScale = 1;
    /// Filled: horizontal from the left (origin 0) or right (1); vertical from the bottom (0) or top (1); radial
    /// from the bottom (0), right (1), top (2) or left (3).
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Canvas units.
    float cornerRadius = 0;
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// Canvas units over which the edge fades out inwards: a blurred rounded rectangle makes a soft shadow.
    float softness = 0;
    /// Keeps the picture's proportions inside the rectangle.
    bool preserveAspect = false;

    void SetFillAmount(float amount) { fillAmount = Math::Clamp01(amount); }

    void Populate(UiMesh& mesh, float alpha) const override;
    float PreferredSize(int axis, float width) const override;

private:
    Rect DrawRect() const;
    void Sliced(UiMesh& mesh, const Rect& r, const Color& color, const UiShape* shape) const;
    void Filled(UiMesh& mesh, const Rect& r, const Color& color, const UiShape* shape) const;
    void Radial(UiMesh& mesh, const Rect& r, const Color& color, const UiShape* shape) const;
};

/// A texture shown as it is, through a window of texture coordinates (fractions, from the bottom-left).
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    Ref<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void Populate(UiMesh& mesh, float alpha) const override;
};
