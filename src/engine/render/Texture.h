#pragma once
// A GL texture, shared as an asset: pictures, glyph atlases and render targets' colour.

#include "engine/scene/Object.h"

#include <cstdint>
#include <filesystem>
#include <memory>

struct Image;

enum class TextureFilter { Nearest, Linear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

class Texture : public Object {
public:
    /// An RGBA8 texture of the picture's size; needs a current GL context.
    static std::unique_ptr<Texture> FromImage(const Image& image, TextureFilter filter = TextureFilter::Mipmapped,
                                              TextureWrap wrap = TextureWrap::Clamp);
    /// An empty texture (filled later with Update), for atlases.
    static std::unique_ptr<Texture> Blank(int width, int height, TextureFilter filter = TextureFilter::Linear);
    /// A picture's stand-in where there is no GL context (headless tools and tests): its size and no pixels; it
    /// draws as nothing and ignores updates.
    static std::unique_ptr<Texture> Unloaded(int width, int height);
    /// A single-channel texture (glyphs); `pixels` may be null.
    static std::unique_ptr<Texture> Alpha(int width, int height, const uint8_t* pixels);
    ~Texture() override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    unsigned Handle() const { return m_handle; }
    /// Replaces a region with RGBA8 pixels (or single-channel ones for alpha textures).
    void Update(int x, int y, int width, int height, const uint8_t* pixels);

private:
    Texture() = default;
    unsigned m_handle = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_alpha = false;
};
