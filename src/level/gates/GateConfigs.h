#pragma once
// How the gates of one figure are built: corner sequences, start corners, entry clips, score factors and weights.

#include "core/chance/IChanceGenerated.h"
#include "engine/assets/ConfigAsset.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "progression/links/LevelContent.h"

#include <string>
#include <vector>

class AnimationClip;

namespace Level {

class GateCorner;

/// The pieces of a frame in slot order, and those that may open it.
struct SequenceCorners : public IChanceGenerated {
    static void Describe(Type<SequenceCorners>& type);

    /// The possible start corners, or every piece when none are listed.
    const std::vector<Ref<GateCorner>>& PossibleStartCorners() const {
        return m_possibleStartCorners.empty() ? m_corners : m_possibleStartCorners;
    }
    const std::vector<Ref<GateCorner>>& Corners() const { return m_corners; }
    void PrepareTemplates();

    /// The number of start corners free to open a frame at that index.
    float GetChance(int currentIndex) const override;
    int LastGenerationIndex() const override { return -1; }
    void CheckAsGenerated(int) override {}

    std::vector<Ref<GateCorner>> m_corners;
    std::vector<Ref<GateCorner>> m_possibleStartCorners;
};

/// The clips of one entry animation class, with the class's weight curves.
class EntryAnimationClassData : public ConfigAsset {
public:
    /// One entry clip and its weight and score factor.
    struct AnimationChance : public IChanceGenerated {
        static void Describe(Type<AnimationChance>& type);
        float GetChance(int currentIndex) const override;
        int LastGenerationIndex() const override { return m_lastGenerationIndex; }
        void CheckAsGenerated(int currentIndex) override { m_lastGenerationIndex = currentIndex; }
        AnimationClip* Clip() const { return m_animationClip.Get(); }

        int m_lastGenerationIndex = -1;
        Ref<AnimationClip> m_animationClip;
        Curve m_afterGenerationMultiplier{{1, 0}, {2, 1}};
        float m_chance = 1;
        float m_scoreX = 1;
    };

    static void Describe(Type<EntryAnimationClassData>& type);

    Curve m_chanceCurve{{0, 0}, {1, 1}};
    Curve m_afterGenerationMultiplier{{1, 0}, {2, 1}};
    std::vector<AnimationChance> m_animClipChances;
};

using AnimationChance = EntryAnimationClassData::AnimationChance;

/// A group of entry clips drawn together, weighted by index.
struct EntryAnimationClass : public IChanceGenerated {
    static void Describe(Type<EntryAnimationClass>& type);

    /// The clip for a gate at `index`; none in the place-gate mode or without clips.
    AnimationChance* GetAnimation(int index);
    void PrepareTemplates();
    const std::string& Name() const;

    float GetChance(int currentIndex) const override;
    int LastGenerationIndex() const override { return m_lastGenerationIndex; }
    void CheckAsGenerated(int currentIndex) override { m_lastGenerationIndex = currentIndex; }

    int m_lastGenerationIndex = -1;
    Ref<EntryAnimationClassData> m_entryAnimationClassData;
};

/// The gate configuration of one figure.
class GateConfigs : public Component, public IGateConfigs, public IChanceGenerated {
public:
    static void Describe(Type<GateConfigs>& type);

    bool IsSupported(const std::string& formName) const override { return m_supportedFormName == formName; }
    void PrepareTemplates() override;

    float GetChance(int currentIndex) const override;
    int LastGenerationIndex() const override { return m_lastGenerationIndex; }
    void CheckAsGenerated(int currentIndex) override { m_lastGenerationIndex = currentIndex; }

    int m_lastGenerationIndex = -1;
    float m_singleScoresX = 1;
    float m_randomScoresX = 1;
    std::vector<SequenceCorners> m_sequences;
    std::vector<EntryAnimationClass> m_animationClasses;
    float m_generationChance = 1;
    std::string m_supportedFormName;
};

}  // namespace Level
