/*
 * Feeds four measures into Task::ChangeValue from events. BeginGame subscribes the handlers and
 * EndGame removes the same ones, so the two must be paired with the same player. Gates, health and
 * time listen to the player, while score listens to the shared broadcast manager. Time also keeps
 * the player's pointer between the two calls to ask about death and pause.
 */
#include "progression/tasks/TaskKinds.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/RunMessages.h"
#include "engine/scene/Type.h"
#include "engine/system/Time.h"
#include "progression/links/PlayerLink.h"

using BroadcastEvent::BroadcastEventManager;

namespace Tasks {

void GatePasses::Describe(Type<GatePasses>& type) {
    type.Base<Task>();
}

void GatePasses::BeginGame(PlayerLink& player) {
    player.EventGatePassed.Add(this, &GatePasses::OnGatePassed);
}

void GatePasses::EndGame(PlayerLink& player) {
    player.EventGatePassed.Remove(this, &GatePasses::OnGatePassed);
}

void GatePasses::OnGatePassed(Level::Gate* /*gate*/, bool /*damaged*/) {
    ChangeValue(1);
}

void Health::Describe(Type<Health>& type) {
    type.Base<Task>();
}

void Health::BeginGame(PlayerLink& player) {
    player.EventHealthChanged.Add(this, &Health::OnHealthChanged);
}

void Health::EndGame(PlayerLink& player) {
    player.EventHealthChanged.Remove(this, &Health::OnHealthChanged);
}

// The cast drops the fraction of each single change: falling from 3 to 1.5 counts 1. Healing gives
// a negative difference and is skipped, so it never lowers the value.
void Health::OnHealthChanged(PlayerLink* /*player*/, float previous, float current) {
    int lost = static_cast<int>(previous - current);
    if (lost > 0) ChangeValue(lost);
}

void Score::Describe(Type<Score>& type) {
    type.Base<Task>();
}

void Score::BeginGame(PlayerLink& /*player*/) {
    BroadcastEventManager::Instance().Add(this, &Score::OnScoreChanged);
}

void Score::EndGame(PlayerLink& /*player*/) {
    BroadcastEventManager::Instance().Remove(this, &Score::OnScoreChanged);
}

void Score::OnScoreChanged(const ScoreChangedEventArgs& message) {
    ChangeValue(static_cast<int>(message.TotalAddedScore));
}

void Time::Describe(Type<Time>& type) {
    type.Base<Task>();
}

void Time::BeginGame(PlayerLink& player) {
    m_player = &player;
    player.EventMove.Add(this, &Time::OnMove);
    // Both events lead to OnMove, so time counts whichever of them the player raises.
    player.EventNotMove.Add(this, &Time::OnMove);
    player.EventPause.Add(this, &Time::OnPause);
    player.EventInitStartGame.Add(this, &Time::OnInitStartGame);
}

void Time::EndGame(PlayerLink& player) {
    player.EventMove.Remove(this, &Time::OnMove);
    player.EventNotMove.Remove(this, &Time::OnMove);
    player.EventPause.Remove(this, &Time::OnPause);
    player.EventInitStartGame.Remove(this, &Time::OnInitStartGame);
    if (m_player == &player) m_player = nullptr;
}

void Time::OnInitStartGame() {
    // The leading :: picks the engine's clock, because plain Time here means this task class.
    m_realTimeApplied = static_cast<float>(::Time::RealSinceStartup());
    m_totalRealTimePassed = 0;
}

void Time::OnMove(float /*gameTime*/) {
    // In a fresh task the stamp is -1 until OnInitStartGame sets it, so earlier moves count
    // nothing.
    if (m_realTimeApplied < 0 || !m_player) return;
    float now = static_cast<float>(::Time::RealSinceStartup());
    if (m_player->IsDead() || m_player->DeadProgress() > 0 || m_player->IsPause()) {
        // The stamp moves on while nothing is counted; otherwise the whole pause would be added on
        // the first move after it. The carried fraction stays.
        m_realTimeApplied = now;
        return;
    }
    float passed = now - m_realTimeApplied + m_totalRealTimePassed;
    m_realTimeApplied = now;
    int whole = static_cast<int>(passed);
    if (whole >= 1) {
        // With 0.25 carried and 1.5 seconds since the stamp, passed is 1.75: 1 is counted and 0.75
        // carried on.
        m_totalRealTimePassed = passed - static_cast<float>(whole);
        ChangeValue(whole);
    } else {
        m_totalRealTimePassed = passed;
    }
}

}  // namespace Tasks
