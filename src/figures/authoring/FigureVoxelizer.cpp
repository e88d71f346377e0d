/*
 * Runs the voxelizer's commands by name and carries out the first steps of its pipeline.
 * ShowInfoAll chains the steps, which pass their results on through member fields instead of
 * return values, so their order matters. CollectSurfaces turns each mesh triangle into a surface
 * and merges surfaces until a pass changes nothing; CalcSurfacesBounds then brings the merged
 * surfaces' derived values up to date for the steps that read them.
 */
#include "figures/authoring/FigureVoxelizer.h"

#include "engine/system/Log.h"
#include "engine/system/Time.h"
#include "figures/authoring/Segment.h"
#include "figures/authoring/SurfaceTriangles.h"
#include "figures/authoring/VoxelBox.h"

// The two test surfaces start as empty objects, not null pointers.
FigureVoxelizer::FigureVoxelizer()
    : m_b1(VoxelBox::FromCenterSize({0, 1, 1}, {0, 1, 1})),
      m_b2(VoxelBox::FromCenterSize({0, 0, 0}, {0, 1, 1})),
      m_b3(VoxelBox::FromCenterSize({0, 0, 0}, {1, 1, 1})),
      m_s1(std::make_shared<SurfaceTriangles>()),
      m_s2(std::make_shared<SurfaceTriangles>()) {}

// The header only declares Segment, and a vector of Segment can be destroyed only where the full
// type is known, as it is here through Segment.h.
FigureVoxelizer::~FigureVoxelizer() = default;

namespace {

using Command = void (FigureVoxelizer::*)();

// Built on first use and shared by CommandNames and RunCommand, so a new entry shows up in both.
// "FindMirrorsNormals" maps to the Test method because a command takes no arguments, while the
// method of that name needs two indices.
const std::vector<std::pair<std::string, Command>>& Commands() {
    static const std::vector<std::pair<std::string, Command>> commands = {
        {"ShowInfoAll", &FigureVoxelizer::ShowInfoAll},
        {"CollectSurfaces", &FigureVoxelizer::CollectSurfaces},
        {"CalcSurfacesBounds", &FigureVoxelizer::CalcSurfacesBounds},
        {"CheckIsAllowed", &FigureVoxelizer::CheckIsAllowed},
        {"CheckIsAllowedOne", &FigureVoxelizer::CheckIsAllowedOne},
        {"ExpandSegments", &FigureVoxelizer::ExpandSegments},
        {"FillFigurePoints", &FigureVoxelizer::FillFigurePoints},
        {"ShowSegmentsBounds", &FigureVoxelizer::ShowSegmentsBounds},
        {"ShowExpandedSegmentsBounds", &FigureVoxelizer::ShowExpandedSegmentsBounds},
        {"FindMirrorsNormals", &FigureVoxelizer::TestFindMirrorsNormals},
        {"CheckOnOneSurface", &FigureVoxelizer::CheckOnOneSurface},
        {"CheckOnOneSurfaceBySurface", &FigureVoxelizer::CheckOnOneSurfaceBySurface},
        {"CheckOnMirrorSurface", &FigureVoxelizer::CheckOnMirrorSurface},
        {"ShowSurfaceTotalBound", &FigureVoxelizer::ShowSurfaceTotalBound},
        {"ShowSurfaceBounds", &FigureVoxelizer::ShowSurfaceBounds},
        {"ShowSurfaceTriangles", &FigureVoxelizer::ShowSurfaceTriangles},
        {"ShowAllSurfaces", &FigureVoxelizer::ShowAllSurfaces},
        {"CreateLineRenderersForSurfaces", &FigureVoxelizer::CreateLineRenderersForSurfaces},
        {"ShowLastCalculatedBounds", &FigureVoxelizer::ShowLastCalculatedBounds},
        {"ShowTestBounds", &FigureVoxelizer::ShowTestBounds},
        {"TestBounds", &FigureVoxelizer::TestBounds},
        {"TestSurfDistances", &FigureVoxelizer::TestSurfDistances},
        {"TestCutBounds", &FigureVoxelizer::TestCutBounds},
        {"TestSurfaces", &FigureVoxelizer::TestSurfaces},
    };
    return commands;
}

}  // namespace

const std::vector<std::string>& FigureVoxelizer::CommandNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, command] : Commands()) out.push_back(name);
        return out;
    }();
    return names;
}

bool FigureVoxelizer::RunCommand(const std::string& name) {
    for (const auto& [commandName, command] : Commands()) {
        if (commandName != name) continue;
        // The view must be opened before the command runs, so that the objects it makes land under
        // its title.
        m_debug.BeginView(name);
        (this->*command)();
        // True means that the name was found. A command that stops early on a bad mesh still gives
        // true, and its error is in the log.
        return true;
    }
    Log::Error("FigureVoxelizer has no command named \"{}\"", name);
    return false;
}

void FigureVoxelizer::ShowInfoAll() {
    double start = Time::RealSinceStartup();
    // The mesh is in the figure's local coordinates, and so are the debug objects and the colliders: the figure
    // stands at the origin for the authoring tools.
    if (std::string problem = m_mesh.Problem(); !problem.empty()) {
        // CollectSurfaces makes the same check, but its return would not stop the steps after it,
        // which would then work on surfaces left from an earlier run.
        Log::Error("ShowInfoAll: {}", problem);
        return;
    }
    // The steps are called directly and not through RunCommand, which would open a view for each
    // of them.
    CollectSurfaces();
    CalcSurfacesBounds();
    CreateSegmentsByVertex();
    CheckIsAllowed();
    ExpandSegments();
    CreateBoxColliders();
    Log::Info("End for {}s", VoxelBox::Text(static_cast<float>(Time::RealSinceStartup() - start)));
    Log::Info("Last point is ExpandSegments. Manualy");
}

void FigureVoxelizer::CollectSurfaces() {
    if (std::string problem = m_mesh.Problem(); !problem.empty()) {
        Log::Error("CollectSurfaces: {}", problem);
        return;
    }
    // The triangles are read through these member copies, which are refreshed on each run.
    m_allVertices = m_mesh.positions;
    m_newTriangles = m_mesh.triangles;
    std::vector<SurfacePtr> pending;
    for (size_t j = 0; j < m_newTriangles.size() / 3; ++j)
        pending.push_back(std::make_shared<SurfaceTriangles>(
            std::vector<Vec3>{m_allVertices[m_newTriangles[3 * j]], m_allVertices[m_newTriangles[3 * j + 1]],
                              m_allVertices[m_newTriangles[3 * j + 2]]}));
    Log::Info("potentialSurfaces {}", pending.size());

    int passes = 0;
    bool merged = false;
    // One pass is not enough, because a seed is compared only as it was before it grew. Take
    // triangles A, B, C where A touches B, B touches C, but A does not touch C: pass 1 gives AB
    // and C, pass 2 gives ABC, and pass 3 merges nothing and ends the loop. Each merging pass
    // lowers the number of surfaces, so the loop ends.
    do {
        std::vector<SurfacePtr> pass;
        merged = false;
        while (!pending.empty()) {
            SurfacePtr seed = pending.front();
            std::vector<SurfacePtr> rest;
            std::vector<SurfacePtr> collected;
            for (size_t k = 1; k < pending.size(); ++k) {
                if (pending[k]->OnOneSurface(*seed, false))
                    collected.push_back(pending[k]);
                else
                    rest.push_back(pending[k]);
            }
            // Concat waits until the scan is over, so the seed keeps the same triangles for each
            // comparison. The seed's own triangles stay first, and with them its facing.
            for (const SurfacePtr& s : collected) seed->Concat(*s);
            if (!collected.empty()) merged = true;
            pass.push_back(seed);
            // Surfaces that did not match become the next candidates, so each surface ends up in
            // this pass either as a seed or inside one.
            pending = std::move(rest);
        }
        pending = std::move(pass);
        ++passes;
    } while (merged);

    m_surfaces = std::move(pending);
    Log::Info("Find surfaces iterations {}; surfaces found {}", passes, m_surfaces.size());
}

void FigureVoxelizer::CalcSurfacesBounds() {
    // Concat leaves the derived values stale, and a surface that is alone in the last pass is not
    // compared again. Without this step it would keep the bounds from before its last merge.
    for (const SurfacePtr& surface : m_surfaces) surface->CalcBounds(false);
}

bool FigureVoxelizer::SurfaceIndexValid(int index, const char* field) const {
    // The sign is tested first, because a negative index turns into a huge number in the cast.
    if (index >= 0 && static_cast<size_t>(index) < m_surfaces.size()) return true;
    Log::Error("{} is {}, but there are {} surfaces", field, index, m_surfaces.size());
    return false;
}
