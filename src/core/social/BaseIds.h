#pragma once
// The maps from the game's own element names to the platform's identifiers, one file per map and platform.

#include "core/SingletonSceneObject.h"
#include "core/localization/CompositeFormat.h"
#include "core/localization/XmlSerializableDictionary.h"
#include "core/social/Social.h"
#include "engine/assets/ResourcePatterns.h"
#include "engine/assets/TextAsset.h"

#include <string>

namespace Social {

/// The scene singleton of one identifier map, T1 being the map class itself and T2 its element type. The map is
/// the dictionary document at m_path, {0} being the map class's short name and {1} the platform's name.
template <typename T1, typename T2>
class BaseIds : public SingletonSceneObject<T1> {
public:
    static void Describe(Type<BaseIds>& type) {
        type.template Base<Component>().Field("m_path", &BaseIds::m_path);
        // Filled in as LoadIds does, for the platform in use; a missing map is an error there.
        ResourcePatterns::Add<BaseIds, TextAsset>("m_path", [](const BaseIds&, const std::string& pattern) {
            return std::vector<std::string>{Path(pattern, Social::GetSocialPlatform())};
        });
    }

    /// The map of `platform` under the pattern.
    static std::string Path(const std::string& pattern, SocialPlatform platform) {
        return Localization::Utils::Format(pattern, {TypeOf<T1>().shortName, ToString(platform)});
    }

    /// Loads the map of `platform`. Without a file, or with a broken one, the map stays empty, so that every id
    /// maps to itself.
    void LoadIds(SocialPlatform platform) {
        std::string path = Path(m_path, platform);
        Object* asset = Resources::LoadObject(
            path, [](Object* o) { return dynamic_cast<TextAsset*>(o) != nullptr; }, typeid(TextAsset).name(), true);
        auto* file = dynamic_cast<TextAsset*>(asset);
        if (!file) {
            ::Log::Error("Wrong loaded platform by path {}", path);
            return;
        }
        Core::Utils::XmlSerializableDictionary ids;
        try {
            ids.ReadXml(file->text());
            m_dictionary = std::move(ids);
        } catch (const Xml::XmlError& e) {
            ::Log::Error("the identifier map {} is broken, elements report under their local ids: {}", path, e.what());
        }
        Resources::Unload(file);
    }

    /// The platform's id of `localId`, or `localId` itself when the map lacks it.
    std::string GetId(const std::string& localId) const {
        const std::string* id = m_dictionary.Find(localId);
        return id ? *id : localId;
    }

    std::string m_path = "Configs/Social/{0}/{1}";

protected:
    void Init() override {
        SingletonSceneObject<T1>::Init();
        LoadIds(Social::Instance().GetSocialPlatform());
    }

private:
    Core::Utils::XmlSerializableDictionary m_dictionary;
};

}  // namespace Social
