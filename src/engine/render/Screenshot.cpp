/*
 * Reads back the display or one camera's picture, giving an empty image when there is no current
 * render system.
 */
#include "engine/render/Screenshot.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"

namespace Screenshot {

Image OfDisplay() {
    RenderSystem* renderer = RenderSystem::Current();
    return renderer ? renderer->ReadDisplay() : Image{};
}

Image OfCamera(Camera& camera, int width, int height, int samples) {
    if (!RenderSystem::Current()) return {};
    RenderTexture target(width, height, samples);
    RenderTexture* previous = camera.TargetTexture();
    camera.SetTargetTexture(&target);
    camera.Render();
    // The target is a local, so the camera must let go of it before this function returns.
    camera.SetTargetTexture(previous);
    return target.ReadPixels();
}

}  // namespace Screenshot
