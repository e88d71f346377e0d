/*
 * Tracks an achievement's progress and reports it to the platform. SetPercentCompleted sends on
 * its own only when completion is first reached; ReportProgress sends the current value whenever
 * it is called. The platform's answer sets m_reported, which is saved along with the percentage.
 */
#include "core/social/achievements/Achievement.h"

#include "core/SafeInvoke.h"
#include "core/social/Social.h"
#include "core/social/achievements/AchievementIds.h"
#include "engine/scene/Type.h"
#include "platform/services/GameServices.h"

namespace Social::Achievements {

void Achievement::Describe(Type<Achievement>& type) {
    type.Base<BaseElement>()
        .Field("m_percentCompleted", &Achievement::m_percentCompleted)
        .Field("m_reported", &Achievement::m_reported);
}

void Achievement::SetPercentCompleted(double percent) {
    double before = m_percentCompleted;
    m_percentCompleted = percent;
    if (!completed()) m_reported = false;
    // A value already at 100 before the call sends nothing again.
    if (completed() && before < 100) {
        m_reported = false;
        ReportProgress(nullptr);
    }
}

void Achievement::ReportProgress(Reported callback) {
    using ActionExtensions::SafeInvoke;
    // Signed out, m_reported is left as it was, so a fresh completion stays marked as unreported.
    if (!Social::IsConnected()) return SafeInvoke(callback, false);
    Ref<Achievement> self(this);
    double sent = m_percentCompleted;
    Platform::GameServices::Active()->ReportProgress(id(), sent,
                                                     [self, sent, callback = std::move(callback)](bool accepted) {
                                                         // The progress may have changed while the request
                                                         // was under way: the flag needs both a full value
                                                         // sent and an achievement still complete. An
                                                         // accepted 60 does not set it.
                                                         if (Achievement* achievement = self.Get())
                                                             if (accepted && sent >= 100 && achievement->completed())
                                                                 achievement->m_reported = true;
                                                         SafeInvoke(callback, accepted);
                                                     });
}

std::string Achievement::id() const {
    return AchievementIds::Instance().GetId(m_localId);
}

}  // namespace Social::Achievements
