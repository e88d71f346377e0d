/*
 * Keeps a list of per-type switches that fills itself on demand: a lookup scans the entries by
 * full name and appends an enabled one when none matches. The object overload resolves the
 * run-time type first, then goes through the same lookup. The two authoring operations start from
 * a name, so one that is not registered ends in an error line and leaves the list as it was.
 */
#include "core/SingletonSceneObjectsConfig.h"

#include "engine/scene/Type.h"
#include "engine/system/Log.h"

#include <stdexcept>

void SingletonSceneObjectsConfig::Config::Describe(Type<Config>& type) {
    type.Field("m_name", &Config::m_name)
        .Field("m_fullName", &Config::m_fullName)
        .Field("m_enabled", &Config::m_enabled);
}

void SingletonSceneObjectsConfig::Describe(Type<SingletonSceneObjectsConfig>& type) {
    type.Base<ConfigAsset>()
        .FilePath("Configs/Scripts/SingletonSceneObjectsConfig.yaml")
        .Field("m_configs", &SingletonSceneObjectsConfig::m_configs)
        .Method("EditorEntry", &SingletonSceneObjectsConfig::EditorEntry)
        .Authoring()
        .Method("EditorDefaultEnabled", &SingletonSceneObjectsConfig::EditorDefaultEnabledOf)
        .Authoring();
}

SingletonSceneObjectsConfig::Config& SingletonSceneObjectsConfig::operator[](const TypeInfo& type) {
    for (Config& config : m_configs)
        if (config.m_fullName == type.name) return config;
    // Appending may reallocate m_configs, so a reference from an earlier lookup can dangle once
    // another type is added.
    m_configs.push_back({type.shortName, type.name, true});
    return m_configs.back();
}

SingletonSceneObjectsConfig::Config& SingletonSceneObjectsConfig::operator[](const Object& object) {
    const TypeInfo* type = TypeRegistry::FindByRuntimeType(typeid(object));
    // Throws before the list is touched, so an unregistered object leaves no entry behind.
    if (!type) throw std::invalid_argument("the object's type is not registered");
    return (*this)[*type];
}

bool SingletonSceneObjectsConfig::EditorDefaultEnabled(const TypeInfo& /*type*/) {
    return true;
}

namespace {

const TypeInfo* Registered(const std::string& fullName) {
    const TypeInfo* type = TypeRegistry::Find(fullName);
    if (!type) Log::Error("no registered type is named {}", fullName);
    return type;
}

}  // namespace

void SingletonSceneObjectsConfig::EditorEntry(std::string fullName) {
    const TypeInfo* type = Registered(fullName);
    if (!type) return;
    const Config& config = (*this)[*type];
    Log::Info("{} ({}): {}", config.m_fullName, config.m_name, config.m_enabled ? "enabled" : "disabled");
}

void SingletonSceneObjectsConfig::EditorDefaultEnabledOf(std::string fullName) {
    // m_configs is not consulted, so a type whose entry is switched off still reports the default.
    if (const TypeInfo* type = Registered(fullName)) Log::Info("{}", EditorDefaultEnabled(*type));
}
