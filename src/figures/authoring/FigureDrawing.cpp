/*
 * Turns a 5 x 5 x 5 grid of filled cells into text, a mesh and a list of cell centres, and reads
 * the text back. Filled is the common way to read a cell, and its answer for places outside the
 * grid is what closes the mesh at the border. Points and ToMesh use the same unit coordinates, so
 * Mismatch can compare points and boxes derived from the mesh with the drawing they came from.
 * Parse is a small state machine over lines: name first, then each slice header followed by its
 * rows.
 */
#include "figures/authoring/FigureDrawing.h"

#include "figures/authoring/VoxelBox.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

namespace {

// Narrows the view without copying any text. The '\r' is dropped only at the end, which lets text
// with Windows line ends parse.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

/// Lattice coordinate i (0 to 5) of a cell corner in units: -0.5 to 0.5 in steps of 0.2.
float Corner(int i) {
    // The cell with index 0 runs from Corner(0) = -0.5 to Corner(1) = -0.3, around its centre at
    // -0.4.
    return static_cast<float>(2 * i - 5) / 10.0f;
}

}  // namespace

bool FigureDrawing::Filled(int x, int y, int z) const {
    // Places outside the grid count as empty, so ToMesh can ask for the neighbour of a border cell
    // and gets a face there.
    if (x < 0 || y < 0 || z < 0 || x >= kSize || y >= kSize || z >= kSize) return false;
    return filled[x + kSize * (y + kSize * z)];
}

void FigureDrawing::SetFilled(int x, int y, int z, bool value) {
    // No range check is made here, unlike in Filled: each coordinate must be 0 to 4.
    filled[x + kSize * (y + kSize * z)] = value;
}

Vec3 FigureDrawing::CellCenter(int x, int y, int z) {
    return Vec3(x - 2, y - 2, z - 2) / 5.0f;
}

std::vector<Vec3> FigureDrawing::Points() const {
    std::vector<Vec3> points;
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            for (int z = 0; z < kSize; ++z)
                if (Filled(x, y, z)) points.push_back(CellCenter(x, y, z));
    return points;
}

FigureMesh FigureDrawing::ToMesh() const {
    FigureMesh mesh;
    // Keys are lattice integers, so a corner used by several faces becomes one vertex without
    // comparing floats: a lone filled cell gives 8 vertices and 12 triangles.
    std::map<std::tuple<int, int, int>, int> vertexOf;
    auto vertex = [&](int i, int j, int k) {
        // The stored index is the size of the list before the append, so a new corner's position
        // must be added at once to keep the two in step.
        auto [it, added] = vertexOf.try_emplace({i, j, k}, static_cast<int>(mesh.positions.size()));
        if (added) mesh.positions.emplace_back(Corner(i), Corner(j), Corner(k));
        return it->second;
    };
    for (int z = 0; z < kSize; ++z)
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (!Filled(x, y, z)) continue;
                const int cell[3] = {x, y, z};
                for (int axis = 0; axis < 3; ++axis)
                    for (int side : {-1, 1}) {
                        int neighbour[3] = {x, y, z};
                        neighbour[axis] += side;
                        // A face between two filled cells lies inside the solid. Both cells skip
                        // it, so two filled neighbours give 10 faces instead of 12.
                        if (Filled(neighbour[0], neighbour[1], neighbour[2])) continue;
                        // Corners of the face: u and v are the two other axes, in the order that makes
                        // Cross(u, v) the face's axis, so the winding below points the normal outwards.
                        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
                        int corner[4][3];
                        for (int c = 0; c < 4; ++c) {
                            // On the high side the face lies one lattice step further along its
                            // axis. For c = 0 to 3 the (u, v) offsets run (0,0), (1,0), (1,1),
                            // (0,1), once around the face.
                            corner[c][axis] = cell[axis] + (side > 0 ? 1 : 0);
                            corner[c][u] = cell[u] + (c == 1 || c == 2 ? 1 : 0);
                            corner[c][v] = cell[v] + (c >= 2 ? 1 : 0);
                        }
                        int ids[4];
                        for (int c = 0; c < 4; ++c) ids[c] = vertex(corner[c][0], corner[c][1], corner[c][2]);
                        // Both rows split the quad along corners 0 and 2. The second row turns the
                        // other way round, because on the low side outwards is the negative axis.
                        const int order[2][6] = {{0, 1, 2, 0, 2, 3}, {0, 2, 1, 0, 3, 2}};
                        for (int t : order[side > 0 ? 0 : 1]) mesh.triangles.push_back(ids[t]);
                    }
            }
    return mesh;
}

std::string FigureDrawing::Mismatch(const std::vector<Vec3>& points, const std::vector<Bounds>& boxes) const {
    std::vector<Vec3> expected = Points();
    // Equal counts are needed before the loop below, which uses one index for both lists.
    if (points.size() != expected.size())
        return fmt::format("{} points were derived for {} filled cells", points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i)
        if (!Math::Approximately(points[i], expected[i]))
            return fmt::format("point {} is {} where the cell {} was expected", i, VoxelBox::Text(points[i]),
                               VoxelBox::Text(expected[i]));
    // Only cell centres are tested, and in both directions: a filled cell without a box and an
    // empty cell inside a box each count as a mismatch.
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            for (int z = 0; z < kSize; ++z) {
                Vec3 center = CellCenter(x, y, z);
                bool covered = std::any_of(boxes.begin(), boxes.end(),
                                           [&](const Bounds& box) { return VoxelBox::Contains(box, center); });
                if (covered != Filled(x, y, z))
                    return fmt::format("the cell at {} is {} but {} by the boxes", VoxelBox::Text(center),
                                       Filled(x, y, z) ? "filled" : "empty", covered ? "covered" : "not covered");
            }
    return {};
}

std::string FigureDrawing::ToText() const {
    std::string text = "figure " + name + "\n";
    for (int z = 0; z < kSize; ++z) {
        text += fmt::format("slice {}\n", z + 1);
        // Rows go from the top down, y = 4 first, to match the row order that Parse expects.
        for (int y = kSize - 1; y >= 0; --y) {
            for (int x = 0; x < kSize; ++x) text += Filled(x, y, z) ? '#' : '.';
            text += '\n';
        }
    }
    return text;
}

std::optional<FigureDrawing> FigureDrawing::Parse(std::string_view text, std::string& error) {
    FigureDrawing drawing;
    bool named = false;
    int slice = 0, row = 0;
    int lineNumber = 0;
    // The lambda reads lineNumber when it is called, so a message names the line being read, or
    // the last line once the loop is over.
    auto fail = [&](std::string message) {
        error = fmt::format("line {}: {}", lineNumber, message);
        return std::nullopt;
    };
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        // A last line without a line break leaves an empty view, which ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.starts_with("//")) continue;
        if (!named) {
            if (!line.starts_with("figure ") || Trim(line.substr(7)).empty())
                return fail("a drawing begins with \"figure NAME\"");
            drawing.name = std::string(Trim(line.substr(7)));
            named = true;
            continue;
        }
        if (line.starts_with("slice")) {
            // A slice's row count can be judged only when the next header arrives; the last slice
            // is judged after the loop.
            if (slice > 0 && row < kSize) return fail(fmt::format("slice {} has {} rows, not 5", slice, row));
            if (slice == kSize) return fail("a drawing has five slices");
            // Headers must count up from 1 without gaps, since the slice number alone decides the
            // z of the rows that follow.
            if (Trim(line.substr(5)) != std::to_string(slice + 1))
                return fail(fmt::format("expected \"slice {}\"", slice + 1));
            ++slice;
            row = 0;
            continue;
        }
        if (slice == 0) return fail("expected \"slice 1\" before the first row");
        if (row == kSize) return fail(fmt::format("slice {} has more than 5 rows", slice));
        if (line.size() != kSize || line.find_first_not_of("#.") != std::string_view::npos)
            return fail("a row is five characters, each '#' (filled) or '.' (empty)");
        // The first row of slice 1 has row = 0 and slice = 1, so it fills y = 4, z = 0. The size
        // check above keeps x within the grid.
        for (int x = 0; x < kSize; ++x) drawing.SetFilled(x, kSize - 1 - row, slice - 1, line[x] == '#');
        ++row;
    }
    if (!named) return fail("the drawing is empty");
    if (slice < kSize || row < kSize) return fail(fmt::format("the drawing ends in slice {}, row {}", slice, row));
    return drawing;
}
