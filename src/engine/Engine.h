#pragma once
// The engine as a whole: the world, the display and the engine parts, set up and torn down in order.

#include "engine/system/Display.h"

#include <cstdint>
#include <filesystem>
#include <memory>

class SceneManager;
class InputSystem;
class UiInputSystem;
class GestureSystem;
class UiRenderSystem;
class AnimationSystem;
class AudioSystem;
class PhysicsSystem;
class ParticleEngine;
class RenderSystem;
class World;

struct EngineOptions {
    DisplayOptions display;
    /// False: no window and no GL (logic-only tests).
    bool graphics = true;
    /// False: no sound device is opened; sources still track their state.
    bool audio = true;
    /// Mixes into memory on the game's clock even when a sound card exists (the test driver listens to it).
    bool loopbackAudio = false;
    /// Folder that holds Scenes/, Prefabs/, Configs/ and the other content folders.
    std::filesystem::path assets;
    /// Content that the build makes from the authored content, searched after `assets` (may be empty).
    std::filesystem::path baked;
    uint64_t seed = 0;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    World& world() { return *m_world; }
    SceneManager& scenes() { return *m_scenes; }
    /// The display, or none without graphics.
    Display* display() { return m_display.get(); }
    /// The sound: a device, the silent loopback mix, or none without audio.
    AudioSystem& audio() { return *m_audio; }
    PhysicsSystem& physics() { return *m_physics; }
    /// The renderer, or none without graphics.
    RenderSystem* renderer() { return m_renderer.get(); }
    /// The interface's renderer; none without graphics.
    UiRenderSystem* uiRenderer() { return m_uiRenderer.get(); }
    const EngineOptions& options() const { return m_options; }

    /// One frame of `realDelta` real seconds; `draw` false runs everything but the drawing.
    void RunFrame(double realDelta, bool draw = true);

private:
    EngineOptions m_options;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<World> m_world;
    std::unique_ptr<InputSystem> m_input;
    std::unique_ptr<UiInputSystem> m_uiInput;
    std::unique_ptr<GestureSystem> m_gestures;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<AnimationSystem> m_animation;
    std::unique_ptr<AudioSystem> m_audio;
    std::unique_ptr<PhysicsSystem> m_physics;
    std::unique_ptr<ParticleEngine> m_particles;
    std::unique_ptr<RenderSystem> m_renderer;
    std::unique_ptr<UiRenderSystem> m_uiRenderer;
};

/// Registers the engine's own component and asset types (renderers, colliders, interface widgets...).
void RegisterEngineTypes();
