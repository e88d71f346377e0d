/*
 * Holds the one current set of track services and falls back to a standalone set, built on first
 * use, whenever none is attached. The standalone set also keeps its own tick list.
 */
#include "level/LevelServices.h"

#include <algorithm>
#include <stdexcept>

namespace Level {

::InnertiaRotator& LevelPlayer::InnertiaRotator() {
    throw std::logic_error("this player turns no figure by touch");
}

const std::vector<Ref<SceneObject>>& LevelPlayer::SubCornerTags() const {
    static const std::vector<Ref<SceneObject>> none;
    return none;
}

LevelServices::~LevelServices() {
    // Destroying a set that has since been replaced leaves the newer one attached.
    if (s_current == this) s_current = nullptr;
}

StandaloneLevelServices& Standalone() {
    static StandaloneLevelServices services;
    return services;
}

LevelServices& LevelServices::Current() {
    return s_current ? *s_current : Standalone();
}

void LevelServices::Attach(LevelServices* services) {
    s_current = services;
}

void StandaloneLevelServices::DeRegister(ITickable* tickable) {
    auto it = std::find(m_ticks.begin(), m_ticks.end(), tickable);
    if (it != m_ticks.end()) m_ticks.erase(it);
}

void StandaloneLevelServices::TickAll() {
    std::vector<ITickable*> snapshot = m_ticks;
    for (ITickable* tickable : snapshot) {
        // An object deregistered by an earlier tick of the same round is skipped; one registered
        // meanwhile waits for the next round.
        if (std::find(m_ticks.begin(), m_ticks.end(), tickable) != m_ticks.end()) tickable->Tick();
    }
}

void StandaloneLevelServices::Reset() {
    m_pools = LevelPools();
    m_ticks.clear();
    PlayerLink = nullptr;
    FlowOwner = nullptr;
    Mode = GameMode::Random;
}

}  // namespace Level
