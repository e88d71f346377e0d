/*
 * Builds three boosters on the shared pick-up and use steps: one hands the coming gates to the
 * auto player and is done at once, one lowers the time scale over a stretch of track, and one runs
 * for a number of seconds. The last two record a start point in StartInteract, and OnUpdate and
 * IsFinished measure from it against the description's target value. Their EndInteract does its
 * own work before the base call, because that call may clear m_player.
 */
#include "level/interactives/BoosterKinds.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "level/LevelServices.h"
#include "level/Section.h"
#include "level/gates/Gate.h"
#include "player/autoplay/AutoPlayer.h"
#include "progression/balance/Boosters.h"
#include "progression/links/PlayerLink.h"

#include <algorithm>

namespace Interactives {

namespace {

void PostProgress(float progress) {
    BroadcastEvent::BroadcastEventManager::Instance().Call(BoosterProgressEventArg(progress));
}

// A missing description gives 0, and the callers that divide by the result check for that and post
// full progress instead.
float TargetValue(const BoosterDesc* desc) {
    return desc ? static_cast<float>(desc->TargetValue()) : 0.0f;
}

bool IsPaused(const Level::LevelPlayer& player) {
    PlayerLink* link = player.Link();
    return link && link->IsPause();
}

}  // namespace

// Auto-set.

void AutoSetPlayer::Describe(Type<AutoSetPlayer>& type) {
    type.Base<Booster>();
}

void AutoSetPlayer::Init() {
    Booster::Init();
    m_isFinished = false;
}

void AutoSetPlayer::StartInteract(Level::LevelPlayer* player) {
    Booster::StartInteract(player);
    if (player) {
        player->ResetInput();
        auto* holder = dynamic_cast<Component*>(player);
        if (AutoPlayer* autoPlayer = holder ? holder->Owner().GetComponent<AutoPlayer>() : nullptr)
            autoPlayer->CheckThisGate(player->NextGates());
        player->TryCheckSuccessPass(true);
    }
    // Set even without a player, so that the use still ends.
    m_isFinished = true;
}

void AutoSetPlayer::EndInteract(bool isSuccess) {
    Booster::EndInteract(isSuccess);
    // With uses left the flag is cleared, or the next use would count as finished before it began.
    // Otherwise it stays set until Init.
    if (m_leftUseCount > 0) m_isFinished = false;
}

// Slowdown.

void Slowdown::Describe(Type<Slowdown>& type) {
    type.Base<Booster>()
        .Field("m_minSpeedXKoefficient", &Slowdown::m_minSpeedXKoefficient)
        .Field("m_speedOfDestroy", &Slowdown::m_speedOfDestroy)
        .Field("m_timeBeforeDestroy", &Slowdown::m_timeBeforeDestroy)
        .Field("m_targetTimeSlowdown", &Slowdown::m_targetTimeSlowdown);
}

// No player reads as speed 0, which in GetChance fails any minimum above 0.
float Slowdown::SpeedKoefficient() {
    Level::LevelPlayer* player = Level::LevelServices::Current().Player();
    return player ? player->CurMoveSpeedXKoefficient() : 0.0f;
}

namespace {

PlayerLink* RunPlayerLink() {
    Level::LevelPlayer* player = Level::LevelServices::Current().Player();
    return player ? player->Link() : nullptr;
}

}  // namespace

void Slowdown::Init() {
    // One pooled while it shrank comes back whole.
    StopRoutine(m_shrink);
    // Done after the routine is stopped, since a running one would write shrunken scales again on
    // its next frame.
    RestoreRendererScales();
    Booster::Init();
    m_startInteractX = -1;
    PlayerLink* link = RunPlayerLink();
    // Init can run again for the same run; comparing with the stored link avoids a second
    // subscription, which would handle each passed gate twice.
    if (link && link != m_gatesOf) {
        link->EventGatePassed.Add(this, [this](Level::Gate* gate, bool damaged) { OnGatePassed(gate, damaged); });
        m_gatesOf = link;
    }
}

void Slowdown::DeInit() {
    // The stored link is followed only while it is still the current run's; one from an earlier
    // run is just forgotten.
    if (m_gatesOf && m_gatesOf == RunPlayerLink()) m_gatesOf->EventGatePassed.RemoveAll(this);
    m_gatesOf = nullptr;
    Booster::DeInit();
}

void Slowdown::StartInteract(Level::LevelPlayer* player) {
    Booster::StartInteract(player);
    if (!player) return;
    m_startInteractX = player->Position().x;
    if (!player->IsSpeedUpInProcess()) Time::SetScale(m_targetTimeSlowdown);
}

void Slowdown::OnUpdate() {
    Level::LevelPlayer* player = m_player;
    if (!player || IsPaused(*player)) return;
    float length = TargetValue(m_desc.Get());
    // Started at x = 100 with a target value of 50, the figure at x = 120 posts 0.4, and
    // IsFinished turns true at x = 150.
    PostProgress(length > 0 ? (player->Position().x - m_startInteractX) / length : 1.0f);
    // Covers a speed-up that was running when the booster started: once it ends, the scale comes
    // down here. A scale already below the target is left alone.
    if (!player->IsSpeedUpInProcess() && Time::Scale() > m_targetTimeSlowdown) Time::SetScale(m_targetTimeSlowdown);
}

bool Slowdown::IsFinished() const {
    return m_player && m_player->Position().x >= m_startInteractX + TargetValue(m_desc.Get());
}

void Slowdown::EndInteract(bool isSuccess) {
    if (m_player) PostProgress(0);
    // A speed-up in progress keeps its time scale. This has to be asked before the base call,
    // which on the last use clears m_player.
    if (!m_player || !m_player->IsSpeedUpInProcess()) Time::SetScale(1);
    Booster::EndInteract(isSuccess);
}

float Slowdown::GetChance(int index, int currentSegment) const {
    if (SpeedKoefficient() < m_minSpeedXKoefficient) return 0;
    return Booster::GetChance(index, currentSegment);
}

void Slowdown::OnGatePassed(Level::Gate* gate, bool /*isDamaged*/) {
    if (IsPickUped || IsStarted || !IsInteractable || !gate) return;
    Level::Section* next = gate->NextSection();
    // A booster level with or beyond the next section's position is left for a later gate to
    // decide.
    if (next && next->transform().Position().x <= transform().Position().x) return;
    if (SpeedKoefficient() >= m_minSpeedXKoefficient) return;
    // Shrink clears IsInteractable, so gates passed after that do not start a second one.
    m_shrink = StartRoutine(Shrink());
}

Routine Slowdown::Shrink() {
    IsInteractable = false;
    float elapsed = 0;
    // The wait is stretched at low speed and measured anew each frame: 2 seconds at speed 0.5
    // become 4. The floor avoids a division by zero when the speed is 0.
    while (elapsed < m_timeBeforeDestroy / std::max(SpeedKoefficient(), 1e-3f)) {
        co_await NextFrame{};
        elapsed += Time::Delta();
    }
    if (m_renderers.empty()) SetRenderersEnabled(true);  // collects them
    // The full scales are taken once for a set of renderers and kept, so a later shrink starts
    // from the same sizes.
    if (m_startRenderersScales.size() != m_renderers.size()) {
        m_startRenderersScales.clear();
        for (auto& renderer : m_renderers)
            m_startRenderersScales.push_back(renderer ? renderer->transform().LocalScale() : Vec3(1));
    }
    float c = 1;
    while (c > 0) {
        // c is the share of full size left. It multiplies the stored scales, not the current ones,
        // so the shrink does not compound, and the clamp lets it end at exactly 0.
        c = std::clamp(c - m_speedOfDestroy * Time::Delta() * SpeedKoefficient(), 0.0f, 1.0f);
        for (size_t i = 0; i < m_renderers.size(); ++i)
            if (m_renderers[i]) m_renderers[i]->transform().SetLocalScale(m_startRenderersScales[i] * c);
        co_await NextFrame{};
    }
    // Hidden before the scales go back, so the booster does not flash up at full size.
    SetRenderersEnabled(false);
    RestoreRendererScales();
    MarkForReturnToPool();
}

void Slowdown::RestoreRendererScales() {
    // The counts differ when no scales have been taken for the present renderers; there is then
    // nothing to restore, and the indices would not match.
    if (m_startRenderersScales.size() != m_renderers.size()) return;
    for (size_t i = 0; i < m_renderers.size(); ++i)
        if (m_renderers[i]) m_renderers[i]->transform().SetLocalScale(m_startRenderersScales[i]);
}

// Stop time.

void StopTime::Describe(Type<StopTime>& type) {
    type.Base<Booster>();
}

void StopTime::Init() {
    Booster::Init();
    m_startInteractTime = -1;
}

void StopTime::StartInteract(Level::LevelPlayer* player) {
    Booster::StartInteract(player);
    m_startInteractTime = Time::Now();
}

void StopTime::OnUpdate() {
    Level::LevelPlayer* player = m_player;
    if (!player) return;
    if (IsPaused(*player)) {
        // Moving the start along with the clock freezes the elapsed time. Started at 10 and paused
        // for 3 seconds, the start becomes 13, so at 15 only 2 seconds have been used.
        m_startInteractTime += Time::Delta();
        return;
    }
    float seconds = TargetValue(m_desc.Get());
    PostProgress(seconds > 0 ? static_cast<float>(Time::Now() - m_startInteractTime) / seconds : 1.0f);
}

bool StopTime::IsFinished() const {
    // Measures from the same shifted start as OnUpdate, so time spent paused does not bring the
    // end closer.
    return Time::Now() - m_startInteractTime >= TargetValue(m_desc.Get());
}

void StopTime::EndInteract(bool isSuccess) {
    if (m_player) PostProgress(1);
    Booster::EndInteract(isSuccess);
}

}  // namespace Interactives
