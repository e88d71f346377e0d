/*
 * Arithmetic on score and plastic pairs. Max and Summ change the pair and report the gain through
 * an optional second one, while IsOpened and the progress methods treat the pair as a requirement.
 */
#include "progression/records/Stats.h"

#include "engine/scene/Type.h"

#include <algorithm>

void Stats::Describe(Type<Stats>& type) {
    type.Field("m_scores", &Stats::m_scores).Field("m_plastic", &Stats::m_plastic);
}

void Stats::Clear() {
    m_scores = 0;
    m_plastic = 0;
}

bool Stats::IsClear() const {
    return m_scores <= 0 && m_plastic <= 0;
}

// Results wait in locals so that the rise is measured against the old values: 100 and 5 against 80
// and 9 become 100 and 9, with 0 and 4 added.
void Stats::Max(const Stats& with, Stats* added) {
    float scores = std::max(m_scores, with.m_scores);
    int plastic = std::max(m_plastic, with.m_plastic);
    if (added) {
        added->m_scores = scores - m_scores;
        added->m_plastic = plastic - m_plastic;
    }
    m_scores = scores;
    m_plastic = plastic;
}

void Stats::Summ(const Stats& with, Stats* added) {
    if (added) {
        added->m_scores = with.m_scores;
        added->m_plastic = with.m_plastic;
    }
    m_scores += with.m_scores;
    m_plastic += with.m_plastic;
}

bool Stats::IsOpened(const Stats& curStats) const {
    bool scoresMet = m_scores <= 0 || m_scores <= curStats.m_scores;
    bool plasticMet = m_plastic <= 0 || curStats.m_plastic >= m_plastic;
    return scoresMet && plasticMet;
}

// Summing lets one value make up for the other, so a ratio of 1 does not imply IsOpened: needing
// 100 and 20, a pair of 120 and 0 gives 1.
float Stats::GetOpenProgress(const Stats& forStats) const {
    return (forStats.m_scores + static_cast<float>(forStats.m_plastic)) / GetNeedProgress();
}

float Stats::GetNeedProgress() const {
    return m_scores + static_cast<float>(m_plastic);
}

const Stats& Stats::Empty() {
    static const Stats empty;
    return empty;
}
