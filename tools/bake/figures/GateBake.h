#pragma once
// Baking a figure's gates: every distinct silhouette of the figure that makes a real puzzle becomes one corner
// sequence of four quadrant pieces, so that the gate's four turns show the hole in all four turns.

#include "engine/math/Math.h"
#include "figures/authoring/FigureDrawing.h"

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

/// The cells of a hole in the gate's plane: pairs (y, z) of cell offsets from the centre, each from -2 to 2.
using Silhouette = std::set<std::pair<int, int>>;

/// The 24 quarter-turn orientations, as integer matrices acting on cell offsets.
const std::vector<std::array<std::array<int, 3>, 3>>& QuarterTurnOrientations();
/// The shadow of the figure along the track (x) in each of the 24 orientations.
std::vector<Silhouette> FigureShadows(const FigureDrawing& drawing);
/// The silhouette turned a quarter about the track.
Silhouette Turned(const Silhouette& silhouette);
/// One of each class of shadows equal up to the gate's turns, kept only when some orientation of the figure does
/// not fit it (a hole that everything passes is no puzzle), in a fixed order.
std::vector<Silhouette> PuzzleSilhouettes(const FigureDrawing& drawing);

/// One quadrant piece: its wall boxes in the slot's own coordinates (the quadrant y, z from 0 to 1.2), the thin
/// strips on the walls' front face that outline the hole, so that the hole, not the seams between blocks, is what
/// the eye meets, the linings of the hole's sides through the wall, drawn like the outline, so that from the
/// camera above the track the whole opening reads dark and at its full size, not as the sliver seen through it.
/// Every piece also gets the light strips along the frame's outer border, so that the flat wall reads as a solid
/// slab; those are the same for all pieces.
struct GatePiece {
    std::string name;
    std::vector<Bounds> walls;
    std::vector<Bounds> rims;
    std::vector<Bounds> linings;
};

/// The four pieces of slot 0 to 3 (each slot turned 90 degrees more about x) that leave exactly the hole open.
std::array<GatePiece, 4> GatePieces(const Silhouette& hole, const std::string& baseName);
std::string PieceYaml(const GatePiece& piece, const std::string& source);
/// The figure's gate configuration: the shared base "Prefabs/Level/Gates/FigureGates" with one sequence per
/// silhouette, its pieces named by `piecePaths`.
std::string GateConfigsYaml(const std::string& figureName, const std::vector<std::array<std::string, 4>>& piecePaths,
                            const std::string& source);
