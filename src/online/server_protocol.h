// What the game and its server say to each other. Every exchange is one form posted to one path; its "data" field and
// the reply are the records below as JSON. The names are on the wire, so none can change.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/rows/pvp_info.h"

namespace velmora {

inline constexpr char kBatchPath[] = "/api/kelvora-batch";

VELMORA_ENUM(LambdaFunc, SaveUserInfo, UpdatePvPPoint, GetPvPOpponentUserInfo, DeleteUser, UpdatePvPPoint2, UseCoupon,
             GameReward);
VELMORA_ENUM(ServerErrorCode, OK, UNDEFINED, USED, EXPIRED, SERVER_ERROR);

struct GD_Char_DB {
    std::string objectId;
    std::string CharId;
    int Level = 0;
    bool IsEvolve = false;
    int Enhance = 0;
    int Transcend = 0;

    VELMORA_RECORD(objectId, CharId, Level, IsEvolve, Enhance, Transcend);
};

struct LabBuffInfo_DB {
    std::string BuffId;
    int BuffLv = 0;

    VELMORA_RECORD(BuffId, BuffLv);
};

/// A PvP profile, with its heroes and its research in either their wire form or the game's own.
template <class Hero, class Research>
struct PvPProfile {
    std::string userName;
    std::string platformUserId;
    std::string platform;
    std::string country;
    int pvpPoint = 0;
    int pvpTeamPower = 0;
    PvPChannelId pvpChannelId{};
    double dateSortValue = 0;
    std::vector<std::string> pvpTeam;  ///< objectIds in slot order, "Blank" for an empty slot.
    std::vector<Hero> charList;
    std::vector<Research> labBattleBuffs;
    std::vector<Research> labLegendBuffs;
    std::vector<Research> labCampBuffs;
    int campUpgradeCount = 0;

    VELMORA_RECORD(userName, platformUserId, platform, country, pvpPoint, pvpTeamPower, pvpChannelId, dateSortValue,
                   pvpTeam, charList, labBattleBuffs, labLegendBuffs, labCampBuffs, campUpgradeCount);
};

using ServerUserInfo_DB = PvPProfile<GD_Char_DB, LabBuffInfo_DB>;

struct Coupon_DB {
    std::string couponId;
    std::string localUserId;

    VELMORA_RECORD(couponId, localUserId);
};

struct LocalUserId_DB {
    std::string localUserId;

    VELMORA_RECORD(localUserId);
};

struct PvPPoint_DB {
    int pvpPoint = 0;

    VELMORA_RECORD(pvpPoint);
};

/// The reply to a coupon, and to a request for the support reward.
struct CouponResult_DB {
    velmora::ServerErrorCode ServerErrorCode{};
    std::vector<RewardListItemExpansion> RewardList;

    VELMORA_RECORD(ServerErrorCode, RewardList);
};

/// What a form carries beside its user id and beside its data. Both ends know the suffix.
std::string Certificate(std::string_view text, std::string_view suffix);

}  // namespace velmora
