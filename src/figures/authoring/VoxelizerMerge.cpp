// The voxelizer's merging of inside cells into boxes, the search for a small covering set, and the colliders.

#include "engine/system/Log.h"
#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/Segment.h"
#include "figures/authoring/VoxelBox.h"

#include <climits>
#include <unordered_set>

namespace {

using BoxSet = std::unordered_set<Bounds, VoxelBox::ExactHash, VoxelBox::ExactEqual>;
using BoxList = FigureVoxelizer::BoxList;

/// The union of a and b along `axis` when they have the same cross-section on the two other axes and the union
/// is a new box; false otherwise.
bool JoinAlong(const Bounds& a, const Bounds& b, int axis, Bounds& joined) {
    Bounds m = FigureVoxelizer::GetMutualBound(a, b);
    Vec3 size = VoxelBox::Size(m);
    if (!(size[(axis + 1) % 3] > 0.01f && size[(axis + 2) % 3] > 0.01f)) return false;
    float lo = std::min(a.Min()[axis], b.Min()[axis]);
    float hi = std::max(a.Max()[axis], b.Max()[axis]);
    m.extents[axis] = (hi - lo) * 0.5f;
    m.center[axis] = lo + (hi - lo) * 0.5f;
    if (VoxelBox::Same(m, a) || VoxelBox::Same(m, b)) return false;
    if (!FigureVoxelizer::Bound2InBound1Rounded(m, a) || !FigureVoxelizer::Bound2InBound1Rounded(m, b)) return false;
    joined = m;
    return true;
}

/// Whether a and b have the same extent, within 0.01, on at least two axes. Two boxes join along an axis only when
/// each holds the other's cross-section on the two other axes within 0.005 per side, so a pair that fails this
/// quick test cannot join along any axis.
bool MayJoin(const Vec3& loA, const Vec3& hiA, const Vec3& loB, const Vec3& hiB) {
    int mismatching = 0;
    for (int a = 0; a < 3; ++a)
        if (!(std::fabs(loA[a] - loB[a]) <= 0.01f && std::fabs(hiA[a] - hiB[a]) <= 0.01f) && ++mismatching == 2)
            return false;
    return true;
}

/// Keeps each box unless a kept box already holds it, dropping kept boxes that the new one holds.
BoxList GreedyCover(const BoxList& allSegments) {
    BoxList kept;
    for (const Bounds& box : allSegments) {
        bool skip = false;
        for (const Bounds& k : kept)
            if (VoxelBox::Exactly(k, box) || FigureVoxelizer::Bound2InBound1Rounded(k, box)) {
                skip = true;
                break;
            }
        if (skip) continue;
        std::erase_if(kept, [&](const Bounds& k) { return FigureVoxelizer::Bound2InBound1Rounded(box, k); });
        kept.push_back(box);
    }
    return kept;
}

}  // namespace

void FigureVoxelizer::VariantList::Append(BoxList variant) {
    // A growing list doubles its room when it outgrows it; an empty one starts with room for four.
    if (counts.size() + 1 > capacity) capacity = capacity == 0 ? 4 : capacity * 2;
    counts.push_back(variant.size());
    if (variant.size() <= m_fewestSoFar) {
        m_fewestSoFar = variant.size();
        boxes.push_back(std::move(variant));
    } else {
        boxes.emplace_back();
    }
}

std::vector<FigureVoxelizer::BoxList> FigureVoxelizer::VariantList::Fewest() const {
    std::vector<BoxList> result;
    size_t minimum = INT_MAX;
    for (size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] > minimum) continue;
        if (counts[i] < minimum) {
            result.clear();
            minimum = counts[i];
        }
        result.push_back(boxes[i]);
    }
    return result;
}

void FigureVoxelizer::ExpandSegments() {
    m_dict.clear();
    BoxList all;
    BoxSet held;
    for (const Segment& segment : m_segments)
        if (segment.m_isAllowed && held.insert(segment.m_bounds).second) all.push_back(segment.m_bounds);

    int passCounter = 1;
    while (true) {
        const BoxList passList = all;
        std::vector<Vec3> lo, hi;
        for (const Bounds& box : passList) {
            lo.push_back(box.Min());
            hi.push_back(box.Max());
        }
        BoxList newBoxes;
        bool changed = false;
        for (size_t i = 0; i < passList.size(); ++i) {
            const Bounds& a = passList[i];
            for (size_t j = i + 1; j < passList.size(); ++j) {
                const Bounds& b = passList[j];
                if (!MayJoin(lo[i], hi[i], lo[j], hi[j]) || !b.Intersects(a)) continue;
                for (int e = 0; e < 3; ++e) {
                    Bounds m;
                    if (!JoinAlong(a, b, e, m) || held.count(m)) continue;
                    newBoxes.push_back(m);
                    changed = true;
                }
            }
        }
        for (const Bounds& box : newBoxes)
            if (held.insert(box).second) all.push_back(box);
        if (!changed) break;
        if (++passCounter >= 50) {
            Log::Warning("Some wrong");
            break;
        }
    }

    BoxList sorted = all;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Bounds& x, const Bounds& y) { return SortBoundBySizeDec(x, y) < 0; });
    int deep = 0;
    VariantList variants;
    variants.capacity = all.size();
    all.clear();
    std::vector<BoxList> result = GetBestSegmentsCount(variants, sorted, deep);
    BoxList chosen = result.empty() ? BoxList{} : result.front();
    Log::Info("{}. iterations {}; deep={}; res.count={}", variants.capacity, passCounter, deep, result.size());

    m_expandedSegments.clear();
    for (const Bounds& box : chosen) m_expandedSegments.emplace_back(box);
}

std::vector<FigureVoxelizer::BoxList> FigureVoxelizer::GetBestSegmentsCount(VariantList& variants,
                                                                            const BoxList& allSegments, int& deep) {
    if (allSegments.empty() || deep >= 2) return {GreedyCover(allSegments)};
    ++deep;
    for (size_t k = 0; k < allSegments.size(); ++k) {
        BoxList copy = allSegments;
        if (ClearByIndex(copy, static_cast<int>(k))) {
            for (BoxList& variant : GetBestSegmentsCount(variants, copy, deep)) variants.Append(std::move(variant));
        } else {
            variants.Append(std::move(copy));
        }
    }
    return variants.Fewest();
}

bool FigureVoxelizer::ClearByIndex(BoxList& allSegments, int byIndex) {
    const Bounds fact = allSegments[byIndex % allSegments.size()];
    size_t removed = std::erase_if(allSegments, [&](const Bounds& box) { return Bound2InBound1Rounded(fact, box); });
    allSegments.push_back(fact);
    return removed > 1;
}

int FigureVoxelizer::SortBoundBySizeDec(const Bounds& x, const Bounds& y) {
    float sx = VoxelBox::SqrLength(VoxelBox::Size(x)), sy = VoxelBox::SqrLength(VoxelBox::Size(y));
    return sy < sx ? -1 : (sx < sy ? 1 : 0);
}

void FigureVoxelizer::CreateBoxColliders() {
    // The object's first box collider stays; the others are replaced by one per merged box.
    if (m_boxColliders.size() > 1) m_boxColliders.resize(1);
    for (const Segment& segment : m_expandedSegments)
        m_boxColliders.push_back(VoxelBox::FromCenterSize(segment.m_bounds.center, VoxelBox::Size(segment.m_bounds)));
}
