#pragma once
// Reading the authoring tool's inputs (figure drawings and Wavefront OBJ meshes) and writing its JSON result.

#include "figures/authoring/FigureDrawing.h"
#include "figures/authoring/FigureMesh.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// A figure to voxelize: its mesh, and its drawing when it came from one.
struct FigureInput {
    FigureMesh mesh;
    std::optional<FigureDrawing> drawing;
};

/// Reads a Wavefront OBJ file's vertex positions and faces (polygons are split into triangles). False, with a
/// sentence in `error`, for a file that cannot be read, a malformed vertex or face line, or an unusable mesh.
bool ReadObjMesh(const std::filesystem::path& file, FigureMesh& mesh, std::string& error);

/// Reads a figure file: a ".obj" file as a mesh, anything else as a figure drawing turned into its mesh.
bool ReadFigureInput(const std::filesystem::path& file, FigureInput& input, std::string& error);

/// {"points": [[x, y, z], ...], "boxes": [{"center": [x, y, z], "size": [x, y, z]}, ...]}, numbers in their
/// shortest float form.
std::string FigureJson(const std::vector<Vec3>& points, const std::vector<Bounds>& boxes);
