// Drawing the canvases that target a camera into that camera's render texture.

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/system/Display.h"
#include "engine/system/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRenderer.h"

#include <GLES3/gl3.h>

// Lays out the camera's canvases, gathers their graphics into one mesh and draws that with a
// single Draw call.
void UiRenderSystem::DrawCanvasesOf(Camera& camera) {
    RenderTexture* target = camera.TargetTexture();
    if (!target || !Display::Current()) return;
    std::vector<Canvas*> canvases = Canvas::CanvasesOf(camera);
    if (canvases.empty()) return;
    // Made on first need. If construction throws, the pointer stays null, so this call draws
    // nothing and the next one tries again.
    if (!m_renderer) {
        try {
            m_renderer = std::make_unique<UiRenderer>();
        } catch (const std::exception& e) {
            Log::Exception(e, "interface renderer");
            return;
        }
    }
    std::vector<DrawnGraphic> graphics;
    for (Canvas* canvas : canvases) {
        // Layout comes first, so the graphics are collected from a canvas that is up to date.
        canvas->UpdateLayout();
        CollectGraphics(*canvas, graphics);
    }
    UiMesh mesh;
    mesh.atlas = &m_renderer->Atlas();
    for (const DrawnGraphic& g : graphics) {
        if (g.group.alpha <= 0) continue;
        if (g.clipped && (g.clip.width <= 0 || g.clip.height <= 0)) continue;
        // The mesh is shared by all graphics, so scale, clip and transform are set anew before
        // each Populate.
        mesh.canvasScale = g.canvas->ScaleFactor();
        mesh.SetClip(g.clipped, g.clip);
        mesh.SetTransform(g.graphic->Owner().LocalToWorld());
        try {
            // A graphic that throws is logged under its path, and the loop goes on with the
            // others.
            g.graphic->Populate(mesh, g.group.alpha);
        } catch (const std::exception& e) {
            Log::Exception(e, g.graphic->Owner().Path() + ".Populate");
        }
    }
    // Saved before the texture is bound, to be put back once drawing is done.
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    target->BindForDrawing();
    m_renderer->Draw(mesh, target->Width(), target->Height());
    target->Resolve();
    // The display is what the rest of the frame draws into.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // The remaining calls set fixed values instead of restoring earlier ones, so later drawing
    // starts without this pass's scissor, program or buffers.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}
