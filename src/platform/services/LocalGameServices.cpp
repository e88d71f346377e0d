/*
 * Plays a game-services platform for one local player, with best scores and achievement progress
 * in maps mirrored to a JSON file. Sign-in, reports and score loads are judged at the call, then
 * queue a closure that does the work and answers later. Queue registers the object with the
 * current world, whose input step drains the queue through DeliverAnswers. The screens are built
 * from what Describe was told: an entry with a description is an achievement, one without is a
 * board.
 */
#include "platform/services/LocalGameServices.h"

#include "engine/system/FileReplace.h"
#include "engine/system/FileText.h"
#include "engine/system/Log.h"
#include "platform/DataFolder.h"
#include "platform/screens/FullScreenActivity.h"
#include "platform/services/ServicesScreen.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace Platform {

namespace {

using Json = nlohmann::ordered_json;

// An empty USER counts as unset, so the id is then "local:player".
std::string UserName() {
    const char* user = std::getenv("USER");
    return user && *user ? user : "player";
}

}  // namespace

LocalGameServices::LocalGameServices(std::filesystem::path folder) : m_folder(std::move(folder)) {
    Read();
}

// Answers still queued are destroyed uncalled, so no closure runs with a dangling `this`.
LocalGameServices::~LocalGameServices() {
    // Its screen goes with it.
    if (dynamic_cast<ServicesScreen*>(FullScreenActivity::Current())) FullScreenActivity::CloseCurrent();
    // Only the current world can hold this system; removing it from a world that does not is harmless.
    if (World::Exists()) World::Get().RemoveSystem(this);
}

std::string LocalGameServices::LocalUserId() const {
    return IsAuthenticated() ? "local:" + UserName() : std::string();
}

void LocalGameServices::Queue(std::function<void()> answer) {
    m_answers.push_back(std::move(answer));
    // Joins the frames of whichever world runs now, once.
    if (World::Exists()) {
        // Removing first keeps a second request in the same frame from registering the system
        // twice. Without a world the answer waits for a later Queue call that finds one, or for a
        // direct DeliverAnswers.
        World::Get().RemoveSystem(this);
        World::Get().AddSystem(this);
    }
}

void LocalGameServices::DeliverAnswers() {
    size_t due = m_answers.size();
    // The empty check covers an answer that calls DeliverAnswers itself: with three due, the first
    // may drain the other two, and this loop then stops although `due` is still 3.
    for (size_t i = 0; i < due && !m_answers.empty(); ++i) {
        // Taken out of the queue before it runs, so that a nested delivery cannot call it again.
        std::function<void()> answer = std::move(m_answers.front());
        m_answers.pop_front();
        answer();
    }
}

void LocalGameServices::Authenticate(SignInDone done) {
    m_requests.push_back("Authenticate");
    bool user = HasLocalUser();
    // Copied now, so that SetFaults before the delivery does not change this request's outcome.
    bool fails = m_faults.signInFails;
    std::string error = m_faults.signInError;
    Queue([this, user, fails, error, done = std::move(done)] {
        if (!user || fails) {
            if (done) done(false, user ? error : std::string("NoLocalUser"));
            return;
        }
        // Set before the callbacks, so that both `done` and the SignedIn listeners can already
        // make requests as the signed-in player.
        m_authenticated = true;
        if (done) done(true, std::string());
        SignedIn().Invoke();
    });
}

void LocalGameServices::ReportScore(int64_t score, const std::string& board, Done done) {
    m_requests.push_back(fmt::format("ReportScore {} {}", board, score));
    // A report made right after the first Authenticate, before its answer is delivered, is
    // refused: the player is not signed in yet.
    bool accepted = IsAuthenticated() && !m_faults.reportsFail;
    Queue([this, accepted, score, board, done = std::move(done)] {
        bool kept = accepted;
        if (kept) {
            // emplace leaves an existing entry alone, so a first score is stored whatever its
            // value; after 20, a 15 changes nothing and a 30 replaces it.
            auto [it, added] = m_scores.emplace(board, score);
            if (!added && score > it->second) it->second = score;
            // A failed write answers false, yet the new best stays in memory and goes out with the
            // next write that succeeds.
            kept = Write();
        }
        if (done) done(kept);
    });
}

void LocalGameServices::LoadScores(const std::string& board, ScoresLoaded done) {
    m_requests.push_back("LoadScores " + board);
    bool served = IsAuthenticated() && !m_faults.loadsFail;
    Queue([this, served, board, done = std::move(done)] {
        // Stays nullopt when the load is refused; a board without a score gives an empty list
        // instead.
        std::optional<std::vector<Score>> scores;
        if (served) {
            scores.emplace();
            if (auto it = m_scores.find(board); it != m_scores.end()) scores->push_back({LocalUserId(), it->second, 1});
        }
        if (done) done(scores);
    });
}

void LocalGameServices::ReportProgress(const std::string& achievement, double percent, Done done) {
    m_requests.push_back(fmt::format("ReportProgress {} {}", achievement, percent));
    bool accepted = IsAuthenticated() && !m_faults.reportsFail;
    Queue([this, accepted, achievement, percent, done = std::move(done)] {
        bool kept = accepted;
        if (kept) {
            // The highest percent wins, as with scores: 40 followed by 25 stays 40. The value is
            // stored as given, without limiting it to 100.
            auto [it, added] = m_progress.emplace(achievement, percent);
            if (!added && percent > it->second) it->second = percent;
            kept = Write();
        }
        if (done) done(kept);
    });
}

void LocalGameServices::Describe(const std::string& id, const std::string& title, const std::string& description) {
    // A known id is updated in place, so telling the words again in another language keeps its
    // position on the screens.
    for (auto& [known, text] : m_described)
        if (known == id) {
            text = {title, description};
            return;
        }
    m_described.push_back({id, {title, description}});
}

void LocalGameServices::ShowAchievements() {
    m_requests.push_back("ShowAchievements");
    std::vector<ServicesScreen::Row> rows;
    for (const auto& [id, text] : m_described) {
        if (text.second.empty()) continue;
        auto progress = m_progress.find(id);
        double percent = progress == m_progress.end() ? 0 : progress->second;
        // The bar takes a fraction: 45 percent gives 0.45 and no mark, while 150 is capped at 1.0
        // and gets the done word.
        rows.push_back({text.first, text.second, std::min(1.0, percent / 100.0), percent >= 100 ? m_words.done : ""});
    }
    // Earned ones first, as a phone's platform lists them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.progress > b.progress; });
    FullScreenActivity::Start(
        std::make_unique<ServicesScreen>(m_words.achievements, "trophy-award", std::move(rows), m_words.empty));
}

void LocalGameServices::ShowLeaderboards(const std::string& board) {
    m_requests.push_back(board.empty() ? "ShowLeaderboards" : "ShowLeaderboards " + board);
    std::vector<ServicesScreen::Row> rows;
    for (const auto& [id, text] : m_described) {
        // Skips achievements, and other boards when one is named; an unknown name leaves the list
        // empty and the screen shows its empty text.
        if (!text.second.empty() || (!board.empty() && id != board)) continue;
        auto score = m_scores.find(id);
        std::string value = score == m_scores.end() ? "-" : std::to_string(score->second);
        // A progress of -1 draws no bar. The rank is fixed at 1, since the only player is the
        // local one.
        rows.push_back({text.first, "#1 " + UserName(), -1, value});
    }
    FullScreenActivity::Start(
        std::make_unique<ServicesScreen>(m_words.leaderboards, "trophy-outline", std::move(rows), m_words.empty));
}

// nullopt tells a board never scored on from one whose best is 0.
std::optional<int64_t> LocalGameServices::BestScore(const std::string& board) const {
    auto it = m_scores.find(board);
    return it == m_scores.end() ? std::nullopt : std::optional<int64_t>(it->second);
}

std::optional<double> LocalGameServices::Progress(const std::string& achievement) const {
    auto it = m_progress.find(achievement);
    return it == m_progress.end() ? std::nullopt : std::optional<double>(it->second);
}

void LocalGameServices::Read() {
    std::optional<std::string> text = ReadFileText(File());
    if (!text) return;
    try {
        Json json = Json::parse(*text);
        // `at` throws when a section is missing, so a file without either object is treated as
        // unreadable, like one that does not parse.
        for (const auto& [board, score] : json.at("scores").items()) m_scores[board] = score.get<int64_t>();
        for (const auto& [id, percent] : json.at("achievements").items()) m_progress[id] = percent.get<double>();
    } catch (const Json::exception& e) {
        // The scores may already be loaded when the achievements fail; clearing both avoids
        // starting from half a file.
        m_scores.clear();
        m_progress.clear();
        // Moved aside because the next accepted report writes to File() and would replace the old
        // content.
        std::filesystem::path aside = File();
        aside += ".unreadable";
        std::error_code error;
        std::filesystem::rename(File(), aside, error);
        Log::Warning("game services: {} cannot be read ({}); it is kept as {}", File().string(), e.what(),
                     aside.string());
    }
}

bool LocalGameServices::Write() const {
    // Both objects are written even when empty, because Read requires both.
    Json json = {{"scores", Json::object()}, {"achievements", Json::object()}};
    for (const auto& [board, score] : m_scores) json["scores"][board] = score;
    for (const auto& [id, percent] : m_progress) json["achievements"][id] = percent;
    std::error_code error;
    std::filesystem::create_directories(m_folder, error);
    std::string why;
    if (!ReplaceFile(File(), json.dump(2) + "\n", why)) {
        Log::Error("game services: cannot write {}: {}; the last saved scores and achievements stay", File().string(),
                   why);
        return false;
    }
    return true;
}

}  // namespace Platform
