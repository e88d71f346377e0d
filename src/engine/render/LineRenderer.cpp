/*
 * Builds a ribbon mesh from a polyline each time it is collected and adds it to the draw list.
 * Collect gets the points in world space from WorldPoints, places two vertices per point on either
 * side of the line, turned to the camera, and joins neighbouring pairs with two triangles. Because
 * the ribbon depends on the view, the mesh is rebuilt on each call and marked dynamic.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"

namespace {

// Lines without a material of their own: unlit vertex colour, blended, seen from both sides.
Material* DefaultLineMaterial() {
    // Made on first use and then shared by all lines that have no material, so changing it changes
    // them all.
    static std::unique_ptr<Material> material = [] {
        auto m = std::make_unique<Material>("Particles");
        m->SetName("Default-Line");
        m->blend = BlendMode::Alpha;
        m->zWrite = false;
        m->cull = CullMode::Off;
        return m;
    }();
    return material.get();
}

}  // namespace

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("m_positions", &LineRenderer::positions)
        .Field("m_useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("m_loop", &LineRenderer::loop)
        .Field("m_startWidth", &LineRenderer::startWidth)
        .Field("m_endWidth", &LineRenderer::endWidth)
        .Field("m_startColor", &LineRenderer::startColor)
        .Field("m_endColor", &LineRenderer::endColor);
}

LineRenderer::LineRenderer() : m_mesh(std::make_unique<Mesh>()) {
    m_mesh->SetName("Line");
    m_mesh->MarkDynamic();
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPosition(int index, const Vec3& position) {
    // Setting a point past the end grows the list, with value-initialised points filling the gap.
    // The index must not be negative.
    if (index >= PositionCount()) positions.resize(static_cast<size_t>(index) + 1);
    positions[static_cast<size_t>(index)] = position;
}

void LineRenderer::WorldPoints(std::vector<Vec3>& out) const {
    out.clear();
    for (const Vec3& p : positions) out.push_back(useWorldSpace ? p : transform().TransformPoint(p));
    // Closing repeats the first point at the end. Two points already share their only segment, so
    // they are left open.
    if (loop && out.size() > 2) out.push_back(out.front());
}

Bounds LineRenderer::WorldBounds() const {
    if (positions.empty()) return {transform().Position(), Vec3(0)};
    Vec3 lo(1e30f), hi(-1e30f);
    for (const Vec3& p : positions) {
        Vec3 w = useWorldSpace ? p : transform().TransformPoint(p);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    // The ribbon reaches half its width to either side of the line, so the box grows by half the
    // larger width.
    float pad = std::max(startWidth, endWidth) * 0.5f;
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + Vec3(pad)};
}

void LineRenderer::Collect(DrawList& out, const CameraView& view) {
    WorldPoints(m_world);
    if (m_world.size() < 2) return;
    Mesh& mesh = *m_mesh;
    mesh.positions.clear();
    mesh.colors.clear();
    mesh.uv.clear();
    mesh.normals.clear();
    float total = 0;
    for (size_t i = 1; i < m_world.size(); ++i) total += glm::length(m_world[i] - m_world[i - 1]);
    float along = 0;
    // EditTriangles also marks the mesh dirty, which gets the new positions and colours uploaded;
    // filling those arrays sets no flag by itself.
    std::vector<uint32_t>& indices = mesh.EditTriangles();
    indices.clear();
    for (size_t i = 0; i < m_world.size(); ++i) {
        if (i > 0) along += glm::length(m_world[i] - m_world[i - 1]);
        // Width and colour follow the length covered, not the point's index: points at x = 0, 1
        // and 4 get t = 0, 0.25 and 1. A line of zero length stays at 0 instead of dividing by
        // zero.
        float t = total > 0 ? along / total : 0;
        const Vec3& p = m_world[i];
        // Runs from the previous point to the next, so a corner's side direction lies between
        // those of its two segments; the ends use their single neighbour.
        Vec3 tangent = m_world[std::min(i + 1, m_world.size() - 1)] - m_world[i > 0 ? i - 1 : 0];
        Vec3 toCamera = view.orthographic ? -view.forward : view.position - p;
        Vec3 side = glm::cross(tangent, toCamera);
        float length = glm::length(side);
        // The cross product vanishes where the line points at the camera or neighbouring points
        // coincide; the camera's right then stands in.
        side = length > 1e-6f ? side / length : view.right;
        float half = Math::LerpUnclamped(startWidth, endWidth, t) * 0.5f;
        Color c = Color::Lerp(startColor, endColor, t);
        mesh.positions.push_back(p - side * half);
        mesh.positions.push_back(p + side * half);
        mesh.colors.insert(mesh.colors.end(), {c, c});
        mesh.uv.insert(mesh.uv.end(), {Vec2(t, 0), Vec2(t, 1)});
        if (i > 0) {
            auto b = static_cast<uint32_t>(i * 2);
            // For i = 1, b is 2 and the triangles are (0, 1, 3) and (0, 3, 2), over the pairs of
            // points 0 and 1.
            indices.insert(indices.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
        }
    }
    mesh.RecalculateBounds();
    Material* material = SharedMaterial() ? SharedMaterial() : DefaultLineMaterial();
    Vec3 center = mesh.GetBounds().center;
    // The vertices are already in world space, hence the identity matrix. The last argument is the
    // depth of the ribbon's centre along the view direction.
    out.Add(&mesh, 0, material, Mat4(1), InstanceColor(*material), ExtraProperties(),
            glm::dot(center - view.position, view.forward));
}
