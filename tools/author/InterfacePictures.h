#pragma once
// The interface's own pictures (the help pages'), drawn from templates of images, icons and figure icons by the
// game's interface renderer, so that they are sharp at any window size and wear the game's own marks.

#include <filesystem>
#include <string>
#include <vector>

/// What the interface picture command draws.
struct InterfacePictureSettings {
    /// Interface templates by resource path ("Prefabs/Ui/Help/Fit"); each gives FOLDER/NAME.png.
    std::vector<std::string> templates;
    std::filesystem::path assets;
    std::filesystem::path baked;
    std::filesystem::path folder;
    /// The picture's size in interface units, and the pixels per unit it is drawn at.
    int width = 416;
    int height = 248;
    int scale = 2;
};

/// Draws every template, stretched over a canvas of the given size; returns the exit status (0 done, 1 a template
/// or picture failed).
int DrawInterfacePictures(const InterfacePictureSettings& settings);
