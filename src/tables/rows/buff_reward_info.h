// A row of the timed buff rewards, which are loaded but never granted.
#pragma once

#include <string>
#include <vector>

#include "tables/rows/buff_info.h"

namespace velmora {

class TableSheet;

VELMORA_ENUM(BuffGroup, None, GameSpeed, OfflineSpeed, RebirthSoul, QuestCompleteTime, RebirthStartFloor,
             QuestAutoCashDiscount, DungeonCompleteTime, DungeonMaterial, PvPTicketChargeTime, CharGachaTicket,
             CharGradeFixTicket6, Cash, EquipGachaTicket, DungeonAutoTicket, EquipGradeFixTicket6, Honor,
             RaidTicketChargeTime, CharAtk, HonorGet, RebirthStoneGet, GameAuto);

struct BuffRewardInfo {
    std::string BuffRewardId;
    std::string LocalizationId;
    std::string BuffImg;
    velmora::BuffGroup BuffGroup{};
    velmora::BuffType BuffType{};
    int Duration = 0;
    int LimitedCount = 0;
    float Value = 0;
    std::string BuffValueType;
    int ValueSort = 0;
    std::string SendTargetType;
    int TableIndex = 0;  ///< Its line in the file, the header being 0.
};

/// Reads by position, whatever the header says, and skips the groups Cash and Honor.
std::vector<BuffRewardInfo> ReadBuffRewardRows(const TableSheet& sheet);

}  // namespace velmora
