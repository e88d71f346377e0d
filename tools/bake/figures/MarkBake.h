#pragma once
// Baking the game's marks (its wordmark and window icon), drawn in cubes as text, into pictures.

#include "bake/figures/PatternText.h"
#include "engine/render/Image.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A picture made of cubes seen from the front and a little above-left: each drawn character is a cube of its
/// palette's colour, its face lit and its sides in shade, with a light edge, on a clear or tinted tile. The text
/// form is a line "mark NAME", "cell N" (pixels per cube), "depth N" (pixels of side shown), optional "canvas W H"
/// (the picture's size; the cubes are centred in it), optional "tile #RRGGBB R" (a rounded backing of radius R
/// pixels), one "color C #RRGGBB" per character, then "pattern" and rows of one length; '.' is empty. Blank lines
/// and lines starting with "//" are ignored.
struct MarkDrawing : PatternText {
    std::string name;
    int cell = 16;
    int depth = 4;
    int canvasWidth = 0;  // 0: just around the cubes
    int canvasHeight = 0;
    std::string tile;  // empty: a clear background
    int tileRadius = 0;

    Image Bake() const;
    /// Reads the text form; none, with a sentence naming the line in `error`, when it does not read.
    static std::optional<MarkDrawing> Parse(std::string_view text, std::string& error);
};
