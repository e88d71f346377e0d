#pragma once
// The renderer: each frame it draws every live camera, in depth order, into the display or its render texture.
//
// Per camera: clear (sky, colour, depth or nothing), cull renderers by layer mask and frustum, sort opaque draws by
// queue, material and mesh (then near to far) and transparent draws far to near, merge runs of the same mesh and
// material into one instanced draw, then draw opaque, make the depth texture when asked, and draw transparent.
//
// GL state left after OnDraw, for whatever draws next (the interface): framebuffer 0 bound; viewport the whole
// display; scissor, depth test and face culling off, front faces counter-clockwise; depth writes and all colour
// channels on; blending on with (SRC_ALPHA, ONE_MINUS_SRC_ALPHA); no program, vertex array or array buffer bound;
// texture unit 0 active with no texture bound. The frame's uniform block stays bound at binding 0.

#include "engine/scene/World.h"

#include <memory>

class Camera;
struct Image;

/// Counts of one frame's drawing.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int triangles = 0;
    int visibleRenderers = 0;
    int culledRenderers = 0;
    int cameras = 0;
};

/// Draws all cameras each frame and counts what it drew.
class RenderSystem : public EngineSystem {
public:
    /// Needs the display's GL context to be current.
    RenderSystem();
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The renderer of the running engine, or none.
    static RenderSystem* Current();

    void OnDraw() override;
    /// Draws one camera now into its target (the display's back buffer or its render texture).
    void RenderCamera(Camera& camera);
    /// The counts of the last frame drawn by OnDraw.
    const RenderStats& Stats() const { return m_lastFrame; }
    /// The display's back buffer as it is now, rows from the top.
    Image ReadDisplay() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
    RenderStats m_frame;
    RenderStats m_lastFrame;
};
