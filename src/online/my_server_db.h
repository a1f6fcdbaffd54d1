// The client of the game server. An operation is a routine that the caller starts on an object of its own, so hiding
// that object drops the answer. While the network is unreachable one ends at once and calls nobody back. Every reply,
// good or bad, hides the loading blocker, and nothing is retried.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/singleton.h"
#include "online/pvp_user_info.h"

namespace velmora {

class MyServerDB : public Singleton<MyServerDB> {
public:
    /// Is given nothing when the request failed.
    template <class Reply>
    using Callback = std::function<void(const std::optional<Reply>&)>;

    void Init() { _isInitialized = true; }
    /// The latest upload of this run succeeded.
    bool IsSavedFullUserInfo() const { return _isSavedFullUserInfo; }

    Routine StartSaveMyFullUserInfo();
    Routine StartDeleteUserInfo();
    Routine StartGetPvPOpponentUserInfo(PvPChannelId channel, Callback<ServerUserInfo_DB> callback);
    Routine StartUseCoupon(std::string code, Callback<CouponResult_DB> callback);
    Routine StartGameReward(Callback<CouponResult_DB> callback);

    // Profiles, in my_server_db_profiles.cpp.
    static PvPUserInfo MakeMyFullUserInfo();
    /// Never Challenge, which holds no players of its own.
    static PvPChannelId GetPvPChannelIdFromTeamPower(int teamPower);
    /// The channel's number, with a fraction that grows with the time.
    static double GetSortValue(PvPChannelId channel);
    static ServerUserInfo_DB ConvertPvPUserInfoToDB(const PvPUserInfo& profile);
    /// Nothing when it names a research that the laboratory table lacks.
    static std::optional<PvPUserInfo> ConvertPvPUserInfoFromDB(const ServerUserInfo_DB& record);

    // Nothing calls these three.
    Routine StartUpdatePvPPoint(int points);
    void SignOut() { _isSavedFullUserInfo = false; }
    static void GetChannelTeamPowerStartAndEnd(PvPChannelId channel, int& start, int& end);

private:
    /// Gives `onReply` the body, which is empty when the request failed.
    Routine StartLambdaBatch(LambdaFunc func, PvPChannelId channel, std::string jsonData,
                             std::function<void(const std::string&)> onReply = {});
    Routine RequestRewards(LambdaFunc func, std::string jsonData, Callback<CouponResult_DB> callback);

    bool _isInitialized = false;
    bool _isSavedFullUserInfo = false;
};

}  // namespace velmora
