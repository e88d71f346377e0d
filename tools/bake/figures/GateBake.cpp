#include "bake/figures/GateBake.h"

#include "bake/figures/FigureBake.h"
#include "figures/authoring/VoxelBox.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Matrix = std::array<std::array<int, 3>, 3>;

constexpr float kCell = 0.2f;
/// The frame reaches this far from the hole's centre in y and z, 0.7 beyond the widest hole, so that the world
/// shows around the gate until the figure is in it; a piece is 0.4 thick along the track.
constexpr float kFrameExtent = 1.2f;
constexpr float kPieceThickness = 0.4f;
/// The hole's outline: this wide on the wall, standing this far proud of the wall's face towards the figure.
constexpr float kRimWidth = 0.07f;
constexpr float kRimDepth = 0.012f;
/// The light line along the frame's outer border, this wide on the wall's front face.
constexpr float kEdgeWidth = 0.05f;
/// A lining stands this far off the wall into the hole, clear of the passing figure's boxes 0.015 inside the cell.
constexpr float kLiningDepth = 0.004f;

int Determinant(const Matrix& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

/// The smallest of the four turns, as a sorted list: equal for silhouettes that differ only by a turn.
std::vector<std::pair<int, int>> Canonical(const Silhouette& silhouette) {
    std::vector<std::pair<int, int>> best(silhouette.begin(), silhouette.end());
    Silhouette turned = silhouette;
    for (int i = 0; i < 3; ++i) {
        turned = Turned(turned);
        std::vector<std::pair<int, int>> cells(turned.begin(), turned.end());
        best = std::min(best, cells);
    }
    return best;
}

/// Where the wall intervals of a quadrant begin and end along one of its axes: the three cells that reach into
/// it (the middle one only half), then the solid rest of the frame.
constexpr float kEdges[5] = {0.0f, 0.1f, 0.3f, 0.5f, kFrameExtent};

/// A strip on the front face (towards -x, where the figure comes from) over y and z from `low` to `high`.
Bounds Rim(Vec2 low, Vec2 high) {
    const float face = -kPieceThickness / 2;
    return VoxelBox::FromMinMax({face - kRimDepth, low.x, low.y}, {face, high.x, high.y});
}

bool IsWall(const bool open[4][4], int a, int b) {
    return a >= 0 && b >= 0 && a < 4 && b < 4 && !open[a][b];
}

/// Calls `side(a, b, toward, acrossY)` for every side of an open cell (a, b) of the quadrant's grid that a wall cell
/// bounds: across y towards row a + toward, or across z towards column b + toward (toward is -1 or 1).
template <typename Side>
void ForEachWallSide(const bool open[4][4], Side side) {
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b) {
            if (!open[a][b]) continue;
            for (int toward : {-1, 1}) {
                if (IsWall(open, a + toward, b)) side(a, b, toward, true);
                if (IsWall(open, a, b + toward)) side(a, b, toward, false);
            }
        }
}

/// The parts of a strip, over y and z, that none of `taken` covers: a fading gate blends each strip once, so where
/// two strips overlapped their corner showed darker than the rest of the outline.
std::vector<Bounds> Uncovered(const Bounds& strip, const std::vector<Bounds>& taken) {
    constexpr float kSliver = 1e-4f;
    std::vector<Bounds> parts{strip};
    for (const Bounds& cover : taken) {
        std::vector<Bounds> left;
        for (const Bounds& part : parts) {
            Vec3 low = part.Min(), high = part.Max(), coverLow = cover.Min(), coverHigh = cover.Max();
            float y0 = std::max(low.y, coverLow.y), y1 = std::min(high.y, coverHigh.y);
            float z0 = std::max(low.z, coverLow.z), z1 = std::min(high.z, coverHigh.z);
            if (y1 - y0 < kSliver || z1 - z0 < kSliver) {
                left.push_back(part);
                continue;
            }
            auto keep = [&](float ya, float yb, float za, float zb) {
                if (yb - ya >= kSliver && zb - za >= kSliver)
                    left.push_back(VoxelBox::FromMinMax({low.x, ya, za}, {high.x, yb, zb}));
            };
            keep(low.y, y0, low.z, high.z);
            keep(y1, high.y, low.z, high.z);
            keep(y0, y1, low.z, z0);
            keep(y0, y1, z1, high.z);
        }
        parts = std::move(left);
    }
    return parts;
}

/// The strips along every edge between an open cell and a wall cell of the quadrant's grid, on the wall's side. A
/// strip reaches on over the wall at its ends so that the outline turns its corners closed; where strips meet, the
/// later one leaves out what an earlier one covers. The cells next to the quadrant's own borders are halves of
/// cells shared with the next quadrant, open or shut on both sides alike, so no outline runs along those borders.
std::vector<Bounds> HoleRims(const bool open[4][4]) {
    auto wall = [&](int a, int b) { return IsWall(open, a, b); };
    std::vector<Bounds> strips;
    ForEachWallSide(open, [&](int a, int b, int side, bool acrossY) {
        if (acrossY) {
            // The wall row a + side, along z over this cell.
            float y = side > 0 ? kEdges[a + 1] : kEdges[a];
            float y0 = side > 0 ? y : y - kRimWidth, y1 = side > 0 ? y + kRimWidth : y;
            float z0 = kEdges[b] - (wall(a + side, b - 1) && b > 0 ? kRimWidth : 0);
            float z1 = kEdges[b + 1] + (wall(a + side, b + 1) ? kRimWidth : 0);
            strips.push_back(Rim({y0, std::max(0.0f, z0)}, {y1, z1}));
        } else {
            // The wall column b + side, along y over this cell.
            float z = side > 0 ? kEdges[b + 1] : kEdges[b];
            float z0 = side > 0 ? z : z - kRimWidth, z1 = side > 0 ? z + kRimWidth : z;
            float y0 = kEdges[a] - (wall(a - 1, b + side) && a > 0 ? kRimWidth : 0);
            float y1 = kEdges[a + 1] + (wall(a + 1, b + side) ? kRimWidth : 0);
            strips.push_back(Rim({std::max(0.0f, y0), z0}, {y1, z1}));
        }
    });
    std::vector<Bounds> rims;
    for (const Bounds& strip : strips)
        for (const Bounds& part : Uncovered(strip, rims)) rims.push_back(part);
    return rims;
}

/// A thin box on each side of the hole's cells that a wall cell of the quadrant bounds, through the wall's whole
/// thickness. As with the outline, the sides along the quadrant's own borders belong to no wall.
std::vector<Bounds> HoleLinings(const bool open[4][4]) {
    const float front = -kPieceThickness / 2, back = kPieceThickness / 2;
    std::vector<Bounds> linings;
    ForEachWallSide(open, [&](int a, int b, int side, bool acrossY) {
        if (acrossY) {
            float y = side > 0 ? kEdges[a + 1] : kEdges[a];
            float y0 = side > 0 ? y - kLiningDepth : y, y1 = side > 0 ? y : y + kLiningDepth;
            linings.push_back(VoxelBox::FromMinMax({front, y0, kEdges[b]}, {back, y1, kEdges[b + 1]}));
        } else {
            float z = side > 0 ? kEdges[b + 1] : kEdges[b];
            float z0 = side > 0 ? z - kLiningDepth : z, z1 = side > 0 ? z : z + kLiningDepth;
            linings.push_back(VoxelBox::FromMinMax({front, kEdges[a], z0}, {back, kEdges[a + 1], z1}));
        }
    });
    return linings;
}

/// The two strips of the frame's outer border that fall in the quadrant: along its top (y at the extent) and along
/// its far side (z at the extent), meeting in the corner.
std::vector<Bounds> FrameEdges() {
    return {Rim({kFrameExtent - kEdgeWidth, 0.0f}, {kFrameExtent, kFrameExtent}),
            Rim({0.0f, kFrameExtent - kEdgeWidth}, {kFrameExtent - kEdgeWidth, kFrameExtent})};
}

/// One cube child per box, named `name` and its index, drawn with a gate material of Configs/Level/Materials.
void AppendBoxes(std::string& text, const char* name, const std::vector<Bounds>& boxes, const char* material) {
    for (size_t i = 0; i < boxes.size(); ++i)
        text += fmt::format(
            "  - {{name: {}{}, position: {}, scale: {}, components: {{MeshFilter: {{m_primitive: Cube}}, "
            "MeshRenderer: {{m_materials: [Configs/Level/Materials/{}]}}}}}}\n",
            name, i, YamlVector(boxes[i].center), YamlVector(VoxelBox::Size(boxes[i])), material);
}

}  // namespace

const std::vector<Matrix>& QuarterTurnOrientations() {
    static const std::vector<Matrix> all = [] {
        std::vector<Matrix> result;
        std::array<int, 3> axes{0, 1, 2};
        do {
            for (int signs = 0; signs < 8; ++signs) {
                Matrix m{};
                for (int i = 0; i < 3; ++i) m[i][axes[i]] = (signs >> i) & 1 ? -1 : 1;
                if (Determinant(m) == 1) result.push_back(m);
            }
        } while (std::next_permutation(axes.begin(), axes.end()));
        return result;
    }();
    return all;
}

std::vector<Silhouette> FigureShadows(const FigureDrawing& drawing) {
    std::vector<Silhouette> shadows;
    for (const Matrix& m : QuarterTurnOrientations()) {
        Silhouette shadow;
        for (int x = 0; x < FigureDrawing::kSize; ++x)
            for (int y = 0; y < FigureDrawing::kSize; ++y)
                for (int z = 0; z < FigureDrawing::kSize; ++z) {
                    if (!drawing.Filled(x, y, z)) continue;
                    const int p[3] = {x - 2, y - 2, z - 2};
                    shadow.insert({m[1][0] * p[0] + m[1][1] * p[1] + m[1][2] * p[2],
                                   m[2][0] * p[0] + m[2][1] * p[1] + m[2][2] * p[2]});
                }
        shadows.push_back(std::move(shadow));
    }
    return shadows;
}

Silhouette Turned(const Silhouette& silhouette) {
    Silhouette turned;
    for (auto [y, z] : silhouette) turned.insert({-z, y});
    return turned;
}

std::vector<Silhouette> PuzzleSilhouettes(const FigureDrawing& drawing) {
    std::vector<Silhouette> shadows = FigureShadows(drawing);
    std::map<std::vector<std::pair<int, int>>, Silhouette> classes;
    for (const Silhouette& shadow : shadows) classes.try_emplace(Canonical(shadow), shadow);
    std::vector<Silhouette> puzzles;
    for (const auto& entry : classes) {
        const Silhouette& silhouette = entry.second;
        bool someHit = std::any_of(shadows.begin(), shadows.end(), [&](const Silhouette& shadow) {
            return !std::includes(silhouette.begin(), silhouette.end(), shadow.begin(), shadow.end());
        });
        if (someHit) puzzles.push_back(silhouette);
    }
    return puzzles;
}

std::array<GatePiece, 4> GatePieces(const Silhouette& hole, const std::string& baseName) {
    std::array<GatePiece, 4> pieces;
    for (int slot = 0; slot < 4; ++slot) {
        // The hole's cells as the slot sees them: undo the slot's turn about x.
        Quat toSlot = glm::inverse(Math::Euler(90.0f * slot, 0, 0));
        bool open[4][4] = {};
        for (auto [y, z] : hole) {
            Vec3 local = toSlot * Vec3(0, y * kCell, z * kCell);
            int ly = static_cast<int>(std::lround(local.y / kCell));
            int lz = static_cast<int>(std::lround(local.z / kCell));
            if (ly >= 0 && lz >= 0) open[ly][lz] = true;
        }
        // Walls everywhere else in the quadrant, merged greedily into rectangles: along z first, then down y.
        bool covered[4][4] = {};
        GatePiece& piece = pieces[slot];
        piece.name = fmt::format("{}Q{}", baseName, slot);
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) {
                if (open[a][b] || covered[a][b]) continue;
                int b2 = b;
                while (b2 + 1 < 4 && !open[a][b2 + 1] && !covered[a][b2 + 1]) ++b2;
                int a2 = a;
                auto rowFree = [&](int row) {
                    for (int k = b; k <= b2; ++k)
                        if (open[row][k] || covered[row][k]) return false;
                    return true;
                };
                while (a2 + 1 < 4 && rowFree(a2 + 1)) ++a2;
                for (int i = a; i <= a2; ++i)
                    for (int k = b; k <= b2; ++k) covered[i][k] = true;
                piece.walls.push_back(VoxelBox::FromMinMax({-kPieceThickness / 2, kEdges[a], kEdges[b]},
                                                           {kPieceThickness / 2, kEdges[a2 + 1], kEdges[b2 + 1]}));
            }
        piece.rims = HoleRims(open);
        piece.linings = HoleLinings(open);
    }
    return pieces;
}

std::string PieceYaml(const GatePiece& piece, const std::string& source) {
    std::string text = fmt::format(
        "# Baked from {}: one quadrant of the frame; its boxes are the walls.\nname: {}\ntag: Wall\ncomponents:\n"
        "  Level.GateCorner: {{}}\n",
        source, piece.name);
    for (size_t i = 0; i < piece.walls.size(); ++i)
        text += fmt::format("  BoxCollider{}: {{center: {}, size: {}}}\n", i == 0 ? "" : fmt::format("#{}", i + 1),
                            YamlVector(piece.walls[i].center), YamlVector(VoxelBox::Size(piece.walls[i])));
    text += "children:\n";
    AppendBoxes(text, "Block", piece.walls, "Gate");
    AppendBoxes(text, "Rim", piece.rims, "GateRim");
    AppendBoxes(text, "Lining", piece.linings, "GateLining");
    AppendBoxes(text, "Edge", FrameEdges(), "GateEdge");
    return text;
}

std::string GateConfigsYaml(const std::string& figureName, const std::vector<std::array<std::string, 4>>& piecePaths,
                            const std::string& source) {
    std::string text = fmt::format(
        "# Baked from {}: one sequence per silhouette; every piece may open the frame, so each hole comes in all "
        "four turns.\nname: {}Gates\nfrom: Prefabs/Level/Gates/FigureGates\ncomponents:\n  Level.GateConfigs:\n"
        "    m_supportedFormName: {}\n    m_sequences:\n",
        source, figureName, figureName);
    for (const auto& paths : piecePaths)
        text += fmt::format("      - m_corners: [{}, {}, {}, {}]\n", paths[0], paths[1], paths[2], paths[3]);
    return text;
}
