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

void UiRenderSystem::DrawCanvasesOf(Camera& camera) {
    RenderTexture* target = camera.TargetTexture();
    if (!target || !Display::Current()) return;
    std::vector<Canvas*> canvases = Canvas::CanvasesOf(camera);
    if (canvases.empty()) return;
    if (!EnsureRenderer()) return;
    std::vector<DrawnGraphic> graphics;
    for (Canvas* canvas : canvases) {
        canvas->UpdateLayout();
        CollectGraphics(*canvas, graphics);
    }
    UiMesh mesh;
    mesh.atlas = &m_renderer->Atlas();
    Populate(mesh, graphics);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    target->BindForDrawing();
    m_renderer->Draw(mesh, target->Width(), target->Height());
    target->Resolve();
    // The display is what the rest of the frame draws into.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}
