/*
 * Turns one figure drawing into its mesh, points and boxes, and those into template text.
 * BakeFigure checks that the drawing is one piece, runs the voxelizer on the drawing's mesh and
 * compares the outcome with the cells before it fills the figure. The mesh it keeps is not the one
 * the voxelizer saw: ExposedFaces builds it from the cells. FigureTemplateYaml then needs a figure
 * that BakeFigure has filled.
 */
#include "bake/figures/FigureBake.h"

#include "engine/render/Mesh.h"
#include "engine/system/Log.h"
#include "figures/CollidersRound.h"
#include "figures/authoring/FigureVoxelizer.h"
#include "figures/authoring/VoxelBox.h"

#include <fmt/format.h>

#include <array>

namespace {

// Edge length of a cube. It must equal the spacing of FigureDrawing::CellCenter, or neighbouring
// faces would gap or overlap.
constexpr float kCell = 0.2f;
constexpr int kSize = FigureDrawing::kSize;

/// One cube face as the engine's own cube lays it out, so that the figure draws like the animation cubes.
void AddFace(Mesh& mesh, std::vector<uint32_t>& indices, const Vec3& center, const Vec3& n) {
    // The faces looking up and down need another `up`, because a vector parallel to `n` would make
    // the cross product below zero.
    Vec3 up = n.y > 0.5f ? Vec3(0, 0, 1) : n.y < -0.5f ? Vec3(0, 0, -1) : Vec3(0, 1, 0);
    Vec3 right = glm::cross(up, -n);
    // Taken before the corners are added, so it is the index of the first one. Faces share no
    // vertices, since each needs its own normal and uv.
    auto base = static_cast<uint32_t>(mesh.positions.size());
    const Vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const Vec2& c : corners) {
        // For n = (0, 0, -1), right is +x and up is +y, so the first corner lies at (-0.1, -0.1,
        // -0.1) from the center.
        mesh.positions.push_back(center + (n * 0.5f + right * (c.x - 0.5f) + up * (c.y - 0.5f)) * kCell);
        mesh.normals.push_back(n);
        mesh.uv.push_back(c);
    }
    // Two triangles along the diagonal from corner 0 to corner 2, both wound so that the cross
    // product of their edges points along `n`.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Asks for neighbours at -1 and kSize too, so Filled has to answer false outside the grid. Two
// cells side by side give 10 faces: 12 less the two that touch.
std::unique_ptr<Mesh> ExposedFaces(const FigureDrawing& drawing) {
    auto mesh = std::make_unique<Mesh>();
    std::vector<uint32_t> indices;
    const std::array<std::array<int, 3>, 6> directions{
        {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            for (int z = 0; z < kSize; ++z) {
                if (!drawing.Filled(x, y, z)) continue;
                for (const auto& d : directions)
                    if (!drawing.Filled(x + d[0], y + d[1], z + d[2]))
                        AddFace(*mesh, indices, FigureDrawing::CellCenter(x, y, z), Vec3(d[0], d[1], d[2]));
            }
    mesh->SetTriangles(std::move(indices));
    mesh->RecalculateBounds();
    return mesh;
}

// Rounds size and center separately, then shrinks the size; the maximum with zero keeps a very
// thin box from getting a negative size.
Bounds Rounded(const Bounds& box) {
    Vec3 size = VoxelBox::Size(box), center = box.center;
    for (int a = 0; a < 3; ++a) {
        size[a] = static_cast<float>(
            std::max(0.0, CollidersRound::RoundToStep(size[a], CollidersRound::s_maxSizeStepOnUnits) -
                              CollidersRound::s_decSizeDelta));
        center[a] = static_cast<float>(CollidersRound::RoundToStep(center[a], CollidersRound::s_maxCenterStepOnUnits));
    }
    return VoxelBox::FromCenterSize(center, size);
}

}  // namespace

std::string YamlVector(const Vec3& v) {
    // Adding zero writes -0 as 0.
    return fmt::format("[{}, {}, {}]", v.x + 0.0f, v.y + 0.0f, v.z + 0.0f);
}

// Flood fill from the first filled cell: the drawing is one piece if the fill reaches as many
// cells as are filled. An empty drawing is not connected.
bool IsConnected(const FigureDrawing& drawing) {
    std::array<bool, kSize * kSize * kSize> seen{};
    std::vector<std::array<int, 3>> stack;
    int filled = 0;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            for (int z = 0; z < kSize; ++z)
                if (drawing.Filled(x, y, z)) {
                    if (filled++ == 0) stack.push_back({x, y, z});
                }
    int reached = 0;
    while (!stack.empty()) {
        auto [x, y, z] = stack.back();
        stack.pop_back();
        // Neighbours are pushed unchecked and sorted out here. Filled must be asked first: it
        // rejects cells outside the grid before they could index `seen`. A cell may be pushed
        // several times but is counted once.
        if (!drawing.Filled(x, y, z) || seen[x + kSize * (y + kSize * z)]) continue;
        seen[x + kSize * (y + kSize * z)] = true;
        ++reached;
        for (int a = 0; a < 3; ++a)
            for (int side : {-1, 1}) {
                std::array<int, 3> next{x, y, z};
                next[a] += side;
                stack.push_back(next);
            }
    }
    return filled > 0 && reached == filled;
}

// `figure` is left untouched on failure, since it is written only after the last check.
bool BakeFigure(const FigureDrawing& drawing, BakedFigure& figure, std::string& error) {
    if (!IsConnected(drawing)) {
        error = "the filled cells are not one piece joined face to face";
        return false;
    }
    FigureVoxelizer voxelizer;
    voxelizer.m_mesh = drawing.ToMesh();
    // The voxelizer's errors arrive through the log, so the count is compared with its value from
    // before; earlier errors do not fail this figure.
    const int errorsBefore = Log::ErrorCount();
    voxelizer.ShowInfoAll();
    voxelizer.FillFigurePoints();
    if (Log::ErrorCount() > errorsBefore) {
        error = "the voxelizer reported an error (see the log)";
        return false;
    }
    if (std::string mismatch = drawing.Mismatch(voxelizer.m_figurePoints, voxelizer.m_boxColliders);
        !mismatch.empty()) {
        error = "the voxelized figure differs from its drawing: " + mismatch;
        return false;
    }
    figure.name = drawing.name;
    figure.points = voxelizer.m_figurePoints;
    // The loop below appends, so boxes from an earlier use of `figure` must go first.
    figure.boxes.clear();
    for (const Bounds& box : voxelizer.m_boxColliders) figure.boxes.push_back(Rounded(box));
    figure.mesh = ExposedFaces(drawing);
    return true;
}

std::string FigureTemplateYaml(const BakedFigure& figure, const std::string& source) {
    std::string text =
        fmt::format("# Baked from {}.\nname: {}\nfrom: Prefabs/Figures/Figure\ncomponents:\n", source, figure.name);
    // Doubled braces print as single ones: a figure T gives {m_mesh: Figures/Meshes/T}. BakeOne
    // writes the mesh under the same path, so the two must change together.
    text += fmt::format("  MeshFilter: {{m_mesh: Figures/Meshes/{}}}\n", figure.name);
    // Every figure shares the three cube animations; each asset runs one animation at a time.
    text += "  Figure:\n";
    text += "    m_resurectParams: Configs/Figures/CubeAnimFlyIn\n";
    text += "    m_endDeadParams: Configs/Figures/CubeAnimEndDead\n";
    text += "    m_explodeParams: Configs/Figures/CubeAnimChange\n";
    text += "    m_points:\n";
    for (const Vec3& p : figure.points) text += "      - " + YamlVector(p) + "\n";
    // The first box is BoxCollider and the next ones BoxCollider#2, BoxCollider#3 and so on, which
    // keeps the keys of the mapping distinct.
    for (size_t i = 0; i < figure.boxes.size(); ++i)
        text += fmt::format("  BoxCollider{}: {{isTrigger: true, center: {}, size: {}}}\n",
                            i == 0 ? "" : fmt::format("#{}", i + 1), YamlVector(figure.boxes[i].center),
                            YamlVector(VoxelBox::Size(figure.boxes[i])));
    return text;
}
