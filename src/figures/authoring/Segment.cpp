/*
 * Decides whether a grid cell lies inside the shape by looking at the nearest surface box in line
 * with its centre. Covers picks the candidate surfaces, CheckAllowed finds the closest of their
 * triangle boxes, and the side of that box on which the centre lies gives the verdict. The
 * surfaces must have had CalcBounds run, since their triangle boxes and direction are read here.
 * With a debug scene given, the same loop also leaves a tree of boxes showing each step.
 */
#include "figures/authoring/Segment.h"

#include "figures/authoring/SurfaceTriangles.h"
#include "figures/authoring/VoxelBox.h"

#include <cfloat>

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

// Zero counts as positive, so a centre lying exactly in a face's plane is treated as being on its
// positive side.
float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Whether one of the surface's triangle boxes covers the point seen along some axis.
bool Covers(const FigureVoxelizer::SurfaceTriangles& surface, const Vec3& point) {
    for (const Bounds& box : surface.m_triangleBounds)
        for (int a = 0; a < 3; ++a) {
            // Moving the point to the box's centre along one axis asks whether the box is straight
            // ahead or behind. For a flat box at x = 0.5 that spans -0.5 to 0.5 in y and z, the
            // point (0, 0.4, 0) becomes (0.5, 0.4, 0) and is covered.
            Vec3 onPlane = point;
            onPlane[a] = box.center[a];
            if (VoxelBox::Contains(box, onPlane)) return true;
        }
    return false;
}

}  // namespace

void FigureVoxelizer::Segment::CheckAllowed(const std::vector<SurfacePtr>& allSurfaces, DebugScene* withObjects) {
    const Vec3 c = m_bounds.center;
    std::vector<SurfacePtr> candidates;
    for (const SurfacePtr& surface : allSurfaces)
        if (Covers(*surface, c)) candidates.push_back(surface);

    // Stays -1 without a debug scene, and the loops below use that to skip the drawing.
    int dummy = -1;
    if (withObjects) {
        int cellBox = withObjects->CreateQuad(m_bounds, kGrey, false);
        // The surface, triangle and marker boxes hang below this inactive object, so
        // ActiveInHierarchy is false for them while the cell's own box stays visible.
        dummy = withObjects->CreateEmpty("dummy", cellBox);
        (*withObjects)[dummy].active = false;
    }

    // Only the distance starts afresh: the best surface and box stay until a nearer box is found, so a cell
    // tested again without any candidate keeps the verdict of the box that decided it before.
    m_bestDistance = FLT_MAX;
    const int n = static_cast<int>(candidates.size());
    for (int i = 0; i < n; ++i) {
        const SurfaceTriangles& surface = *candidates[i];
        int surfaceBox = -1;
        Color color = GetColorByProgress(i, n);
        if (dummy >= 0) {
            surfaceBox = withObjects->CreateQuad(surface.m_totalBound, color, false);
            (*withObjects)[surfaceBox].parent = dummy;
        }
        for (const Bounds& t : surface.m_triangleBounds) {
            Vec3 q = VoxelBox::ClosestPoint(t, c);
            float d = glm::length(q - c);
            // The strict comparison keeps the first of equally near boxes, so the order of the
            // surfaces settles a tie.
            if (d < m_bestDistance) {
                m_bestDistance = d;
                m_bestSurface = candidates[i];
                m_bestBounds = t;
            }
            if (dummy < 0) continue;
            int triangleBox = withObjects->CreateQuad(t, color, false);
            (*withObjects)[triangleBox].parent = surfaceBox;
            float signedDistance = d;
            Vec3 away = c - q;
            for (int a = 0; a < 3 && m_bestSurface; ++a)
                if (std::fabs(m_bestSurface->m_direction[a]) > 0.01f) signedDistance *= Sign(away[a]);
            // The box has size zero, which CreateQuad raises to 0.01 on each axis.
            int marker = withObjects->CreateQuad(VoxelBox::FromCenterSize(q, Vec3(0)), color, false);
            (*withObjects)[marker].parent = triangleBox;
            (*withObjects)[marker].name = VoxelBox::Text(signedDistance);
        }
    }

    m_isAllowed = false;
    if (m_bestSurface) {
        Vec3 away = c - VoxelBox::ClosestPoint(m_bestBounds, c);
        for (int a = 0; a < 3; ++a) {
            float direction = m_bestSurface->m_direction[a];
            if (std::fabs(direction) <= 0.01f) continue;
            // The direction is the reversed normal and so points into the solid; equal signs mean
            // the centre is on the inner side. For a top face at y = 0.5 the direction is -1 in y:
            // a centre at 0.4 gives -0.1, so the signs match and the cell is allowed, while one at
            // 0.6 does not match. Only the first axis with a real direction is used.
            m_isAllowed = std::fabs(Sign(direction) - Sign(away[a])) < 0.01f;
            break;
        }
    }
    if (withObjects) {
        int cellBox = (*withObjects)[dummy].parent;
        (*withObjects)[cellBox].color = m_isAllowed ? kGreen : kRed;
    }
}
