/*
 * Tracks a streak of play days and turns it into an achievement percentage. Init and each gain of
 * focus pass the local time to OnFocus, which restarts the streak after too long a gap, stamps the
 * visit and recomputes the count from the streak's first stamp. Days here are elapsed time in
 * tenths, not calendar dates.
 */
#include "progression/achievements/AchievementKinds.h"

#include "engine/scene/Type.h"
#include "flow/MainManager.h"
#include "progression/profile/ProfileData.h"

#include <cfenv>
#include <cmath>
#include <ctime>

namespace Social::Achievements {

namespace {

constexpr double kTicksPerDay = 864'000'000'000.0;

/// Days of a tick value, to one decimal, halves to the even neighbour.
double Days(int64_t ticks) {
    // nearbyint follows the current rounding mode, so the mode is set first, and it stays set
    // afterwards. 2.25 days become 22.5, then 22, giving 2.2.
    std::fesetround(FE_TONEAREST);
    return std::nearbyint(static_cast<double>(ticks) / kTicksPerDay * 10.0) / 10.0;
}

/// The device's local time as ticks.
int64_t LocalNowTicks() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ProfileData::NowTicks() + static_cast<int64_t>(local.tm_gmtoff) * 10'000'000;
}

}  // namespace

void PlayDaysInRow::Describe(Type<PlayDaysInRow>& type) {
    type.Base<Achievement>()
        .Field("m_targetDaysCount", &PlayDaysInRow::m_targetDaysCount)
        .Field("m_curDaysCount", &PlayDaysInRow::m_curDaysCount)
        .Field("m_lastUtcTicks", &PlayDaysInRow::m_lastUtcTicks)
        .Field("m_firstUtcTicks", &PlayDaysInRow::m_firstUtcTicks);
}

void PlayDaysInRow::Init() {
    Achievement::Init();
    if (MainManager* flow = MainManager::TryInstance())
        flow->EventFocusChanged.Add(this, &PlayDaysInRow::OnFocusChanged);
    OnFocusChanged(true);
}

void PlayDaysInRow::DeInit() {
    if (MainManager* flow = MainManager::TryInstance())
        flow->EventFocusChanged.Remove(this, &PlayDaysInRow::OnFocusChanged);
    Achievement::DeInit();
}

void PlayDaysInRow::OnFocusChanged(bool focused) {
    OnFocus(focused, LocalNowTicks());
}

void PlayDaysInRow::OnFocus(bool focused, int64_t nowTicks) {
    if (!focused) return;
    // With the last visit at day 10.0, a return at 11.04 rounds to 11.0 and keeps the streak; one
    // at 11.1 restarts it.
    if (Days(nowTicks) - Days(m_lastUtcTicks) > 1.0) {
        m_curDaysCount = 0;
        m_firstUtcTicks = nowTicks;
    }
    m_lastUtcTicks = nowTicks;
    // A first stamp of 10.0 and a visit at 12.4 give trunc(2.4) + 1 = 3, which is 60 percent of a
    // target of 5. The streak's first visit counts as 1.
    auto days = static_cast<int64_t>(std::trunc(Days(nowTicks) - Days(m_firstUtcTicks))) + 1;
    m_curDaysCount = std::clamp<int64_t>(days, 0, m_targetDaysCount);
    SetPercentCompleted(static_cast<double>(m_curDaysCount) * 100.0 / m_targetDaysCount);
}

}  // namespace Social::Achievements
