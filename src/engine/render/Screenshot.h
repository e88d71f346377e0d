#pragma once
// Pictures of what is drawn: the display's back buffer, or one camera drawn into a texture.

#include "engine/render/Image.h"

class Camera;

namespace Screenshot {
/// The display's back buffer as drawn so far this frame (read it before the frame is presented).
Image OfDisplay();
/// Draws the camera once into a texture of that size (multisampled when `samples` > 1) and reads it back.
/// The camera's own target is restored afterwards.
Image OfCamera(Camera& camera, int width, int height, int samples = 4);
}  // namespace Screenshot
