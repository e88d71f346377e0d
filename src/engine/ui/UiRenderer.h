#pragma once
// Drawing the interface over the 3D picture.

#include "engine/scene/World.h"
#include "engine/ui/UiMesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Camera;
struct DrawnGraphic;
class GlyphAtlas;

/// Draws batched interface triangles with OpenGL ES 3.0: one embedded shader (solid colour, pictures, glyph
/// coverage, rounded-rectangle masks with outlines) in a variant for the textures each batch binds, a streamed vertex
/// buffer, scissor for clipping, and premultiplied alpha throughout. Needs a current GL context for its whole life.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Draws the mesh over a drawable of this many pixels; changes GL state (the caller restores it).
    void Draw(const UiMesh& mesh, int width, int height);
    GlyphAtlas& Atlas() { return *m_atlas; }

private:
    /// The shader's variants, by the textures a batch binds (a picture, glyphs, both or neither) and whether it
    /// holds rounded-rectangle masks.
    static constexpr int kPicture = 1, kGlyphs = 2, kShapes = 4, kVariants = 8;
    unsigned m_programs[kVariants] = {};
    unsigned m_vao = 0;
    unsigned m_vbo = 0;
    unsigned m_white = 0;
    int m_screen[kVariants] = {-1, -1, -1, -1, -1, -1, -1, -1};
    std::unique_ptr<GlyphAtlas> m_atlas;
};

/// The engine part that draws every root canvas, in order, over whatever is on screen; it leaves GL state as it
/// found it. Added to the world after the 3D renderer.
class UiRenderSystem : public EngineSystem {
public:
    UiRenderSystem();
    ~UiRenderSystem() override;
    void OnDraw() override;
    /// Renders these characters of a font at a size into the glyph atlas ahead of their first use, at the next
    /// draw, so that the first frame that shows them does not pay for it. Nothing without a running system.
    static void RequestCharacters(const std::string& fontName, std::string_view utf8, int pixelSize);
    /// The glyphs rendered so far; none before the first draw.
    const GlyphAtlas* Atlas() const { return m_renderer ? &m_renderer->Atlas() : nullptr; }
    /// Draws the canvases that target `camera` into its render texture now, over what the texture holds (defined
    /// in CameraCanvas.cpp). Nothing for a camera without a render texture or without such canvases.
    void DrawCanvasesOf(Camera& camera);
    /// Draw calls of the last frame.
    int LastBatchCount() const { return m_lastBatches; }

private:
    /// Makes the interface renderer at the first draw; false, logged, when the driver cannot give it.
    bool EnsureRenderer();
    /// Adds the visible graphics to the mesh, each at its canvas's scale, clip and place.
    static void Populate(UiMesh& mesh, const std::vector<DrawnGraphic>& graphics);

    std::unique_ptr<UiRenderer> m_renderer;
    UiMesh m_mesh;
    int m_lastBatches = 0;
    struct Request {
        std::string font;
        std::u32string characters;
        int size = 0;
    };
    std::vector<Request> m_requests;
};
