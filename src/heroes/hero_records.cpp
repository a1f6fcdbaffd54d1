/*
 * Applies the hero rules to the loaded tables, the player's data and a running battle, all reached
 * through their instances, which must therefore exist first. GrantHero is the function here that
 * writes to the hero list; the power functions build on DetailStats, so they follow its choice of
 * owner.
 */
#include "heroes/hero_records.h"

#include "battle/flow/battle_manager.h"
#include "battle/units/stat_utils.h"
#include "core/my_strings.h"
#include "online/pvp_user_info.h"
#include "player/balance.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "player/new_player.h"
#include "tables/camp_upgrade_table.h"
#include "tables/char_table.h"
#include "tables/common_table.h"

namespace velmora {

const CharInfo& RowOf(const GD_Char& hero) {
    return CharTable::instance->GetCharInfo(hero.CharId);
}

// The result keeps a reference to the constants, so it must not outlive the table.
GradeRules RulesOfGrade(int grade) {
    return {*CommonTable::instance, grade};
}

GradeRules RulesOf(const GD_Char& hero) {
    return RulesOfGrade(RowOf(hero).Grade);
}

bool IsOwned(const GD_Char& hero) {
    return GameData::instance->GetCharIndexInCharInven(hero.objectId) >= 0;
}

GD_Char MakeHero(const CharInfo& row, int count, bool isPlaceholder) {
    GD_Char hero = NewHero(row.CharId, MyDeviceTime::DateTimeNow());
    hero.Count = count;
    if (isPlaceholder) hero.objectId = MyStrings::None;
    return hero;
}

HeroGrant GrantHero(std::string_view charId, int copies) {
    GameData& data = *GameData::instance;
    if (!data.IsExistGDCharFromCharId(charId)) {
        // Three copies of a new hero make the hero and a Count of 2. The max keeps the Count from
        // going below 0 when no copies are given.
        data.charList.push_back(MakeHero(CharTable::instance->GetCharInfo(charId), std::max(copies - 1, 0), false));
        return {data.charList.back(), true};
    }
    // This is a copy of the record, so the new Count reaches the list only through SetGDChar.
    GD_Char hero = data.GetGDCharFromCharId(charId);
    AddToBalance(hero.Count, copies);
    data.SetGDChar(hero);
    return {hero, false};
}

bool HasPvPOpponent() {
    return BattleManager::instance && BattleManager::instance->otherPvPUserInfo;
}

CharStat DetailStats(const GD_Char& hero, HeroOwner owner) {
    // Asking for the opponent when there is none falls back to the player. The same flag picks
    // both the user id and the camp buffs, so the two cannot come from different users.
    const bool isOpponent = owner == HeroOwner::PvPOpponent && HasPvPOpponent();
    const std::string& userId =
        isOpponent ? BattleManager::instance->otherPvPUserInfo->platformUserId : GameData::instance->userInfo.UserId;
    const CharStat stat = StatUtils::GetBattleCharStat(StatUseType::CharDetails, userId, RowOf(hero), hero);
    const CampUpgradeTable& camp = *CampUpgradeTable::instance;
    return isOpponent ? camp.AddCampCharBuffByOtherUser(stat) : camp.AddCampCharBuff(stat);
}

int HeroPower(const GD_Char& hero, HeroOwner owner) {
    return PowerOf(DetailStats(hero, owner));
}

int TeamPower(const std::vector<GD_Char>& heroes, HeroOwner owner) {
    std::vector<int> powers;
    for (const GD_Char& hero : heroes) {
        // Heroes without an attack speed have a power of 0 and would drag the mean down: 300, 100
        // and such a hero give 200, not 133.
        if (RowOf(hero).AtkSpeed != 0) powers.push_back(HeroPower(hero, owner));
    }
    return MeanPower(powers);
}

}  // namespace velmora
