#pragma once
// The game-services platform behind achievements and leaderboards: the local user and signing in, scores,
// achievement progress and the platform's own screens. Every answer comes later, on the main thread, never inside
// the call that asked for it.

#include "engine/scene/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// One score of a board as the platform keeps it.
struct Score {
    std::string userId;
    int64_t value = 0;
    /// 1 for the best score of the board.
    int rank = 0;
};

/// The words of the platform's own screens, in the player's language.
struct ScreenWords {
    std::string achievements = "Achievements";
    std::string leaderboards = "Leaderboards";
    /// An achievement's mark once it is earned.
    std::string done = "Done";
    std::string empty = "Nothing here yet";
};

/// The interface of a game-services platform; one of them is active at a time.
class GameServices {
public:
    using Done = std::function<void(bool success)>;
    /// The sign-in's answer: success, and the platform's error text when it failed.
    using SignInDone = std::function<void(bool success, const std::string& error)>;
    /// A board's scores, or none when they could not be loaded.
    using ScoresLoaded = std::function<void(const std::optional<std::vector<Score>>& scores)>;

    virtual ~GameServices() = default;

    /// The active platform, or none.
    static GameServices* Active();
    /// Makes `services` the active platform, replacing the one before; none leaves the game without a platform.
    static void SetActive(std::unique_ptr<GameServices> services);
    /// Raised after every sign-in that succeeded, whoever asked for it.
    static Event<>& SignedIn();

    virtual bool HasLocalUser() const = 0;
    virtual bool IsAuthenticated() const = 0;
    /// The local user's id; empty while signed out.
    virtual std::string LocalUserId() const = 0;
    virtual void Authenticate(SignInDone done) = 0;

    /// Offers `score` to the board; the platform keeps the best one.
    virtual void ReportScore(int64_t score, const std::string& board, Done done) = 0;
    virtual void LoadScores(const std::string& board, ScoresLoaded done) = 0;
    /// Sets an achievement's progress in percent; the platform keeps the highest.
    virtual void ReportProgress(const std::string& achievement, double percent, Done done) = 0;

    /// Tells the platform an element's title and description, for its own screens (a phone's platform has them
    /// from the product's console; the desktop's is told at start-up). A board has no description.
    virtual void Describe(const std::string& /*id*/, const std::string& /*title*/, const std::string& /*description*/) {
    }

    /// The words of the platform's screens (a phone's platform speaks the phone's language; the desktop's is told
    /// the game's at start-up and at each change of language).
    virtual void SetScreenWords(ScreenWords /*words*/) {}

    virtual void ShowAchievements() = 0;
    /// The leaderboards screen: all boards, or only `board` when one is named.
    virtual void ShowLeaderboards(const std::string& board = {}) = 0;
};

}  // namespace Platform
