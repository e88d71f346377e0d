#pragma once
// Baking a figure texture drawn as text into the picture the figure material wears.

#include "bake/figures/PatternText.h"
#include "engine/render/Image.h"

#include <optional>
#include <string>
#include <string_view>

/// A square tile drawn in characters, each a colour of its palette, scaled up to `size` pixels. The text form is a
/// line "texture NAME", a line "size N", one line "color C #RRGGBB" per character, then "pattern" and the tile's
/// rows, all of one length, as many as it is wide. Blank lines and lines starting with "//" are ignored.
struct TextureDrawing : PatternText {
    std::string name;
    int size = 64;
    Image Bake() const;

    /// Reads the text form; none, with a sentence naming the line in `error`, when it does not read.
    static std::optional<TextureDrawing> Parse(std::string_view text, std::string& error);
};
