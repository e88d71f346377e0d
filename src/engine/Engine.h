#pragma once
// The engine as a whole: the world, the display and the engine parts, set up and torn down in order.

#include "engine/system/Display.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

class World;
class EngineSystem;

struct EngineOptions {
    DisplayOptions display;
    /// False: no window and no GL (logic-only tests).
    bool graphics = true;
    /// False: no sound device is opened; sources still track their state.
    bool audio = true;
    /// Folder that holds Scenes/, Prefabs/, Configs/ and the other content folders.
    std::filesystem::path assets;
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
    /// The display, or none without graphics.
    Display* display() { return m_display.get(); }
    const EngineOptions& options() const { return m_options; }

    /// One frame of `realDelta` real seconds; `draw` false runs everything but the drawing.
    void RunFrame(double realDelta, bool draw = true);

private:
    void AddSystem(std::unique_ptr<EngineSystem> system);

    EngineOptions m_options;
    std::unique_ptr<Display> m_display;
    std::unique_ptr<World> m_world;
    /// The engine parts, in the order they were added to the world; torn down before the display.
    std::vector<std::unique_ptr<EngineSystem>> m_systems;
};

/// Registers the engine's own component types (renderers, colliders, interface widgets...).
void RegisterEngineTypes();
