// The player's account with the platform's game services, and the name and id that the game shows and sends: the
// account's after a sign-in, a guest's made from the device's id before.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"

namespace velmora {

struct PlatformPvPInfo {
    std::string userId;
    std::string userName;
    int rank = 0;
    int score = 0;
};

class MyAuthManager : public Singleton<MyAuthManager> {
public:
    /// Takes the guest identity; it does not sign in.
    void Init();
    const std::string& UserName() const { return userName; }
    const std::string& Id() const { return id; }
    bool IsPvPGuestMode() const { return isPvPGuestMode; }
    /// For PvP after a sign-in that failed.
    void SetPvPGuestInfo();

    bool IsAuthenticated() const;
    /// Answers false, at once, also when the player is signed in already.
    void SignIn(std::function<void(bool)> callback);
    void SignInWithFailover(std::function<void(bool)> callback) { SignIn(std::move(callback)); }
    /// The name and the id stay the account's.
    void SignOut();

    /// These do nothing unless the player is signed in.
    void UpdateLeaderboard(const std::string& leaderboardId, std::int64_t score);
    void UpdateAchievement(const std::string& achievementId);
    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void ShowPvPLeaderboardUI();

    // Nothing calls the rest. What is not defined here is in online_unused.cpp.
    using RankListCallback = std::function<void(const std::optional<std::vector<PlatformPvPInfo>>&)>;
    void GetPvPTopRankList(RankListCallback callback);
    void OnInitButtonClick() { Init(); }
    void OnSignInButtonClick() {
        SignIn([](bool) {});
    }
    void OnSignOutButtonClick() { SignOut(); }
    void OnShowAchievementsButtonClick() { ShowAchievementsUI(); }
    void OnShowLeaderboardButtonClick() { ShowLeaderboardUI(); }
    void OnSaveToCloudButtonClick();
    void OnLoadFromCloudButtonClick();

private:
    void TakeGuestIdentity();
    void TakeAccountIdentity();

    std::string userName, id;
    bool isPvPGuestMode = false;
};

}  // namespace velmora
