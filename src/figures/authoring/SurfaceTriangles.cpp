/*
 * Holds a flat list of triangle vertices, three per triangle, and derives from it the bounds,
 * centre and facing of a surface. CalcBounds must run after the vertices change, because adding
 * triangles does not refresh the derived values. OnOneSurface does this itself for both surfaces
 * and decides whether they may be merged. The mirror tests only read the derived values, so their
 * callers must have computed them; they tell whether two surfaces face opposite ways and overlap
 * when seen along that direction.
 */
#include "figures/authoring/SurfaceTriangles.h"

#include "engine/system/Log.h"
#include "figures/authoring/VoxelBox.h"

#include <cfloat>

using Surface = FigureVoxelizer::SurfaceTriangles;

namespace {

/// +1 for zero or more, -1 below zero.
float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

Bounds SpanOf(const std::vector<Vec3>& vertices) {
    // The first vertex is read below, so an empty list has to leave here with a default box.
    if (vertices.empty()) return Bounds{};
    Vec3 min = vertices[0], max = vertices[0];
    Surface::FillMinMaxForBounds(min, max, vertices);
    return VoxelBox::FromMinMax(min, max);
}

}  // namespace

Surface::SurfaceTriangles() {
    m_triangles.reserve(3);
}

Surface::SurfaceTriangles(const std::vector<Vec3>& vertices) : SurfaceTriangles() {
    m_triangles.insert(m_triangles.end(), vertices.begin(), vertices.end());
}

void Surface::Concat(const SurfaceTriangles& otherSurface) {
    // Appending keeps the first triangle in place, and CalcBounds takes the normal from that
    // triangle alone.
    m_triangles.insert(m_triangles.end(), otherSurface.m_triangles.begin(), otherSurface.m_triangles.end());
}

void Surface::FillMinMaxForBounds(Vec3& min, Vec3& max, const std::vector<Vec3>& vertices) {
    // Starts at 1 because the caller must already have set min and max from vertices[0].
    for (size_t i = 1; i < vertices.size(); ++i) {
        min = glm::min(min, vertices[i]);
        max = glm::max(max, vertices[i]);
    }
}

void Surface::CalcBounds(bool withLog) {
    const std::vector<Vec3>& v = m_triangles;
    const size_t n = v.size();
    m_totalBound = SpanOf(v);
    // A surface needs a whole first triangle for its normal; with fewer vertices it has no facing.
    Vec3 e1{0}, e2{0};
    if (n >= 3) {
        e1 = v[1] - v[0];
        e2 = v[2] - v[0];
    }
    if (n >= 4) {
        for (size_t i = 0; i + 2 < n; i += 3) {
            Bounds triangle = SpanOf({v[i], v[i + 1], v[i + 2]});
            int found = -1;
            // A triangle whose box lies within a kept box adds nothing. The list is not emptied at
            // the start, so boxes from an earlier call take part in this test too.
            for (size_t t = 0; t < m_triangleBounds.size(); ++t)
                if (FigureVoxelizer::Bound2InBound1Rounded(m_triangleBounds[t], triangle)) {
                    found = static_cast<int>(t);
                    break;
                }
            if (withLog) Log::Info("index={}", found);
            if (found >= 0) continue;
            // The new box may in turn swallow smaller ones kept so far. Going backwards means that
            // erase shifts only entries already looked at.
            for (int t = static_cast<int>(m_triangleBounds.size()) - 1; t >= 0; --t)
                if (FigureVoxelizer::Bound2InBound1Rounded(triangle, m_triangleBounds[t])) {
                    if (withLog) Log::Info("Remove {} for add ", t);
                    m_triangleBounds.erase(m_triangleBounds.begin() + t);
                }
            m_triangleBounds.push_back(triangle);
        }
    }
    // Neighbouring triangles repeat their shared corners. Each exact position counts once, so the
    // centre is not pulled towards corners used by many triangles.
    std::vector<Vec3> distinct;
    for (const Vec3& p : v)
        if (std::find(distinct.begin(), distinct.end(), p) == distinct.end()) distinct.push_back(p);
    Vec3 sum{0};
    for (const Vec3& p : distinct) sum += p;
    m_center = distinct.empty() ? Vec3(0) : sum / static_cast<float>(distinct.size());
    Vec3 cross = glm::cross(e1, e2);
    float length = glm::length(cross);
    // A first triangle with almost no area gives a cross product too short to divide by, so the
    // surface gets a zero normal and with it a zero direction.
    m_normal = length > 1e-5f ? cross / length : Vec3(0);
    m_direction = -m_normal;
}

// Two surfaces belong together when they face the same way, share at least one vertex, and have
// all their vertices at one common coordinate along some axis. Faces that slope against all three
// axes are therefore not joined. The argument is not const because its derived values are
// recomputed here.
bool Surface::OnOneSurface(SurfaceTriangles& otherSurface, bool /*withLog*/) {
    CalcBounds(false);
    otherSurface.CalcBounds(false);
    // A surface of less than one triangle lies in no plane.
    if (m_triangles.size() < 3 || otherSurface.m_triangles.size() < 3) return false;
    if (!Math::Approximately(m_direction, otherSurface.m_direction)) return false;
    bool axisFlat[3] = {true, true, true};
    bool sharedVertex = false;
    for (const Vec3& v : m_triangles) {
        for (const Vec3& w : otherSurface.m_triangles) {
            bool close[3];
            for (int a = 0; a < 3; ++a) {
                close[a] = std::fabs(v[a] - w[a]) < Tolerance;
                // Stays true only while each vertex pair so far agrees on this axis. For two
                // triangles at y = 0.5 that spread out in x and z, just the y entry survives.
                axisFlat[a] = axisFlat[a] && close[a];
            }
            if (close[0] && close[1] && close[2]) sharedVertex = true;
        }
        // Once no axis is flat for both, the answer is settled.
        if (!axisFlat[0] && !axisFlat[1] && !axisFlat[2]) return false;
    }
    return sharedVertex && (axisFlat[0] || axisFlat[1] || axisFlat[2]);
}

bool Surface::OnMirrorSurfaceTotalBound(const SurfaceTriangles& otherSurface, bool withLog) const {
    // This surface's direction is its reversed normal, so a match with the other's normal means
    // that the two normals are opposite.
    if (Math::Approximately(m_direction, otherSurface.m_normal))
        return OnMirrorBoundToBound(m_totalBound, otherSurface.m_totalBound, withLog);
    if (withLog) Log::Info("{} != {}", VoxelBox::Text(m_direction), VoxelBox::Text(otherSurface.m_normal));
    return false;
}

// Both boxes are taken by value, because they are moved and shrunk below and the surfaces must
// keep their own bounds.
bool Surface::OnMirrorBoundToBound(Bounds myBound, Bounds otherBound, bool withLog) const {
    Vec3 shrink(0.1f);
    for (int a = 0; a < 3; ++a) {
        if (m_direction[a] == 0) continue;
        // The other box has to lie on the side this surface's direction points to. With direction
        // -1 in y and this box at y = 0.5, another at -0.5 passes and one at 0.9 fails.
        if (std::fabs(Sign(otherBound.center[a] - myBound.center[a]) - Sign(m_direction[a])) > 0.001f) return false;
        // Both boxes are brought into one plane, so the intersection test compares just their
        // outlines. The shrink on this axis is dropped, since a flat box has no thickness to lose.
        otherBound.center[a] = myBound.center[a];
        shrink[a] = 0;
    }
    // Taking 0.1 off the other axes keeps boxes that merely touch from counting as facing.
    // Outlines from 0 to 0.2 and from 0.2 to 0.4 become 0.05 to 0.15 and 0.25 to 0.35, which do
    // not meet.
    VoxelBox::SetSize(otherBound, VoxelBox::Size(otherBound) - shrink);
    VoxelBox::SetSize(myBound, VoxelBox::Size(myBound) - shrink);
    bool intersects = myBound.Intersects(otherBound);
    if (!intersects && withLog) Log::Info("{} not Intersects {}", VoxelBox::Text(myBound), VoxelBox::Text(otherBound));
    return intersects;
}

float Surface::GetClosetDist(const SurfaceTriangles& mirrSurface) const {
    // Squared lengths are compared and a single root is taken at the end. The result is the
    // distance between the nearest vertices, not between the faces; if either surface is empty, it
    // is the root of the largest float.
    float best = FLT_MAX;
    for (const Vec3& v : m_triangles)
        for (const Vec3& w : mirrSurface.m_triangles) best = std::min(best, VoxelBox::SqrLength(v - w));
    return std::sqrt(best);
}
