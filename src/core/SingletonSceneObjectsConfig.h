#pragma once
// The authoring list of the scene singletons: one entry per manager type, each switched on or off.

#include "core/SingletonSceneObject.h"

#include <string>
#include <vector>

class TypeInfo;

/// An authoring-only configuration asset that names every scene singleton type with a switch. Nothing in the
/// running game reads it; the author keeps it with its operations.
class SingletonSceneObjectsConfig : public SingletonConfigAsset<SingletonSceneObjectsConfig> {
public:
    /// One manager type.
    struct Config {
        static void Describe(Type<Config>& type);
        /// The type's short name (the last part of the full name).
        std::string m_name;
        /// The type's full dotted name.
        std::string m_fullName;
        bool m_enabled = true;
    };

    static void Describe(Type<SingletonSceneObjectsConfig>& type);

    /// The entry of the type, appended (enabled) when there is none.
    Config& operator[](const TypeInfo& type);
    /// The entry of the object's type.
    Config& operator[](const Object& object);
    /// Whether a type without an entry of its own counts as enabled: always.
    static bool EditorDefaultEnabled(const TypeInfo& type);

    /// Authoring operations by type name: the entry of a registered type (made when missing), and the default.
    void EditorEntry(std::string fullName);
    void EditorDefaultEnabledOf(std::string fullName);

    std::vector<Config> m_configs;
};
