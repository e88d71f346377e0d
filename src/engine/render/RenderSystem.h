#pragma once
// The renderer: each frame it draws every live camera, in depth order, into the display or its render texture.
//
// A camera whose whole rectangle a later camera paints over (its clear colour or the sky) is not drawn at all.
// Per camera: clear (colour, depth or nothing), cull renderers by layer mask and frustum, group opaque draws by
// queue, material and mesh and order the groups by their nearest draw, sort transparent draws far to near, merge
// runs of the same mesh and material into one instanced draw, then draw opaque, the sky behind them, the depth texture
// when the camera asks for one and a transparent draw reads it this frame, and transparent. Only a display camera that
// makes a depth texture draws off screen (and is then copied onto the display). A fog box that would lie as a blended
// layer over the opaque picture is drawn within it instead, where that gives the same picture (see FoldBoxFog).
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
    int depthTextures = 0;    // cameras whose depth was copied for shaders to read
    int offscreenCopies = 0;  // display cameras drawn off screen and copied onto the display
    int foldedFogBoxes = 0;   // fog boxes drawn within the opaque pass instead of as a layer over it
    int hiddenCameras = 0;    // cameras left undrawn because a later one paints over all they would draw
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
    /// Whether `later`, drawn after `earlier` into the same target, replaces the colour of every pixel `earlier`
    /// would draw: it clears to a colour or draws the sky over a rectangle that holds all of `earlier`'s.
    bool PaintsOver(const Camera& later, const Camera& earlier) const;

    struct State;
    std::unique_ptr<State> m_state;
    RenderStats m_frame;
    RenderStats m_lastFrame;
};
