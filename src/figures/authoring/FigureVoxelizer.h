#pragma once
// The figure voxelizer: from a figure's mesh to its planar surfaces, inside cells, box colliders and cube points.

#include "engine/math/Math.h"
#include "figures/authoring/DebugScene.h"
#include "figures/authoring/FigureMesh.h"
#include "figures/authoring/VoxelBox.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The authoring tool that derives a figure's cells, cube points and box colliders from its mesh. The author runs
/// its commands one at a time; each reads and writes the fields below and reports through the log only.
class FigureVoxelizer {
public:
    class SurfaceTriangles;
    class Segment;
    using SurfacePtr = std::shared_ptr<SurfaceTriangles>;
    using BoxList = std::vector<Bounds>;

    /// The shared list of candidate covers of the cover search. It keeps the room a growing list would have,
    /// for the log, and drops the boxes of a cover that has more boxes than one before it (such a cover can never
    /// be among the fewest), which keeps the search's memory small.
    struct VariantList {
        std::vector<size_t> counts;
        std::vector<BoxList> boxes;
        size_t capacity = 0;

        void Append(BoxList variant);
        /// The covers with the fewest boxes, in list order.
        std::vector<BoxList> Fewest() const;

    private:
        size_t m_fewestSoFar = static_cast<size_t>(-1);
    };

    FigureVoxelizer();
    ~FigureVoxelizer();

    /// The command names the author may run, in the order of the commands' table.
    static const std::vector<std::string>& CommandNames();
    /// Runs a command by name; false (and a log line) for an unknown name.
    bool RunCommand(const std::string& name);

    // The pipeline.
    void ShowInfoAll();
    void CollectSurfaces();
    void CalcSurfacesBounds();
    void CreateSegmentsByVertex();
    static bool IsPlane(const Bounds& segmentBound);
    void CheckIsAllowed();
    void CheckIsAllowedOne();
    void ExpandSegments();
    void CreateBoxColliders();

    // Box merging.
    std::vector<BoxList> GetBestSegmentsCount(VariantList& variants, const BoxList& allSegments, int& deep);
    static bool ClearByIndex(BoxList& allSegments, int byIndex);
    /// Larger squared size first: negative when x goes before y.
    static int SortBoundBySizeDec(const Bounds& x, const Bounds& y);

    // Cube points and debug boxes.
    void FillFigurePoints();
    /// The cached debug box for a box, made on a miss.
    int GetObj(const Bounds& bounds);
    void ShowSegmentsBounds();
    void ShowExpandedSegmentsBounds();

    // Box helpers.
    static Bounds GetMutualBound(const Bounds& bound1, const Bounds& bound2) {
        return VoxelBox::MutualBound(bound1, bound2);
    }
    static bool Bound2InBound1Rounded(const Bounds& bound1, const Bounds& bound2) {
        return VoxelBox::InsideRounded(bound1, bound2);
    }

    // The facing-surface search and box cutting.
    void FindMirrorsNormals(int startIndex, int endIndex);
    BoxList CutBoundByOtherBounds2(const BoxList& cutedBounds, const Bounds& boxForCut, int logType);
    static Bounds GetCheckBound(const SurfaceTriangles& mySurface, const Bounds& myTriangleBound);
    static float GetBoundDist(const Bounds& b1, const Bounds& b2);
    static Vec3 Abs(const Vec3& direction);
    int SurfSortByDist(const SurfaceTriangles& x, const SurfaceTriangles& y) const;
    static int BoundBySize(const Bounds& x, const Bounds& y);
    static Bounds ConnectBounds(const Bounds& bound1, const Bounds& bound2);
    static Bounds SetOnSurface(const SurfaceTriangles& surface, const Bounds& bound);
    static Bounds CutDirectionFromBound(const SurfaceTriangles& surface, const Bounds& bound);

    // Surface checks.
    void CheckOnOneSurface();
    void CheckOnOneSurfaceBySurface();
    void CheckOnMirrorSurface();

    // Debug views and inspector tests.
    static Color GetColorByProgress(int index, int count);
    void ShowSurfaceTotalBound();
    void ShowSurfaceBounds();
    void ShowSurfaceTriangles();
    void ShowAllSurfaces();
    void CreateLineRenderersForSurfaces();
    int CreateLineRenderer(const std::string& name, const Bounds& totalBound);
    void ShowLastCalculatedBounds();
    void ShowTestBounds();
    void TestBounds();
    void TestSurfDistances();
    void TestCutBounds();
    void TestSurfaces();
    void TestFindMirrorsNormals();

    // The figure's object: its mesh, and what the commands write onto it.
    FigureMesh m_mesh;
    /// The object's box colliders, in the object's local coordinates.
    BoxList m_boxColliders;
    /// The figure's cube points.
    std::vector<Vec3> m_figurePoints;
    /// The debug objects the commands leave for inspection.
    DebugScene m_debug;

    // The component's fields; the author sets the indices and the test boxes and surfaces.
    std::vector<std::pair<Bounds, int>> m_dict;
    int m_segmentIndexForCheck = 0;
    Bounds m_b1;
    Bounds m_b2;
    Bounds m_b3;
    SurfacePtr m_s1;
    SurfacePtr m_s2;
    std::vector<SurfacePtr> m_surfaces;
    std::vector<Segment> m_segments;
    std::vector<Segment> m_expandedSegments;
    std::vector<std::vector<SurfacePtr>> m_surfaceMirrors;
    std::vector<Vec3> m_allVertices;
    std::vector<int> m_newTriangles;
    BoxList m_lastCalculatedBounds;
    int m_firstSurfaceIndex = 0;
    int m_secondSurfaceIndex = 1;
    int m_searchSurfaceStartIndex = 0;
    int m_searchSurfaceEndIndex = 2;
    SurfacePtr m_curCheckSurface;
    bool m_withLog = true;

private:
    void ShowSegments(const std::vector<Segment>& segments);
    void SearchTriangleBound(int surfaceIndex, int boundIndex, const std::vector<SurfacePtr>& mirrors);
    bool SurfaceIndexValid(int index, const char* field) const;
    void TryMerge(BoxList& into, const Bounds& box) const;
};
