/*
 * Makes player and preview copies of a figure template, drives their cube animations and tells
 * whether the figure can be unlocked. A copy takes the template's values once, at creation, and
 * keeps a reference back to it for its resting rotation. Gate reports pass from the detector
 * through the enter and exit handlers to the stored callback, from Init until DeInit. Fly-ins run
 * as a routine of the figure itself, whereas the explosion is handed back as a sequence for the
 * caller to step.
 */
#include "figures/Figure.h"

#include "core/helpers/TriggerDetecter.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "figures/CollidersRound.h"
#include "figures/FigureCubeAnimParams.h"
#include "figures/FigureEffect.h"
#include "figures/FigureRendering.h"
#include "progression/inventory/Inventory.h"
#include "progression/profile/Profile.h"
#include "progression/records/RecordTraits.h"

void Figure::Describe(Type<Figure>& type) {
    type.Base<Component>()
        .Field("m_gateDetecter", &Figure::m_gateDetecter)
        .Field("m_sharedMeshForEffect", &Figure::m_sharedMeshForEffect)
        .Field("m_resurectParams", &Figure::m_resurectParams)
        .Field("m_endDeadParams", &Figure::m_endDeadParams)
        .Field("m_explodeParams", &Figure::m_explodeParams)
        .Field("m_points", &Figure::m_points)
        .Field("m_statsForOpen", &Figure::m_statsForOpen)
        .Field("m_plasticCost", &Figure::m_plasticCost)
        .Field("m_scoresX", &Figure::m_scoresX)
        .Field("m_minPlastic", &Figure::m_minPlastic)
        .Field("m_maxPlastic", &Figure::m_maxPlastic)
        .Field("m_restoreMinPercents", &Figure::m_restoreMinPercents)
        .Field("m_prevFigure", &Figure::m_prevFigure)
        .Field("m_overridedCost", &Figure::m_overridedCost)
        .Method("RoundColliders", &Figure::RoundColliders)
        .Authoring()
        .Method("EditorStartResurectEffect", &Figure::EditorStartResurectEffect)
        .Method("EditorEndDeadEffect", &Figure::EditorEndDeadEffect)
        .Method("EditorStartDeadEffect", &Figure::EditorStartDeadEffect);
}

namespace {
/// 1 at the click, falling to 0 over 3 s of game time.
Figure::ProgressFunction PreviewProgress() {
    // The start time is captured when the function is made, not at its first call. The result is
    // not clamped: 0.5 after 1.5 s, 0 after 3 s and -1 after 6 s.
    return [start = Time::Now()] { return static_cast<float>(1 - (Time::Now() - start) / 3); };
}
}  // namespace

void Figure::EditorStartResurectEffect() {
    StartResurect(PreviewProgress(), true);
}

void Figure::EditorEndDeadEffect() {
    StartFlyIn(m_endDeadParams.Get(), PreviewProgress(), false);
}

void Figure::EditorStartDeadEffect() {
    StartDeadEffect(PreviewProgress());
}

// The requirement record and both effects are shared pointers, so the copy uses the template's own
// objects rather than duplicates. The name is set explicitly because figures are identified by it.
void Figure::CopyTemplateValues(Figure& copy) {
    copy.m_statsForOpen = m_statsForOpen;
    copy.m_plasticCost = m_plasticCost;
    copy.m_scoresX = m_scoresX;
    copy.m_minPlastic = m_minPlastic;
    copy.m_maxPlastic = m_maxPlastic;
    copy.m_restoreMinPercents = m_restoreMinPercents;
    copy.m_prevFigure = m_prevFigure;
    copy.m_number = m_number;
    copy.m_endDeadEffect = m_endDeadEffect;
    copy.m_interactEffect = m_interactEffect;
    copy.Owner().SetName(Name());
    copy.m_template = this;
}

Figure* Figure::InstantiateForPlayer(SceneObject& player, TriggerDetecter*& damageDetecter,
                                     GatePassedAction onGatePassed) {
    SceneObject* object = SceneObject::Instantiate(Owner(), &player);
    Figure* copy = object->GetComponent<Figure>();
    CopyTemplateValues(*copy);
    object->SetLocalPosition(Owner().LocalPosition());
    object->SetLocalRotation(Owner().LocalRotation());
    object->SetLocalScale(Owner().LocalScale());
    // The callback is only stored here; reports reach it once Init has subscribed the copy to its
    // gate detector.
    copy->m_onGatePassedAction = std::move(onGatePassed);
    LastGeneratedFigureName = Name();
    damageDetecter = object->GetComponent<TriggerDetecter>();
    return copy;
}

Figure* Figure::InstantiateForPreview(SceneObject& parent) {
    std::vector<Collider*> colliders;
    Owner().GetComponentsInChildren(colliders, true);
    // Switched off on the template before cloning, so that the copy is created with its colliders
    // already off. The template gets them back once the copy exists.
    for (Collider* collider : colliders) collider->SetEnabled(false);
    SceneObject* object = SceneObject::Instantiate(Owner(), &parent);
    Figure* copy = object->GetComponent<Figure>();
    CopyTemplateValues(*copy);
    for (Collider* collider : colliders) collider->SetEnabled(true);
    return copy;
}

void Figure::Init() {
    if (!m_gateDetecter) return;
    m_gateDetecter->EventTriggerEnter.Add(this, &Figure::OnGateEnter);
    m_gateDetecter->EventTriggerExit.Add(this, &Figure::OnGateExit);
}

// The effects are stopped before the detector is tested, so a figure without a gate detector still
// ends them.
void Figure::DeInit() {
    if (m_endDeadEffect) m_endDeadEffect->StopEffect();
    if (m_interactEffect) m_interactEffect->StopEffect();
    if (!m_gateDetecter) return;
    m_gateDetecter->EventTriggerExit.Remove(this, &Figure::OnGateExit);
    m_gateDetecter->EventTriggerEnter.Remove(this, &Figure::OnGateEnter);
}

// The callback may be empty, as previews are made without one, and calling an empty std::function
// would throw.
void Figure::OnGateEnter(Collider& gate) {
    if (m_onGatePassedAction) m_onGatePassedAction(gate, true);
}

void Figure::OnGateExit(Collider& gate) {
    if (m_onGatePassedAction) m_onGatePassedAction(gate, false);
}

void Figure::StartResurect(ProgressFunction progress, bool useCubeAnimation) {
    Owner().SetLocalPosition(Vec3(0));
    Owner().SetLocalRotation(m_template ? m_template->Owner().LocalRotation() : Owner().LocalRotation());
    IFigureRenderer* renderer = Renderer();
    // Hidden before activation, so that the whole shape is not seen ahead of the cubes that build
    // it.
    if (renderer) renderer->SetVisible(false);
    Owner().SetActive(true);
    if (useCubeAnimation) StartFlyIn(m_resurectParams.Get(), std::move(progress), true);
}

void Figure::StartFlyIn(FigureCubeAnimParams* params, ProgressFunction progress, bool showAtEnd) {
    // Stopped even when no parameters follow; otherwise an earlier fly-in could still change the
    // visibility that this call settles.
    StopRoutine(m_resurectRoutine);
    if (!params) {
        // Without cube animation the figure is shown as it would be once the cubes have arrived.
        if (IFigureRenderer* renderer = Renderer(); renderer && showAtEnd) renderer->SetVisible(true);
        return;
    }
    m_resurectRoutine = StartRoutine(FlyIn(params, std::move(progress), showAtEnd));
}

// The parameters come as a Ref held by the routine, so each frame can tell whether the asset still
// exists. Showing the figure after a normal finish is left to AnimateCubes, which receives
// `showAtEnd`.
Routine Figure::FlyIn(Ref<FigureCubeAnimParams> params, ProgressFunction progress, bool showAtEnd) {
    // The figure owns this routine, so it ends with the figure; the asset keeps only the cubes.
    StepSequence steps = params->AnimateCubes(*this, std::move(progress), false, showAtEnd);
    if (!steps.Step()) co_return;
    // Read after the first step, so whatever that step does to the count belongs to this
    // animation. If it reads 4 here and 5 on a later frame, another animation has begun.
    const unsigned run = params->Runs();
    for (;;) {
        co_await NextFrame{};
        // The asset may have gone during the wait, so this test comes before its count is read or
        // the sequence is stepped.
        if (!params) co_return;
        // Figures share their parameter assets, which run one animation at a time: a later animation has taken
        // the cubes over, so this figure ends as if its cubes had arrived.
        if (params->Runs() != run) {
            // Cleared whatever `showAtEnd` says, because this sequence is not stepped again. A
            // figure that was to stay hidden still does.
            m_isDeadProcess = false;
            if (IFigureRenderer* renderer = Renderer(); renderer && showAtEnd) renderer->SetVisible(true);
            co_return;
        }
        if (!steps.Step()) co_return;
    }
}

void Figure::EndResurect() {
    if (IFigureRenderer* renderer = Renderer()) renderer->SetVisible(true);
}

void Figure::OnEndDead() {
    if (m_endDeadEffect) m_endDeadEffect->PlayEffectInPos();
    Owner().SetActive(false);
}

void Figure::PlayInteractEffect() {
    if (m_interactEffect) m_interactEffect->PlayEffect();
}

StepSequence Figure::ExplodeEffect(Figure& fromFigure, ProgressFunction timeFunction,
                                   std::function<void()> onAfterExplode, std::function<void()> onAfterAssembly) {
    // Builds a clock that starts at its own first call, so the three phases are timed separately.
    // If `timeFunction` gives 12 at that call and 12.5 later, a speed of 2 yields 1. The start
    // sits behind a shared pointer so that copies of the clock agree on it.
    auto makeProgress = [timeFunction](std::function<void()> beforeFirst) -> FigureCubeAnimParams::SpeedProgress {
        auto start = std::make_shared<std::optional<float>>();
        return [timeFunction, start, beforeFirst](float speed) {
            if (!start->has_value()) {
                // Runs once, before the start is taken, so time spent in the callback is not
                // counted as progress.
                if (beforeFirst) beforeFirst();
                *start = timeFunction();
            }
            return (timeFunction() - **start) * speed;
        };
    };
    // Without parameters the sequence is empty and neither callback runs, so a caller cannot count
    // on them to continue its flow.
    if (!m_explodeParams) return {};
    return m_explodeParams->ExplodeCubes(fromFigure, *this, makeProgress(nullptr), makeProgress(nullptr),
                                         makeProgress(std::move(onAfterExplode)), std::move(onAfterAssembly), nullptr);
}

SceneObject* Figure::GetExplodeAnimTemplate() const {
    return m_explodeParams ? m_explodeParams->CubeTemplate() : nullptr;
}

// White also when the renderer has no material.
Color Figure::ColorFormOverride() const {
    IFigureRenderer* renderer = Renderer();
    IFormMaterial* material = renderer ? renderer->SharedMaterial() : nullptr;
    return material ? material->MaterialColor() : Color(1, 1, 1, 1);
}

void Figure::SetColorFormOverride(const Color& color) {
    IFigureRenderer* renderer = Renderer();
    if (IFormMaterial* material = renderer ? renderer->SharedMaterial() : nullptr) material->SetMaterialColor(color);
}

void Figure::SetTextureFormOverride(Object* texture) {
    IFigureRenderer* renderer = Renderer();
    if (IFormMaterial* material = renderer ? renderer->SharedMaterial() : nullptr) material->SetMainTexture(texture);
}

// Copies made earlier keep their old values and requirement record, since these are handed over at
// creation.
void Figure::SetConfigs(const BalanceManagerTypes::FigureConfig& config) {
    m_statsForOpen = config.StatsForOpen();
    m_plasticCost = config.PlasticCost();
    m_scoresX = config.ScoresX();
    m_minPlastic = config.MinPlastic();
    m_maxPlastic = config.MaxPlastic();
    m_restoreMinPercents = config.RestoreMinPercents();
}

void Figure::PrepareTemplates() {
    // -1 means unset: Cost accepts an override from 0 upwards, so a tip price of 0 would count as
    // set.
    m_overridedCost = -1;
    m_lastGenerationIndex = -1;
}

void Figure::RoundColliders() {
    CollidersRound::RoundAll(Owner());
}

InventoryTrackers::OpenedBought* Figure::GetOpenedBought(Inventory& inventory) const {
    return &inventory.Figures();
}

// Looks one step back only; whether the previous figure's own predecessor is opened is not asked.
bool Figure::IsOpenedByOther() const {
    Figure* previous = m_prevFigure.Get();
    return !previous || Profile::Instance().Inventory().Figures().IsOpened(*previous);
}

// Both requirements must be absent: 0 scores with 50 plastic is not free.
bool Figure::IsFreeForOpen() const {
    return m_statsForOpen->m_scores <= 0 && m_statsForOpen->m_plastic <= 0;
}

// Searched anew at each call, and the first match in component order wins. Callers must handle
// null.
IFigureRenderer* Figure::Renderer() const {
    for (size_t i = 0; i < Owner().ComponentCount(); ++i)
        if (auto* renderer = dynamic_cast<IFigureRenderer*>(Owner().ComponentAt(i))) return renderer;
    return nullptr;
}

// Set these on the template before copying it, as existing copies keep the effects they were
// given. Either may be null.
void Figure::SetEffects(std::shared_ptr<IFigureEffect> endDeadEffect, std::shared_ptr<IFigureEffect> interactEffect) {
    m_endDeadEffect = std::move(endDeadEffect);
    m_interactEffect = std::move(interactEffect);
}
