/*
 * Works out the draw weights for gate configurations, corner sequences, entry animation classes
 * and their clips at a given generation index. Except for sequences, which keep no index of their
 * own, each weight depends on how far that index lies from the last recorded one, with -1 meaning
 * not drawn yet. PrepareTemplates on the configuration clears this state down through its classes
 * and sequences, and has to run before indexes start again from a low value.
 */
#include "level/gates/GateConfigs.h"

#include "core/chance/IChanceGeneratedExt.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Type.h"
#include "level/LevelServices.h"
#include "level/gates/GateCorner.h"

namespace Level {

void SequenceCorners::Describe(Type<SequenceCorners>& type) {
    type.Field("m_corners", &SequenceCorners::m_corners)
        .Field("m_possibleStartCorners", &SequenceCorners::m_possibleStartCorners);
}

float SequenceCorners::GetChance(int currentIndex) const {
    float count = 0;
    // Only a weight of exactly 1 counts: start corners returning 1, 0.5 and 1 give 2, and a
    // sequence with no free start corner weighs 0.
    for (const auto& corner : PossibleStartCorners())
        if (corner && corner->GetChance(currentIndex) == 1) ++count;
    return count;
}

void SequenceCorners::PrepareTemplates() {
    const auto& starts = PossibleStartCorners();
    for (const auto& corner : starts) {
        if (!corner) continue;
        corner->SetLastGenerationIndex(-1);
        // The size includes null entries, although the loop skips them.
        corner->SetMinSegmentsForGenerate(static_cast<int>(starts.size()));
    }
}

void EntryAnimationClassData::AnimationChance::Describe(Type<AnimationChance>& type) {
    type.Field("m_animationClip", &AnimationChance::m_animationClip)
        .Field("m_afterGenerationMultiplier", &AnimationChance::m_afterGenerationMultiplier)
        .Field("m_chance", &AnimationChance::m_chance)
        .Field("m_scoreX", &AnimationChance::m_scoreX);
}

// With the default curve and a chance of 3, a clip last used at index 5 weighs 0 at index 6 and 3
// at index 7.
float EntryAnimationClassData::AnimationChance::GetChance(int currentIndex) const {
    float after = m_lastGenerationIndex == -1
                      ? 1.0f
                      : m_afterGenerationMultiplier.Evaluate(static_cast<float>(currentIndex - m_lastGenerationIndex));
    return m_chance * after;
}

void EntryAnimationClassData::Describe(Type<EntryAnimationClassData>& type) {
    type.Base<ConfigAsset>()
        .Field("m_chanceCurve", &EntryAnimationClassData::m_chanceCurve)
        .Field("m_afterGenerationMultiplier", &EntryAnimationClassData::m_afterGenerationMultiplier)
        .Field("m_animClipChances", &EntryAnimationClassData::m_animClipChances);
}

void EntryAnimationClass::Describe(Type<EntryAnimationClass>& type) {
    type.Field("m_entryAnimationClassData", &EntryAnimationClass::m_entryAnimationClassData);
}

const std::string& EntryAnimationClass::Name() const {
    // Static, so the returned reference stays valid when there is no data.
    static const std::string none;
    return m_entryAnimationClassData ? m_entryAnimationClassData->Name() : none;
}

float EntryAnimationClass::GetChance(int currentIndex) const {
    EntryAnimationClassData* data = m_entryAnimationClassData.Get();
    if (!data) return 0;
    float after =
        m_lastGenerationIndex == -1
            ? 1.0f
            : data->m_afterGenerationMultiplier.Evaluate(static_cast<float>(currentIndex - m_lastGenerationIndex));
    // The default chance curve is 0 at index 0, so such a class has no weight for the first index.
    return after * data->m_chanceCurve.Evaluate(static_cast<float>(currentIndex));
}

AnimationChance* EntryAnimationClass::GetAnimation(int index) {
    if (LevelServices::Current().CurrentGameMode() == LevelServices::GameMode::PlaceGate) return nullptr;
    EntryAnimationClassData* data = m_entryAnimationClassData.Get();
    if (!data || data->m_animClipChances.empty()) return nullptr;
    // Recorded only past the early returns, so a call that has no clips to draw from leaves the
    // class's weight unchanged.
    m_lastGenerationIndex = index;
    return IChanceGeneratedExt::GetByChance(data->m_animClipChances, index, 2);
}

void EntryAnimationClass::PrepareTemplates() {
    m_lastGenerationIndex = -1;
    // Clip indexes live in the data asset, so this resets them for every class that refers to the
    // same asset.
    if (EntryAnimationClassData* data = m_entryAnimationClassData.Get())
        for (auto& clip : data->m_animClipChances) clip.m_lastGenerationIndex = -1;
}

void GateConfigs::Describe(Type<GateConfigs>& type) {
    type.Base<Component>()
        .Field("m_singleScoresX", &GateConfigs::m_singleScoresX)
        .Field("m_randomScoresX", &GateConfigs::m_randomScoresX)
        .Field("m_sequences", &GateConfigs::m_sequences)
        .Field("m_animationClasses", &GateConfigs::m_animationClasses)
        .Field("m_generationChance", &GateConfigs::m_generationChance)
        .Field("m_supportedFormName", &GateConfigs::m_supportedFormName);
}

float GateConfigs::GetChance(int currentIndex) const {
    // After a draw at index 5, index 6 gives 0 and index 7 the full chance. An index below the
    // last one also gives 0.
    if (m_lastGenerationIndex == -1 || currentIndex - m_lastGenerationIndex >= 2) return m_generationChance;
    return 0;
}

void GateConfigs::PrepareTemplates() {
    m_lastGenerationIndex = -1;
    // Taken by reference, since a copy would leave the stored index uncleared.
    for (auto& animationClass : m_animationClasses) animationClass.PrepareTemplates();
    for (auto& sequence : m_sequences) sequence.PrepareTemplates();
}

}  // namespace Level
