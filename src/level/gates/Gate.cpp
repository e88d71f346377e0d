/*
 * Runs one gate from its setup to its return for reuse. Init fills the corner slots with pooled
 * pieces, gathers the renderers and takes the location's entry clip. The section's show event
 * starts that clip, and OnUpdate later switches the colliders on and fades the unlit parts as the
 * player nears. In PlaceGate mode the gate is instead hung on the player, with a mover for each
 * piece, until the player reaches its place. DeInit undoes all this in a fixed order. Alpha lives
 * per renderer in property blocks, held in lists that share one index.
 */
#include "level/gates/Gate.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "core/chance/IChanceGeneratedExt.h"
#include "effects/EffectManager.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "level/LevelGenExts.h"
#include "level/LevelGenerator.h"
#include "level/LevelServices.h"
#include "level/Location.h"
#include "level/Section.h"
#include "level/gates/GateCorner.h"
#include "level/gates/GateCornerMover.h"
#include "level/gates/GateCornerTargetPlace.h"

#include <algorithm>

namespace Level {

namespace {
constexpr const char* kColor = "_Color";
// A material without this property marks its renderer as not lit, which decides the fade it
// belongs to.
constexpr const char* kEmission = "_Emission";

using Effects::Configs::EffectConfig;

void PlayAll(std::vector<EffectConfig>& effects) {
    for (EffectConfig& effect : effects) effect.PlayEffect();
}
void FadeAll(std::vector<EffectConfig>& effects) {
    for (EffectConfig& effect : effects) effect.FadeEffect();
}
void StopAll(std::vector<EffectConfig>& effects) {
    for (EffectConfig& effect : effects) effect.StopEffect();
}

// A renderer without a material counts as opaque white, so callers need no null check of their
// own.
Color MaterialColor(const Renderer& renderer) {
    Material* material = renderer.SharedMaterial();
    return material ? material->color() : Color(1, 1, 1, 1);
}
}  // namespace

void Gate::Describe(Type<Gate>& type) {
    type.Base<Component>()
        .Field("m_cornerTags", &Gate::m_cornerTags)
        .Field("m_animation", &Gate::m_animation)
        .Field("m_softHover", &Gate::m_softHover)
        .Field("m_connection", &Gate::m_connection)
        .Field("m_fullHover", &Gate::m_fullHover)
        .Field("m_stopAnimation", &Gate::m_stopAnimation)
        .Field("m_succesPassed", &Gate::m_succesPassed)
        .Field("m_failPassed", &Gate::m_failPassed)
        .Field("m_speedEnterFromAlpha", &Gate::m_speedEnterFromAlpha)
        .Field("m_speedExitToAlpha", &Gate::m_speedExitToAlpha)
        .Field("m_distForExitToAlpha", &Gate::m_distForExitToAlpha)
        .Field("m_speedPassedToAlpha", &Gate::m_speedPassedToAlpha)
        .Field("m_notLightRendererAlphaMaterials", &Gate::m_notLightRendererAlphaMaterials)
        .Field("m_notLightRendererAlphaMaterialPropNames", &Gate::m_notLightRendererAlphaMaterialPropNames)
        .Field("m_holeBoxCollider", &Gate::m_holeBoxCollider)
        .Field("m_mover", &Gate::m_mover)
        .Field("m_onCorrectFormSeted", &Gate::m_onCorrectFormSeted)
        .Method("StartEnterAlpha", &Gate::StartEnterAlpha)
        .Method("RandomizePositions", &Gate::RandomizePositions)
        .Method("OnPartsConnected", &Gate::OnPartsConnected);
}

// The copy comes out inactive with its template link already set; activating it is left to the
// caller.
Gate* Gate::Instantiate(Gate& templ) {
    SceneObject* copy = SceneObject::InstantiateInactive(templ.Owner());
    auto* gate = copy->GetComponent<Gate>();
    gate->m_template = &templ;
    return gate;
}

// Slot poses are recorded before any clip has moved the slots. A missing slot still gets an entry,
// so that pose i keeps belonging to slot i.
void Gate::OnCreate() {
    if (m_animation) m_animation->SetEnabled(false);
    for (auto& slot : m_cornerTags)
        m_slotPoses.push_back(slot ? SlotPose{slot->LocalPosition(), slot->LocalRotation(), slot->LocalScale()}
                                   : SlotPose{});
}

// Moves the slots to the poses kept by OnCreate and returns those they had on entry, which a
// caller can pass to RestoreSlots to put them back.
std::vector<Gate::SlotPose> Gate::StandSlotsAtRest() {
    std::vector<SlotPose> now;
    for (auto& slot : m_cornerTags)
        now.push_back(slot ? SlotPose{slot->LocalPosition(), slot->LocalRotation(), slot->LocalScale()} : SlotPose{});
    // Place-gate pieces are placed by the finger, not by a clip: their slots stay where they are.
    if (!m_gatesAttachedToPlayer && !m_gatesNeedFullDetach) RestoreSlots(m_slotPoses);
    return now;
}

void Gate::RestoreSlots(const std::vector<SlotPose>& poses) {
    for (size_t i = 0; i < m_cornerTags.size() && i < poses.size(); ++i) {
        if (!m_cornerTags[i]) continue;
        m_cornerTags[i]->SetLocalPose(poses[i].position, poses[i].rotation);
        m_cornerTags[i]->SetLocalScale(poses[i].scale);
    }
}

// Expects a gate that is new or has been through DeInit: pieces are appended to
// m_generatedCorners, not replaced. The section must already have had its own Init, since its
// column index and flags are read here.
void Gate::Init(Section& section, GateConfigs& currentConfigs) {
    m_currentConfigs = &currentConfigs;
    m_animationClassesCurMode = &currentConfigs.m_animationClasses;
    SetMySection(&section);

    int c = section.CurrentColumnSectionIndex;
    SequenceCorners* sequence = IChanceGeneratedExt::GetByChance(currentConfigs.m_sequences, c, 0);
    GateCorner* start = sequence ? IChanceGeneratedExt::GetByChance(sequence->PossibleStartCorners(), c, 2) : nullptr;
    if (sequence && start) {
        const auto& corners = sequence->Corners();
        int count = static_cast<int>(corners.size());
        int k = static_cast<int>(std::find(corners.begin(), corners.end(), Ref<GateCorner>(start)) - corners.begin());
        // std::find yields count when the start piece is not in the sequence; the walk then begins
        // at the first piece.
        if (k >= count) k = 0;
        // The walk wraps at the smaller of the slot and piece counts.
        int n = std::min(static_cast<int>(m_cornerTags.size()), count);
        auto& pool = LevelServices::Current().Pools().CornersPool;
        // Slots are filled in order while k walks the sequence. With 4 slots, 6 pieces and a start
        // at 2, n is 4 and the slots receive pieces 2, 3, 0 and 1.
        for (int i = 0; i < n; ++i) {
            GateCorner* templ = corners[k].Get();
            GateCorner* piece =
                pool.GetFromPool(templ, [](GateCorner* key) { return Ref<GateCorner>(GateCorner::Instantiate(*key)); })
                    .Get();
            LevelGenExts::SetInTag(piece->Owner(), *m_cornerTags[i], &templ->Owner());
            piece->Owner().SetActive(true);
            piece->SetMyGate(this);
            // Pieces begin without collision; their colliders come on below for the first column,
            // or in CheckStopAnim once the entry has ended.
            for (Collider* collider : piece->Colliders()) collider->SetEnabled(false);
            m_generatedCorners.emplace_back(piece);
            k = (k + 1) % n;
        }
    }

    // Has to follow the loop above: it gathers the renderers of the children, and the pieces must
    // already be in their slots to be included.
    InitRenderersAndPropertyBlocks();
    m_exitedAlpha = false;
    m_exitAlphaInProcess = false;

    // The location hands the same choice to its later gates, calling back into
    // GenerateGateAnimation only while it has none.
    AnimationChance* choice = section.GetLocation() ? section.GetLocation()->GenerateGateAnimation(*this) : nullptr;
    m_lastUsedAnimScoreX = 0;
    m_curAnimState = nullptr;
    if (choice && choice->Clip() && m_animation) {
        m_animation->SetEnabled(true);
        m_lastUsedAnimScoreX = choice->m_scoreX;
        AnimationClip* clip = choice->Clip();
        // Added under its own name unless already there; DeInit removes it again, so clips do not
        // pile up on a reused gate.
        if (!m_animation->State(clip->Name())) m_animation->AddClip(clip, clip->Name());
        m_animation->SetDefaultClip(clip);
        m_curAnimState = m_animation->State(clip->Name());
    }

    // The first column gets its colliders at once and keeps its visible alpha. A later gate with
    // an entry clip is hidden until shown, while one without a clip keeps its materials' alpha.
    if (section.IsFirstColumnInLevel) {
        SetOwnColliderState(true);
        SetCornerColliderState(true);
    } else if (m_curAnimState && m_rendererAlpha != 0) {
        SetRendererAlpha(0);
    }
    // The flag keeps a second Init from subscribing twice and tells DeInit whether there is
    // anything to remove.
    if (!m_pauseSubscribed) {
        BroadcastEvent::BroadcastEventManager::Instance().Add(this, &Gate::OnPause);
        m_pauseSubscribed = true;
    }
    m_isPause = false;
}

AnimationChance* Gate::GenerateGateAnimation() {
    if (!m_animationClassesCurMode || m_animationClassesCurMode->empty() || !MySection()) return nullptr;
    LevelPlayer* player = LevelServices::Current().Player();
    // Chances are judged by distance from the player's last form switch: a location index of 7
    // with a switch index of 5 gives 2. Without a player the index is used as it is.
    int j = MySection()->LocationGenerationIndex - (player ? player->LastSwitchFormColumnLocationIndex() : 0);
    EntryAnimationClass* animationClass = IChanceGeneratedExt::GetByChance(*m_animationClassesCurMode, j, 0);
    return animationClass ? animationClass->GetAnimation(j) : nullptr;
}

// Leaves the old section's event before joining the new one, so the gate answers to one section at
// a time. Null just leaves.
void Gate::SetMySection(Section* section) {
    if (Section* old = m_mySection.Get()) old->EventNeedShowToPlayer.Remove(this, &Gate::OnNeedShowToPlayer);
    m_mySection = section;
    if (section) section->EventNeedShowToPlayer.Add(this, &Gate::OnNeedShowToPlayer);
}

Section* Gate::NextSection() const {
    return MySection() ? MySection()->NextSection.Get() : nullptr;
}

int Gate::ColumnSectionIndex() const {
    return MySection() ? MySection()->CurrentColumnSectionIndex : -1;
}

int Gate::LocationGenerationIndex() const {
    return MySection() ? MySection()->LocationGenerationIndex : -1;
}

// The clip's multiplier times that of the mode: 2 with a mode value of 1.5 gives 3. Modes other
// than Single use m_randomScoresX. It is 0 before the first Init, and also when Init found no
// clip.
float Gate::ScoresX() const {
    if (!m_currentConfigs) return 0;
    bool single = LevelServices::Current().CurrentGameMode() == LevelServices::GameMode::Single;
    return m_lastUsedAnimScoreX * (single ? m_currentConfigs->m_singleScoresX : m_currentConfigs->m_randomScoresX);
}

// Builds three lists with one entry per renderer, so index i means the same renderer in each. The
// two alpha fields end up with the value of the last matching renderer, or stay at -1 if there is
// none, which makes the next setter call with a normal alpha take effect.
void Gate::InitRenderersAndPropertyBlocks() {
    m_rendererAlpha = -1;
    m_notLightRendererAlpha = -1;
    std::vector<Renderer*> renderers;
    Owner().GetComponentsInChildren(renderers, false);
    m_myRenderers.assign(renderers.begin(), renderers.end());
    m_myPropertyBlocks.assign(renderers.size(), MaterialPropertyBlock());
    m_notLight.assign(renderers.size(), false);
    for (size_t i = 0; i < renderers.size(); ++i) {
        Color color = MaterialColor(*renderers[i]);
        m_myPropertyBlocks[i].SetColor(kColor, color);
        m_rendererAlpha = color.a;
        Material* material = renderers[i]->SharedMaterial();
        if (!material || !material->HasProperty(kEmission)) {
            m_notLightRendererAlpha = color.a;
            m_notLight[i] = true;
        }
    }
}

void Gate::DeInitRenderersAndPropertyBlocks() {
    m_rendererAlpha = 1;
    m_notLightRendererAlpha = 1;
    for (auto& renderer : m_myRenderers)
        if (renderer) {
            // An empty block lets the material's own colour show again. Renderers are enabled too,
            // because a fade to 0 has switched them off.
            renderer->SetPropertyBlock(MaterialPropertyBlock());
            renderer->SetEnabled(true);
        }
    m_myRenderers.clear();
    m_myPropertyBlocks.clear();
    m_notLight.clear();
}

void Gate::SetRendererColorAlpha(size_t index, float alpha) {
    Renderer* renderer = m_myRenderers[index].Get();
    if (!renderer) return;
    // Colour comes fresh from the shared material and only alpha is the gate's own, so a change of
    // the material's tint is picked up on the next call.
    Color color = MaterialColor(*renderer);
    color.a = alpha;
    m_myPropertyBlocks[index].SetColor(kColor, color);
    renderer->SetPropertyBlock(m_myPropertyBlocks[index]);
    // A faded-out part draws nothing: the pieces lay their depth before their colour, so at alpha 0 they would still
    // hide what lies behind them, the pass ring and the glow in the hole among it.
    renderer->SetEnabled(alpha > 0);
}

void Gate::SetAlphaToRenderers(bool notLitOnly, float alpha) {
    for (size_t i = 0; i < m_myRenderers.size(); ++i)
        if (!notLitOnly || m_notLight[i]) SetRendererColorAlpha(i, alpha);
}

// Tracks the last alpha given to the whole gate. EnterAlpha and PassedAlpha write to single
// renderers and leave this field alone, so it can differ from what is on screen.
void Gate::SetRendererAlpha(float value) {
    if (value == m_rendererAlpha) return;
    m_rendererAlpha = value;
    SetAlphaToRenderers(false, value);
}

void Gate::SetNotLightRendererAlpha(float value) {
    // The listed materials are written before the equality test, so they are refreshed even when
    // the gate's own value has not changed.
    for (auto& material : m_notLightRendererAlphaMaterials) {
        if (!material) continue;
        for (const auto& name : m_notLightRendererAlphaMaterialPropNames) {
            if (!material->HasProperty(name)) continue;
            Color color = material->GetColor(name);
            color.a = value;
            material->SetColor(name, color);
        }
    }
    if (value == m_notLightRendererAlpha) return;
    m_notLightRendererAlpha = value;
    SetAlphaToRenderers(true, value);
}

// Writes back each renderer's stored alpha; the gain is the material colour, which
// SetRendererColorAlpha reads anew.
void Gate::UpdateRenderers() {
    for (size_t i = 0; i < m_myRenderers.size(); ++i)
        SetRendererColorAlpha(i, m_myPropertyBlocks[i].GetColor(kColor).a);
}

void Gate::SetOwnColliderState(bool state) {
    std::vector<Collider*> own;
    Owner().GetComponents(own);
    for (Collider* collider : own) collider->SetEnabled(state);
}

void Gate::SetCornerColliderState(bool state) {
    for (auto& piece : m_generatedCorners)
        if (piece)
            for (Collider* collider : piece->Colliders()) collider->SetEnabled(state);
}

void Gate::OnNeedShowToPlayer() {
    if (LevelServices::Current().CurrentGameMode() == LevelServices::GameMode::PlaceGate) {
        AttachGate();
        // No entry clip runs in this mode: the colliders come on at the next frame step, as for a gate without one.
        m_animationPlaying = true;
        return;
    }
    // Leftovers of the full hover are cleared first, including active effects tagged with the same
    // parent, so that the soft hover starts alone.
    Effects::EffectManager* effects = Effects::EffectManager::TryInstance();
    for (EffectConfig& effect : m_fullHover) {
        effect.StopEffect();
        if (effects && effect.m_parent) effects->StopActiveEffectsByTag(effect.m_parent.Get());
    }
    PlayAll(m_softHover);
    if (m_curAnimState) {
        // Collision stays off while the clip moves the parts; CheckStopAnim turns it on at the
        // end.
        SetOwnColliderState(false);
        SetCornerColliderState(false);
        m_curAnimState->speed = 1;
        m_animation->Play(m_curAnimState->Clip()->Name());
    } else if (m_rendererAlpha != 1) {
        SetRendererAlpha(1);
    }
    // Set even without a clip: the next CheckStopAnim then finds nothing playing and finishes the
    // entry. It must precede UpdateAnimSpeed, which returns at once while the flag is false.
    m_animationPlaying = true;
    UpdateAnimSpeed();
}

void Gate::OnPhysicsStep() {
    // Checked in physics steps as well as in frames, so the gate is released at whichever comes
    // first after the player reaches its place.
    CheckDetachedCorners();
}

void Gate::OnUpdate() {
    CheckDetachedCorners();
    LevelPlayer* player = LevelServices::Current().Player();
    // Gates further ahead stay idle: column 5 waits until the pass count is 4. The end of the
    // entry clip is noticed only past this point too.
    if (!player || player->GatePassCountForCheckGate() < ColumnSectionIndex() - 1) return;
    UpdateRenderers();
    if (!m_exitAlphaInProcess && !m_exitedAlpha) {
        float d = transform().Position().x - player->Position().x;
        float k = player->CurMoveSpeedXKoefficient();
        float s = m_speedExitToAlpha;
        // A speed factor of 0 would divide by zero below, so no fade starts while the player
        // stands still.
        if (k > 0) {
            // The faster the player, the earlier the fade. With base distance 3, target speed 10,
            // s = 2 and k = 2, the extra is 10 * (1/2 - 1/4) = 2.5 and the threshold 5.5; at k = 1
            // it is just 3. The fade speed s must not be 0.
            float threshold = m_distForExitToAlpha + player->TargetMoveSpeedX() * (1 / s - 1 / (s * k));
            if (d < threshold) StartRoutine(ExitAlpha());
        }
    }
    if (m_animationPlaying) CheckStopAnim();
}

// Fades the unlit renderers and the listed materials from 1 to 0; a speed of 2 takes about half a
// second. The two flags keep OnUpdate from starting it again, during the fade or after it, until
// the next Init.
Routine Gate::ExitAlpha() {
    m_exitAlphaInProcess = true;
    SetNotLightRendererAlpha(1);
    co_await NextFrame();
    while (m_notLightRendererAlpha > 0) {
        SetNotLightRendererAlpha(m_notLightRendererAlpha - Time::Delta() * m_speedExitToAlpha);
        co_await NextFrame();
    }
    m_exitedAlpha = true;
    m_exitAlphaInProcess = false;
}

// Fades the renderers that ExitAlpha leaves out, those with an emission property. At a speed of 4
// it lasts about a quarter of a second.
Routine Gate::PassedAlpha() {
    for (float alpha = 1; alpha > 0;) {
        co_await NextFrame();
        alpha = std::max(0.0f, alpha - Time::Delta() * m_speedPassedToAlpha);
        for (size_t i = 0; i < m_myRenderers.size(); ++i)
            if (!m_notLight[i]) SetRendererColorAlpha(i, alpha);
    }
}

// Fades in the parts under one corner slot. An index out of range or an empty slot is ignored, and
// renderers that Init did not gather are skipped, since they have no property block here.
void Gate::StartEnterAlpha(int indexOfCornerTag) {
    if (indexOfCornerTag < 0 || indexOfCornerTag >= static_cast<int>(m_cornerTags.size())) return;
    SceneObject* slot = m_cornerTags[indexOfCornerTag].Get();
    if (!slot) return;
    std::vector<Renderer*> renderers;
    slot->GetComponentsInChildren(renderers, true);
    std::vector<int> indexes;
    for (Renderer* renderer : renderers) {
        auto it = std::find(m_myRenderers.begin(), m_myRenderers.end(), Ref<Renderer>(renderer));
        if (it != m_myRenderers.end()) indexes.push_back(static_cast<int>(it - m_myRenderers.begin()));
    }
    StartRoutine(EnterAlpha(std::move(indexes)));
}

// The indexes are taken by value because the routine outlives the call that started it. They point
// into m_myRenderers, so it has to be stopped before that list is cleared.
Routine Gate::EnterAlpha(std::vector<int> rendererIndexes) {
    float alpha = 0;
    while (alpha < 1) {
        LevelPlayer* player = LevelServices::Current().Player();
        // Scaled by the player's speed factor, like the entry clip, so the two stay in step.
        alpha += Time::Delta() * m_speedEnterFromAlpha * (player ? player->CurMoveSpeedXKoefficient() : 1.0f);
        for (int i : rendererIndexes) SetRendererColorAlpha(static_cast<size_t>(i), alpha);
        co_await NextFrame();
    }
}

void Gate::CheckStopAnim() {
    if (m_animation && m_animation->IsPlaying()) {
        UpdateAnimSpeed();
        return;
    }
    // Reached once per showing: the clip has ended or there was none. Clearing the flag keeps the
    // stop effects from being played again on the next frame.
    m_animationPlaying = false;
    if (m_animation) m_animation->Stop();
    SetOwnColliderState(true);
    SetCornerColliderState(true);
    PlayAll(m_stopAnimation);
}

void Gate::UpdateAnimSpeed() {
    AnimationState* state = m_curAnimState.Get();
    if (!m_animationPlaying || !state) return;
    LevelPlayer* player = LevelServices::Current().Player();
    // Either a pause or the player's stopped time freezes the clip. Otherwise it runs at the
    // player's speed factor, or at 1 without a player.
    bool frozen = m_isPause || (player && player->IsStopTimeInProcess());
    state->speed = frozen ? 0.0f : (player ? player->CurMoveSpeedXKoefficient() : 1.0f);
}

void Gate::OnPause(const SetPauseEventArgs& message) {
    m_isPause = message.IsPause;
    // Applied at once, because OnUpdate refreshes the speed only for gates near enough to be
    // processed.
    UpdateAnimSpeed();
}

void Gate::OnPartsConnected() {
    SetNotLightRendererAlpha(1);
    FadeAll(m_softHover);
    FadeAll(m_connection);
    PlayAll(m_fullHover);
}

void Gate::OnPassedByPlayer(bool isSuccessPassed) {
    // The movers still exist here when the gate was hung on the player; DetachCorners, which
    // destroys them, runs later in DeInit.
    if (m_gatesNeedFullDetach) HideIfNotPlaced();
    if (isSuccessPassed) {
        m_succesPassed.PlayEffect();
    } else {
        m_failPassed.PlayEffect();
    }
    FadeAll(m_fullHover);
    // With a speed of 0 the alpha in PassedAlpha would not fall and the routine would not end by
    // itself.
    if (m_speedPassedToAlpha > 0) StartRoutine(PassedAlpha());
}

void Gate::SpentNextGates() {
    // Growing the track comes first: the section learns its successor through the generator's
    // event, so NextSection may be empty before this. The event raised below then runs
    // OnNeedShowToPlayer on the gate listening to that section.
    LevelGenerator* generator = LevelGenerator::Current();
    // A track that can grow no further (no location left to draw from) leaves the next gate unshown.
    if (generator && MySection()) generator->GenerateUntilSuccessorOf(*MySection());
    if (Section* next = NextSection()) next->EventNeedShowToPlayer.Invoke();
}

void Gate::OnCorrectFormSeted() {
    m_onCorrectFormSeted.Invoke();
}

void Gate::DeInit() {
    // Detaching has two stages with a flag each. The gate first returns to its own parent and
    // place, then the movers are destroyed; a gate already released by CheckDetachedCorners needs
    // just the second.
    if (m_gatesAttachedToPlayer) PreDetachCorners();
    if (m_gatesNeedFullDetach) DetachCorners();
    if (m_rendererAlpha != 1) SetRendererAlpha(1);
    SetNotLightRendererAlpha(1);
    // The fade routines index into the renderer lists, so they must end before those lists are
    // cleared below.
    StopAllRoutines();
    if (m_pauseSubscribed) {
        BroadcastEvent::BroadcastEventManager::Instance().Remove(this, &Gate::OnPause);
        m_pauseSubscribed = false;
    }
    // A clip that ended since the last update still gets its normal finish here, stop effects
    // included; they are stopped again further down.
    if (m_animationPlaying) CheckStopAnim();
    // Retired in mid-clip: the clip is cut short, so the gate must not come back as still entering, nor with its
    // slots where the clip left them.
    m_animationPlaying = false;
    if (m_animation) {
        m_animation->Stop();
        if (AnimationState* state = m_curAnimState.Get()) m_animation->RemoveClip(state->Clip()->Name());
        m_curAnimState = nullptr;
        m_animation->SetDefaultClip(nullptr);
        m_animation->SetEnabled(false);
    }
    StopAll(m_softHover);
    StopAll(m_connection);
    StopAll(m_fullHover);
    StopAll(m_stopAnimation);
    m_succesPassed.StopEffect();
    m_failPassed.StopEffect();
    // Comes after the clip has been stopped and removed, so that it cannot move the slots again.
    RestoreSlots(m_slotPoses);
    // Done while the pieces are still in the gate's lists, so they go to the pool with empty
    // property blocks and enabled renderers.
    DeInitRenderersAndPropertyBlocks();
    LevelServices& services = LevelServices::Current();
    for (auto& piece : m_generatedCorners) {
        if (!piece) continue;
        piece->Owner().SetActive(false);
        piece->SetMyGate(nullptr);
        if (services.Exists() && piece->Template()) services.Pools().CornersPool.PutToPool(piece->Template(), piece);
    }
    m_generatedCorners.clear();
    // Comes late because the steps above may still ask for the section; it also ends the
    // subscription to the show event.
    SetMySection(nullptr);
}

// An empty list counts as attached, as does a mover that is gone, so this is also true for a gate
// that was not hung on the player.
bool Gate::AllCornersAttached() const {
    return std::all_of(m_createdMoveCorners.begin(), m_createdMoveCorners.end(),
                       [](const Ref<GateCornerMover>& mover) { return !mover || mover->IsAttached(); });
}

void Gate::AttachGate() {
    LevelPlayer* player = LevelServices::Current().Player();
    SceneObject* tag = player ? player->GateTagForAttach() : nullptr;
    // Without a tag the gate stays where it is and neither flag is set, so no detaching follows.
    if (!tag) return;
    m_gatesAttachedToPlayer = true;
    m_gatesNeedFullDetach = true;
    // Position and parent are saved before the move below changes both; PreDetachCorners puts them
    // back.
    m_gatesAttachPosition = transform().Position();
    m_originalGatesParent = transform().Parent();
    Owner().SetParent(tag, true);
    Owner().SetLocalPosition(Vec3(0));
    AttachCorners();
}

void Gate::AttachCorners() {
    const auto& holders = LevelServices::Current().Player()->SubCornerTags();
    // Piece i goes onto holder i. A piece without a slot, or a holder that is gone, gets no mover, and every other
    // piece still goes onto its own holder.
    std::vector<size_t> pieceOf;
    for (size_t i = 0; i < holders.size() && i < m_generatedCorners.size(); ++i) {
        SceneObject* slot = m_generatedCorners[i] ? m_generatedCorners[i]->Owner().Parent() : nullptr;
        if (!slot || !holders[i]) continue;
        m_createdMoveCorners.emplace_back(slot->AddComponent<GateCornerMover>());
        // Keeps the piece index of each mover, since skipped pieces shift the two apart: if piece
        // 1 of 3 is skipped, movers 0 and 1 belong to pieces 0 and 2.
        pieceOf.push_back(i);
    }
    std::vector<int> indexes(m_createdMoveCorners.size());
    for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<int>(i);
    std::vector<Quat> dealt;
    // Deals the slots' rotations out in random order, each exactly once, and reads them all before
    // the first Init. For rotations A, B, C and picks 2, 0, 0 the result is C, A, B.
    while (!indexes.empty()) {
        int pick = Random::Range(0, static_cast<int>(indexes.size()));
        dealt.push_back(m_createdMoveCorners[indexes[pick]]->Owner().LocalRotation());
        indexes.erase(indexes.begin() + pick);
    }
    for (size_t k = 0; k < m_createdMoveCorners.size(); ++k)
        m_createdMoveCorners[k]->Init(*m_generatedCorners[pieceOf[k]], *holders[pieceOf[k]], *this, dealt[k]);
}

void Gate::CheckDetachedCorners() {
    if (!m_gatesAttachedToPlayer || LevelServices::Current().CurrentGameMode() != LevelServices::GameMode::PlaceGate)
        return;
    LevelPlayer* player = LevelServices::Current().Player();
    SceneObject* tag = player ? player->GateTagForAttach() : nullptr;
    // A gate taken from x 80 is released as soon as the player's tag reaches 80.
    if (tag && m_gatesAttachPosition.x <= tag->Position().x) PreDetachCorners();
}

void Gate::PreDetachCorners() {
    // Cleared first, so the frame and physics checks do not release the gate a second time.
    m_gatesAttachedToPlayer = false;
    if (SceneObject* markers = m_mover.Get()) {
        std::vector<GateCornerTargetPlace*> places;
        markers->GetComponentsInChildren(places, false);
        for (GateCornerTargetPlace* place : places)
            if (place->IsActiveAndEnabled()) place->StartGoToAlpha();
    }
    // The movers are told while the gate still hangs on the player. They stay alive afterwards,
    // because HideIfNotPlaced and DetachCorners still need them.
    for (auto& mover : m_createdMoveCorners)
        if (mover) mover->PreDeInit();
    Owner().SetParent(m_originalGatesParent.Get(), true);
    Owner().SetPosition(m_gatesAttachPosition);
    m_originalGatesParent = nullptr;
    m_gatesAttachPosition = Vec3(0);
}

void Gate::DetachCorners() {
    for (auto& mover : m_createdMoveCorners) {
        if (!mover) continue;
        // Each mover finishes its own work before it is destroyed; one that is already gone is
        // skipped.
        mover->DeInit();
        SceneObject::DestroyNow(mover.Get());
    }
    m_createdMoveCorners.clear();
    m_gatesNeedFullDetach = false;
}

void Gate::HideIfNotPlaced() {
    for (auto& mover : m_createdMoveCorners)
        if (mover) mover->HideIfNotPlaced();
}

// Shuffles the poses of the player's holders by swapping each with a random one. Poses only trade
// places, so none is lost or doubled; drawing the holder itself leaves it as it is.
void Gate::RandomizePositions() {
    LevelPlayer* player = LevelServices::Current().Player();
    if (!player) return;
    const auto& holders = player->SubCornerTags();
    int count = static_cast<int>(holders.size());
    for (int i = count - 1; i >= 0; --i) {
        int j = Random::Range(0, count);
        SceneObject* a = holders[i].Get();
        SceneObject* b = holders[j].Get();
        if (!a || !b || a == b) continue;
        Vec3 position = a->LocalPosition();
        Quat rotation = a->LocalRotation();
        a->SetLocalPose(b->LocalPosition(), b->LocalRotation());
        b->SetLocalPose(position, rotation);
    }
}

}  // namespace Level
