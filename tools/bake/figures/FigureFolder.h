#pragma once
// Baking every figure drawing of a folder into the build's content folder.

#include <filesystem>
#include <string>
#include <vector>

/// What a folder's bake did.
struct FigureFolderResult {
    int figures = 0;
    /// Files whose content changed (a file is rewritten only then, so that an unchanged bake touches nothing).
    int written = 0;
    std::vector<std::string> errors;
};

/// For each "*.figure" drawing under `drawings`: Figures/Meshes/NAME.mesh, Prefabs/Figures/NAME.yaml,
/// Prefabs/Level/Pieces/Figures/NAME/*.yaml and Prefabs/Level/Gates/Figures/NAME.yaml under `out`. A drawing
/// whose name is not its file's name, or that does not bake, is an error naming its file.
FigureFolderResult BakeFigureFolder(const std::filesystem::path& drawings, const std::filesystem::path& out);
/// For each "*.texture" drawing under `drawings`: Textures/Figures/NAME.png under `out`, made again only when the
/// drawing is newer than the picture.
void BakeTextureFolder(const std::filesystem::path& drawings, const std::filesystem::path& out,
                       FigureFolderResult& result);
/// For each "*.mark" drawing under `drawings`: Textures/UI/Marks/NAME.png under `out`, made again only when the
/// drawing is newer than the picture.
void BakeMarkFolder(const std::filesystem::path& drawings, const std::filesystem::path& out,
                    FigureFolderResult& result);
