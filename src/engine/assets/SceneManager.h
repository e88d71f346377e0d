#pragma once
// Scenes by name: Scenes/<Name>.yaml holds a list of root objects. A load is single: it destroys every root not
// kept persistent and makes the scene's roots, whose creation hooks run before the scene-loaded notification.

#include "engine/assets/Data.h"
#include "engine/scene/Event.h"
#include "engine/scene/World.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class ObjectReader;

/// One asynchronous scene load: it reads the file, then builds a root a frame, and reports its progress. With
/// activation held back it waits at 0.9 until allowed; then the scene replaces the loaded ones.
class SceneLoad {
public:
    ~SceneLoad();

    /// 0 to 1: 0.9 once everything is built, 1 once the scene is active.
    float progress() const { return m_progress; }
    /// True once the scene is active, or once the load has failed.
    bool done() const { return m_stage == Stage::Done; }
    bool failed() const { return m_failed; }

    /// False holds the load at 0.9 once everything is built; true lets it finish at the next frame.
    bool allowActivation = true;

private:
    friend class SceneManager;
    enum class Stage { Read, Build, Held, Done };

    std::string m_name;
    std::filesystem::path m_file;
    Stage m_stage = Stage::Read;
    float m_progress = 0;
    bool m_failed = false;
    Data m_data;
    size_t m_built = 0;
    std::unique_ptr<ObjectReader> m_reader;
    std::vector<Ref<SceneObject>> m_roots;
};

/// The engine part that loads scenes, one load at a time, in the order asked; asynchronous loads advance at the
/// start of each frame.
class SceneManager final : public EngineSystem {
public:
    explicit SceneManager(World& world);
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneManager& Get();
    static bool Exists();

    /// Loads the scene now. None, with a log line, when it is missing or malformed; the loaded scenes then stay.
    Scene* LoadScene(std::string_view name);
    /// Why the last load that failed did so ("file:line: what"), or empty.
    const std::string& LastError() const { return m_lastError; }
    /// Starts loading the scene over the coming frames. None, with a log line, when there is no such scene.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name, bool allowActivation = true);
    Scene& ActiveScene() { return m_world.ActiveScene(); }

    /// Raised once a loaded scene is active and its objects' creation hooks have run.
    Event<Scene&> sceneLoaded;

    void OnInput() override;

private:
    std::shared_ptr<SceneLoad> Prepare(std::string_view name);
    /// One frame's work on a load.
    void Step(SceneLoad& load);
    void Fail(SceneLoad& load, const std::exception& error);
    void Activate(SceneLoad& load);

    World& m_world;
    std::deque<std::shared_ptr<SceneLoad>> m_queue;
    std::string m_lastError;
    /// Set by an activation: the next frame, after the scene left behind is freed, gives its memory back.
    bool m_trimPending = false;
};
