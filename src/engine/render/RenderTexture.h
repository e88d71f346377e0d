#pragma once
// An offscreen target: a colour texture and a depth buffer (or none, for flat drawing), optionally multisampled
// (resolved into the texture), optionally with the depth as a texture too. Rows of its texture run from the bottom, as
// GL draws them.

#include "engine/scene/Object.h"

#include <memory>

struct Image;
class Texture;

/// A texture that cameras draw into.
class RenderTexture : public Object {
public:
    /// Needs a current GL context. `samples` above 1 multisamples the drawing.
    RenderTexture(int width, int height, int samples = 1, bool depthTexture = false);
    /// A single-sampled target with no depth at all: for interfaces that draw in order and test no depth.
    static std::unique_ptr<RenderTexture> WithoutDepth(int width, int height);
    ~RenderTexture() override;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Samples() const { return m_samples; }
    bool HasDepthBuffer() const { return m_depthBuffer != 0; }
    /// The colour, up to date after Resolve (the renderer resolves after each camera).
    Texture& ColorTexture() const { return *m_color; }
    /// The depth as a texture (24-bit), or none when it was not asked for.
    unsigned DepthTextureHandle() const { return m_depthTexture; }
    void EnsureDepthTexture();

    /// Binds the framebuffer that is drawn into.
    void BindForDrawing() const;
    /// Copies the multisampled colour (and the depth, when it has a depth texture) into the textures.
    void Resolve(bool color = true, bool depth = false);
    /// The colour as an image, rows from the top.
    Image ReadPixels();

private:
    RenderTexture(int width, int height, int samples, bool depthTexture, bool depthBuffer);
    void Create();
    void Destroy();

    int m_width;
    int m_height;
    int m_samples;
    bool m_wantsDepthTexture;
    bool m_wantsDepthBuffer = true;
    std::unique_ptr<Texture> m_color;
    unsigned m_drawFramebuffer = 0;
    unsigned m_colorBuffer = 0;  // multisampled colour
    unsigned m_depthBuffer = 0;
    unsigned m_resolveFramebuffer = 0;  // colour texture (when multisampled) and depth texture
    unsigned m_depthTexture = 0;
    unsigned m_generation = 0;
};
