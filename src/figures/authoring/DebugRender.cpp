/*
 * Lays out the scene's views as rows of four panels, each row fitted to the bounds of its own
 * objects. A row first gathers world bounds, then picks one scale for its four projections, then
 * draws each panel through a PanelView that turns world points into pixels and depth. DrawObject
 * sends each shape to the canvas, whose depth test settles what hides what, helped by the drawing
 * order and a tiny bias per object.
 */
#include "figures/authoring/DebugRender.h"

#include "figures/authoring/DebugCanvas.h"
#include "figures/authoring/DebugScene.h"

#include <cfloat>
#include <string>

namespace {

// The three directions are perpendicular and of unit length, so that lengths compare across the
// pictures; forward points away from the eye and gives the depth.
struct Projection {
    const char* caption;
    Vec3 right, up, forward;
};

const Projection kProjections[4] = {
    {"CORNER", glm::normalize(Vec3(1, 0, -1)), glm::normalize(Vec3(1, 2, 1)), glm::normalize(Vec3(1, -1, 1))},
    {"ALONG Z", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {"DOWN Y", {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {"ALONG X", {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
};

constexpr Color kPage{0.88f, 0.89f, 0.91f, 1};
constexpr Color kPanel{0.99f, 0.99f, 0.99f, 1};
constexpr Color kInk{0.2f, 0.22f, 0.26f, 1};
constexpr Color kNoMaterial{0.8f, 0.8f, 0.82f, 1};
constexpr Color kLineInk{0.15f, 0.2f, 0.35f, 1};
constexpr int kTitleHeight = 26;
constexpr int kGap = 8;

/// Maps world points into one panel.
struct PanelView {
    const Projection* projection;
    Vec2 origin;       // panel centre in pixels
    Vec2 worldCenter;  // projected centre of the drawn objects
    float scale;       // pixels per unit
    float bias = 0;    // added to depths, so that of two coinciding faces the one drawn first stays in front

    // The vertical term is subtracted because pixel rows grow downwards. Only x and y are scaled;
    // depth stays in world units. With origin.x 128, centre 0 and scale 40, a point 1 to the right
    // lands at 168.
    Vec3 operator()(const Vec3& p) const {
        return {origin.x + (glm::dot(p, projection->right) - worldCenter.x) * scale,
                origin.y - (glm::dot(p, projection->up) - worldCenter.y) * scale,
                glm::dot(p, projection->forward) + bias};
    }
};

// A view holding only empty objects or lines without points gets no row.
bool Drawable(const DebugObject& o) {
    return o.shape == DebugObject::Shape::Box || o.shape == DebugObject::Shape::Sphere ||
           (o.shape == DebugObject::Shape::Line && !o.linePoints.empty());
}

// An exact comparison that ignores alpha: a red of 0.99 is filled like other boxes.
bool Rejected(const DebugObject& o) {
    return o.shape == DebugObject::Shape::Box && o.color && o.color->r == 1 && o.color->g == 0 && o.color->b == 0;
}

Color Scaled(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// Works from an inverted box, lo at FLT_MAX and hi at -FLT_MAX, so that the first point sets both
// ends.
void Extend(Vec3& lo, Vec3& hi, const Vec3& p) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
}

void DrawBox(DebugCanvas& canvas, const PanelView& view, const DebugObject& o) {
    Vec3 half = o.scale * 0.5f;
    // A small inset keeps neighbouring boxes apart; thin boxes keep their thickness.
    for (int a = 0; a < 3; ++a)
        if (o.scale[a] > 0.05f) half[a] -= std::min(0.015f, o.scale[a] * 0.08f);
    Vec3 corner[8];
    // The bits of the index choose the signs, bit 0 for x, bit 1 for y and bit 2 for z: corner 5
    // is +x, -y, +z. The faces and edges below rely on this numbering.
    for (int i = 0; i < 8; ++i)
        corner[i] =
            view(o.position + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z));
    Color base = o.color.value_or(kNoMaterial);
    bool outline = Rejected(o);
    if (!outline) {
        static const Vec3 kLight = glm::normalize(Vec3(-0.3f, 1.0f, -0.6f));
        for (int axis = 0; axis < 3; ++axis)
            for (int side = 0; side < 2; ++side) {
                Vec3 normal(0);
                normal[axis] = side ? 1.0f : -1.0f;
                // Faces turned away from the eye are skipped. The corner view thus fills just the
                // -x, +y and -z faces.
                if (glm::dot(normal, view.projection->forward) > 0.001f) continue;
                // Setting u, then v, then clearing u walks round the face, so that p0 to p2 is a
                // diagonal. For the +y face, bit is 2, u is 4 and v is 1, giving corners 2, 6, 7
                // and 3.
                int bit = 1 << axis, u = 1 << ((axis + 1) % 3), v = 1 << ((axis + 2) % 3);
                int base0 = side ? bit : 0;
                const Vec3& p0 = corner[base0];
                const Vec3& p1 = corner[base0 | u];
                const Vec3& p2 = corner[base0 | u | v];
                const Vec3& p3 = corner[base0 | v];
                Color shaded = Scaled(base, 0.6f + 0.4f * std::max(0.0f, glm::dot(normal, kLight)));
                canvas.Triangle(p0, p1, p2, shaded);
                canvas.Triangle(p0, p2, p3, shaded);
            }
    }
    Color edge = outline ? base : Scaled(base, 0.45f);
    // Translucent filled boxes go without edges, while rejected boxes are drawn as edges whatever
    // their alpha.
    if (!outline && base.a < 1) return;
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) canvas.Line(corner[i], corner[i | bit], 1.0f, edge);
}

void DrawObject(DebugCanvas& canvas, const PanelView& view, const DebugObject& o) {
    switch (o.shape) {
        case DebugObject::Shape::Box:
            DrawBox(canvas, view, o);
            break;
        case DebugObject::Shape::Sphere:
            // The x scale is taken as the diameter, and a radius of at least 2 pixels keeps small
            // spheres visible.
            canvas.Ball(view(o.position), std::max(2.0f, o.scale.x * 0.5f * view.scale), o.color.value_or(kNoMaterial),
                        glm::normalize(Vec3(-0.4f, 0.6f, 0.7f)));
            break;
        case DebugObject::Shape::Line:
            for (size_t i = 0; i + 1 < o.linePoints.size(); ++i)
                canvas.Line(view(o.linePoints[i]), view(o.linePoints[i + 1]), std::max(1.0f, o.startWidth * view.scale),
                            o.color.value_or(kLineInk));
            break;
        case DebugObject::Shape::Empty:
            break;
    }
}

/// "ShowSegmentsBounds" as "SHOW SEGMENTS BOUNDS".
std::string Title(const std::string& name) {
    std::string title;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // A space goes in only between a small letter and a capital, so a run of capitals stays
        // together: "ShowXAxis" becomes "SHOW XAXIS".
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
            std::islower(static_cast<unsigned char>(name[i - 1])))
            title += ' ';
        title += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return title;
}

}  // namespace

Image RenderDebugViews(const DebugScene& scene, int panelSize) {
    std::vector<std::vector<int>> rows(scene.Views().size());
    // The lists keep scene order, which later decides the bias; an object's view has to be a valid
    // index into the scene's views.
    for (int i = 0; i < scene.Count(); ++i)
        if (Drawable(scene[i])) rows[scene[i].view].push_back(i);
    std::vector<int> shown;
    for (size_t v = 0; v < rows.size(); ++v)
        if (!rows[v].empty()) shown.push_back(static_cast<int>(v));
    if (shown.empty()) return {};

    // Four panels with a gap on both sides of each: 256 gives 1064 pixels across, and each row
    // takes 26 + 256 + 8 = 290.
    const int width = 4 * panelSize + 5 * kGap;
    const int rowHeight = kTitleHeight + panelSize + kGap;
    DebugCanvas canvas(width, static_cast<int>(shown.size()) * rowHeight + kGap, kPage);
    for (size_t r = 0; r < shown.size(); ++r) {
        const std::vector<int>& objects = rows[shown[r]];
        const int top = kGap + static_cast<int>(r) * rowHeight;
        canvas.Text(kGap, top + 6, Title(scene.Views()[shown[r]]), 2, kInk);

        Vec3 lo(FLT_MAX), hi(-FLT_MAX);
        for (int id : objects) {
            const DebugObject& o = scene[id];
            if (o.shape == DebugObject::Shape::Line) {
                for (const Vec3& p : o.linePoints) {
                    // Widened by the line's width on all axes, so that thick lines fit and a flat
                    // one still has some extent.
                    Extend(lo, hi, p - Vec3(o.startWidth));
                    Extend(lo, hi, p + Vec3(o.startWidth));
                }
            } else {
                Extend(lo, hi, o.position - o.scale * 0.5f);
                Extend(lo, hi, o.position + o.scale * 0.5f);
            }
        }
        float scale = FLT_MAX;
        Vec2 centers[4];
        for (int p = 0; p < 4; ++p) {
            Vec2 min2(FLT_MAX), max2(-FLT_MAX);
            for (int i = 0; i < 8; ++i) {
                // The eight corners of the bounds are enough, because a straight projection of a
                // box reaches its extremes at corners.
                Vec3 c(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
                Vec2 q(glm::dot(c, kProjections[p].right), glm::dot(c, kProjections[p].up));
                min2 = glm::min(min2, q);
                max2 = glm::max(max2, q);
            }
            centers[p] = (min2 + max2) * 0.5f;
            // The floor of 0.05 avoids a division by zero for objects without extent.
            float extent = std::max({max2.x - min2.x, max2.y - min2.y, 0.05f});
            // The smallest scale wins, so that the four pictures match in size. At 256 an extent
            // of 2 gives 216 / 2 = 108 pixels per unit; the 40 pixels held back leave a margin and
            // require a larger panelSize.
            scale = std::min(scale, (panelSize - 40) / extent);
        }
        for (int p = 0; p < 4; ++p) {
            const int left = kGap + p * (panelSize + kGap), panelTop = top + kTitleHeight;
            canvas.FillRect(left, panelTop, panelSize, panelSize, kPanel);
            canvas.Text(left + 6, panelTop + 6, kProjections[p].caption, 1, kInk);
            canvas.ClearDepth(left, panelTop, panelSize, panelSize);
            // The centre sits 6 pixels low to leave room for the caption.
            PanelView view{&kProjections[p], Vec2(left + panelSize / 2.0f, panelTop + panelSize / 2.0f + 6), centers[p],
                           scale};
            // Opaque objects first, so that translucent ones blend over what lies behind them.
            for (int pass = 0; pass < 2; ++pass)
                for (size_t k = 0; k < objects.size(); ++k) {
                    const DebugObject& o = scene[objects[k]];
                    bool translucent = o.color && o.color->a < 1;
                    // Counted by place in the list and not by pass, so an object keeps its bias in
                    // either pass; the tenth gets 9 * 2e-5 = 0.00018.
                    view.bias = static_cast<float>(k) * 2e-5f;
                    if (translucent == (pass == 1)) DrawObject(canvas, view, o);
                }
        }
    }
    return canvas.TakeImage();
}
