#pragma once
// Content found by resource path under one root folder: object templates, configuration assets, text, and the
// kinds that other engine parts add loaders for. A path ignores case and the file extension:
// "Prefabs/Scripts/Effects/EffectManager" finds <root>/Prefabs/Scripts/Effects/EffectManager.yaml.
//
// A loaded asset is shared and cached; the cache owns it (a template is owned by the world's template scene) and
// everyone else holds a Ref<T> or a plain pointer that does not own.

#include "engine/scene/Object.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Resources {
public:
    /// Makes an asset from one file; throws, or returns none, when it cannot.
    using Loader = std::function<std::unique_ptr<Object>(const std::filesystem::path& file)>;
    /// Offered the assets at a path in turn; returns true for the one it takes.
    using Wanted = std::function<bool(Object*)>;

    /// Sets the content folder; the cache is dropped and the folder indexed anew.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    /// Adds a folder searched after the root: content that the build makes (baked sounds, meshes, pictures).
    static void AddRoot(std::filesystem::path root);
    /// Indexes the folder anew (after files were written there); what is loaded stays loaded.
    static void Refresh();
    /// Adds, or replaces, the loader of files with these extensions (".png", ".wav"). YAML, XML and text files
    /// have loaders of their own: templates, configuration assets and TextAssets.
    static void AddLoader(const std::vector<std::string>& extensions, Loader loader);

    /// The shared asset at `path`, loaded on first use; none, with a log line, when there is no T there. For a
    /// template T may also be a component type: the first such component of its root object is returned.
    template <typename T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadObject(path, &Is<T>, typeid(T).name(), false));
    }
    /// Loads the template at `path` a step at a time, so that a large one can be spread over frames: the first
    /// call builds the file's own objects, each later one loads one of the files it refers to. False once the
    /// template is complete, also when it was loaded before; any other kind of asset is loaded whole in one call.
    /// A Load of the same path between two steps completes it at once.
    static bool LoadStep(std::string_view path);
    /// Every T in `folder` (and its sub-folders when asked), ordered by path.
    template <typename T>
    static std::vector<T*> LoadAll(std::string_view folder, bool subfolders = false) {
        std::vector<T*> all;
        for (Object* object : LoadObjects(folder, subfolders, &Is<T>)) all.push_back(dynamic_cast<T*>(object));
        return all;
    }
    /// True when some file lies at `path`, whatever its kind.
    static bool Exists(std::string_view path);
    /// The files at `path` (one per extension), ordered by name.
    static std::vector<std::filesystem::path> FilesAt(std::string_view path);
    /// How messages name a file: its path under the root.
    static std::string DisplayName(const std::filesystem::path& file);
    /// How messages name a type: the readable form of a `typeid(...).name()`.
    static std::string TypeName(const char* mangled);
    /// The resource path (without extension) of a loaded asset, or empty when it is none.
    static std::string PathOf(const Object* asset);
    /// The file an asset was loaded from, or empty.
    static std::filesystem::path FileOf(const Object* asset);

    /// Drops one asset: it is freed (a template destroyed) and references to it read as empty.
    static void Unload(const Object* asset);
    /// Drops every asset (before the world or the GL context goes).
    static void Clear();

    /// The untyped core of Load: each asset at the path, and each component of a template's root after the
    /// root, is offered to `wanted` until it takes one. `quiet` leaves the log to the caller.
    static Object* LoadObject(std::string_view path, const Wanted& wanted, const char* typeName, bool quiet);
    static std::vector<Object*> LoadObjects(std::string_view folder, bool subfolders, const Wanted& wanted);

private:
    template <typename T>
    static bool Is(Object* object) {
        return dynamic_cast<T*>(object) != nullptr;
    }
};
