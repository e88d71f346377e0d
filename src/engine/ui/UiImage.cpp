/*
 * Turns pictures and coloured shapes into quads and triangles for a UiMesh. UiImage::Populate
 * settles the drawn rectangle, the colour and an optional shape mask, then passes them to the
 * slicing or filling code or emits one plain quad. Positions stay in the graphic's own units, and
 * places in the picture are carried as fractions from its bottom-left corner until Uv flips them.
 * Without a texture the geometry goes out as a solid fill.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>

namespace {

/// Texture coordinates of a point given as fractions of the picture from its bottom-left corner.
Vec2 Uv(float fx, float fy) {
    // Picture rows are stored top first, so v = 0 is the top: the bottom-left fraction (0, 0)
    // becomes (0, 1).
    return {fx, 1 - fy};
}

// Position corners and texture corners must run in the same order, bottom-left, top-left,
// top-right, bottom-right, as UiMesh::Quad expects. `fractions` is independent of `r`, so any part
// of the picture can cover any rectangle.
void QuadRect(UiMesh& mesh, const Rect& r, const Rect& fractions, const Color& color, UiFill fill, unsigned texture,
              const UiShape* shape) {
    Vec2 lo = r.Min(), hi = r.Max();
    Vec2 f0 = fractions.Min(), f1 = fractions.Max();
    mesh.Quad({Vec2{lo.x, lo.y}, Vec2{lo.x, hi.y}, Vec2{hi.x, hi.y}, Vec2{hi.x, lo.y}},
              {Uv(f0.x, f0.y), Uv(f0.x, f1.y), Uv(f1.x, f1.y), Uv(f1.x, f0.y)}, color, fill, texture, shape);
}

}  // namespace

void UiImage::Describe(Type<UiImage>& type) {
    RegisterEnum<ImageType>(
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    RegisterEnum<FillMethod>(
        {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial", FillMethod::Radial}});
    type.Base<Graphic>()
        .Field("texture", &UiImage::texture)
        .Field("type", &UiImage::type)
        .Field("border", &UiImage::border)
        .Field("borderScale", &UiImage::borderScale)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillOrigin", &UiImage::fillOrigin)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("fillClockwise", &UiImage::fillClockwise)
        .Field("cornerRadius", &UiImage::cornerRadius)
        .Field("outlineWidth", &UiImage::outlineWidth)
        .Field("outlineColor", &UiImage::outlineColor)
        .Field("softness", &UiImage::softness)
        .Field("preserveAspect", &UiImage::preserveAspect)
        .Method("SetFillAmount", &UiImage::SetFillAmount);
}

Rect UiImage::DrawRect() const {
    RectTransform* rect = rectTransform();
    Rect r = rect ? rect->LocalRect() : Rect{};
    Texture* picture = texture.Get();
    if (!preserveAspect || !picture || picture->Width() <= 0 || picture->Height() <= 0) return r;
    float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    // The tighter side decides. A square picture in a 200 x 100 rectangle compares 2 > 1, so the
    // height rules and the size is 100 x 100; the return below centres it with 50 units free on
    // each side.
    Vec2 size = r.width / r.height > aspect ? Vec2(r.height * aspect, r.height) : Vec2(r.width, r.width / aspect);
    return {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
}

void UiImage::Populate(UiMesh& mesh, float alpha) const {
    Rect r = DrawRect();
    if (r.width <= 0 || r.height <= 0) return;
    Color c = DrawColor(alpha);
    // The outline's alpha is multiplied by the tint's alpha and the inherited alpha, so the
    // outline fades together with the fill.
    UiShape shape{r, cornerRadius, outlineWidth, outlineColor.WithAlpha(outlineColor.a * tint.a * alpha), softness};
    // Plain rectangles pass null, which keeps their batch unmarked as shaped and lets the renderer
    // use a cheaper shader variant.
    const UiShape* masked = cornerRadius > 0 || outlineWidth > 0 || softness > 0 ? &shape : nullptr;
    // A transparent fill still has to be drawn when a visible outline surrounds it, as in an empty
    // frame.
    if (c.a <= 0 && (!masked || shape.outlineColor.a <= 0 || outlineWidth <= 0)) return;
    switch (type) {
        case ImageType::Simple:
            break;
        case ImageType::Sliced:
            // Sliced reads the picture without testing for null, so the texture check here is its
            // precondition. With no picture or no border the image falls through to the plain
            // quad.
            if (texture && border != Vec4(0)) return Sliced(mesh, r, c, masked);
            break;
        case ImageType::Filled:
            return Filled(mesh, r, c, masked);
    }
    Texture* picture = texture.Get();
    QuadRect(mesh, r, {0, 0, 1, 1}, c, picture ? UiFill::Picture : UiFill::Solid, picture ? picture->Handle() : 0,
             masked);
}

void UiImage::Sliced(UiMesh& mesh, const Rect& r, const Color& color, const UiShape* shape) const {
    Texture* picture = texture.Get();
    Vec2 texels{static_cast<float>(std::max(1, picture->Width())), static_cast<float>(std::max(1, picture->Height()))};
    // Borders shrink together when the rectangle is too small for them.
    Vec4 b = border * borderScale;
    // Two borders of 30 in a width of 40 give 40 / 60, so each shrinks to 20 and the middle column
    // has no width left. Width and height are fitted separately.
    float fitX = b.x + b.z > r.width ? r.width / (b.x + b.z) : 1;
    float fitY = b.y + b.w > r.height ? r.height / (b.y + b.w) : 1;
    float xs[4] = {r.x, r.x + b.x * fitX, r.x + r.width - b.z * fitX, r.x + r.width};
    float ys[4] = {r.y, r.y + b.y * fitY, r.y + r.height - b.w * fitY, r.y + r.height};
    // Texture cuts use the unscaled border, because it is measured in picture pixels; borderScale
    // and the fit change only the size on the canvas.
    float us[4] = {0, border.x / texels.x, 1 - border.z / texels.x, 1};
    float vs[4] = {0, border.y / texels.y, 1 - border.w / texels.y, 1};
    // Each slice reads half a texel inside its seams with its neighbours, so that filtering never blends a
    // border into the stretched middle.
    auto window = [](const float* edges, int i, float texel) {
        float lo = edges[i] + (i > 0 ? texel / 2 : 0), hi = edges[i + 1] - (i < 2 ? texel / 2 : 0);
        // A slice too thin to give up its half texels, such as a middle one texel wide, keeps its
        // full edges instead of getting an empty or reversed window.
        return hi > lo ? std::pair{lo, hi} : std::pair{edges[i], edges[i + 1]};
    };
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            // A border of 0 on one side, or a middle squeezed away, leaves an empty row or column
            // that needs no quad.
            if (cell.width <= 0 || cell.height <= 0) continue;
            auto [u0, u1] = window(us, col, 1 / texels.x);
            auto [v0, v1] = window(vs, row, 1 / texels.y);
            Rect fractions{u0, v0, u1 - u0, v1 - v0};
            QuadRect(mesh, cell, fractions, color, UiFill::Picture, picture->Handle(), shape);
        }
    }
}

void UiImage::Filled(UiMesh& mesh, const Rect& r, const Color& color, const UiShape* shape) const {
    float amount = Math::Clamp01(fillAmount);
    if (amount <= 0) return;
    Texture* picture = texture.Get();
    UiFill fill = picture ? UiFill::Picture : UiFill::Solid;
    unsigned handle = picture ? picture->Handle() : 0;
    if (fillMethod == FillMethod::Radial) {
        // Only a partial gauge needs the fan of triangles; a full one is a single quad.
        if (amount < 1) return Radial(mesh, r, color, shape);
        return QuadRect(mesh, r, {0, 0, 1, 1}, color, fill, handle, shape);
    }
    // The shape stays the whole rectangle's, so that a bar keeps its rounded ends as it fills.
    Rect part = r, fractions{0, 0, 1, 1};
    // An origin other than 1 counts as left or bottom here.
    bool fromEnd = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        part.width = r.width * amount;
        fractions.width = amount;
        if (fromEnd) {
            // The picture is uncovered rather than squeezed. A bar 200 wide at 0.25 from the right
            // is 50 wide, starts 150 in, and shows the picture from fraction 0.75 to 1.
            part.x = r.x + r.width - part.width;
            fractions.x = 1 - amount;
        }
    } else {
        part.height = r.height * amount;
        fractions.height = amount;
        if (fromEnd) {
            part.y = r.y + r.height - part.height;
            fractions.y = 1 - amount;
        }
    }
    QuadRect(mesh, part, fractions, color, fill, handle, shape);
}

// Draws the filled part as a fan: each triangle joins the centre to two neighbouring points on the
// rectangle's edge.
void UiImage::Radial(UiMesh& mesh, const Rect& r, const Color& color, const UiShape* shape) const {
    Texture* picture = texture.Get();
    UiFill fill = picture ? UiFill::Picture : UiFill::Solid;
    unsigned handle = picture ? picture->Handle() : 0;
    Vec2 center = r.Center();
    Vec2 half{r.width / 2, r.height / 2};
    static constexpr float kOrigins[4] = {-90, 0, 90, 180};  // bottom, right, top, left, degrees
    float start = kOrigins[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counter-clockwise with y up, so clockwise is negative. For a square filled 0.25
    // clockwise from the bottom, start is -90 and sweep -90; the corner at -135 lies between,
    // giving one triangle from -90 to -135 and one from -135 to -180.
    float sweep = 360 * Math::Clamp01(fillAmount) * (fillClockwise ? -1.0f : 1.0f);
    // Steps end at the rectangle's corners, so that each triangle's outer edge lies on one side.
    std::vector<float> angles{start};
    float cornerAngle = std::atan2(half.y, half.x) * Math::Rad2Deg;
    float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
    std::vector<float> between;
    for (int turn = -1; turn <= 1; ++turn)
        for (float corner : corners) {
            float a = corner + 360.0f * static_cast<float>(turn);
            // The comparisons are strict, so a corner exactly at the start or end adds no triangle
            // without area.
            if ((sweep < 0 && a < start && a > start + sweep) || (sweep > 0 && a > start && a < start + sweep))
                between.push_back(a);
        }
    std::sort(between.begin(), between.end());
    // The angles must follow the direction of the sweep, because the loop below joins each one to
    // the next.
    if (sweep < 0) std::reverse(between.begin(), between.end());
    angles.insert(angles.end(), between.begin(), between.end());
    angles.push_back(start + sweep);
    auto edge = [&](float degrees) {
        Vec2 dir{std::cos(degrees * Math::Deg2Rad), std::sin(degrees * Math::Deg2Rad)};
        // tx and ty are the distances along the ray to the nearest vertical and horizontal side,
        // and the smaller one is where it leaves the rectangle. The huge value stands for a side
        // the ray runs parallel to and avoids dividing by almost zero.
        float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
        float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
        return center + dir * std::min(tx, ty);
    };
    auto uv = [&](const Vec2& p) { return Uv((p.x - r.x) / r.width, (p.y - r.y) / r.height); };
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = edge(angles[i]), b = edge(angles[i + 1]);
        mesh.Triangle({center, a, b}, {uv(center), uv(a), uv(b)}, color, fill, handle, shape);
    }
}

float UiImage::PreferredSize(int axis, float /*width*/) const {
    Texture* picture = texture.Get();
    // The preferred size is the picture's size in pixels, so a plain coloured shape asks for no
    // room.
    if (!picture) return 0;
    return static_cast<float>(axis == 0 ? picture->Width() : picture->Height());
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::Populate(UiMesh& mesh, float alpha) const {
    RectTransform* rect = rectTransform();
    if (!rect) return;
    Texture* picture = texture.Get();
    // uvRect is used directly as the fractions: {0, 0, 0.5, 1} stretches the left half of the
    // texture over the whole rectangle. No shape is passed, so the edges are never rounded.
    QuadRect(mesh, rect->LocalRect(), uvRect, DrawColor(alpha), picture ? UiFill::Picture : UiFill::Solid,
             picture ? picture->Handle() : 0, nullptr);
}
