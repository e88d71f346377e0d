// The world switch of the single-figure mode: the track is swapped behind the player's fog box.

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "core/helpers/TriggerDetecter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Time.h"
#include "level/Decoration.h"
#include "level/LevelGenExts.h"
#include "level/LevelGenerator.h"
#include "level/LevelServices.h"
#include "level/Location.h"
#include "level/MaterialPropertyLerp.h"
#include "level/Section.h"
#include "level/fog/EnableRenderByPlayerDist.h"
#include "level/fog/VolumetricFog.h"
#include "level/gates/Gate.h"
#include "level/interactives/Booster.h"
#include "level/interactives/Chromaticity.h"
#include "progression/balance/BalanceManager.h"
#include "progression/balance/WorldData.h"

#include <memory>
#include <vector>

namespace Level {

namespace {

// Swaps the single-figure track to another world while the player's fog hides it. A figure-change
// message on the bus starts a routine that closes the fog over the frames of a curve, has the swap
// done in one frame, waits and opens the fog again. The swap lays sections until the new world's
// location offers one with columns, moves the run back by the distance gained, carries the two
// pending gates over and only then retires what lies behind. The order matters, since the gates'
// new places are found from the old section.
float LastKeyTime(const Curve& curve) {
    return curve.Keys().empty() ? 0.0f : curve.Keys().back().time;
}

// Without a detector or its collider this yields a default Bounds, so the callers read Min and Max
// unchecked.
Bounds DetectorBounds(TriggerDetecter* detector) {
    Collider* collider = detector ? detector->GetComponent<Collider>() : nullptr;
    return collider ? collider->WorldBounds() : Bounds{};
}

/// The gate on a section, waiting ones included.
Gate* GateOn(Section* section) {
    if (!section) return nullptr;
    std::vector<Gate*> gates;
    section->Owner().GetComponentsInChildren(gates, true);
    return gates.empty() ? nullptr : gates.front();
}

/// Moves a gate onto another section, keeping its placement within it.
void MoveGate(Gate& gate, Section& section) {
    // Both the gate's link and its place in the scene have to change, because SwapToWorld finds
    // the old section through MySection.
    gate.SetMySection(&section);
    LevelGenExts::SetInTag(gate.Owner(), section.Owner(), &gate.Owner());
}

}  // namespace

void LevelGenerator::SubscribeBus(bool subscribe) {
    // Asking for the state already in force does nothing, so repeated calls never add the handler
    // twice.
    if (subscribe == m_busSubscribed) return;
    auto& bus = BroadcastEvent::BroadcastEventManager::Instance();
    if (subscribe)
        bus.Add(this, &LevelGenerator::OnAfterChangeFormOnOpenForm);
    else
        bus.Remove(this, &LevelGenerator::OnAfterChangeFormOnOpenForm);
    m_busSubscribed = subscribe;
}

void LevelGenerator::OnAfterChangeFormOnOpenForm(const AfterChangeFormOnOpenFormEvent& message) {
    LevelPlayer* player = LevelServices::Current().Player();
    BalanceManager* balance = BalanceManager::TryInstance();
    if (!player || !balance) return;
    WorldData* prevWorld = balance->GetWorld(message.PrevFormName);
    WorldData* newWorld = balance->GetWorld(player->Forma());
    // Two figures of the same world share a Number, and then neither the music nor the track
    // changes.
    if (!prevWorld || !newWorld || prevWorld->Number == newWorld->Number) return;
    LevelServices::Current().PlayerNeedChangeMusic(player->GetMusicKoefficientMultiplier());
    SwitchSingleLocation(prevWorld, newWorld, message.Gate);
}

void LevelGenerator::SwitchSingleLocation(WorldData* /*prevWorld*/, WorldData* newWorld, Gate* gate) {
    StartRoutine(SwitchLocation(newWorld, gate));
}

// With the default curves the switch takes about 2 + 0.5 + 2 = 4.5 seconds. The gate is held as a
// Ref because it can go away during the frames in between, and it is tested again before the swap.
Routine LevelGenerator::SwitchLocation(WorldData* newWorld, Ref<Gate> gate) {
    LevelPlayer* player = LevelServices::Current().Player();
    auto* fog = player ? dynamic_cast<VolumetricFogMorvane*>(player->VolumetricFog()) : nullptr;
    Material* material = fog ? fog->Mat() : nullptr;
    if (!material || !newWorld || !gate) co_return;

    // The closed-fog targets sit just past the fog's start: with _Start at 5, _End is blended
    // towards 5.01.
    float start = material->GetFloat("_Start");
    Vec4 start3d = material->GetVector("_Start3d");
    std::vector<std::unique_ptr<BaseMaterialPropertyLerp>> blends;
    blends.push_back(std::make_unique<MaterialFloatLerp>(material, "_Visibility", 0.01f));
    blends.push_back(std::make_unique<MaterialFloatLerp>(material, "_End", start + 0.01f));
    blends.push_back(std::make_unique<MaterialVector4Lerp>(material, "_End3d", start3d + Vec4(0.01f)));
    auto lerpAll = [&](float k) {
        for (auto& blend : blends) blend->Lerp(k);
    };

    // Taken before GetChromaticity is asked for the next scheme, so that both are at hand during
    // the blend.
    Interactives::Chromaticity* prevScheme = m_chromactiesGenerator.LastChromaticity.Get();
    ++m_chromactiesGenerator.CurrentSegment;
    m_chromactiesGenerator.SetSkipNextGenerate(true);
    Ref<Interactives::Chromaticity> newScheme = m_chromactiesGenerator.GetChromaticity();
    if (newScheme) newScheme->StartInteract(nullptr);

    float length = LastKeyTime(m_fadeInFogCurve);
    double phaseStart = Time::Now();
    while (Time::Now() <= phaseStart + length) {
        float k = m_fadeInFogCurve.Evaluate(static_cast<float>(Time::Now() - phaseStart));
        // The old scheme is applied first and the new one after it at strength k, so the new one
        // has the last word in each frame.
        if (prevScheme) prevScheme->ApplyColor();
        if (newScheme) newScheme->ApplyColor(k);
        lerpAll(k);
        co_await NextFrame{};
    }

    if (newScheme) newScheme->EndInteract(true);
    // The last frame of the loop may fall short of the curve's end, say at 1.98 of 2 seconds, so
    // the fully closed state is set outright before the track changes.
    lerpAll(1);
    if (gate) SwapToWorld(*newWorld, *gate);

    phaseStart = Time::Now();
    while (phaseStart + m_waitAfterFadeInFogCurve > Time::Now()) co_await NextFrame{};

    length = LastKeyTime(m_fadeOutFogCurve);
    phaseStart = Time::Now();
    while (Time::Now() <= phaseStart + length) {
        lerpAll(m_fadeOutFogCurve.Evaluate(static_cast<float>(Time::Now() - phaseStart)));
        co_await NextFrame{};
    }
    // Sets the open state exactly, for the same reason as after the fade-in.
    lerpAll(0);
}

void LevelGenerator::SwapToWorld(const WorldData& newWorld, Gate& gate) {
    LevelPlayer* player = LevelServices::Current().Player();
    Section* oldSection = gate.MySection();
    ILocation* target = newWorld.Location();
    // Checked before anything is laid or moved, so a missing player, section or location leaves
    // the track as it was.
    if (!player || !oldSection || !target) return;

    // The rest of the old location is laid and dropped at once; the new one begins with a column section.
    Decoration::DisableRegistration = true;
    EnableRenderByPlayerDist::DisableRegistration = true;
    Section* first = nullptr;
    // The guard bounds the search if the target location never comes up. Sections of the target
    // without columns stay on the track, but the search goes on past them.
    for (int guard = 0; guard < 10000 && !first; ++guard) {
        if (!GenerateNextSection()) break;
        Section* section = LastGeneratedSection.Get();
        if (!m_currentLocation || m_currentLocation->Name() != target->Name())
            DestroySection(*section);
        else if (section->WithColumns)
            first = section;
    }
    // Both flags are cleared ahead of the early return, so a search that found nothing doesn't
    // leave registration switched off.
    EnableRenderByPlayerDist::DisableRegistration = false;
    Decoration::DisableRegistration = false;
    if (!first) return;

    // With the old section at x = 40 and the new one at 100, the distance raised is 60, which
    // brings the new section to where the old one stood.
    LevelPlayer::EventNeedTeleport.Invoke(first->transform().Position().x - oldSection->transform().Position().x);

    // Read after the teleport, so the edge and the section positions are compared in the same
    // coordinates. A last section exactly on the edge still gets another one after it.
    float createEdge = DetectorBounds(player->CreateDetecter()).Max().x;
    while (LastGeneratedSection && LastGeneratedSection->transform().Position().x <= createEdge)
        if (!GenerateNextSection()) break;

    int passedIndex = oldSection->CurrentColumnSectionIndex;
    // Looked up while the old section still links to its successor; either gate may be waiting,
    // hence inactive.
    Gate* next = GateOn(oldSection->NextSection.Get());
    MoveGate(gate, *first);
    if (next && first->NextSection) MoveGate(*next, *first->NextSection);
    // Going from column section 7 to 12 counts 5 extra passes, which keeps the gate count in step
    // with the section indices.
    player->AddFakeGatePassCount(first->CurrentColumnSectionIndex - passedIndex);

    // Comes last, when the old sections have given up their gates and can be retired.
    RetireBehind(DetectorBounds(player->DestroyDetecter()).Min().x);
}

void LevelGenerator::RetireBehind(float minX) {
    // Gathered first and destroyed afterwards, so changes to the active list can't upset the walk
    // over it.
    std::vector<Section*> behind;
    for (auto& section : m_activeSections)
        if (section && section->Owner().ActiveSelf() && section->transform().Position().x <= minX)
            behind.push_back(section.Get());
    for (Section* section : behind) DestroySection(*section);

    std::vector<Interactives::Interactive*> lying;
    for (auto& entry : m_interactiveGenerator.CreatedInteractives()) {
        Interactives::Interactive* interactive = entry.Get();
        // A held interactive travels with the figure, so its position behind the edge doesn't
        // count.
        if (!interactive || !interactive->Owner().ActiveSelf() || interactive->IsHeld()) continue;
        if (interactive->transform().Position().x > minX) continue;
        // An interactive listed twice is destroyed once.
        if (std::find(lying.begin(), lying.end(), interactive) == lying.end()) lying.push_back(interactive);
    }
    for (Interactives::Interactive* interactive : lying) m_interactiveGenerator.DestroyInteractive(*interactive);

    // Only a booster still out (ahead, picked up or held) stops others from coming; plastic does not count.
    bool boosterOut = false;
    for (auto& entry : m_interactiveGenerator.CreatedInteractives())
        if (entry && entry->IsBooster() && entry->Owner().ActiveSelf()) boosterOut = true;
    m_interactiveGenerator.IsBoosterGenerated = boosterOut;
}

}  // namespace Level
