#pragma once
// A leaderboard: the best value known locally and whether the platform has it.

#include "core/social/BaseElement.h"
#include "platform/services/GameServices.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Social::LeaderBoards {

/// A board of the game-services platform; its record holds m_localId, m_value and m_reported.
class LeaderBoard : public BaseElement {
public:
    using Reported = std::function<void(bool reported)>;
    /// The board's scores as the platform sent them, or none when they could not be loaded.
    using ScoresLoaded = std::function<void(const std::optional<std::vector<Platform::Score>>& scores)>;

    static void Describe(Type<LeaderBoard>& type);
    std::string GetPrefsPrefix() const override { return "LeaderBoard"; }

    int64_t value() const { return m_value; }
    /// Keeps only a larger value, which then waits to be reported: at once when signed in.
    void SetValue(int64_t value);
    /// Reports the value when signed in; callback(false) at once otherwise.
    void ReportScore(Reported callback);
    void LoadScore(ScoresLoaded callback);

    /// The platform's id of the board: the identifier map's, else the local id.
    std::string leaderboardID() const;
    /// The signed-in user's id on the platform; empty while signed out.
    std::string userID() const;
    /// The value as plain decimal digits.
    std::string formattedValue() const { return std::to_string(m_value); }

    /// A report or a score load is under way.
    bool IsLoadingOrReporting() const { return m_isLoadingOrReporting; }
    bool IsReported() const { return m_reported; }

    int64_t m_value = 0;
    /// Whether the platform has accepted m_value; a board that never grew counts as reported.
    bool m_reported = true;

private:
    bool m_isLoadingOrReporting = false;
};

}  // namespace Social::LeaderBoards
