// bake-figures DRAWING_DIR OUT_DIR: turns the game's figure drawings into the meshes, figure templates and gates
// it loads.

#include "bake/figures/FigureFolder.h"
#include "engine/system/Log.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App cli(
        "Bakes every *.figure drawing under DRAWING_DIR: the mesh of its exposed faces, its figure template with "
        "cube points and box colliders, and the gate pieces and configuration of its silhouettes, under OUT_DIR; "
        "the figure textures drawn as text, and the game's marks.");
    std::string drawingDir, outDir, textureDir, markDir;
    cli.add_option("DRAWING_DIR", drawingDir, "Folder of figure drawings")->required();
    cli.add_option("OUT_DIR", outDir, "The build's content folder")->required();
    cli.add_option("--textures", textureDir, "Folder of figure texture drawings, baked into Textures/Figures/");
    cli.add_option("--marks", markDir, "Folder of the game's marks drawn in cubes, baked into Textures/UI/Marks/");
    CLI11_PARSE(cli, argc, argv);

    // The voxelizer tells its progress at info level; the bake only needs its warnings and errors.
    Log::SetPrintLevel(LogType::Warning);
    FigureFolderResult result = BakeFigureFolder(drawingDir, outDir);
    if (!textureDir.empty()) BakeTextureFolder(textureDir, outDir, result);
    if (!markDir.empty()) BakeMarkFolder(markDir, outDir, result);
    for (const std::string& error : result.errors) fmt::print(stderr, "bake-figures: {}\n", error);
    if (result.written > 0) fmt::print("bake-figures: {} figures, {} files written\n", result.figures, result.written);
    return result.errors.empty() ? 0 : 1;
}
