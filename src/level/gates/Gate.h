#pragma once
// The obstacle on every column section: a frame of corner pieces in slots around a hole.

#include "effects/configs/EffectConfig.h"
#include "engine/math/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "level/gates/GateConfigs.h"

#include <string>
#include <vector>

class Animation;
class AnimationState;
class BoxCollider;
class Collider;
class Material;
class Renderer;
class SetPauseEventArgs;

namespace Level {

class GateCorner;
class GateCornerMover;
class Section;

/// A pooled gate: built on a section from a configuration, shown by its section, faded in by its entry clip.
class Gate : public Component {
public:
    using SequenceCorners = Level::SequenceCorners;

    static void Describe(Type<Gate>& type);

    /// An inactive copy of `templ` that knows its template.
    static Gate* Instantiate(Gate& templ);

    void Init(Section& section, GateConfigs& currentConfigs);
    void DeInit();
    AnimationChance* GenerateGateAnimation();
    void OnNeedShowToPlayer();
    void OnPassedByPlayer(bool isSuccessPassed);
    void SpentNextGates();
    void OnCorrectFormSeted();
    /// Every place-gate piece is off its holder (true without pieces, so in every other mode).
    bool AllCornersAttached() const;

    // Place-gate: the gate rides with the figure while its pieces are dragged on.
    void AttachGate();
    void CheckDetachedCorners();
    void HideIfNotPlaced();
    void PreDetachCorners();
    void DetachCorners();
    /// Shuffles the figure's holders' local poses (template data may call it).
    void RandomizePositions();
    bool GatesAttachedToPlayer() const { return m_gatesAttachedToPlayer; }
    bool GatesNeedFullDetach() const { return m_gatesNeedFullDetach; }
    const std::vector<Ref<GateCornerMover>>& CreatedMoveCorners() const { return m_createdMoveCorners; }
    SceneObject* Mover() const { return m_mover.Get(); }

    // Entry clip events.
    void StartEnterAlpha(int indexOfCornerTag);
    void OnPartsConnected();

    Section* MySection() const { return m_mySection.Get(); }
    void SetMySection(Section* section);
    Section* NextSection() const;
    int ColumnSectionIndex() const;
    int LocationGenerationIndex() const;
    float ScoresX() const;
    Gate* Template() const { return m_template.Get(); }
    const std::vector<Ref<SceneObject>>& CornerTags() const { return m_cornerTags; }
    const std::vector<Ref<GateCorner>>& GeneratedCorners() const { return m_generatedCorners; }
    BoxCollider* HoleBoxCollider() const { return m_holeBoxCollider.Get(); }
    bool AnimationPlaying() const { return m_animationPlaying; }
    bool ExitedAlpha() const { return m_exitedAlpha; }
    bool ExitAlphaInProcess() const { return m_exitAlphaInProcess; }

    /// A slot's local pose and scale.
    struct SlotPose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };
    /// Stands every slot where the gate was built, which is where every entry clip leaves it, so that a sweep sees
    /// the hole the figure will meet even while the pieces fly in; returns the poses the slots had.
    std::vector<SlotPose> StandSlotsAtRest();
    /// Gives the slots back the poses `StandSlotsAtRest` returned.
    void RestoreSlots(const std::vector<SlotPose>& poses);

    float RendererAlpha() const { return m_rendererAlpha; }
    void SetRendererAlpha(float value);
    float NotLightRendererAlpha() const { return m_notLightRendererAlpha; }
    void SetNotLightRendererAlpha(float value);

    void OnCreate() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

private:
    void AttachCorners();
    void InitRenderersAndPropertyBlocks();
    void DeInitRenderersAndPropertyBlocks();
    /// Gives the renderer at `index` its material's colour with `alpha`, through its property block.
    void SetRendererColorAlpha(size_t index, float alpha);
    /// Applies `alpha` to every renderer, or to the not-lit ones only.
    void SetAlphaToRenderers(bool notLitOnly, float alpha);
    void UpdateRenderers();
    void SetOwnColliderState(bool state);
    void SetCornerColliderState(bool state);
    void CheckStopAnim();
    void UpdateAnimSpeed();
    void OnPause(const SetPauseEventArgs& message);
    Routine ExitAlpha();
    /// After the pass, fades what the exit fade left (the renderers with an emission) at `m_speedPassedToAlpha`.
    Routine PassedAlpha();
    Routine EnterAlpha(std::vector<int> rendererIndexes);

    Ref<Gate> m_template;
    std::vector<Ref<SceneObject>> m_cornerTags;
    Ref<Animation> m_animation;
    std::vector<Effects::Configs::EffectConfig> m_softHover;
    std::vector<Effects::Configs::EffectConfig> m_connection;
    std::vector<Effects::Configs::EffectConfig> m_fullHover;
    std::vector<Effects::Configs::EffectConfig> m_stopAnimation;
    Effects::Configs::EffectConfig m_succesPassed;
    Effects::Configs::EffectConfig m_failPassed;
    float m_speedEnterFromAlpha = 1;
    float m_speedExitToAlpha = 3.2f;
    float m_distForExitToAlpha = 1.1f;
    /// Alpha per second at which the renderers the exit fade leaves go once the gate is judged; 0 keeps them.
    float m_speedPassedToAlpha = 0;
    std::vector<Ref<Material>> m_notLightRendererAlphaMaterials;
    std::vector<std::string> m_notLightRendererAlphaMaterialPropNames;
    Ref<BoxCollider> m_holeBoxCollider;
    Ref<SceneObject> m_mover;
    EventList<> m_onCorrectFormSeted;

    std::vector<Ref<GateCorner>> m_generatedCorners;
    bool m_gatesAttachedToPlayer = false;
    bool m_gatesNeedFullDetach = false;
    Vec3 m_gatesAttachPosition{0};
    Ref<SceneObject> m_originalGatesParent;
    std::vector<Ref<GateCornerMover>> m_createdMoveCorners;
    std::vector<Ref<Renderer>> m_myRenderers;
    std::vector<MaterialPropertyBlock> m_myPropertyBlocks;
    /// Per renderer: its material has no emission, so the exit fade reaches it.
    std::vector<bool> m_notLight;
    float m_rendererAlpha = -1;
    float m_notLightRendererAlpha = -1;
    bool m_exitedAlpha = false;
    bool m_exitAlphaInProcess = false;
    bool m_animationPlaying = false;
    std::vector<EntryAnimationClass>* m_animationClassesCurMode = nullptr;
    bool m_isPause = false;
    bool m_pauseSubscribed = false;
    float m_lastUsedAnimScoreX = 1;
    Ref<AnimationState> m_curAnimState;
    GateConfigs* m_currentConfigs = nullptr;
    Ref<Section> m_mySection;
    /// The slots' authored local poses, restored at every retirement (a clip may leave them anywhere).
    std::vector<SlotPose> m_slotPoses;
};

}  // namespace Level
