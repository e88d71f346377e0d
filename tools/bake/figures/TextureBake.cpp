/*
 * Turns a square character pattern into a square picture of flat colours. Parse checks the name,
 * the size and the shape of the pattern, and Bake relies on that, indexing the rows without checks
 * of its own.
 */
#include "bake/figures/TextureBake.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

Image TextureDrawing::Bake() const {
    Image image;
    image.width = image.height = size;
    image.pixels.resize(static_cast<size_t>(size) * size * 4);
    const int tile = static_cast<int>(rows.size());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Integer division picks the nearest cell without blending: with 8 rows at size 64,
            // pixels 0 to 7 take row 0 and pixel 63 takes row 7.
            unsigned char c = static_cast<unsigned char>(rows[y * tile / size][x * tile / size]);
            Color color = Color::FromHex(palette[c].c_str());
            uint8_t* pixel = &image.pixels[(static_cast<size_t>(y) * size + x) * 4];
            const float channels[4] = {color.r, color.g, color.b, color.a};
            for (int k = 0; k < 4; ++k) pixel[k] = static_cast<uint8_t>(std::lround(Math::Clamp01(channels[k]) * 255));
        }
    return image;
}

std::optional<TextureDrawing> TextureDrawing::Parse(std::string_view text, std::string& error) {
    TextureDrawing drawing;
    auto header = [&drawing](const std::string& word, std::istream& rest) -> std::string {
        if (word == "texture") {
            rest >> drawing.name;
        } else if (word == "size") {
            if (!(rest >> drawing.size) || drawing.size < 1 || drawing.size > 1024)
                return "the size is a number of pixels from 1 to 1024";
        } else {
            return fmt::format("\"{}\" is not a line of a texture drawing", word);
        }
        return {};
    };
    // No blank character, so even '.' needs a colour and no pixel is left without one.
    if (!drawing.Read(text, std::nullopt, header, error)) return std::nullopt;
    if (drawing.name.empty()) {
        error = "a line \"texture NAME\" names the texture";
        return std::nullopt;
    }
    // The empty test comes first because front() needs a row. Bake uses the row count for both
    // directions, so a narrower pattern would be read past its end.
    if (drawing.rows.empty() || drawing.rows.size() != drawing.rows.front().size()) {
        error = "the pattern is a square: as many rows as it is wide";
        return std::nullopt;
    }
    return drawing;
}
