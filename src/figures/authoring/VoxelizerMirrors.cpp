// The facing-surface search, which describes the enclosed volume by the gaps between facing surfaces, and box
// cutting, which removes from a box the parts that other boxes already cover.

#include "engine/system/Log.h"
#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/SurfaceTriangles.h"
#include "figures/authoring/VoxelBox.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRed{1, 0, 0, 1};

using BoxList = FigureVoxelizer::BoxList;

bool Holds(const BoxList& list, const Bounds& box) {
    for (const Bounds& b : list)
        if (VoxelBox::Exactly(b, box)) return true;
    return false;
}

/// Ascending with NaN first.
int CompareFloats(float x, float y) {
    // Two NaNs compare equal and a single one sorts before any number, which keeps the order
    // consistent for std::stable_sort; a plain < would make NaN equal to everything.
    if (std::isnan(x) || std::isnan(y)) return std::isnan(x) == std::isnan(y) ? 0 : (std::isnan(x) ? -1 : 1);
    return x < y ? -1 : (y < x ? 1 : 0);
}

/// The cells of the grid whose planes pass through the given coordinates, x varying fastest.
BoxList GridCells(const std::vector<float> (&coordinates)[3]) {
    // The single starting box is only a seed: each round overwrites one axis, so after three
    // nothing of it remains. With 3, 2 and 3 coordinates there are 2 * 1 * 2 = 4 cells, and an
    // axis with fewer than two coordinates gives none.
    BoxList cells(1);
    for (int a = 0; a < 3; ++a) {
        BoxList next;
        for (size_t k = 0; k + 1 < coordinates[a].size(); ++k)
            for (const Bounds& box : cells) {
                Bounds cell = box;
                VoxelBox::SetMinMaxOnAxis(cell, a, coordinates[a][k], coordinates[a][k + 1]);
                next.push_back(cell);
            }
        cells = std::move(next);
    }
    return cells;
}

/// Joins pieces that share a face and a cross-section until nothing joins; false when it did not settle.
bool MergePieces(BoxList& pieces) {
    // Each pass rebuilds the list from a snapshot: first the unions of pairs, then the old pieces
    // that no union holds. Three equal cells in an L become two overlapping bars, since the corner
    // cell joins both ways. At most 19 passes run, and the last result stays in pieces even when
    // false is returned.
    for (int pass = 1;; ++pass) {
        const BoxList work = pieces;
        pieces.clear();
        bool changed = false;
        for (size_t i = 0; i < work.size(); ++i)
            for (size_t k = i + 1; k < work.size(); ++k) {
                const Bounds& a = work[i];
                const Bounds& b = work[k];
                if (!b.Intersects(a)) continue;
                for (int axis = 0; axis < 3; ++axis) {
                    // The candidate spans both boxes on this axis and only their overlap on the
                    // other two: x ranges 0 to 1 and 1 to 3 give centre 1.5 and extent 1.5.
                    Bounds m = FigureVoxelizer::GetMutualBound(a, b);
                    float lo = std::min(a.Min()[axis], b.Min()[axis]);
                    float size = std::max(a.Max()[axis], b.Max()[axis]) - lo;
                    m.extents[axis] = size * 0.5f;
                    m.center[axis] = lo + size * 0.5f;
                    if (VoxelBox::Same(m, a) || VoxelBox::Same(m, b)) continue;
                    // A narrower overlap cannot hold both boxes, so this test rejects pairs whose
                    // cross-sections differ by more than the tolerance.
                    if (!FigureVoxelizer::Bound2InBound1Rounded(m, a) || !FigureVoxelizer::Bound2InBound1Rounded(m, b))
                        continue;
                    if (Holds(pieces, m)) continue;
                    pieces.push_back(m);
                    changed = true;
                }
            }
        for (const Bounds& w : work) {
            if (Holds(pieces, w)) continue;
            bool inside = false;
            for (const Bounds& p : pieces)
                if (FigureVoxelizer::Bound2InBound1Rounded(p, w)) {
                    inside = true;
                    break;
                }
            if (inside) continue;
            std::erase_if(pieces, [&](const Bounds& p) { return FigureVoxelizer::Bound2InBound1Rounded(w, p); });
            pieces.push_back(w);
        }
        if (!changed) return true;
        if (pass + 1 >= 20) return false;
    }
}

}  // namespace

// Turns a direction into a growth of size; with a negative component a box would shrink instead.
Vec3 FigureVoxelizer::Abs(const Vec3& direction) {
    return glm::abs(direction);
}

// Adds the distances from the centre of the mutual box to both boxes. For flat facing boxes at x =
// 0 and x = 2 that centre is at x = 1, so the result is 1 + 1 = 2.
float FigureVoxelizer::GetBoundDist(const Bounds& b1, const Bounds& b2) {
    Bounds m = GetMutualBound(b1, b2);
    return std::sqrt(VoxelBox::SqrDistance(b1, m.center)) + std::sqrt(VoxelBox::SqrDistance(b2, m.center));
}

Bounds FigureVoxelizer::GetCheckBound(const SurfaceTriangles& mySurface, const Bounds& myTriangleBound) {
    // A slab 0.05 units thick just inside the triangle box, on the side the surface's direction points to.
    Vec3 offset = mySurface.m_direction * 0.05f;
    // Moving the centre by half the offset keeps the outer face in place: a flat box at x = 1 with
    // direction +x becomes 1 to 1.05.
    return VoxelBox::FromCenterSize(myTriangleBound.center + offset / 2.0f,
                                    VoxelBox::Size(myTriangleBound) + Abs(offset));
}

int FigureVoxelizer::SurfSortByDist(const SurfaceTriangles& x, const SurfaceTriangles& y) const {
    return CompareFloats(GetBoundDist(m_curCheckSurface->m_totalBound, x.m_totalBound),
                         GetBoundDist(m_curCheckSurface->m_totalBound, y.m_totalBound));
}

int FigureVoxelizer::BoundBySize(const Bounds& x, const Bounds& y) {
    return CompareFloats(VoxelBox::SqrLength(VoxelBox::Size(x)), VoxelBox::SqrLength(VoxelBox::Size(y)));
}

Bounds FigureVoxelizer::ConnectBounds(const Bounds& bound1, const Bounds& bound2) {
    return VoxelBox::FromMinMax(glm::min(bound1.Min(), bound2.Min()), glm::max(bound1.Max(), bound2.Max()));
}

Bounds FigureVoxelizer::SetOnSurface(const SurfaceTriangles& surface, const Bounds& bound) {
    Bounds result = bound;
    for (int a = 0; a < 3; ++a)
        if (surface.m_direction[a] != 0) result.center[a] = surface.m_totalBound.center[a];
    return result;
}

Bounds FigureVoxelizer::CutDirectionFromBound(const SurfaceTriangles& surface, const Bounds& bound) {
    Bounds result = bound;
    // Axes across the direction take the surface's full size about the box's own centre; an axis
    // along it keeps the box's extent.
    for (int a = 0; a < 3; ++a)
        if (std::fabs(surface.m_direction[a]) < 0.01f)
            result.extents[a] = VoxelBox::Size(surface.m_totalBound)[a] * 0.5f;
    return result;
}

// Rebuilds m_lastCalculatedBounds from the surfaces startIndex to endIndex, both included. An end
// beyond the last surface is cut off by the loop condition, and an end below the start still
// searches the first one. The surfaces' derived values must be current.
void FigureVoxelizer::FindMirrorsNormals(int startIndex, int endIndex) {
    m_lastCalculatedBounds.clear();
    m_surfaceMirrors.clear();
    if (startIndex < 0) {
        Log::Error("the search cannot start at surface {}", startIndex);
        return;
    }
    for (int i = startIndex; static_cast<size_t>(i) < m_surfaces.size(); ++i) {
        const SurfacePtr& surface = m_surfaces[i];
        std::vector<SurfacePtr> mirrors;
        for (const SurfacePtr& other : m_surfaces)
            if (other != surface && other->OnMirrorSurfaceTotalBound(*surface, false)) mirrors.push_back(other);
        // SurfSortByDist reads this member, so it is set before the sort. Nearest mirrors come
        // first because their gaps cut the later ones and SearchTriangleBound stops once its slab
        // is covered.
        m_curCheckSurface = surface;
        std::stable_sort(mirrors.begin(), mirrors.end(),
                         [this](const SurfacePtr& x, const SurfacePtr& y) { return SurfSortByDist(*x, *y) < 0; });
        if (m_withLog) {
            std::string line = fmt::format("{}) Found mirrors {}: ", i, mirrors.size());
            for (const SurfacePtr& mirror : mirrors)
                line +=
                    fmt::format("{}, ", std::find(m_surfaces.begin(), m_surfaces.end(), mirror) - m_surfaces.begin());
            Log::Info("{}", line);
        }
        for (size_t j = 0; j < surface->m_triangleBounds.size(); ++j)
            SearchTriangleBound(i, static_cast<int>(j), mirrors);
        if (i >= endIndex) break;
    }
}

void FigureVoxelizer::SearchTriangleBound(int surfaceIndex, int boundIndex, const std::vector<SurfacePtr>& mirrors) {
    const SurfaceTriangles& surface = *m_surfaces[surfaceIndex];
    const Bounds triangle = surface.m_triangleBounds[boundIndex];
    const Bounds checkBound = GetCheckBound(surface, triangle);
    // Holds the pieces from the mirrors finished so far; those of the current mirror wait in
    // facingCuts, so gaps to the same mirror do not cut each other.
    BoxList cuts;
    for (const SurfacePtr& mirror : mirrors) {
        BoxList facingCuts;
        bool used = false;
        for (const Bounds& facing : mirror->m_triangleBounds) {
            Bounds gap = GetMutualBound(triangle, facing);
            // The squared diagonal is compared, so gaps with a diagonal under 0.1 are skipped.
            if (VoxelBox::SqrLength(VoxelBox::Size(gap)) < 0.01f) continue;
            used = true;
            // The mutual box of two flat facing boxes is flat and halfway between them; growing it
            // by their distance makes it reach both. For x = 0 and x = 2 it lies at 1 and grows to
            // span 0 to 2.
            VoxelBox::Expand(gap, Abs(surface.m_direction) * GetBoundDist(triangle, facing));
            int parentBox = m_withLog ? m_debug.CreateQuad(gap, std::nullopt, true) : -1;
            for (const Bounds& piece : CutBoundByOtherBounds2(cuts, gap, 1)) {
                int pieceBox = -1;
                if (m_withLog) {
                    pieceBox = m_debug.CreateQuad(piece, std::nullopt, false);
                    m_debug[pieceBox].parent = parentBox;
                    m_debug[pieceBox].name = fmt::format("{}.{}) CutedBound", surfaceIndex, boundIndex);
                    m_debug[pieceBox].color = kRed;
                }
                float sqrSize = VoxelBox::SqrLength(VoxelBox::Size(piece));
                if (sqrSize <= 0.01f) {
                    if (m_withLog) m_debug[pieceBox].name += "; " + VoxelBox::Text(sqrSize);
                } else if (piece.Intersects(triangle)) {
                    if (!Holds(facingCuts, piece)) facingCuts.push_back(piece);
                } else if (m_withLog) {
                    m_debug[pieceBox].name += "; NotIntersect";
                }
            }
            // Coverage is tested on a copy, because cuts must stay unchanged until the gaps to
            // this mirror are done. An empty result means that the cut boxes hold each grid cell,
            // the slab's included.
            BoxList all = cuts;
            for (const Bounds& c : facingCuts)
                if (!Holds(all, c)) all.push_back(c);
            if (CutBoundByOtherBounds2(all, checkBound, 2).empty()) break;
        }
        if (!used) continue;
        for (const Bounds& c : facingCuts)
            if (!Holds(cuts, c)) cuts.push_back(c);
        if (CutBoundByOtherBounds2(cuts, checkBound, 3).empty()) break;
    }
    for (const Bounds& c : cuts) TryMerge(m_lastCalculatedBounds, c);
}

// Adds the box unless a stored one holds it, and removes the stored ones it holds, so the order of
// calls can decide which of two nearly equal boxes survives.
void FigureVoxelizer::TryMerge(BoxList& into, const Bounds& box) const {
    if (Holds(into, box)) return;
    for (const Bounds& r : into)
        if (Bound2InBound1Rounded(r, box)) return;
    std::erase_if(into, [&](const Bounds& r) { return Bound2InBound1Rounded(box, r); });
    into.push_back(box);
}

FigureVoxelizer::BoxList FigureVoxelizer::CutBoundByOtherBounds2(const BoxList& cutedBounds, const Bounds& boxForCut,
                                                                 int logType) {
    const bool log = logType == 1 || logType == -1;
    int root = -1;
    if (log) {
        root = m_debug.CreateEmpty("CutBoundByOtherBounds2");
        Log::Info("CutBoundByOtherBounds2");
        m_debug[m_debug.CreateQuad(boxForCut, kGray, false)].parent = root;
        int cutObjects = m_debug.CreateEmpty("CutBounds", root);
        for (const Bounds& b : cutedBounds) m_debug[m_debug.CreateQuad(b, kRed, false)].parent = cutObjects;
    }

    // Grid planes run through the faces of the cut boxes and of boxForCut, so apart from rounding
    // no face crosses a cell and each can be tested whole.
    std::vector<float> coordinates[3];
    BoxList withCut = cutedBounds;
    withCut.push_back(boxForCut);
    for (int a = 0; a < 3; ++a) {
        for (const Bounds& b : withCut)
            for (float value : {b.Min()[a], b.Max()[a]})
                if (std::find(coordinates[a].begin(), coordinates[a].end(), value) == coordinates[a].end())
                    coordinates[a].push_back(value);
        std::sort(coordinates[a].begin(), coordinates[a].end());
    }
    BoxList pieces = GridCells(coordinates);
    if (log) {
        int segments = m_debug.CreateEmpty("Segments", root);
        for (const Bounds& cell : pieces) m_debug[m_debug.CreateQuad(cell, std::nullopt, false)].parent = segments;
    }

    // Covered cells have to go before the merge, which could otherwise join them with uncovered
    // ones into a box that no cut box holds.
    size_t removed = std::erase_if(pieces, [&](const Bounds& cell) {
        for (const Bounds& k : cutedBounds)
            if (Bound2InBound1Rounded(k, cell)) return true;
        return false;
    });
    if (log) Log::Info("Cut count: {}", removed);
    if (!MergePieces(pieces)) Log::Warning("Some wrong");
    return pieces;
}
