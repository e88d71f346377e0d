#pragma once
// The authoring pictures: figures as they look in the game's own material and light, to judge their shapes, and the
// locations as the run shows them, for the menus' cards.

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

/// What the location pictures draw: each a stretch of a location's real sections and decorations, around its
/// column, under a colour scheme and the run's fog, seen from a little behind and above the figure's place.
struct LocationPictureSettings {
    /// "LOCATION:SCHEME" or "LOCATION:SCHEME:FIGURE" (by template name); each gives FOLDER/LOCATION.png.
    std::vector<std::string> locations;
    std::filesystem::path assets;
    std::filesystem::path baked;
    std::filesystem::path folder;
    int width = 540;
    int height = 660;
    /// Also writes FOLDER/NAME.png, the pictures side by side in vertical strips: a card for "any location".
    std::string mixName;
};

/// Draws every location asked for; returns the exit status (0 done, 1 a location, scheme or picture failed).
int DrawLocationPictures(const LocationPictureSettings& settings);
