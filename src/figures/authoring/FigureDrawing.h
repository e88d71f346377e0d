#pragma once
// A figure drawn as text: its name and which cells of the 5 x 5 x 5 grid of 0.2-unit cells are filled.

#include "engine/math/Math.h"
#include "figures/authoring/FigureMesh.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A figure's cells. The text form is a name line "figure NAME" and five slices "slice 1" to "slice 5", from
/// the one nearest the camera (z = -0.4) to the farthest (z = 0.4); each slice is five rows from the top
/// (y = 0.4) down, of five characters from the left (x = -0.4): '#' for a filled cell, '.' for an empty one.
/// Blank lines and lines starting with "//" are ignored.
struct FigureDrawing {
    static constexpr int kSize = 5;

    std::string name;
    /// Indexed by x + 5 * (y + 5 * z), each from 0 to 4.
    std::array<bool, kSize * kSize * kSize> filled{};

    bool Filled(int x, int y, int z) const;
    void SetFilled(int x, int y, int z, bool value);
    /// The centre of cell (x, y, z), computed as the voxelizer computes its fixed grid.
    static Vec3 CellCenter(int x, int y, int z);
    /// Centres of the filled cells, x slowest and z fastest: the order of a figure's cube points.
    std::vector<Vec3> Points() const;
    /// A closed mesh of the faces that filled cells do not share, wound outwards.
    FigureMesh ToMesh() const;
    std::string ToText() const;
    /// What differs between the drawing's cells and the points and boxes derived from its mesh, in a sentence;
    /// empty when the points are the filled cells' centres, in order, and the boxes cover exactly those cells.
    std::string Mismatch(const std::vector<Vec3>& points, const std::vector<Bounds>& boxes) const;

    /// Reads the text form; none, with a sentence naming the line in `error`, when it does not read.
    static std::optional<FigureDrawing> Parse(std::string_view text, std::string& error);
};
