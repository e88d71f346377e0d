#pragma once
// Pooled scenery of the track that starts its own clip once when the figure comes near.

#include "core/chance/IChanceGenerated.h"
#include "engine/scene/Component.h"
#include "level/LevelServices.h"

#include <optional>

class Animation;
class AnimationState;
class SetPauseEventArgs;

namespace Level {

/// A decoration placed in a section's slot; drawn by weight and kept in the decoration pool under its template.
class Decoration : public Component, public IChanceGenerated, public ITickable {
public:
    static void Describe(Type<Decoration>& type);

    /// Clones `templ` (inactive) and remembers the template as the clone's pool key.
    static Decoration* Instantiate(Decoration& templ);

    void Init(bool isFistLocationSection);
    void DeInit();
    void Tick() override;
    /// Authoring: the start distance from the decoration's box collider.
    void Reconfig();

    float GetChance(int currentIndex) const override;
    int LastGenerationIndex() const override { return m_lastGenerationIndex; }
    void CheckAsGenerated(int currentIndex) override { m_lastGenerationIndex = currentIndex; }
    void SetLastGenerationIndex(int index) { m_lastGenerationIndex = index; }

    Decoration* Template() const { return m_template.Get(); }
    bool AnimPlayed() const { return m_animPlayed; }
    AnimationState* MainAnimationState() const { return m_mainAnimationState.Get(); }

    /// While set, enabling and disabling leave the tick list alone.
    static inline bool DisableRegistration = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeAnimation();
    void OnPause(const SetPauseEventArgs& message);
    float CurrentSpeed() const;

    float m_generationChance = 1;
    float m_distForStartAnim = -1;
    float m_maxRandomSpeedModificator = 0;
    float m_maxRandomStartTime = 0;
    bool m_randomSpeedMinusSupport = false;

    Ref<Animation> m_animation;
    Ref<AnimationState> m_mainAnimationState;
    bool m_animPlayed = false;
    float m_animPlayedSpeedSign = 1;
    float m_animPlayedModificator = 0;
    bool m_isPause = false;
    bool m_subscribed = false;
    std::optional<float> m_positionX;
    LevelPlayer* m_player = nullptr;
    Ref<Decoration> m_template;
    int m_lastGenerationIndex = -1;
};

/// A decoration that stands on every slot of a column section.
class Column : public Decoration {
public:
    static void Describe(Type<Column>& type);
};

}  // namespace Level
