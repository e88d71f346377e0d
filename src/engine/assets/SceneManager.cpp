/*
 * Each load is a SceneLoad that Step carries through reading, building, holding and activating.
 * LoadScene runs those steps in a loop at once, while LoadSceneAsync queues the load and OnInput
 * gives the front one a single step a frame. Both ways end in Activate, which swaps the world's
 * scenes, or in Fail, which drops what was built. The loaded scenes are left alone until Activate,
 * so an error in reading or building leaves them as they were.
 */
#include "engine/assets/SceneManager.h"

#include "engine/assets/ObjectReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Yaml.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"

#include <malloc.h>

#include <cassert>
#include <utility>

namespace {

SceneManager* g_sceneManager = nullptr;

// Share of the progress bar: reading the file, then building the roots; 0.9 once all is built.
constexpr float kReadShare = 0.1f;
constexpr float kBuiltProgress = 0.9f;

// Several files can share the name and differ by extension, so this takes the first YAML one. An
// empty path means there is none.
std::filesystem::path SceneFile(std::string_view name) {
    for (const auto& file : Resources::FilesAt("Scenes/" + std::string(name))) {
        std::string extension = file.extension().string();
        if (extension == ".yaml" || extension == ".yml") return file;
    }
    return {};
}

}  // namespace

// Defined here because the unique_ptr to ObjectReader needs the complete type to destroy it, and
// the header only declares it.
SceneLoad::~SceneLoad() = default;

SceneManager::SceneManager(World& world) : m_world(world) {
    assert(!g_sceneManager && "one scene manager at a time");
    g_sceneManager = this;
}

SceneManager::~SceneManager() {
    m_queue.clear();
    g_sceneManager = nullptr;
}

SceneManager& SceneManager::Get() {
    assert(g_sceneManager && "no scene manager");
    return *g_sceneManager;
}

bool SceneManager::Exists() {
    return g_sceneManager != nullptr;
}

// The load is named after the file's stem, not the name asked for: "Levels/Intro" gives a scene
// called "Intro".
std::shared_ptr<SceneLoad> SceneManager::Prepare(std::string_view name) {
    std::filesystem::path file = SceneFile(name);
    if (file.empty()) {
        Log::Error("no scene '{}' (looked for Scenes/{}.yaml under {})", name, name, Resources::Root().string());
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->m_name = file.stem().string();
    load->m_file = file;
    return load;
}

// Passes by the queue, so it finishes before asynchronous loads already waiting. The loop can end
// only because allowActivation is true by default; a held load would spin here forever.
Scene* SceneManager::LoadScene(std::string_view name) {
    std::shared_ptr<SceneLoad> load = Prepare(name);
    if (!load) return nullptr;
    while (!load->done()) Step(*load);
    return load->failed() ? nullptr : &m_world.ActiveScene();
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name, bool allowActivation) {
    std::shared_ptr<SceneLoad> load = Prepare(name);
    if (!load) return nullptr;
    // Set before the load is queued. The caller shares the object and may change the flag later;
    // while it is false, the held load stays at the front and the loads behind it wait.
    load->allowActivation = allowActivation;
    m_queue.push_back(load);
    return load;
}

void SceneManager::OnInput() {
    // The scene left behind was destroyed at the end of the last frame. Its freed memory lies scattered through the
    // heap, where the allocator keeps it; handing it back keeps the resident size from creeping up load by load.
    if (std::exchange(m_trimPending, false)) malloc_trim(0);
    while (!m_queue.empty() && m_queue.front()->done()) m_queue.pop_front();
    if (m_queue.empty()) return;
    // Held by reference: a handler of the notification may start another load.
    std::shared_ptr<SceneLoad> load = m_queue.front();
    // A scene of three roots takes four frames: one to read, three to build, with activation in
    // the fourth if allowed. The finished load leaves the queue on the next frame.
    Step(*load);
}

void SceneManager::Step(SceneLoad& load) {
    try {
        switch (load.m_stage) {
            case SceneLoad::Stage::Read:
                load.m_data = Yaml::ReadFile(load.m_file, Resources::DisplayName(load.m_file));
                // An empty file reads as null and counts as a scene without roots.
                if (load.m_data.IsNull()) load.m_data = Data::List();
                if (!load.m_data.IsList()) throw AssetError(load.m_data, "a scene is a list of root objects");
                load.m_reader = std::make_unique<ObjectReader>(ObjectReader::Layout::Scene);
                load.m_stage = SceneLoad::Stage::Build;
                load.m_progress = kReadShare;
                return;
            case SceneLoad::Stage::Build: {
                const auto& roots = load.m_data.Items();
                if (load.m_built < roots.size()) load.m_reader->BuildRoot(roots[load.m_built++]);
                // With four roots, the first brings this to 0.1 + 0.8 * 1/4 = 0.3. The maximum
                // with 1 avoids dividing by zero for an empty list.
                load.m_progress = kReadShare + (kBuiltProgress - kReadShare) * static_cast<float>(load.m_built) /
                                                   static_cast<float>(std::max<size_t>(roots.size(), 1));
                if (load.m_built < roots.size()) return;
                // Held as Refs, since a root may be destroyed while the load waits for activation;
                // Activate and Fail skip the empty ones.
                for (SceneObject* root : load.m_reader->Finish()) load.m_roots.emplace_back(root);
                load.m_reader.reset();
                load.m_progress = kBuiltProgress;
                load.m_stage = SceneLoad::Stage::Held;
                [[fallthrough]];
            }
            case SceneLoad::Stage::Held:
                if (load.allowActivation) Activate(load);
                return;
            case SceneLoad::Stage::Done:
                return;
        }
    } catch (const std::exception& e) {
        Fail(load, e);
    }
}

// m_roots is filled only after Finish, so the loop finds nothing when reading or building failed.
// Setting the stage to Done ends LoadScene's loop and lets OnInput drop the load.
void SceneManager::Fail(SceneLoad& load, const std::exception& error) {
    m_lastError = error.what();
    Log::Error("scene '{}' was not loaded: {}", load.m_name, m_lastError);
    load.m_reader.reset();
    for (auto& root : load.m_roots)
        if (root) SceneObject::DestroyNow(root.Get());
    load.m_roots.clear();
    load.m_failed = true;
    load.m_stage = SceneLoad::Stage::Done;
}

void SceneManager::Activate(SceneLoad& load) {
    // Set first, so hooks and handlers that run below already see the load as done.
    load.m_stage = SceneLoad::Stage::Done;
    load.m_progress = 1;
    m_trimPending = true;
    // The new scene is made and activated before the old ones go. They are told apart by address,
    // because reloading a scene gives both the same name.
    Scene& scene = m_world.CreateScene(load.m_name);
    m_world.SetActiveScene(scene);
    for (Scene* old : m_world.LoadedScenes())
        if (old != &scene) m_world.UnloadScene(*old);
    // Every root is in the scene, switched off, before any hook runs: a creation hook may look for another root.
    std::vector<std::pair<Ref<SceneObject>, bool>> moved;
    for (auto& root : load.m_roots) {
        if (!root) continue;
        // The root's own switch is saved before it is turned off, so one authored inactive stays
        // inactive. The Ref lets the second loop skip a root that an earlier root's hook
        // destroyed.
        moved.emplace_back(root, root->ActiveSelf());
        root->SetActive(false);
        root->MoveToScene(scene);
    }
    load.m_roots.clear();
    for (auto& [root, active] : moved)
        if (root) root->SetActive(active);
    // Frees the parsed tree now, as a caller may keep the SceneLoad long after.
    load.m_data = Data();
    // A handler that throws is the handler's fault, not the load's.
    Log::Guard([&] { sceneLoaded.Invoke(scene); }, [&] { return "a handler of the loaded scene " + load.m_name; });
}
