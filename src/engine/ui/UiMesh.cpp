/*
 * Converts quads and triangles into vertices in pixels and groups them into batches for one draw
 * call each. Each primitive first calls Reserve with its vertex count and then appends exactly
 * that many, so the batches cover the vertex list in order and without gaps. The current clip
 * applies to all primitives, the transform only to Quad and Triangle; both must be set before the
 * geometry is added.
 */
#include "engine/ui/UiMesh.h"

#include <algorithm>

namespace {

void Pack(const Color& c, uint8_t (&out)[4]) {
    // Clamping comes first because a value above 1 would not fit the byte; 0.5 becomes 127.5 and
    // rounds to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Math::Clamp01(v) * 255.0f)); };
    out[0] = byte(c.r);
    out[1] = byte(c.g);
    out[2] = byte(c.b);
    out[3] = byte(c.a);
}

}  // namespace

void UiMesh::SetClip(bool clipped, const Rect& pixels) {
    m_clipped = clipped;
    m_clip = pixels;
}

void UiMesh::Clear() {
    m_vertices.clear();
    m_batches.clear();
    // Clipping is switched off, but the transform, canvasScale and atlas keep their values.
    m_clipped = false;
}

void UiMesh::Reserve(int count, UiFill fill, unsigned texture, const UiShape* shape) {
    bool fits = !m_batches.empty();
    if (fits) {
        const UiBatch& b = m_batches.back();
        // Only the last batch is considered, which preserves the drawing order that blending
        // depends on. Clip rectangles matter only while clipping is on.
        fits = b.clipped == m_clipped && (!m_clipped || b.clip == m_clip);
        // A batch has one slot for a picture and one for an atlas page, and 0 means free. A solid
        // panel, picture 7 and text from page 3 can share a batch; picture 8 then starts a new
        // one.
        if (fill == UiFill::Picture) fits = fits && (b.picture == 0 || b.picture == texture);
        if (fill == UiFill::Glyph) fits = fits && (b.atlas == 0 || b.atlas == texture);
    }
    if (!fits) {
        UiBatch batch;
        batch.first = static_cast<int>(m_vertices.size());
        batch.clipped = m_clipped;
        batch.clip = m_clip;
        m_batches.push_back(batch);
    }
    UiBatch& b = m_batches.back();
    if (fill == UiFill::Picture) b.picture = texture;
    if (fill == UiFill::Glyph) b.atlas = texture;
    // One masked primitive marks the whole batch. Its unmasked vertices still draw plainly,
    // because their half width stays 0.
    b.shaped = b.shaped || (shape && shape->rect.width > 0 && shape->rect.height > 0);
    b.count += count;
}

UiVertex UiMesh::Make(const Vec2& pixels, const Vec2& local, const Vec2& uv, const Color& color, UiFill fill,
                      const UiShape* shape) const {
    UiVertex v{};
    v.position = pixels;
    v.uv = uv;
    Pack(color, v.color);
    v.fill = static_cast<float>(fill);
    if (shape && shape->rect.width > 0 && shape->rect.height > 0) {
        Vec2 half{shape->rect.width / 2, shape->rect.height / 2};
        // The mask is measured in the graphic's units from the shape's centre, not in pixels, so
        // it follows scaling and rotation.
        v.local = local - shape->rect.Center();
        // The radius stops at half the shorter side: 50 on a 100 x 40 shape becomes 20, which
        // gives fully round ends.
        float radius = std::clamp(shape->radius, 0.0f, std::min(half.x, half.y));
        v.shape = {half.x, half.y, radius, std::max(0.0f, shape->outline)};
        v.softness = std::max(0.0f, shape->softness);
        Pack(shape->outlineColor, v.outline);
    }
    return v;
}

void UiMesh::Quad(const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv, const Color& color, UiFill fill,
                  unsigned texture, const UiShape* shape) {
    Reserve(6, fill, texture, shape);
    UiVertex v[4];
    for (int i = 0; i < 4; ++i) {
        Vec4 p = m_transform * Vec4(corners[i], 0, 1);
        v[i] = Make({p.x, p.y}, corners[i], uv[i], color, fill, shape);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) m_vertices.push_back(v[i]);
}

void UiMesh::Triangle(const std::array<Vec2, 3>& corners, const std::array<Vec2, 3>& uv, const Color& color,
                      UiFill fill, unsigned texture, const UiShape* shape) {
    Reserve(3, fill, texture, shape);
    for (int i = 0; i < 3; ++i) {
        Vec4 p = m_transform * Vec4(corners[i], 0, 1);
        m_vertices.push_back(Make({p.x, p.y}, corners[i], uv[i], color, fill, shape));
    }
}

void UiMesh::PixelQuad(const Rect& pixels, const Rect& uv, const Color& color, UiFill fill, unsigned texture) {
    Reserve(6, fill, texture);
    Vec2 lo = pixels.Min(), hi = pixels.Max();
    Vec2 uvLo = uv.Min(), uvHi = uv.Max();
    // The low v edge goes to the top corners, so the uv rectangle is read with its first row at
    // the top.
    UiVertex v[4] = {Make({lo.x, lo.y}, {}, {uvLo.x, uvHi.y}, color, fill, nullptr),
                     Make({lo.x, hi.y}, {}, {uvLo.x, uvLo.y}, color, fill, nullptr),
                     Make({hi.x, hi.y}, {}, {uvHi.x, uvLo.y}, color, fill, nullptr),
                     Make({hi.x, lo.y}, {}, {uvHi.x, uvHi.y}, color, fill, nullptr)};
    for (int i : {0, 1, 2, 0, 2, 3}) m_vertices.push_back(v[i]);
}
