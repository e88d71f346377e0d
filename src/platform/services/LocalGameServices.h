#pragma once
// The game services of the desktop: a local player who signs in without a network, with the best scores and the
// achievement progress kept in the data folder.

#include "engine/scene/World.h"
#include "platform/services/GameServices.h"

#include <deque>
#include <filesystem>
#include <map>

namespace Platform {

/// The local stand-in for a game-services platform. A request is judged when it is made (signed in, no fault), and
/// its answer is queued and delivered at the start of the next frame (or by DeliverAnswers); the progress is written
/// to game-services.json in its folder as each report is accepted. It must not be replaced from inside one of its
/// own answers. Its screens list the described achievements and boards
/// with the progress kept here, over the suspended game; every request to show them is recorded too.
class LocalGameServices final : public GameServices, private EngineSystem {
public:
    /// What tests can make go wrong.
    struct Faults {
        bool noLocalUser = false;
        bool signInFails = false;
        std::string signInError = "SignInFailed";
        bool reportsFail = false;
        bool loadsFail = false;
    };

    explicit LocalGameServices(std::filesystem::path folder);
    ~LocalGameServices() override;
    LocalGameServices(const LocalGameServices&) = delete;
    LocalGameServices& operator=(const LocalGameServices&) = delete;

    bool HasLocalUser() const override { return !m_faults.noLocalUser; }
    bool IsAuthenticated() const override { return m_authenticated && HasLocalUser(); }
    std::string LocalUserId() const override;
    void Authenticate(SignInDone done) override;
    void ReportScore(int64_t score, const std::string& board, Done done) override;
    void LoadScores(const std::string& board, ScoresLoaded done) override;
    void ReportProgress(const std::string& achievement, double percent, Done done) override;
    void Describe(const std::string& id, const std::string& title, const std::string& description) override;
    void SetScreenWords(ScreenWords words) override { m_words = std::move(words); }
    void ShowAchievements() override;
    void ShowLeaderboards(const std::string& board = {}) override;

    void SetFaults(Faults faults) { m_faults = std::move(faults); }
    void SignOut() { m_authenticated = false; }
    /// Delivers the answers queued before this call; answers queued meanwhile wait for the next one.
    void DeliverAnswers();

    /// Every request in order, such as "Authenticate", "ReportScore Best 20", "LoadScores Best",
    /// "ReportProgress Gates 100", "ShowAchievements", "ShowLeaderboards" or "ShowLeaderboards Best".
    const std::vector<std::string>& Requests() const { return m_requests; }
    std::optional<int64_t> BestScore(const std::string& board) const;
    std::optional<double> Progress(const std::string& achievement) const;
    std::filesystem::path File() const { return m_folder / "game-services.json"; }

private:
    void OnInput() override { DeliverAnswers(); }
    void Queue(std::function<void()> answer);
    void Read();
    bool Write() const;

    std::filesystem::path m_folder;
    Faults m_faults;
    bool m_authenticated = false;
    std::map<std::string, int64_t> m_scores;
    std::map<std::string, double> m_progress;
    std::deque<std::function<void()>> m_answers;
    /// Titles and descriptions by id, in the order they were told.
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> m_described;
    ScreenWords m_words;
    std::vector<std::string> m_requests;
};

}  // namespace Platform
