#pragma once
// The figure: the shape of small cubes that the player steers through the gates. Each figure exists once as a
// template listed in the balance tables; the run controller and the menus make instances of it.

#include "core/chance/IChanceGenerated.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "progression/balance/BalanceRecords.h"
#include "progression/inventory/Unlockable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Collider;
class FigureCubeAnimParams;
class IFigureEffect;
class IFigureRenderer;
class TriggerDetecter;

/// Identified by its object name everywhere: an instance takes exactly its template's name. Its economy values are
/// authored on the template but overwritten from the balance tables' configuration when they start.
class Figure : public Component, public Level::IUnlockableBuyable, public IChanceGenerated {
public:
    using GatePassedAction = std::function<void(Collider& gate, bool entered)>;
    using ProgressFunction = std::function<float()>;

    static void Describe(Type<Figure>& type);

    /// An instance under the player's object with the template's values and local pose; `damageDetecter` receives
    /// the trigger detector on the instance's own object, and the gate detector's reports go to `onGatePassed`.
    Figure* InstantiateForPlayer(SceneObject& player, TriggerDetecter*& damageDetecter, GatePassedAction onGatePassed);
    /// An instance under `parent` whose colliders are all off, so that a preview never touches anything.
    Figure* InstantiateForPreview(SceneObject& parent);

    /// Starts forwarding the gate detector's enter and exit reports to the gate callback.
    void Init();
    /// Stops both effects and the forwarding.
    void DeInit();
    /// Back at the local origin with the template's rotation, hidden and active; with cube animation the cubes fly in
    /// (driven by `progress`) and the figure shows at the end, without it it stays hidden until EndResurect.
    void StartResurect(ProgressFunction progress, bool useCubeAnimation);
    void EndResurect();
    /// The start of a death changes nothing on the figure.
    void StartDeadEffect(ProgressFunction /*progress*/) {}
    /// Plays the end-of-death effect where the figure is, then deactivates the figure.
    void OnEndDead();
    void PlayInteractEffect();
    /// The explosion of `fromFigure` and reassembly into this figure, not started: the caller steps it. When the
    /// explosion is over, `onAfterAssembly` runs and right after it `onAfterExplode`; nothing runs at its end.
    StepSequence ExplodeEffect(Figure& fromFigure, ProgressFunction timeFunction, std::function<void()> onAfterExplode,
                               std::function<void()> onAfterAssembly);

    /// The colour of the shared figure material (white without a renderer).
    Color ColorFormOverride() const;
    void SetColorFormOverride(const Color& color);
    /// Puts the texture on the shared figure material.
    void SetTextureFormOverride(Object* texture);

    /// Takes the six economy values of the configuration; the requirement record is shared with it.
    void SetConfigs(const BalanceManagerTypes::FigureConfig& config);
    /// Before every run: no tip price, never picked.
    void PrepareTemplates();
    /// Authoring: rounds the figure's box colliders.
    void RoundColliders();
    /// Authoring previews over the next 3 s of game time: the fly-in; the end of death's cubes gathering with the
    /// figure left hidden; and the death effect's progress alone.
    void EditorStartResurectEffect();
    void EditorEndDeadEffect();
    void EditorStartDeadEffect();
    /// The template of one animation cube of the figure change; the start-up fills the cube pool with its copies.
    SceneObject* GetExplodeAnimTemplate() const;

    // The unlock and purchase contract.
    const std::string& Name() const override { return Component::Name(); }
    int Number() const override { return m_number; }
    void SetNumber(int number) { m_number = number; }
    InventoryTrackers::OpenedBought* GetOpenedBought(Inventory& inventory) const override;
    /// The first figure always; any other when the previous figure is opened.
    bool IsOpenedByOther() const override;
    const Stats& StatsForOpen() const override { return *m_statsForOpen; }
    bool IsFreeForOpen() const override;
    /// The tip's price while one is set, else the plastic price.
    int Cost() const override { return m_overridedCost >= 0 ? m_overridedCost : m_plasticCost; }
    int OverridedCost() const { return m_overridedCost; }
    void SetOverridedCost(int cost) { m_overridedCost = cost; }

    // The chance picker's contract: every figure weighs 1.
    float GetChance(int /*currentIndex*/) const override { return 1; }
    int LastGenerationIndex() const override { return m_lastGenerationIndex; }
    void CheckAsGenerated(int currentIndex) override { m_lastGenerationIndex = currentIndex; }

    Figure* Template() const { return m_template.Get(); }
    Figure* PrevFigure() const { return m_prevFigure.Get(); }
    void SetPrevFigure(Figure* previous) { m_prevFigure = previous; }
    /// The renderer component on the figure's own object, or none.
    IFigureRenderer* Renderer() const;
    TriggerDetecter* GateDetecter() const { return m_gateDetecter.Get(); }
    Object* SharedMeshForEffect() const { return m_sharedMeshForEffect.Get(); }
    /// Cube centres in local coordinates, on a 5 x 5 x 5 grid of 0.2 cells around the origin.
    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec3> points) { m_points = std::move(points); }
    float ScoresX() const { return m_scoresX; }
    int MinPlastic() const { return m_minPlastic; }
    int MaxPlastic() const { return m_maxPlastic; }
    float RestoreMinPercents() const { return m_restoreMinPercents; }
    int PlasticCost() const { return m_plasticCost; }
    bool IsDeadProcess() const { return m_isDeadProcess; }
    void SetIsDeadProcess(bool dead) { m_isDeadProcess = dead; }
    const GatePassedAction& OnGatePassedAction() const { return m_onGatePassedAction; }
    FigureCubeAnimParams* ResurectParams() const { return m_resurectParams.Get(); }
    FigureCubeAnimParams* EndDeadParams() const { return m_endDeadParams.Get(); }
    FigureCubeAnimParams* ExplodeParams() const { return m_explodeParams.Get(); }
    /// The effects the figure plays; the effects subsystem supplies them.
    void SetEffects(std::shared_ptr<IFigureEffect> endDeadEffect, std::shared_ptr<IFigureEffect> interactEffect);

    /// The name of the last figure instantiated for the player, kept across runs.
    static inline std::string LastGeneratedFigureName;

private:
    void CopyTemplateValues(Figure& copy);
    void OnGateEnter(Collider& gate);
    void OnGateExit(Collider& gate);
    /// Runs the fly-in of `params` once per frame on the figure's own object.
    void StartFlyIn(FigureCubeAnimParams* params, ProgressFunction progress, bool showAtEnd);
    Routine FlyIn(Ref<FigureCubeAnimParams> params, ProgressFunction progress, bool showAtEnd);

    // Run-time values, not authored.
    int m_lastGenerationIndex = 0;
    GatePassedAction m_onGatePassedAction;
    int m_number = 0;
    bool m_isDeadProcess = false;
    Ref<Figure> m_template;
    std::shared_ptr<IFigureEffect> m_endDeadEffect;
    std::shared_ptr<IFigureEffect> m_interactEffect;
    RoutineHandle m_resurectRoutine;

    Ref<TriggerDetecter> m_gateDetecter;
    Ref<Object> m_sharedMeshForEffect;
    Ref<FigureCubeAnimParams> m_resurectParams;
    Ref<FigureCubeAnimParams> m_endDeadParams;
    Ref<FigureCubeAnimParams> m_explodeParams;
    std::vector<Vec3> m_points;
    std::shared_ptr<Stats> m_statsForOpen = std::make_shared<Stats>();
    int m_plasticCost = 0;
    float m_scoresX = 1;
    int m_minPlastic = 1;
    int m_maxPlastic = 10;
    float m_restoreMinPercents = 50;
    Ref<Figure> m_prevFigure;
    int m_overridedCost = -1;
};
