#include "engine/assets/Resources.h"

#include "engine/assets/ConfigAsset.h"
#include "engine/assets/ObjectReader.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Yaml.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/scene/World.h"
#include "engine/system/FileText.h"
#include "engine/system/Log.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::unique_ptr<Object> owned;  // none for templates: the world's template scene owns those
    Ref<Object> object;
};

std::unique_ptr<Object> LoadText(const fs::path& file) {
    std::optional<std::string> text = ReadFileText(file);
    return text ? std::make_unique<TextAsset>(std::move(*text)) : nullptr;
}

/// A template whose own objects are built and cached while its references to other files are read step by step.
struct Partial {
    std::unique_ptr<ObjectReader> reader;
    bool stepping = false;  // inside a step: a load of the template from there takes it as it stands
};

struct State {
    State() {
        loaders[".xml"] = LoadText;
        loaders[".txt"] = LoadText;
    }
    fs::path root;
    std::vector<fs::path> extraRoots;  // content made by the build, searched after the root
    bool indexed = false;
    std::map<std::string, std::vector<fs::path>> index;  // normalised resource path -> files
    std::map<std::string, Resources::Loader> loaders;    // by lower-case extension
    std::map<std::string, Entry> cache;                  // by file
    std::set<std::string> loading;                       // files being loaded, to catch a template built on itself
    std::map<std::string, Partial> partial;              // templates loaded in steps, still resolving, by file
};

State& TheState() {
    static State state;
    return state;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// "Prefabs\Props/Lamp/" -> "prefabs/props/lamp".
std::string Normalise(std::string_view path) {
    std::string out = Lower(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    while (!out.empty() && out.front() == '/') out.erase(out.begin());
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

void EnsureIndex() {
    State& s = TheState();
    if (s.indexed) return;
    s.indexed = true;
    s.index.clear();
    std::vector<fs::path> roots{s.root};
    roots.insert(roots.end(), s.extraRoots.begin(), s.extraRoots.end());
    for (const fs::path& root : roots) {
        std::error_code error;
        if (root.empty() || !fs::is_directory(root, error)) continue;
        std::map<std::string, std::vector<fs::path>> found;
        for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            const fs::path& file = it->path();
            if (file.filename().string().starts_with('.')) {
                if (it->is_directory()) it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file()) continue;
            fs::path relative = file.lexically_relative(root);
            relative.replace_extension();
            found[Normalise(relative.generic_string())].push_back(file);
        }
        // Within one root files are ordered by name; the main root's come before the build's.
        for (auto& [key, files] : found) {
            std::sort(files.begin(), files.end());
            auto& all = s.index[key];
            all.insert(all.end(), files.begin(), files.end());
        }
    }
}

Object* Pick(Object* asset, const Resources::Wanted& wanted) {
    if (!asset || wanted(asset)) return asset;
    if (auto* object = dynamic_cast<SceneObject*>(asset))
        for (size_t i = 0; i < object->ComponentCount(); ++i)
            if (object->ComponentAt(i)->Alive() && wanted(object->ComponentAt(i))) return object->ComponentAt(i);
    return nullptr;
}

Object* Cached(const std::string& id) {
    auto& cache = TheState().cache;
    auto it = cache.find(id);
    if (it == cache.end()) return nullptr;
    if (Object* object = it->second.object.Get()) return object;
    cache.erase(it);  // a template whose world has gone
    return nullptr;
}

/// Builds a template's own objects and caches its root; its references to other files are left to `reader`.
SceneObject* BuildTemplate(ObjectReader& reader, const Data& data, const fs::path& file, const std::string& id) {
    if (!World::Exists()) throw AssetError(data, "templates need a world to live in");
    SceneObject* root = reader.BuildRoot(data, file.stem().string());
    // Cached before its references are resolved, so that a template may refer to itself.
    if (root) TheState().cache[id] = Entry{nullptr, Ref<Object>(root)};
    return root;
}

void FinishTemplate(ObjectReader& reader, const std::string& id) {
    try {
        reader.Finish();
    } catch (...) {
        TheState().cache.erase(id);
        throw;
    }
}

Object* LoadTemplate(const Data& data, const fs::path& file, const std::string& id) {
    ObjectReader reader(ObjectReader::Layout::Template);
    SceneObject* root = BuildTemplate(reader, data, file, id);
    FinishTemplate(reader, id);
    return root;
}

/// A template being loaded in steps is completed at once when it is wanted whole (except from inside its own step,
/// where it is taken as it stands, as a template referring to itself is during a whole load).
void CompletePartial(const std::string& id) {
    auto& partial = TheState().partial;
    auto it = partial.find(id);
    if (it == partial.end() || it->second.stepping) return;
    std::unique_ptr<ObjectReader> reader = std::move(it->second.reader);
    partial.erase(it);
    FinishTemplate(*reader, id);
}

Object* LoadConfig(const Data& data, const Data& typeData, const fs::path& file, const std::string& id) {
    std::string typeName = typeData.AsString();
    const TypeInfo* type = TypeRegistry::Find(typeName);
    if (!type) throw AssetError(typeData, fmt::format("unknown configuration type '{}'", typeName));
    std::unique_ptr<Object> made = type->createObject ? type->createObject() : nullptr;
    // Any described asset type reads from data (materials, clips, tables); configuration assets also hear OnLoad.
    Object* asset = made.get();
    if (!asset || dynamic_cast<Component*>(asset))
        throw AssetError(typeData, fmt::format("{} is not an asset type", typeName));
    asset->SetName(file.stem().string());
    Data fields = Data::Map();
    for (const auto& [key, value] : data.Members())
        if (key != "type") fields.Members().emplace_back(key, value);
    fields.file = data.file;
    fields.line = data.line;
    ObjectReader reader(ObjectReader::Layout::Template);
    reader.ReadFields(*asset, *type, fields);
    TheState().cache[id] = Entry{std::move(made), Ref<Object>(asset)};
    try {
        reader.Finish();
        if (auto* config = dynamic_cast<ConfigAsset*>(asset)) config->OnLoad();
    } catch (const AssetError&) {
        TheState().cache.erase(id);
        throw;
    } catch (const std::exception& e) {
        TheState().cache.erase(id);
        throw AssetError(data, fmt::format("{}.OnLoad: {}", typeName, e.what()));
    }
    return asset;
}

bool IsYaml(const fs::path& file) {
    std::string extension = Lower(file.extension().string());
    return extension == ".yaml" || extension == ".yml";
}

Data ReadYaml(const fs::path& file) {
    return Yaml::ReadFile(file, Resources::DisplayName(file));
}

/// Marks a file as being loaded for as long as it lives, so that a template built on itself is caught.
class LoadingMark {
public:
    explicit LoadingMark(std::string id) : m_id(std::move(id)) { TheState().loading.insert(m_id); }
    ~LoadingMark() { TheState().loading.erase(m_id); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;

private:
    std::string m_id;
};

/// A template or configuration asset from its file's data.
Object* LoadYaml(const Data& data, const fs::path& file, const std::string& id) {
    if (data.IsList()) throw AssetError(data, "this is a scene: the scene manager loads it");
    if (!data.IsMap()) throw AssetError(data, "expected a template or a configuration asset (a map)");
    if (const Data* type = data.Find("type")) return LoadConfig(data, *type, file, id);
    return LoadTemplate(data, file, id);
}

/// The asset of one file, from the cache or loaded now; none when no loader knows its kind.
Object* LoadFile(const fs::path& file) {
    State& s = TheState();
    std::string id = file.generic_string();
    if (Cached(id)) {
        CompletePartial(id);
        return Cached(id);
    }
    if (s.loading.count(id)) throw AssetError(fmt::format("{}: builds on itself", Resources::DisplayName(file)));
    if (IsYaml(file)) {
        LoadingMark mark(id);
        return LoadYaml(ReadYaml(file), file, id);
    }
    auto loader = s.loaders.find(Lower(file.extension().string()));
    if (loader == s.loaders.end()) return nullptr;
    std::unique_ptr<Object> asset = loader->second(file);
    if (!asset) throw AssetError(fmt::format("{}: cannot be loaded", Resources::DisplayName(file)));
    asset->SetName(file.stem().string());
    Object* raw = asset.get();
    s.cache[id] = Entry{std::move(asset), Ref<Object>(raw)};
    return raw;
}

/// Loads one file and logs why when it fails.
Object* LoadLogged(const fs::path& file, bool* failed = nullptr) {
    try {
        return LoadFile(file);
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
        if (failed) *failed = true;
        return nullptr;
    }
}

}  // namespace

std::string Resources::TypeName(const char* mangled) {
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

void Resources::SetRoot(fs::path root) {
    Clear();
    TheState().root = std::move(root);
    TheState().extraRoots.clear();
    TheState().indexed = false;
}

void Resources::AddRoot(fs::path root) {
    TheState().extraRoots.push_back(std::move(root));
    TheState().indexed = false;
}

const fs::path& Resources::Root() {
    return TheState().root;
}

void Resources::Refresh() {
    TheState().indexed = false;
}

void Resources::AddLoader(const std::vector<std::string>& extensions, Loader loader) {
    for (const std::string& extension : extensions)
        TheState().loaders[Lower(extension.starts_with('.') ? extension : "." + extension)] = loader;
}

std::vector<fs::path> Resources::FilesAt(std::string_view path) {
    EnsureIndex();
    auto& index = TheState().index;
    std::string key = Normalise(path);
    if (auto it = index.find(key); it != index.end()) return it->second;
    // A path may also be written with its extension.
    size_t dot = key.rfind('.');
    if (dot != std::string::npos && key.find('/', dot) == std::string::npos)
        if (auto it = index.find(key.substr(0, dot)); it != index.end()) return it->second;
    return {};
}

bool Resources::Exists(std::string_view path) {
    return !FilesAt(path).empty();
}

fs::path Resources::FileOf(const Object* asset) {
    if (!asset) return {};
    for (const auto& [file, entry] : TheState().cache)
        if (entry.object.Get() == asset) return file;
    return {};
}

std::string Resources::PathOf(const Object* asset) {
    fs::path file = FileOf(asset);
    if (file.empty()) return {};
    std::string name = DisplayName(file);
    std::string extension = file.extension().string();
    return name.substr(0, name.size() - extension.size());
}

std::string Resources::DisplayName(const fs::path& file) {
    std::vector<fs::path> roots{TheState().root};
    roots.insert(roots.end(), TheState().extraRoots.begin(), TheState().extraRoots.end());
    for (const fs::path& root : roots) {
        if (root.empty()) continue;
        fs::path relative = file.lexically_relative(root);
        if (!relative.empty() && !relative.native().starts_with("..")) return relative.generic_string();
    }
    return file.generic_string();
}

bool Resources::LoadStep(std::string_view path) {
    std::vector<fs::path> files = FilesAt(path);
    auto yaml = std::find_if(files.begin(), files.end(), IsYaml);
    if (yaml == files.end()) return false;
    State& s = TheState();
    const std::string id = yaml->generic_string();
    auto it = s.partial.find(id);
    if (it != s.partial.end()) {
        it->second.stepping = true;
        bool more = false;
        try {
            more = it->second.reader->ResolveNext();
        } catch (const std::exception& e) {
            Log::Error("{}", e.what());
        }
        // Found again: the step may have loaded other files, and Clear drops every partial load.
        it = s.partial.find(id);
        if (it == s.partial.end()) return false;
        it->second.stepping = false;
        if (more) return true;
        try {
            CompletePartial(id);
        } catch (const std::exception& e) {
            Log::Error("{}", e.what());
        }
        return false;
    }
    if (Cached(id) || s.loading.count(id)) return false;
    try {
        LoadingMark mark(id);
        Data data = ReadYaml(*yaml);
        if (!data.IsMap() || data.Find("type")) {
            // Not a template: loaded whole, with the usual checks and messages.
            LoadYaml(data, *yaml, id);
            return false;
        }
        auto reader = std::make_unique<ObjectReader>(ObjectReader::Layout::Template);
        BuildTemplate(*reader, data, *yaml, id);
        s.partial[id] = Partial{std::move(reader)};
        return true;
    } catch (const std::exception& e) {
        s.cache.erase(id);
        Log::Error("{}", e.what());
        return false;
    }
}

Object* Resources::LoadObject(std::string_view path, const Wanted& wanted, const char* typeName, bool quiet) {
    std::vector<fs::path> files = FilesAt(path);
    if (files.empty()) {
        if (!quiet) Log::Warning("no resource '{}'", path);
        return nullptr;
    }
    // Files already loaded answer first: asking for another kind at the same path then loads only what it needs.
    std::stable_partition(files.begin(), files.end(),
                          [](const fs::path& file) { return Cached(file.generic_string()) != nullptr; });
    bool failed = false;
    for (const fs::path& file : files)
        if (Object* found = Pick(LoadLogged(file, &failed), wanted)) return found;
    if (!quiet && !failed) Log::Warning("'{}' holds no {}", path, TypeName(typeName));
    return nullptr;
}

std::vector<Object*> Resources::LoadObjects(std::string_view folder, bool subfolders, const Wanted& wanted) {
    EnsureIndex();
    std::string prefix = Normalise(folder);
    if (!prefix.empty()) prefix += '/';
    std::vector<fs::path> files;
    for (const auto& [key, atKey] : TheState().index) {
        if (!key.starts_with(prefix)) continue;
        if (!subfolders && key.find('/', prefix.size()) != std::string::npos) continue;
        files.insert(files.end(), atKey.begin(), atKey.end());
    }
    std::vector<Object*> found;
    for (const fs::path& file : files)
        if (Object* asset = Pick(LoadLogged(file), wanted)) found.push_back(asset);
    return found;
}

void Resources::Unload(const Object* asset) {
    auto& cache = TheState().cache;
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        if (it->second.object.Get() != asset) continue;
        Entry entry = std::move(it->second);
        cache.erase(it);
        if (!entry.owned && World::Exists())
            if (Object* object = entry.object.Get()) SceneObject::DestroyNow(object);
        return;
    }
}

void Resources::Clear() {
    TheState().partial.clear();
    auto cache = std::move(TheState().cache);
    TheState().cache.clear();
    for (auto& [id, entry] : cache)
        if (!entry.owned && World::Exists())
            if (Object* object = entry.object.Get()) SceneObject::DestroyNow(object);
}
