#pragma once
// The authored table of named effects: for each name and place, where its template lies and how its pool behaves.

#include "effects/EffectEnums.h"
#include "engine/assets/ConfigAsset.h"

#include <functional>
#include <string>
#include <vector>

template <typename T>
class Type;

namespace Effects {

/// How one named effect of one place is pooled. Fields left out of the table keep these defaults.
struct EffectProperty {
    static void Describe(Type<EffectProperty>& type);

    EffectProperty() = default;
    EffectProperty(std::string effectName, std::string effectPath, Effects::GamePlace gamePlace, int maxCount,
                   Effects::PriorityType priorityType);

    /// The template path below the place's folder: the authored path, or the effect name when none is given.
    const std::string& EffectPath() const { return m_effectPath.empty() ? m_effectName : m_effectPath; }
    /// How many instances are made in advance: the static count, or the maximum count when that is 0.
    int StaticTarget() const { return m_staticCount == 0 ? m_maxCount : m_staticCount; }

    /// Authoring: stores the template path as it was picked.
    void SetEditorEffectPath(std::string path) { m_effectPath = std::move(path); }
    /// Authoring: drops a path that only repeats the effect name.
    void FixAssetPath();

    std::string m_effectName;
    std::string m_effectPath;
    bool m_isStatic = false;
    int m_staticCount = 0;
    Effects::GamePlace m_gamePlace = Effects::GamePlace::Game;
    Effects::PriorityType m_priority = Effects::PriorityType::Time;
    /// The most instances the pool makes on demand.
    int m_maxCount = 3;
};

/// The configuration asset that lists every pooled effect.
class EffectsProperties : public ConfigAsset {
public:
    static void Describe(Type<EffectsProperties>& type);

    void Add(EffectProperty property) { m_effectProperties.push_back(std::move(property)); }
    /// The first property that `match` accepts, or none.
    EffectProperty* Find(const std::function<bool(const EffectProperty&)>& match);
    EffectProperty& operator[](size_t index) { return m_effectProperties[index]; }
    size_t Count() const { return m_effectProperties.size(); }

    /// Authoring actions over every entry.
    void EditorSetAllNotStaticMax();
    void EditorSetMaxTo1();
    void EditorClearAllStatic();
    /// Authoring: FixAssetPath on every entry.
    void FixAssetPath();

    std::vector<EffectProperty> m_effectProperties;
};

}  // namespace Effects

namespace GraphicEffects {

/// An identical copy of the effect table's asset class, kept for content authored against it; nothing reads it
/// at run time.
class EffectsPropertiesOrbelith : public Effects::EffectsProperties {
public:
    static void Describe(Type<EffectsPropertiesOrbelith>& type);
};

}  // namespace GraphicEffects
