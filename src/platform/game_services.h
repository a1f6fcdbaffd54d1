// The player's platform account and what hangs on it: leaderboards, achievements and saved games. Every run starts
// signed out, and while signed out every request of the other three fails.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

class Account {
public:
    virtual ~Account() = default;

    virtual void SignIn(std::function<void(bool success, const std::string& message)> answer) = 0;
    virtual void SignOut() = 0;
    virtual bool IsSignedIn() const = 0;

    /// Both are empty while signed out.
    virtual std::string PlayerId() const = 0;
    virtual std::string PlayerName() const = 0;
};

struct LeaderboardEntry {
    std::string playerId;
    std::string playerName;
    int rank = 0;
    std::int64_t score = 0;
};

struct Leaderboard {
    std::string id;
    std::vector<LeaderboardEntry> entries;  ///< best first
};

class Leaderboards {
public:
    virtual ~Leaderboards() = default;

    /// A board keeps the player's best score. The callback may be empty.
    virtual void ReportScore(const std::string& id, std::int64_t score, std::function<void(bool success)> answer) = 0;
    virtual void LoadTopScores(const std::string& id, int count,
                               std::function<void(const std::optional<Leaderboard>&)> answer) = 0;
    /// The player's boards, for one who is signed in.
    virtual void ShowAll() = 0;
    /// One board, whoever looks.
    virtual void Show(const std::string& id) = 0;

    /// A platform with no screens of its own shows the boards through this.
    virtual void SetPresenter(std::function<void(const std::vector<Leaderboard>&)> presenter) = 0;
};

class Achievements {
public:
    virtual ~Achievements() = default;

    /// 100 percent unlocks it. The callback may be empty.
    virtual void ReportProgress(const std::string& id, double percent, std::function<void(bool success)> answer) = 0;
    virtual void Show() = 0;

    /// A platform with no screens of its own shows the unlocked ids through this.
    virtual void SetPresenter(std::function<void(const std::vector<std::string>& unlocked)> presenter) = 0;
};

/// Requests are carried out and answered in the order in which they were made.
class CloudSave {
public:
    virtual ~CloudSave() = default;

    virtual void Write(const std::string& name, const std::string& bytes, std::function<void(bool success)> answer) = 0;
    /// Answers nothing on failure, and no bytes for a saved game that was never written.
    virtual void Read(const std::string& name, std::function<void(const std::optional<std::string>&)> answer) = 0;
};

}  // namespace velmora::platform
