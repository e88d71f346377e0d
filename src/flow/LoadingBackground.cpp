/*
 * Paints a picture on the processor from the asset's fields and turns it into a texture on demand.
 * Painting goes from back to front: sky and sun first, then each row of blocks in list order,
 * blended over what is already there. The same fields give the same pixels, because block sizes
 * come from a seeded generator. The texture is kept until it is released, so a changed field shows
 * only after that.
 */
#include "flow/LoadingBackground.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/scene/Type.h"
#include "engine/system/Display.h"

#include <algorithm>
#include <cmath>

void LoadingBackground::Describe(Type<LoadingBackground>& type) {
    type.Base<ConfigAsset>()
        .Field("m_width", &LoadingBackground::m_width)
        .Field("m_height", &LoadingBackground::m_height)
        .Field("m_skyTop", &LoadingBackground::m_skyTop)
        .Field("m_skyBottom", &LoadingBackground::m_skyBottom)
        .Field("m_sun", &LoadingBackground::m_sun)
        .Field("m_sunCenter", &LoadingBackground::m_sunCenter)
        .Field("m_sunRadius", &LoadingBackground::m_sunRadius)
        .Field("m_skylines", &LoadingBackground::m_skylines);
}

void LoadingBackground::Skyline::Describe(Type<Skyline>& type) {
    type.Field("m_color", &Skyline::m_color)
        .Field("m_baseline", &Skyline::m_baseline)
        .Field("m_minHeight", &Skyline::m_minHeight)
        .Field("m_maxHeight", &Skyline::m_maxHeight)
        .Field("m_minWidth", &Skyline::m_minWidth)
        .Field("m_maxWidth", &Skyline::m_maxWidth)
        .Field("m_gap", &Skyline::m_gap)
        .Field("m_seed", &Skyline::m_seed);
}

namespace {

/// A tiny generator of its own, so that a picture does not depend on (or disturb) the game's random source.
class Hash {
public:
    // The added 1 gives seed 0 a state of 1; a state of zero would stay zero through every shift
    // and xor below.
    explicit Hash(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    float Next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Only the low 24 bits are used, since a float holds them exactly. The result can be 0 and
        // can be 1.
        return static_cast<float>(m_state & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    uint32_t m_state;
};

// Writes an opaque pixel: channels are clamped and rounded to the nearest byte, and the colour's
// own alpha is not stored. The position must lie inside the image, as it is not checked here.
void Put(Image& image, int x, int y, const Color& c) {
    uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    p[0] = static_cast<uint8_t>(std::lround(Math::Clamp01(c.r) * 255));
    p[1] = static_cast<uint8_t>(std::lround(Math::Clamp01(c.g) * 255));
    p[2] = static_cast<uint8_t>(std::lround(Math::Clamp01(c.b) * 255));
    p[3] = 255;
}

Color Get(const Image& image, int x, int y) {
    const uint8_t* p = &image.pixels[(static_cast<size_t>(y) * image.width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

}  // namespace

Image LoadingBackground::Paint() const {
    Image image;
    // At least one pixel each way keeps the divisions by width and height valid.
    image.width = std::max(1, m_width);
    image.height = std::max(1, m_height);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height * 4);
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const Vec2 sun(m_sunCenter.x * w, m_sunCenter.y * h);
    // The radius scales with the width alone and distances are measured in pixels, so the sun
    // stays round in a picture of any shape.
    const float radius = m_sunRadius * w;
    for (int y = 0; y < image.height; ++y) {
        float up = 1.0f - (static_cast<float>(y) + 0.5f) / h;  // 0 at the bottom row
        Color sky = Color::Lerp(m_skyBottom, m_skyTop, up);
        for (int x = 0; x < image.width; ++x) {
            // Sampled at the pixel's centre, with height counted from the bottom as the sun's is.
            // For a radius of 32.4, a distance of 31.9 is fully covered, 32.4 half and 32.9 not at
            // all.
            Vec2 p(static_cast<float>(x) + 0.5f, up * h);
            // A soft edge one pixel wide keeps the disc smooth without multisampling.
            float cover = Math::Clamp01(radius - glm::length(p - sun) + 0.5f);
            Put(image, x, y, Color::Lerp(sky, m_sun, cover));
        }
    }
    for (const Skyline& row : m_skylines) {
        // Each row has its own generator, so changing one row leaves the others as they were.
        Hash hash(row.m_seed);
        // Starting a random way left of the edge lets the border cut through the first block.
        float x = -hash.Range(0, row.m_maxWidth) * w;
        while (x < w) {
            // Width is drawn before height for each block; swapping the two would change the
            // picture for a given seed.
            float width = hash.Range(row.m_minWidth, row.m_maxWidth) * w;
            float top = (row.m_baseline + hash.Range(row.m_minHeight, row.m_maxHeight)) * h;
            int x0 = std::max(0, static_cast<int>(x));
            // The gap is taken from the block's right side: with a width of 27 pixels and a gap of
            // 0.2, about 21.6 are painted, while x still moves on by 27.
            int x1 = std::min(image.width, static_cast<int>(x + width * (1 - row.m_gap)));
            // Blocks are filled down to the bottom edge, so the baseline only raises their tops. A
            // top of 144 in a height of 480 starts at row 336, and a block taller than the picture
            // starts at row 0.
            for (int py = std::max(0, image.height - static_cast<int>(top)); py < image.height; ++py)
                for (int px = x0; px < x1; ++px)
                    Put(image, px, py, Color::Lerp(Get(image, px, py), row.m_color, row.m_color.a));
            x += width;
        }
    }
    return image;
}

Texture* LoadingBackground::Picture() {
    // Without a display nothing is stored, so a later call tries again. The asset owns the
    // texture, and the returned pointer is valid only until ReleasePicture or the asset's end.
    if (!m_picture && Display::Current()) m_picture = Texture::FromImage(Paint(), TextureFilter::Linear);
    return m_picture.get();
}

void LoadingBackground::ReleasePicture() {
    m_picture.reset();
}
