/*
 * Draws a figure as a stack of shaded cubes made of flat quads. The points come from a figure
 * through SetPoints or from m_cubes at creation; both end up in m_cells as whole cell coordinates
 * that start at 0 and are sorted back to front. Populate reads that list and m_size, fits the
 * shape to the rectangle and adds up to four quads for a cube. Later quads cover earlier ones, so
 * the picture depends on the order SetPoints leaves.
 */
#include "ui/widgets/FigureIcon.h"

#include "engine/scene/Type.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr float kCell = 0.2f;  // figure units per cube

}  // namespace

void FigureIcon::Describe(::Type<FigureIcon>& type) {
    type.Base<Graphic>()
        .Field("m_depth", &FigureIcon::m_depth)
        .Field("m_maxCube", &FigureIcon::m_maxCube)
        .Field("m_topLight", &FigureIcon::m_topLight)
        .Field("m_sideShade", &FigureIcon::m_sideShade)
        .Field("m_edge", &FigureIcon::m_edge)
        .Field("m_cubes", &FigureIcon::m_cubes);
}

void FigureIcon::OnCreate() {
    Graphic::OnCreate();
    if (m_cubes.empty()) return;
    std::vector<Vec3> points;
    // SetPoints divides by kCell, so whole cubes are first turned into figure units: 3 becomes 0.6
    // and comes back as cell 3.
    for (const Vec3& cube : m_cubes) points.push_back(cube * kCell);
    SetPoints(points);
}

void FigureIcon::SetPoints(const std::vector<Vec3>& points) {
    m_cells.clear();
    m_size = Vec3(0);
    // An empty list also removes the former shape, and Populate then draws nothing.
    if (points.empty()) return;
    Vec3 low(std::numeric_limits<float>::max());
    for (const Vec3& point : points) {
        // Rounding takes up small float errors: 0.59 / 0.2 = 2.95 becomes 3. Whole numbers also
        // let Populate compare cells exactly.
        Vec3 cell(std::round(point.x / kCell), std::round(point.y / kCell), std::round(point.z / kCell));
        m_cells.push_back(cell);
        low = glm::min(low, cell);
    }
    for (Vec3& cell : m_cells) {
        cell -= low;
        // The cell at 2 reaches up to 3, hence the added 1.
        m_size = glm::max(m_size, cell + Vec3(1));
    }
    // Painted from the back: the farthest slice first, and in each slice from the bottom up and from the left, so
    // that every cube covers the tops and sides it hides.
    std::sort(m_cells.begin(), m_cells.end(), [](const Vec3& a, const Vec3& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.y != b.y) return a.y < b.y;
        return a.x < b.x;
    });
}

void FigureIcon::Populate(UiMesh& mesh, float alpha) const {
    RectTransform* rect = rectTransform();
    if (!rect || m_cells.empty()) return;
    const Rect& r = rect->LocalRect();
    // Each slice of depth shifts the drawing by m_depth to the right and up: 3 cells across and 2
    // deep take 3 + 0.4 * 2 = 3.8 cubes.
    const float width = m_size.x + m_depth * m_size.z;
    const float height = m_size.y + m_depth * m_size.z;
    const float cube = std::min({r.width / width, r.height / height, m_maxCube * std::min(r.width, r.height)});
    if (cube <= 0) return;
    const Vec2 origin(r.x + (r.width - width * cube) / 2, r.y + (r.height - height * cube) / 2);
    const Color front = DrawColor(alpha);
    const Color top = Color::Lerp(front, Color(1, 1, 1, front.a), m_topLight);
    const Color side = Color::Lerp(front, Color(0, 0, 0, front.a), m_sideShade);
    const float back = m_depth * cube;
    const float rim = m_edge * cube;
    const std::array<Vec2, 4> uv{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
    auto occupied = [this](const Vec3& cell) {
        return std::find(m_cells.begin(), m_cells.end(), cell) != m_cells.end();
    };
    auto square = [&](Vec2 low, float size, const Color& color) {
        mesh.Quad({low, low + Vec2(0, size), low + Vec2(size), low + Vec2(size, 0)}, uv, color, UiFill::Solid);
    };
    for (const Vec3& cell : m_cells) {
        const Vec2 p = origin + Vec2(cell.x + m_depth * cell.z, cell.y + m_depth * cell.z) * cube;
        if (!occupied(cell + Vec3(0, 1, 0)))
            mesh.Quad({p + Vec2(0, cube), p + Vec2(back, cube + back), p + Vec2(cube + back), p + Vec2(cube)}, uv, top,
                      UiFill::Solid);
        if (!occupied(cell + Vec3(1, 0, 0)))
            mesh.Quad({p + Vec2(cube, 0), p + Vec2(cube), p + Vec2(cube + back), p + Vec2(cube + back, back)}, uv, side,
                      UiFill::Solid);
        // The whole face is painted in the top colour and a smaller square goes over it, which
        // leaves the rim. With m_edge at 0.09 the inner square is 0.82 of the cube.
        square(p, cube, top);
        square(p + Vec2(rim), cube - 2 * rim, front);
    }
}
