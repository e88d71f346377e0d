/*
 * Keeps the menu's number labels in step with the profile and counts up what the last run added.
 * The plastic label listens on the bus while it is enabled and restarts its count at each change.
 * The score label writes its texts when the shown figure changes; if it is inactive then, it
 * remembers the mode and starts the counts in OnEnable. Both read the profile's LastAddedStats,
 * and both clear what they have shown, so that the same gain is not counted again.
 */
#include "ui/widgets/MenuLabels.h"

#include "core/bus/BroadcastEventManager.h"
#include "core/bus/ProgressionMessages.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "flow/text/TextHelpers.h"
#include "progression/profile/Profile.h"
#include "ui/result/ResultPanel.h"

namespace {

BroadcastEvent::BroadcastEventManager& Bus() {
    return BroadcastEvent::BroadcastEventManager::Instance();
}

constexpr float kPlasticCountSeconds = 2;

}  // namespace

void TotalPlasticLabel::Describe(::Type<TotalPlasticLabel>& type) {
    type.Base<Component>().Field("m_label", &TotalPlasticLabel::m_label);
}

void TotalPlasticLabel::OnEnable() {
    // The flag keeps one enable from adding a second handler, and OnDisable from removing one that
    // was not added.
    if (!m_subscribed) Bus().Add(this, &TotalPlasticLabel::OnPlasticChanged);
    m_subscribed = true;
    const float balance = static_cast<float>(Profile::Instance().Inventory().Plastic());
    const int added = Profile::Instance().ProfileData().LastAddedStats().TotalStats().m_plastic;
    // The balance already holds the gain, so the count starts below it: with 500 in stock and 120
    // added it runs from 380 to 500.
    CountUp(added > 0 ? balance - static_cast<float>(added) : balance, balance);
}

void TotalPlasticLabel::OnDisable() {
    if (m_subscribed) Bus().Remove(this, &TotalPlasticLabel::OnPlasticChanged);
    m_subscribed = false;
    StopRoutine(m_curRoutine);
}

void TotalPlasticLabel::OnPlasticChanged(const PlasticChangedEventArg& message) {
    // Delta carries a sign: a purchase of 50 that leaves 450 has -50, and the count runs down from
    // 500.
    CountUp(message.NewCount - message.Delta, message.NewCount);
}

void TotalPlasticLabel::CountUp(float from, float to) {
    // The former count has to stop first, or two routines would write different numbers to the
    // same label.
    StopRoutine(m_curRoutine);
    if (!m_label) return;
    m_curRoutine = StartRoutine(ResultPanel::AnimateCounterAsync(
        m_label, from, to, kPlasticCountSeconds,
        ResultPanel::Formatter([](float v) { return TextProvider::DefaultFormatter(v); }),
        [] { Profile::Instance().ProfileData().LastAddedStats().TotalStats().m_plastic = 0; }));
}

void FormStatsLabel::Describe(::Type<FormStatsLabel>& type) {
    type.Base<Component>()
        .Field("m_totalScore", &FormStatsLabel::m_totalScore)
        .Field("m_totalScoreOnlyValue", &FormStatsLabel::m_totalScoreOnlyValue)
        .Field("m_totalScoreLabel", &FormStatsLabel::m_totalScoreLabel)
        .Field("m_bestScore", &FormStatsLabel::m_bestScore)
        .Field("m_bestScoreOnlyValue", &FormStatsLabel::m_bestScoreOnlyValue)
        .Field("m_bestScoreLabel", &FormStatsLabel::m_bestScoreLabel)
        .Field("m_lastAddedDuration", &FormStatsLabel::m_lastAddedDuration)
        .Field("m_targetMode", &FormStatsLabel::m_targetMode);
}

void FormStatsLabel::OnCreate() {
    // The separate caption is needed when the number stands alone; otherwise the text from
    // TotalText has its own wording.
    if (m_totalScoreLabel) m_totalScoreLabel->SetActive(m_totalScoreOnlyValue);
    if (m_bestScoreLabel) m_bestScoreLabel->SetActive(m_bestScoreOnlyValue);
}

bool FormStatsLabel::IsServedMode() const {
    return m_targetMode == GameMode::Single || m_targetMode == GameMode::Random || m_targetMode == GameMode::PlaceGate;
}

std::string FormStatsLabel::TotalText(float value) const {
    return m_totalScoreOnlyValue ? TextProvider::DefaultFormatter(value) : TextProvider::GetTotalScore(value);
}

std::string FormStatsLabel::BestText(float value) const {
    return m_bestScoreOnlyValue ? TextProvider::DefaultFormatter(value) : TextProvider::GetBestScore(value);
}

void FormStatsLabel::OnFormChanged(SceneObject* element) {
    if (!element) {
        m_modeParamForStartAnim.reset();
        return;
    }
    if (!IsServedMode()) return;
    StopCounts();
    // A mode remembered for an earlier figure must not start a count for this one. It is set again
    // just below if the label is still hidden.
    m_modeParamForStartAnim.reset();
    if (!Owner().ActiveInHierarchy()) m_modeParamForStartAnim = m_targetMode;
    auto& stats = Profile::Instance().GetModeStats(m_targetMode);
    const float total = stats.TotalStats().m_scores;
    const float best = stats.BestsStats().m_scores;
    // The final values are written at once, so the texts are right even when no count follows.
    if (m_totalScore) m_totalScore->SetText(TotalText(total));
    if (m_bestScore) m_bestScore->SetText(BestText(best));
    if (Owner().ActiveInHierarchy()) {
        TryCountUp(m_totalScore, false, total);
        TryCountUp(m_bestScore, true, best);
    }
}

void FormStatsLabel::OnEnable() {
    // Set by OnFormChanged while the label was inactive; without it there is nothing to count.
    if (!m_modeParamForStartAnim) return;
    auto& stats = Profile::Instance().GetModeStats(*m_modeParamForStartAnim);
    TryCountUp(m_totalScore, false, stats.TotalStats().m_scores);
    TryCountUp(m_bestScore, true, stats.BestsStats().m_scores);
}

void FormStatsLabel::OnDisable() {
    // With the counter at 0, a later StopCounts leaves LastAddedStats as it is, so the gain can
    // still be counted.
    m_activeRoutinesCounter = 0;
}

void FormStatsLabel::TryCountUp(Ref<Text> text, bool best, float target) {
    if (!text) return;
    ProfileData& data = Profile::Instance().ProfileData();
    const auto& added = data.LastAddedStats();
    if (added.TotalStats().IsClear() && added.BestsStats().IsClear()) return;
    // The gain belongs to one mode, and the labels of the other modes must not count it as theirs.
    if (!m_modeParamForStartAnim || *m_modeParamForStartAnim != data.LastAddedStatsMode()) return;
    const float amount = best ? added.BestsStats().m_scores : added.TotalStats().m_scores;
    ++m_activeRoutinesCounter;
    auto format = [this, best](float v) { return best ? BestText(v) : TotalText(v); };
    RoutineHandle& handle = best ? m_bestRoutine : m_totalRoutine;
    // The target already includes the gain: a total of 900 with 150 added counts from 750 to 900.
    handle = StartRoutine(ResultPanel::AnimateCounterAsync(
        text, target - amount, target, m_lastAddedDuration, ResultPanel::Formatter(format), [this] {
            // Tested before the decrement, so the clearing falls to the last count to finish: of
            // two, the first finds 2 and leaves 1, and the second finds 1 and clears.
            if (m_activeRoutinesCounter == 1) Profile::Instance().ProfileData().ClearLastAddedStats();
            if (m_activeRoutinesCounter > 0) --m_activeRoutinesCounter;
        }));
}

void FormStatsLabel::StopCounts() {
    StopRoutine(m_totalRoutine);
    StopRoutine(m_bestRoutine);
    // The caller writes the final values at once, so the last run has been shown: a count cut short must not
    // leave it pending for the next return to the menu to count again.
    if (m_activeRoutinesCounter == 0) return;
    m_activeRoutinesCounter = 0;
    Profile::Instance().ProfileData().ClearLastAddedStats();
}
