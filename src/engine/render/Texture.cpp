/*
 * Uploads pictures, empty surfaces and single-channel pixels to the GPU and hands each one out as
 * an owned object. The factories that create a GL texture take the same path: generate a handle,
 * bind it, upload level zero, then set filter and wrap, which act on whatever is bound. Update
 * binds again and picks its pixel layout from the flag that Alpha set. A handle of zero marks a
 * texture with no GL object behind it, and both Update and the destructor test for that.
 */
#include "engine/render/Texture.h"

#include "engine/render/Image.h"

#include <GLES3/gl3.h>

namespace {

// Magnification has no mipmapped mode in GL, so Mipmapped falls back to GL_LINEAR there. Its
// minifying mode needs a full chain of levels: without one the texture is incomplete and does not
// sample its picture.
void ApplyFilter(TextureFilter filter) {
    GLint min = filter == TextureFilter::Nearest  ? GL_NEAREST
                : filter == TextureFilter::Linear ? GL_LINEAR
                                                  : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR);
}

void ApplyWrap(TextureWrap wrap) {
    GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

}  // namespace

std::unique_ptr<Texture> Texture::FromImage(const Image& image, TextureFilter filter, TextureWrap wrap) {
    std::unique_ptr<Texture> texture(new Texture());
    texture->m_width = image.width;
    texture->m_height = image.height;
    glGenTextures(1, &texture->m_handle);
    glBindTexture(GL_TEXTURE_2D, texture->m_handle);
    // Unpack alignment is context state that Alpha leaves at 1, so it is set again here. Rows of
    // four-byte pixels meet an alignment of 4 at every width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    ApplyFilter(filter);
    ApplyWrap(wrap);
    // The smaller levels are made here rather than by the driver: a software driver's first mipmap generation
    // compiles its own shaders, a fifth of a second at start-up.
    if (filter == TextureFilter::Mipmapped) {
        Image level = image.HalfSize();
        // Both sides must reach 1 before the chain is complete. For a 256 by 64 picture GL expects
        // 128 by 32 at level 1, 4 by 1 at level 6 and 1 by 1 at level 8.
        for (int index = 1;; ++index, level = level.HalfSize()) {
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         level.pixels.data());
            if (level.width == 1 && level.height == 1) break;
        }
    }
    return texture;
}

std::unique_ptr<Texture> Texture::Blank(int width, int height, TextureFilter filter) {
    std::unique_ptr<Texture> texture(new Texture());
    texture->m_width = width;
    texture->m_height = height;
    glGenTextures(1, &texture->m_handle);
    glBindTexture(GL_TEXTURE_2D, texture->m_handle);
    // Null pixels reserve storage with undefined contents until Update fills them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Only level zero exists here, so a mipmapped request is lowered to linear to keep the texture
    // complete.
    ApplyFilter(filter == TextureFilter::Mipmapped ? TextureFilter::Linear : filter);
    ApplyWrap(TextureWrap::Clamp);
    return texture;
}

std::unique_ptr<Texture> Texture::Alpha(int width, int height, const uint8_t* pixels) {
    std::unique_ptr<Texture> texture(new Texture());
    texture->m_width = width;
    texture->m_height = height;
    texture->m_alpha = true;
    glGenTextures(1, &texture->m_handle);
    glBindTexture(GL_TEXTURE_2D, texture->m_handle);
    // Rows are one byte per pixel and tightly packed. With an alignment of 4, a row 5 pixels wide
    // would be read as 8 bytes and every later row would shift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    ApplyFilter(TextureFilter::Linear);
    ApplyWrap(TextureWrap::Clamp);
    return texture;
}

// Makes no GL call, so the handle stays zero.
std::unique_ptr<Texture> Texture::Unloaded(int width, int height) {
    std::unique_ptr<Texture> texture(new Texture());
    texture->m_width = width;
    texture->m_height = height;
    return texture;
}

Texture::~Texture() {
    // The test keeps GL from being called at all for a texture that was made without a context.
    if (m_handle) glDeleteTextures(1, &m_handle);
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* pixels) {
    if (!m_handle) return;
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, m_alpha ? 1 : 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, m_alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}
