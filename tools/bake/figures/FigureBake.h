#pragma once
// Baking a figure drawing into what the game loads: the mesh of its exposed cube faces, its cube points and its
// box colliders (derived by the voxelizer from that mesh), and the figure template that holds them.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "figures/authoring/FigureDrawing.h"

#include <memory>
#include <string>
#include <vector>

/// One figure as the game needs it.
struct BakedFigure {
    std::string name;
    std::vector<Vec3> points;
    /// Rounded as the game's colliders are: 0.03 smaller than the cells they cover, so neighbours keep a gap.
    std::vector<Bounds> boxes;
    /// Only the faces that no two cells share, each face mapped uv 0..1 so that the edge line outlines every cube.
    std::unique_ptr<Mesh> mesh;
};

/// Whether the filled cells form one piece through shared faces.
bool IsConnected(const FigureDrawing& drawing);
/// False, with a sentence in `error`, for a drawing that is not one connected piece or whose voxelized points
/// and boxes differ from its cells.
bool BakeFigure(const FigureDrawing& drawing, BakedFigure& figure, std::string& error);
/// The figure template: the shared base "Prefabs/Figures/Figure" with the figure's mesh, points and colliders.
std::string FigureTemplateYaml(const BakedFigure& figure, const std::string& source);
/// "[x, y, z]" in the shortest form that reads back exactly.
std::string YamlVector(const Vec3& v);
