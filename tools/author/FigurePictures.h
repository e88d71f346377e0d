#pragma once
// The authoring picture of figures: how they look in the game's own material and light, to judge their shapes.

#include <filesystem>
#include <string>
#include <vector>

/// What the picture command draws.
struct FigurePictureSettings {
    /// Figure templates by name ("Prefabs/Figures/NAME"); all figures of the balance tables when empty.
    std::vector<std::string> figures;
    std::filesystem::path assets;
    std::filesystem::path baked;
    std::filesystem::path png;
    /// Pixels per figure.
    int cellSize = 200;
    int columns = 3;
    /// A figure texture ("Textures/Figures/Stripes") and a figure colour ("#RRGGBB") to wear; none keeps the
    /// material's own.
    std::string texture;
    std::string color;
};

/// Draws the figures in rows, each turned a little so that three of its sides show, under the first world's sky
/// and sun; returns the exit status (0 done, 1 a figure or the picture failed).
int DrawFigurePictures(const FigurePictureSettings& settings);
