/*
 * Describes the effect table and its records to the type system and carries the bulk edits used
 * while authoring. Lookup and edits walk one vector from front to back, so among duplicates the
 * entry added first is the one found. An entry's pool size depends on m_maxCount and m_staticCount
 * together, and the edits touch only some of these fields.
 */
#include "effects/EffectsProperties.h"

#include "engine/scene/Type.h"

#include <limits>

namespace Effects {

void EffectProperty::Describe(Type<EffectProperty>& type) {
    type.Field("m_effectName", &EffectProperty::m_effectName)
        .Field("m_effectPath", &EffectProperty::m_effectPath)
        .Field("m_isStatic", &EffectProperty::m_isStatic)
        .Field("m_staticCount", &EffectProperty::m_staticCount)
        .Field("m_gamePlace", &EffectProperty::m_gamePlace)
        .Field("m_priority", &EffectProperty::m_priority)
        .Field("m_maxCount", &EffectProperty::m_maxCount)
        .Method("SetEditorEffectPath", &EffectProperty::SetEditorEffectPath)
        .Authoring()
        .Method("FixAssetPath", &EffectProperty::FixAssetPath)
        .Authoring();
}

// m_isStatic and m_staticCount keep their defaults, false and 0, so StaticTarget() of a new
// property equals maxCount.
EffectProperty::EffectProperty(std::string effectName, std::string effectPath, Effects::GamePlace gamePlace,
                               int maxCount, Effects::PriorityType priorityType)
    : m_effectName(std::move(effectName)),
      m_effectPath(std::move(effectPath)),
      m_gamePlace(gamePlace),
      m_priority(priorityType),
      m_maxCount(maxCount) {}

void EffectProperty::FixAssetPath() {
    // A path "Coin" on the effect "Coin" becomes empty; EffectPath() still gives "Coin", and now
    // follows the name if that changes.
    if (m_effectPath.empty() || m_effectPath == m_effectName) m_effectPath.clear();
}

void EffectsProperties::Describe(Type<EffectsProperties>& type) {
    type.Base<ConfigAsset>()
        .Field("m_effectProperties", &EffectsProperties::m_effectProperties)
        .Method("EditorSetAllNotStaticMax", &EffectsProperties::EditorSetAllNotStaticMax)
        .Method("EditorSetMaxTo1", &EffectsProperties::EditorSetMaxTo1)
        .Method("EditorClearAllStatic", &EffectsProperties::EditorClearAllStatic)
        .Method("FixAssetPath", &EffectsProperties::FixAssetPath)
        .Authoring()
        .AuthoringRecords([](EffectsProperties& table, const RecordVisitor& visit) {
            // The visitor gets addresses inside the vector, so it must not add or remove entries
            // while this loop runs.
            for (EffectProperty& property : table.m_effectProperties) visit(TypeOf<EffectProperty>(), &property);
        });
}

// The result points into the vector: a later Add() may reallocate it and leave the pointer
// dangling.
EffectProperty* EffectsProperties::Find(const std::function<bool(const EffectProperty&)>& match) {
    for (EffectProperty& property : m_effectProperties)
        if (match(property)) return &property;
    return nullptr;
}

// Static entries are changed too. m_staticCount stays, so an entry with 0 there now reports the
// int maximum from StaticTarget() as well.
void EffectsProperties::EditorSetAllNotStaticMax() {
    for (EffectProperty& property : m_effectProperties) {
        property.m_maxCount = std::numeric_limits<int>::max();
        property.m_isStatic = false;
    }
}

// A static count still wins: with m_staticCount 5 StaticTarget() stays 5, with 0 it drops to 1.
void EffectsProperties::EditorSetMaxTo1() {
    for (EffectProperty& property : m_effectProperties) property.m_maxCount = 1;
}

void EffectsProperties::EditorClearAllStatic() {
    for (EffectProperty& property : m_effectProperties) property.m_isStatic = false;
}

void EffectsProperties::FixAssetPath() {
    for (EffectProperty& property : m_effectProperties) property.FixAssetPath();
}

}  // namespace Effects

namespace GraphicEffects {

void EffectsPropertiesOrbelith::Describe(Type<EffectsPropertiesOrbelith>& type) {
    type.Base<Effects::EffectsProperties>();
}

}  // namespace GraphicEffects
