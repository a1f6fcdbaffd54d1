/*
 * Keeps a player's scores, achievements and saved games in files, and whether the player is signed
 * in only in memory. The leaderboards, achievements and cloud saves refer to an account and ask
 * its CanUse before they touch a file, except when a single leaderboard is shown. They do their
 * work at once and hand the result to the shared answer queue, whereas sign-in is decided when the
 * queue runs it. Refused requests are answered with false or an empty optional, but a refused Show
 * or ShowAll posts nothing.
 */
#include "platform/desktop/local_game_services.h"

#include <nlohmann/json.hpp>

#include "engine/base/strings.h"

namespace velmora::platform {
namespace {

constexpr std::string_view kScoresFile = "account/leaderboards.json";
constexpr std::string_view kAchievementsFile = "account/achievements.json";
constexpr double kUnlockedPercent = 100;
constexpr std::size_t kIdDigits = 16;
constexpr std::size_t kNameDigits = 4;

std::string SavedGameFile(const std::string& name) {
    return "account/saved_games/" + UrlEscape(name);
}

// Both files are one JSON object of numbers that only ever rise.
template <typename Number>
bool KeepBest(const StandIn& standIn, std::string_view file, const std::string& id, Number value) {
    // A value no higher than the stored one counts as kept: with 500 in the file, 300 returns true
    // without a write, while 700 replaces it. Looking up an absent id adds a null, which is no
    // number, so a first value is written whatever its size.
    auto state = standIn.Load(file);
    if (state[id].is_number() && state[id].get<Number>() >= value) return true;
    state[id] = value;
    return standIn.Keep(file, state);
}

}  // namespace

void LocalAccount::SignIn(std::function<void(bool, const std::string&)> answer) {
    // The account must outlive this queued answer, which captures it. After a first SignIn, CanUse
    // stays false until the answer has run.
    _standIn.answers.Post(std::function([this, answer = std::move(answer)] {
        const bool success = !_standIn.IsOffline("sign_in");
        // A failed attempt does not sign out a player who is already signed in.
        _signedIn = _signedIn || success;
        if (answer) answer(success, success ? "" : "the account service cannot be reached");
    }));
}

std::string LocalAccount::HolderId() const {
    return "local-" + _device.UniqueId().substr(0, kIdDigits);
}

std::string LocalAccount::HolderName() const {
    const std::string configured = _standIn.settings.Text("account.name");
    // With no name configured, a device id that begins with 3fa9 gives "Player3FA9".
    return configured.empty() ? "Player" + ToUpper(_device.UniqueId().substr(0, kNameDigits)) : configured;
}

void LocalLeaderboards::ReportScore(const std::string& id, std::int64_t score, std::function<void(bool)> answer) {
    const bool kept = _account.CanUse("leaderboards") && KeepBest(_standIn, kScoresFile, id, score);
    _standIn.answers.Post(std::move(answer), kept);
}

void LocalLeaderboards::LoadTopScores(const std::string& id, int count,
                                      std::function<void(const std::optional<Leaderboard>&)> answer) {
    std::optional<Leaderboard> board;
    // A board holds one entry at most, so a positive count needs no cutting. Zero or less gives an
    // empty board, which still counts as an answer, unlike the empty optional of a refusal.
    if (_account.CanUse("leaderboards")) board = count > 0 ? Board(id) : Leaderboard{.id = id};
    _standIn.answers.Post(std::move(answer), board);
}

void LocalLeaderboards::ShowAll() {
    if (!_account.CanUse("leaderboards")) return;
    _standIn.answers.Post(_presenter, std::vector{Board(_standIn.settings.Text("leaderboards.stage")),
                                                  Board(_standIn.settings.Text("leaderboards.pvp"))});
}

void LocalLeaderboards::Show(const std::string& id) {
    // Asks only whether the service is offline, so a board can be shown to a player who is not
    // signed in.
    if (!_standIn.IsOffline("leaderboards")) _standIn.answers.Post(_presenter, std::vector{Board(id)});
}

Leaderboard LocalLeaderboards::Board(const std::string& id) const {
    Leaderboard board{.id = id};
    // Indexing an absent id adds a null to this local copy alone, and the board stays without
    // entries.
    if (auto scores = _standIn.Load(kScoresFile); scores[id].is_number()) {
        board.entries.push_back({_account.HolderId(), _account.HolderName(), 1, scores[id].get<std::int64_t>()});
    }
    return board;
}

void LocalAchievements::ReportProgress(const std::string& id, double percent, std::function<void(bool)> answer) {
    const bool kept = _account.CanUse("achievements") && KeepBest(_standIn, kAchievementsFile, id, percent);
    _standIn.answers.Post(std::move(answer), kept);
}

void LocalAchievements::Show() {
    if (!_account.CanUse("achievements")) return;
    const auto progress = _standIn.Load(kAchievementsFile);
    std::vector<std::string> unlocked;
    for (const auto& [id, percent] : progress.items()) {
        if (percent.is_number() && percent.get<double>() >= kUnlockedPercent) unlocked.push_back(id);
    }
    _standIn.answers.Post(_presenter, unlocked);
}

void LocalCloudSave::Write(const std::string& name, const std::string& bytes, std::function<void(bool)> answer) {
    const bool written = _account.CanUse("cloud_save") && _standIn.files.Write(SavedGameFile(name), bytes);
    _standIn.answers.Post(std::move(answer), written);
}

void LocalCloudSave::Read(const std::string& name, std::function<void(const std::optional<std::string>&)> answer) {
    const std::string file = SavedGameFile(name);
    std::optional<std::string> bytes;
    // A name that was never written reads as an empty string; an empty optional means that the
    // service was refused or the read failed.
    if (_account.CanUse("cloud_save")) bytes = _standIn.files.Exists(file) ? _standIn.files.Read(file) : "";
    _standIn.answers.Post(std::move(answer), bytes);
}

}  // namespace velmora::platform
