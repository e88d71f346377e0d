#pragma once
// An achievement: its completion in percent, sent to the platform when it reaches 100.

#include "core/social/BaseElement.h"

#include <functional>
#include <string>

namespace Social::Achievements {

/// An achievement of the game-services platform; its record holds m_localId, m_percentCompleted, m_reported and
/// the fields of its kind.
class Achievement : public BaseElement {
public:
    using Reported = std::function<void(bool reported)>;

    static void Describe(Type<Achievement>& type);
    std::string GetPrefsPrefix() const override { return "Achievement"; }

    /// Sends the progress when signed in; callback(false) at once otherwise.
    void ReportProgress(Reported callback);
    /// The platform's id: the identifier map's, else the local id.
    std::string id() const;
    double percentCompleted() const { return m_percentCompleted; }
    /// Stores the percentage; reaching 100 from below sends it.
    void SetPercentCompleted(double percent);
    bool completed() const { return m_percentCompleted >= 100; }
    /// Whether the platform has accepted the completion.
    bool IsReported() const { return m_reported; }

    double m_percentCompleted = 0;
    /// Set when the platform accepted a completed report; a completion without it is sent at the next sign-in.
    bool m_reported = false;
};

}  // namespace Social::Achievements
