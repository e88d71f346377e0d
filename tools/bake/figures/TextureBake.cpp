#include "bake/figures/TextureBake.h"

#include "engine/math/Math.h"

#include <fmt/format.h>

#include <sstream>

Image TextureDrawing::Bake() const {
    Image image;
    image.width = image.height = size;
    image.pixels.resize(static_cast<size_t>(size) * size * 4);
    const int tile = static_cast<int>(rows.size());
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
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
    std::istringstream in{std::string(text)};
    std::string line;
    bool pattern = false;
    int number = 0;
    auto fail = [&](const std::string& problem) {
        error = fmt::format("line {}: {}", number, problem);
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line.starts_with("//")) continue;
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        if (pattern) {
            if (!drawing.rows.empty() && line.size() != drawing.rows.front().size())
                return fail("every row of the pattern has the same length");
            for (char c : line)
                if (drawing.palette[static_cast<unsigned char>(c)].empty())
                    return fail(fmt::format("'{}' has no colour", c));
            drawing.rows.push_back(line);
        } else if (word == "texture") {
            fields >> drawing.name;
        } else if (word == "size") {
            if (!(fields >> drawing.size) || drawing.size < 1 || drawing.size > 1024)
                return fail("the size is a number of pixels from 1 to 1024");
        } else if (word == "color") {
            std::string key, hex;
            if (!(fields >> key >> hex) || key.size() != 1 || hex.size() != 7 || hex[0] != '#')
                return fail("a colour line is \"color C #RRGGBB\"");
            drawing.palette[static_cast<unsigned char>(key[0])] = hex;
        } else if (word == "pattern") {
            pattern = true;
        } else {
            return fail(fmt::format("\"{}\" is not a line of a texture drawing", word));
        }
    }
    if (drawing.name.empty()) return fail("a line \"texture NAME\" names the texture");
    if (drawing.rows.empty() || drawing.rows.size() != drawing.rows.front().size())
        return fail("the pattern is a square: as many rows as it is wide");
    return drawing;
}
