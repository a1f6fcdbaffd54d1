// A local account in place of a platform's game services. Its scores, achievements and saved games are files under
// account/ in the data folder, so they outlast the loss of prefs.db.
#pragma once

#include "platform/desktop/stand_in.h"
#include "platform/device.h"
#include "platform/game_services.h"

namespace velmora::platform {

class LocalAccount final : public Account {
public:
    LocalAccount(const StandIn& standIn, const Device& device) : _standIn(standIn), _device(device) {}

    void SignIn(std::function<void(bool, const std::string&)> answer) override;
    void SignOut() override { _signedIn = false; }
    bool IsSignedIn() const override { return _signedIn; }
    std::string PlayerId() const override { return _signedIn ? HolderId() : ""; }
    std::string PlayerName() const override { return _signedIn ? HolderName() : ""; }
    /// The account's, whether its holder is signed in or not: a public leaderboard names them to anyone.
    std::string HolderId() const;
    std::string HolderName() const;

    /// Whether a service that needs the account would work now.
    bool CanUse(std::string_view service) const { return _signedIn && !_standIn.IsOffline(service); }

private:
    StandIn _standIn;
    const Device& _device;
    bool _signedIn = false;
};

class LocalLeaderboards final : public Leaderboards {
public:
    using Presenter = std::function<void(const std::vector<Leaderboard>&)>;

    LocalLeaderboards(const StandIn& standIn, const LocalAccount& account) : _standIn(standIn), _account(account) {}

    void ReportScore(const std::string& id, std::int64_t score, std::function<void(bool)> answer) override;
    void LoadTopScores(const std::string& id, int count,
                       std::function<void(const std::optional<Leaderboard>&)> answer) override;
    void ShowAll() override;
    void Show(const std::string& id) override;
    void SetPresenter(Presenter presenter) override { _presenter = std::move(presenter); }

private:
    Leaderboard Board(const std::string& id) const;

    StandIn _standIn;
    const LocalAccount& _account;
    Presenter _presenter;
};

class LocalAchievements final : public Achievements {
public:
    using Presenter = std::function<void(const std::vector<std::string>&)>;

    LocalAchievements(const StandIn& standIn, const LocalAccount& account) : _standIn(standIn), _account(account) {}

    void ReportProgress(const std::string& id, double percent, std::function<void(bool)> answer) override;
    void Show() override;
    void SetPresenter(Presenter presenter) override { _presenter = std::move(presenter); }

private:
    StandIn _standIn;
    const LocalAccount& _account;
    Presenter _presenter;
};

class LocalCloudSave final : public CloudSave {
public:
    LocalCloudSave(const StandIn& standIn, const LocalAccount& account) : _standIn(standIn), _account(account) {}

    void Write(const std::string& name, const std::string& bytes, std::function<void(bool)> answer) override;
    void Read(const std::string& name, std::function<void(const std::optional<std::string>&)> answer) override;

private:
    StandIn _standIn;
    const LocalAccount& _account;
};

}  // namespace velmora::platform
