// One owned hero, as it is saved and as a PvP opponent brings it. An empty objectId marks "no such hero".
#pragma once

#include <string>
#include <vector>

#include "engine/base/reflect.h"

namespace velmora {

/// How a hero or a buff was obtained.
VELMORA_ENUM(GetFrom, None, Default, CharShop, EquipShop, HonorShop, MysteryShop, TimeShop, EventShop, CharGacha,
             EquipGacha, PackageShopReward, PackageShop, AttendReward, ContAttendReward, DailyMission,
             DailyMissionPoint, Dungeon, StageVIPReward, BattleVIPReward, DungeonVIPReward, PvPDailyReward,
             PvPSeasonReward, DailyReward, EventShopMission, MysteryShopPoint, RebirthStone, SeasonSoulAccuRankReward,
             SeasonBestStageRankReward, Capsule, ServerCheck, Update, Error, CashShop, PremiumShop, AchieveReward,
             CharCollectionReward, EquipCollectionReward, PvPBattleReward, StoryReward, DevStoryReward, TreasureReward,
             EventReward, HelpReward, StageChestReward, Membership, Coupon, Event, Admin, AdReward, EquipMake,
             DungeonBoss, DungeonBossShop, PeriodShop, LevelPackageShop, AttendPackageShop, StageClearMission,
             SevenDayReward, CharGachaMileageCount, CharMake, ComeBackReward);

struct GD_Char {
    std::string objectId;  ///< The CharId of its first form; it never changes.
    std::string CharId;    ///< Gains "Ev_" when the hero evolves.
    int Level = 0;
    int Count = 0;  ///< Spare copies.
    bool IsEvolve = false;
    int Enhance = 0;
    int Transcend = 0;
    bool IsNew = false;
    std::vector<std::string> Equip;  ///< Four slots, "None" when empty.
    bool Lock = false;
    velmora::GetFrom GetFrom{};
    std::string GetTime;  ///< A date text.
    int PieceAtkLv = 0;
    int PieceHpLv = 0;
    int PiecePhyDefLv = 0;
    int PieceMagDefLv = 0;
    int PieceExploreLv = 0;

    VELMORA_RECORD(objectId, CharId, Level, Count, IsEvolve, Enhance, Transcend, IsNew, Equip, Lock, GetFrom, GetTime,
                   PieceAtkLv, PieceHpLv, PiecePhyDefLv, PieceMagDefLv, PieceExploreLv);
};

/// The saved form of the hero list.
struct GD_CharInfoList {
    std::vector<GD_Char> charList;

    VELMORA_RECORD(charList);
};

/// An entry of the level side store.
struct CharLvInfo {
    std::string id;
    int lv = 0;

    VELMORA_RECORD(id, lv);
};

}  // namespace velmora
