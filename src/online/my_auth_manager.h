// The player's account with the platform's game services, and the name and id that the game shows and sends: the
// account's after a sign-in, a guest's made from the device's id before.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/singleton.h"

namespace velmora {

class MyAuthManager : public Singleton<MyAuthManager> {
public:
    /// Takes the guest identity; it does not sign in.
    void Init();
    const std::string& UserName() const { return userName; }
    const std::string& Id() const { return id; }

    bool IsAuthenticated() const;
    /// Answers false, at once, also when the player is signed in already.
    void SignIn(std::function<void(bool)> callback);
    void SignInWithFailover(std::function<void(bool)> callback) { SignIn(std::move(callback)); }

    void SignOut();
    void SetPvPGuestInfo();
    void ShowAchievementsUI();
    void ShowLeaderboardUI();

    /// These do nothing unless the player is signed in.
    void UpdateLeaderboard(const std::string& leaderboardId, std::int64_t score);
    void UpdateAchievement(const std::string& achievementId);

private:
    void TakeGuestIdentity();
    void TakeAccountIdentity();

    std::string userName, id;
};

}  // namespace velmora
