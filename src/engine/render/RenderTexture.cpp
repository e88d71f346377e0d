/*
 * Owns the GL objects of an offscreen target and copies what was drawn into textures that shaders
 * can read. Drawing goes to m_drawFramebuffer; with several samples or a depth texture,
 * m_resolveFramebuffer holds the textures that Resolve fills. With one sample the colour texture
 * is attached to the draw framebuffer itself, so only depth ever needs copying. The order of use
 * is BindForDrawing, draw, Resolve, then sampling or ReadPixels, all with the GL context current.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/GpuContext.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/system/Log.h"

#include <GLES3/gl3.h>

RenderTexture::RenderTexture(int width, int height, int samples, bool depthTexture)
    : RenderTexture(width, height, samples, depthTexture, true) {}

// Sizes below 1 become 1, since a framebuffer attachment of zero size is incomplete: 0x-5 makes a
// 1x1 target. Sample counts of 1 or less mean no multisampling.
RenderTexture::RenderTexture(int width, int height, int samples, bool depthTexture, bool depthBuffer)
    : m_width(std::max(width, 1)),
      m_height(std::max(height, 1)),
      m_samples(samples > 1 ? samples : 1),
      m_wantsDepthTexture(depthTexture),
      m_wantsDepthBuffer(depthBuffer) {
    SetName("RenderTexture");
    // Asking for more samples than the driver's limit is a GL error that leaves no storage, so 8
    // on a limit of 4 becomes 4.
    if (m_samples > 1) {
        GLint maxSamples = 1;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        m_samples = std::min(m_samples, static_cast<int>(maxSamples));
    }
    Create();
}

std::unique_ptr<RenderTexture> RenderTexture::WithoutDepth(int width, int height) {
    return std::unique_ptr<RenderTexture>(new RenderTexture(width, height, 1, false, false));
}

RenderTexture::~RenderTexture() {
    Destroy();
}

void RenderTexture::Destroy() {
    // GL names mean something only in the context that made them. After a change of generation the
    // same numbers may belong to other objects, so nothing is deleted.
    if (m_generation != GpuContext::Generation()) return;
    if (m_drawFramebuffer) glDeleteFramebuffers(1, &m_drawFramebuffer);
    if (m_resolveFramebuffer) glDeleteFramebuffers(1, &m_resolveFramebuffer);
    if (m_colorBuffer) glDeleteRenderbuffers(1, &m_colorBuffer);
    if (m_depthBuffer) glDeleteRenderbuffers(1, &m_depthBuffer);
    if (m_depthTexture) glDeleteTextures(1, &m_depthTexture);
    m_drawFramebuffer = m_resolveFramebuffer = m_colorBuffer = m_depthBuffer = m_depthTexture = 0;
}

void RenderTexture::Create() {
    m_generation = GpuContext::Generation();
    m_color = Texture::Blank(m_width, m_height);
    glGenFramebuffers(1, &m_drawFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_drawFramebuffer);
    if (m_samples > 1) {
        glGenRenderbuffers(1, &m_colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_colorBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples, GL_RGBA8, m_width, m_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colorBuffer);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color->Handle(), 0);
    }
    // Zero samples gives plain storage. Depth must have the same sample count as colour, or the
    // framebuffer is incomplete.
    if (m_wantsDepthBuffer) {
        glGenRenderbuffers(1, &m_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
        // The same format as the depth texture, so that a blit may copy one into the other.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_samples > 1 ? m_samples : 0, GL_DEPTH24_STENCIL8, m_width,
                                         m_height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render texture {}x{} ({} samples) is incomplete", m_width, m_height, m_samples);
    // One sample and no depth texture needs no second framebuffer: Resolve then finds nothing to
    // copy and ReadPixels reads the draw framebuffer.
    if (m_samples > 1 || m_wantsDepthTexture) {
        glGenFramebuffers(1, &m_resolveFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_resolveFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color->Handle(), 0);
    }
    if (m_wantsDepthTexture) {
        m_wantsDepthTexture = false;
        EnsureDepthTexture();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Does nothing once the texture exists. Otherwise it leaves m_resolveFramebuffer and the new
// texture bound, so bind the wanted target again before drawing.
void RenderTexture::EnsureDepthTexture() {
    if (m_depthTexture) return;
    if (!m_resolveFramebuffer) {
        glGenFramebuffers(1, &m_resolveFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_resolveFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color->Handle(), 0);
    }
    glGenTextures(1, &m_depthTexture);
    glBindTexture(GL_TEXTURE_2D, m_depthTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, m_width, m_height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                 nullptr);
    // There is only mip level 0, and GL's default minifying filter expects a full chain. Nearest
    // also suits depth, which GLES does not filter linearly without a compare mode.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, m_resolveFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, m_depthTexture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render texture {}x{}: depth texture is incomplete", m_width, m_height);
}

void RenderTexture::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_drawFramebuffer);
}

void RenderTexture::Resolve(bool color, bool depth) {
    GLbitfield mask = 0;
    // With one sample both framebuffers share the colour texture, and GL does not allow a blit
    // from an image onto itself.
    if (color && m_samples > 1) mask |= GL_COLOR_BUFFER_BIT;
    if (depth && m_depthTexture) mask |= GL_DEPTH_BUFFER_BIT;
    if (!mask) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_drawFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_resolveFramebuffer);
    // Depth can be blitted only with GL_NEAREST, and a multisampled source needs equal rectangles
    // on both sides.
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, mask, GL_NEAREST);
    // Binds reading and drawing back to this target, so more can be drawn after a resolve.
    glBindFramebuffer(GL_FRAMEBUFFER, m_drawFramebuffer);
}

Image RenderTexture::ReadPixels() {
    Image image;
    image.width = m_width;
    image.height = m_height;
    // Widened before multiplying, so large sizes do not overflow int.
    image.pixels.resize(static_cast<size_t>(m_width) * m_height * 4);
    // GL cannot read pixels from a multisampled framebuffer, so the resolved colour is read, as
    // the last Resolve left it.
    glBindFramebuffer(GL_FRAMEBUFFER, m_resolveFramebuffer ? m_resolveFramebuffer : m_drawFramebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL returns the bottom row first, while the image promises the top row first.
    image.FlipVertically();
    return image;
}
