/*
 * Draws the interface over what the frame already holds. UiRenderSystem::OnDraw updates the
 * layouts, fetches requested glyphs, lets the visible graphics add their triangles to one UiMesh
 * and hands it to UiRenderer. That uploads all vertices at once and issues one draw call per
 * non-empty batch, choosing a shader variant by what the batch contains. SavedGlState surrounds
 * the work, so the GL state it reads is put back on every way out. The renderer is created at the
 * first draw that has a display and a root canvas.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/input/Screen.h"
#include "engine/render/GlProgram.h"
#include "engine/system/Display.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Maps pixels with the origin at the bottom-left to clip space: on a screen 1920 wide, x = 0
// becomes -1, 960 becomes 0 and 1920 becomes 1. The attribute locations must match the indices set
// up in UiRenderer's constructor.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec4 a_shape;
layout(location = 5) in vec4 a_outline;
layout(location = 6) in float a_fill;
layout(location = 7) in float a_softness;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_local;
out vec4 v_shape;
out vec4 v_outline;
out float v_fill;
out float v_softness;
void main() {
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_local = a_local;
    v_shape = a_shape;
    v_outline = a_outline;
    v_fill = a_fill;
    v_softness = a_softness;
}
)";

// Colours arrive with straight alpha and leave premultiplied. The textures a batch binds are sampled everywhere so
// that derivatives stay defined; the fill picks which one counts. A batch without a picture or without glyphs draws
// with a variant that reads white in place of that texture, as its stand-in would give, without sampling it; one
// without rounded-rectangle masks (the veils, plain panels and text) skips the distance work.
const char* kFragmentShader = R"(
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_local;
in vec4 v_shape;
in vec4 v_outline;
in float v_fill;
in float v_softness;
uniform sampler2D u_picture;
uniform sampler2D u_atlas;
out vec4 o_color;
void main() {
#ifdef PICTURE
    vec4 picture = texture(u_picture, v_uv);
#else
    vec4 picture = vec4(1.0);
#endif
#ifdef GLYPHS
    float glyph = texture(u_atlas, v_uv).r;
#else
    float glyph = 1.0;
#endif
    vec4 color = v_color;
    if (v_fill > 1.5) color.a *= glyph;
    else if (v_fill > 0.5) color *= picture;
    vec4 fill = vec4(color.rgb * color.a, color.a);
#ifdef SHAPES

    // Signed distance to the rounded rectangle, in the graphic's units. Its edge fades over one pixel, or over
    // the softness when that is wider.
    vec2 q = abs(v_local) - v_shape.xy + v_shape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - v_shape.z;
    float pixel = max(fwidth(d), 1e-5);
    float inside = v_softness > pixel ? 1.0 - smoothstep(-v_softness, 0.0, d) : clamp(0.5 - d / pixel, 0.0, 1.0);
    float inner = clamp(0.5 - (d + v_shape.w) / pixel, 0.0, 1.0);
    vec4 line = vec4(v_outline.rgb * v_outline.a, v_outline.a);
    vec4 shaped = (v_shape.w > 0.0 ? mix(line, fill, inner) : fill) * inside;
    o_color = v_shape.x > 0.0 ? shaped : fill;
#else
    o_color = fill;
#endif
}
)";

/// The GL state the interface changes, read on construction and put back on destruction.
class SavedGlState {
public:
    SavedGlState() {
        glGetIntegerv(GL_CURRENT_PROGRAM, &m_program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &m_vao);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m_arrayBuffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &m_activeTexture);
        for (int unit = 0; unit < 2; ++unit) {
            // Texture and sampler bindings belong to a unit and can only be queried for the active
            // one. Units 0 and 1 are the two that Draw binds.
            glActiveTexture(GL_TEXTURE0 + unit);
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_textures[unit]);
            glGetIntegerv(GL_SAMPLER_BINDING, &m_samplers[unit]);
        }
        // The queries above moved the active unit, so it is put back at once.
        glActiveTexture(static_cast<GLenum>(m_activeTexture));
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &m_unpackAlignment);
        glGetIntegerv(GL_BLEND_SRC_RGB, &m_blend[0]);
        glGetIntegerv(GL_BLEND_DST_RGB, &m_blend[1]);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_blend[2]);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &m_blend[3]);
        glGetIntegerv(GL_BLEND_EQUATION_RGB, &m_equation[0]);
        glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &m_equation[1]);
        glGetIntegerv(GL_VIEWPORT, m_viewport);
        glGetIntegerv(GL_SCISSOR_BOX, m_scissor);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &m_depthMask);
        glGetBooleanv(GL_COLOR_WRITEMASK, m_colorMask);
        m_blendOn = glIsEnabled(GL_BLEND);
        m_depthOn = glIsEnabled(GL_DEPTH_TEST);
        m_cullOn = glIsEnabled(GL_CULL_FACE);
        m_scissorOn = glIsEnabled(GL_SCISSOR_TEST);
        m_stencilOn = glIsEnabled(GL_STENCIL_TEST);
    }
    ~SavedGlState() {
        glUseProgram(static_cast<GLuint>(m_program));
        glBindVertexArray(static_cast<GLuint>(m_vao));
        // The array buffer binding is not part of the vertex array object, so binding the old
        // array does not bring it back.
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(m_arrayBuffer));
        for (int unit = 0; unit < 2; ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_textures[unit]));
            glBindSampler(static_cast<GLuint>(unit), static_cast<GLuint>(m_samplers[unit]));
        }
        // Has to follow the loop, which leaves unit 1 active.
        glActiveTexture(static_cast<GLenum>(m_activeTexture));
        glPixelStorei(GL_UNPACK_ALIGNMENT, m_unpackAlignment);
        glBlendFuncSeparate(static_cast<GLenum>(m_blend[0]), static_cast<GLenum>(m_blend[1]),
                            static_cast<GLenum>(m_blend[2]), static_cast<GLenum>(m_blend[3]));
        glBlendEquationSeparate(static_cast<GLenum>(m_equation[0]), static_cast<GLenum>(m_equation[1]));
        glViewport(m_viewport[0], m_viewport[1], m_viewport[2], m_viewport[3]);
        glScissor(m_scissor[0], m_scissor[1], m_scissor[2], m_scissor[3]);
        glDepthMask(m_depthMask);
        glColorMask(m_colorMask[0], m_colorMask[1], m_colorMask[2], m_colorMask[3]);
        Set(GL_BLEND, m_blendOn);
        Set(GL_DEPTH_TEST, m_depthOn);
        Set(GL_CULL_FACE, m_cullOn);
        Set(GL_SCISSOR_TEST, m_scissorOn);
        Set(GL_STENCIL_TEST, m_stencilOn);
    }
    // A copy would put the same state back a second time, possibly after others had changed it.
    SavedGlState(const SavedGlState&) = delete;
    SavedGlState& operator=(const SavedGlState&) = delete;

private:
    static void Set(GLenum capability, GLboolean on) {
        if (on)
            glEnable(capability);
        else
            glDisable(capability);
    }
    // The starting values equal GL's own defaults for this state.
    GLint m_program = 0, m_vao = 0, m_arrayBuffer = 0, m_activeTexture = GL_TEXTURE0, m_unpackAlignment = 4;
    GLint m_textures[2] = {}, m_samplers[2] = {};
    GLint m_blend[4] = {}, m_equation[2] = {};
    GLint m_viewport[4] = {}, m_scissor[4] = {};
    GLboolean m_depthMask = GL_TRUE, m_colorMask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    GLboolean m_blendOn = GL_FALSE, m_depthOn = GL_FALSE, m_cullOn = GL_FALSE, m_scissorOn = GL_FALSE,
              m_stencilOn = GL_FALSE;
};

}  // namespace

// Builds all shader variants, the vertex array with its buffer, and a white texture. A shader that
// does not build throws, which EnsureRenderer turns into a log entry.
UiRenderer::UiRenderer() : m_atlas(std::make_unique<GlyphAtlas>()) {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    // The index is itself a set of flag bits, so Draw finds a program by combining the same flags.
    for (int variant = 0; variant < kVariants; ++variant) {
        std::string defines = std::string(variant & kPicture ? "#define PICTURE 1\n" : "") +
                              (variant & kGlyphs ? "#define GLYPHS 1\n" : "") +
                              (variant & kShapes ? "#define SHAPES 1\n" : "");
        const char* vertex[] = {kVertexShader};
        // GLSL ES requires the version directive before anything else, so it is passed ahead of
        // the defines instead of standing in the shared source.
        const char* fragment[] = {"#version 300 es\n", defines.c_str(), kFragmentShader};
        std::string error;
        unsigned linkedProgram = GlProgram::Build(vertex, fragment, error);
        if (!linkedProgram) throw std::runtime_error("interface shader does not build: " + error);
        m_programs[variant] = linkedProgram;
        m_screen[variant] = glGetUniformLocation(linkedProgram, "u_screen");
        glUseProgram(linkedProgram);
        // Samplers are assigned once, since uniform values stay with their program. The numbers
        // are the texture units Draw uses. A variant that does not sample a texture may report
        // location -1, which glUniform1i ignores.
        glUniform1i(glGetUniformLocation(linkedProgram, "u_picture"), 0);
        glUniform1i(glGetUniformLocation(linkedProgram, "u_atlas"), 1);
    }
    glUseProgram(static_cast<GLuint>(program));

    GLint vao = 0, buffer = 0, texture = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &buffer);
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(1, &m_vbo);
    glBindVertexArray(m_vao);
    // The buffer must be bound before the attributes are described, because glVertexAttribPointer
    // records the buffer bound at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    auto attribute = [](GLuint index, GLint size, GLenum type, bool normalized, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 2, GL_FLOAT, false, offsetof(UiVertex, position));
    attribute(1, 2, GL_FLOAT, false, offsetof(UiVertex, uv));
    // Normalized bytes reach the shader as 0 to 1, so 255 reads as 1.0 and 128 as about 0.5.
    attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, color));
    attribute(3, 2, GL_FLOAT, false, offsetof(UiVertex, local));
    attribute(4, 4, GL_FLOAT, false, offsetof(UiVertex, shape));
    attribute(5, 4, GL_UNSIGNED_BYTE, true, offsetof(UiVertex, outline));
    attribute(6, 1, GL_FLOAT, false, offsetof(UiVertex, fill));
    attribute(7, 1, GL_FLOAT, false, offsetof(UiVertex, softness));
    glBindVertexArray(static_cast<GLuint>(vao));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(buffer));

    // Stands in for a missing picture or atlas page, so that both samplers always read a complete texture.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    // White leaves a colour unchanged when multiplied, and its red channel reads as full glyph
    // coverage.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
}

// The GL context has to be current here, since the objects are deleted through it.
UiRenderer::~UiRenderer() {
    m_atlas.reset();
    glDeleteTextures(1, &m_white);
    glDeleteBuffers(1, &m_vbo);
    glDeleteVertexArrays(1, &m_vao);
    for (unsigned program : m_programs)
        if (program) glDeleteProgram(program);
}

// Leaves its program, buffers, blending and tests set as it needs them, so the caller must save
// and restore the state around it, as OnDraw does. An empty mesh or screen returns before anything
// is touched.
void UiRenderer::Draw(const UiMesh& mesh, int width, int height) {
    const auto& vertices = mesh.Vertices();
    if (vertices.empty() || width <= 0 || height <= 0) return;
    glViewport(0, 0, width, height);
    // Uniforms are kept per program, so each variant needs the screen size set for itself.
    for (int variant = 0; variant < kVariants; ++variant) {
        glUseProgram(m_programs[variant]);
        glUniform2f(m_screen[variant], static_cast<float>(width), static_cast<float>(height));
    }
    // The loop above ended with the last variant in use, so a first batch that needs that one
    // causes no switch.
    int used = kVariants - 1;
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_vbo);
    // A fresh store each frame lets the driver keep drawing from the previous one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    // A mask left by earlier drawing would otherwise hold back some channels of the interface.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // The shader has already multiplied colour by alpha, so the source is added in full.
    // Half-transparent red leaves it as (0.5, 0, 0, 0.5) and over white gives (1, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // A bound sampler object would override the filtering and wrapping set on the textures
    // themselves.
    for (GLuint unit = 0; unit < 2; ++unit) glBindSampler(unit, 0);
    for (const UiBatch& batch : mesh.Batches()) {
        if (batch.count == 0) continue;
        if (batch.clipped) {
            // The clip is widened to whole pixels, so partly covered ones stay visible: x = 10.4
            // with width 20.2 runs from 10 to 31, a scissor 21 wide.
            int x0 = static_cast<int>(std::floor(batch.clip.x)), y0 = static_cast<int>(std::floor(batch.clip.y));
            int x1 = static_cast<int>(std::ceil(batch.clip.x + batch.clip.width));
            int y1 = static_cast<int>(std::ceil(batch.clip.y + batch.clip.height));
            glEnable(GL_SCISSOR_TEST);
            // glScissor rejects negative sizes, so an inverted clip becomes an empty one.
            glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
        } else {
            // Needed for each unclipped batch, as the one before it, or earlier drawing, may have
            // left the scissor on.
            glDisable(GL_SCISSOR_TEST);
        }
        // A texture name of 0 means the batch has no such fill. A batch with a picture and rounded
        // corners but no text uses kPicture | kShapes.
        int variant = (batch.picture ? kPicture : 0) | (batch.atlas ? kGlyphs : 0) | (batch.shaped ? kShapes : 0);
        // Programs are switched only when the variant differs from the previous batch's.
        if (variant != used) glUseProgram(m_programs[used = variant]);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batch.picture ? batch.picture : m_white);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, batch.atlas ? batch.atlas : m_white);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
}

namespace {
// Lets RequestCharacters reach the system without an instance; null while there is none.
UiRenderSystem* g_uiRenderSystem = nullptr;
}  // namespace

UiRenderSystem::UiRenderSystem() {
    // The first instance registers itself and later ones leave it in place. The destructor clears
    // the pointer only for the registered one, so destroying another does not cut off requests.
    if (!g_uiRenderSystem) g_uiRenderSystem = this;
}

// The engine destroys its systems while the display (and its GL context) still exists.
UiRenderSystem::~UiRenderSystem() {
    if (g_uiRenderSystem == this) g_uiRenderSystem = nullptr;
}

// Only queues the request, because fetching glyphs needs the renderer and its atlas, which OnDraw
// provides. The font is looked up by name at that time, so it need not be loaded yet. Without a
// system, or with a size of 0 or less, the request is dropped.
void UiRenderSystem::RequestCharacters(const std::string& fontName, std::string_view utf8, int pixelSize) {
    if (!g_uiRenderSystem || pixelSize <= 0) return;
    g_uiRenderSystem->m_requests.push_back({fontName, DecodeUtf8(utf8), pixelSize});
}

bool UiRenderSystem::EnsureRenderer() {
    if (m_renderer) return true;
    try {
        m_renderer = std::make_unique<UiRenderer>();
    } catch (const std::exception& e) {
        // m_renderer stays null after a failure, so the next draw tries again and logs again if
        // that fails too.
        Log::Exception(e, "interface renderer");
        return false;
    }
    return true;
}

void UiRenderSystem::Populate(UiMesh& mesh, const std::vector<DrawnGraphic>& graphics) {
    for (const DrawnGraphic& g : graphics) {
        // Graphics that are fully transparent or clipped to nothing are left out before they cost
        // any vertices.
        if (g.group.alpha <= 0) continue;
        if (g.clipped && (g.clip.width <= 0 || g.clip.height <= 0)) continue;
        mesh.canvasScale = g.canvas->ScaleFactor();
        // Clip and transform take effect as vertices are added and carry over to the next graphic,
        // so both are set anew before each Populate call.
        mesh.SetClip(g.clipped, g.clip);
        mesh.SetTransform(g.graphic->Owner().LocalToWorld());
        // One graphic that throws is logged with its path and the rest are still drawn. Triangles
        // it added before the exception remain in the mesh.
        try {
            g.graphic->Populate(mesh, g.group.alpha);
        } catch (const std::exception& e) {
            Log::Exception(e, g.graphic->Owner().Path() + ".Populate");
        }
    }
}

void UiRenderSystem::OnDraw() {
    if (!Display::Current() || Canvas::RootCanvases().empty()) return;
    // Stands before EnsureRenderer so that state changed while the renderer is being built is
    // restored as well.
    SavedGlState saved;
    if (!EnsureRenderer()) return;
    // Layouts come before the graphics are collected, so that the triangles are built from this
    // frame's rectangles.
    Canvas::UpdateAllLayouts();
    // Trimming happens before any glyph is fetched for this frame; later on, the mesh would
    // already hold texture coordinates into the atlas.
    m_renderer->Atlas().TrimIfFull();
    // The exchange empties the queue while taking it, so each request is served once. Requests
    // wait here if the renderer could not be built. Unknown fonts and characters with glyph index
    // 0 are skipped.
    for (const Request& request : std::exchange(m_requests, {}))
        if (const Font* font = Font::Find(request.font))
            for (char32_t c : request.characters)
                if (uint32_t glyph = font->GlyphIndex(c)) m_renderer->Atlas().Get(*font, glyph, request.size);
    m_mesh.Clear();
    // Set before Populate, since text looks for its glyphs through this pointer while it adds its
    // quads.
    m_mesh.atlas = &m_renderer->Atlas();
    Populate(m_mesh, CollectGraphics());
    m_lastBatches = static_cast<int>(m_mesh.Batches().size());
    m_renderer->Draw(m_mesh, Screen::Width(), Screen::Height());
}
