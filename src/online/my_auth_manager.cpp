/*
 * Keeps the name and id that stand for the player, switching between a guest pair cut from the
 * device's id and the account's pair. Init picks one by the present sign-in state, and a
 * successful SignIn changes to the account's. Scores and achievements are dropped silently while
 * signed out, whereas the achievement screen and the list of all boards log an error.
 */
#include "online/my_auth_manager.h"

#include "core/my_debug.h"
#include "online/my_tarvonel_utils.h"
#include "platform/services.h"
#include "player/pp_manager.h"

namespace velmora {

// After a restart the account can still be signed in.
void MyAuthManager::Init() {
    IsAuthenticated() ? TakeAccountIdentity() : TakeGuestIdentity();
}

void MyAuthManager::TakeGuestIdentity() {
    userName = "User" + MyTarvonelUtils::GetTarvonel8UUID();
    id = MyTarvonelUtils::GetTarvonel12UUID();
}

void MyAuthManager::TakeAccountIdentity() {
    const platform::Account& account = platform::Current().account;
    // A nameless account gets the literal text "empty", so userName is never blank after this.
    userName = account.PlayerName().empty() ? "empty" : account.PlayerName();
    id = account.PlayerId();
}

bool MyAuthManager::IsAuthenticated() const {
    return platform::Current().account.IsSignedIn();
}

void MyAuthManager::SignIn(std::function<void(bool)> callback) {
    if (IsAuthenticated()) {
        MyDebug::LogError("> MyAuthManager SignIn already authenticated");
        // False here means that no new sign-in took place, not that the player is signed out; the
        // identity is left as it was.
        return callback(false);
    }
    platform::Current().account.SignIn([self = Ref(this), callback](bool isSignedIn, const std::string&) {
        if (isSignedIn) {
            // The identity is switched before the callback runs, so a caller that reads UserName
            // or Id there gets the account's.
            self->TakeAccountIdentity();
            PPManager::SetPlatformSignIn(true);
            PPManager::Flush();
        }
        callback(isSignedIn);
    });
}

void MyAuthManager::SignOut() {
    if (!IsAuthenticated()) return MyDebug::LogError("> MyAuthManager SignOut not authenticated");
    platform::Current().account.SignOut();
}

void MyAuthManager::SetPvPGuestInfo() {
    TakeGuestIdentity();
    isPvPGuestMode = true;
}

void MyAuthManager::UpdateLeaderboard(const std::string& leaderboardId, std::int64_t score) {
    if (IsAuthenticated()) platform::Current().leaderboards.ReportScore(leaderboardId, score, {});
}

void MyAuthManager::UpdateAchievement(const std::string& achievementId) {
    constexpr double kUnlocked = 100;
    if (IsAuthenticated()) platform::Current().achievements.ReportProgress(achievementId, kUnlocked, {});
}

void MyAuthManager::ShowAchievementsUI() {
    if (!IsAuthenticated()) return MyDebug::LogError("> MyAuthManager ShowAchievementsUI not authenticated");
    platform::Current().achievements.Show();
}

void MyAuthManager::ShowLeaderboardUI() {
    if (!IsAuthenticated()) return MyDebug::LogError("> MyAuthManager ShowLeaderboardUI not authenticated");
    platform::Current().leaderboards.ShowAll();
}

void MyAuthManager::ShowPvPLeaderboardUI() {
    // There is no sign-in check here, unlike in the two methods above: the request reaches the
    // platform for a guest too.
    platform::Current().leaderboards.Show(platform::Current().settings.Text("leaderboards.pvp"));
}

}  // namespace velmora
