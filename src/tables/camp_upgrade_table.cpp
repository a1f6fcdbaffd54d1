/*
 * Works out what the camp's upgrades do to battle stats, for the player and for the matched PvP
 * opponent. The public methods differ mainly in whose upgrade count and team they pick; the
 * arithmetic sits in the helpers above them, which take the count as an argument. StepPercent
 * turns a step and a count into a percentage, and Raised applies it to a value. Camp stats also
 * take in the buffs of the team's evolved heroes. The table must have been read before a buff is
 * asked for, because the steps are found by their place in it.
 */
#include "tables/camp_upgrade_table.h"

#include "battle/flow/battle_manager.h"
#include "battle/units/char_stat.h"
#include "core/list_helper.h"
#include "core/my_strings.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

using Steps = std::vector<CampUpgradeInfo>;

// Adds up percentages, so two camp attack buffs of 5 and 10 count as 15 and are applied once, not
// one upon the other.
struct CampPercents {
    double atk = 0;
    double hp = 0;

    void Add(const std::vector<BuffInfo>& buffs) {
        for (const BuffInfo& buff : buffs) {
            if (buff.BuffTarget != TargetType::Camp) continue;
            if (buff.BuffType == BuffType::Atk) atk += buff.BuffValue;
            if (buff.BuffType == BuffType::Hp) hp += buff.BuffValue;
        }
    }
};

int OwnCount() {
    return GameData::instance->userInfo.CampUpgradeCount;
}

// Null outside a battle as well as in one without a PvP opponent. The pointer is borrowed from the
// battle manager, so use it at once and don't keep it.
const PvPUserInfo* Opponent() {
    return BattleManager::instance ? BattleManager::instance->otherPvPUserInfo.get() : nullptr;
}

/// 0 until the step is reached.
double StepPercent(const Steps& steps, CampStep effect, int count) {
    // One place picks both the row and the slot within that row's details: place 2 reads row 2,
    // then its slot 2. The rows must therefore stand in the order of CampStep, and at() throws if
    // the table is too short.
    const auto place = static_cast<std::size_t>(effect);
    const CampUpgradeInfo& step = steps.at(place);
    return count >= step.LabBuffUpgrade ? step.CampUpgradeDetailsInfoList[place].BuffValue : 0;
}

double Raised(double value, double percent) {
    return value + value * percent * 0.01;
}

/// A team comes from a save or from the server, so a member without a record or a row is passed over.
CampPercents TeamCampBuffs(const std::vector<std::string>& team, const std::vector<GD_Char>& heroes) {
    CampPercents sum;
    for (const std::string& objectId : team) {
        if (objectId == MyStrings::Blank) continue;
        const GD_Char* hero = ListHelper::FindBy(heroes, &GD_Char::objectId, objectId);
        // Only evolved heroes contribute; for others the row stays null and the member is skipped
        // below.
        const CharInfo* info = hero && hero->IsEvolve ? CharTable::instance->FindCharInfo(hero->CharId) : nullptr;
        if (!info) continue;
        sum.Add(info->AbilityBuffInfoList);
        // Both limits matter: a hero of Transcend 2 adds entries 0 and 1, and a row with a shorter
        // list ends the loop early.
        for (int stage = 0; stage < hero->Transcend && stage < std::ssize(info->TranscendBuffInfoList); ++stage) {
            sum.Add(info->TranscendBuffInfoList[stage].BuffInfoList);
        }
    }
    return sum;
}

CharStat BuffedCamp(CharStat stat, const Steps& steps, int count, CampPercents team) {
    // The two raises compound: 1000 with a step of 10 and a team sum of 5 goes to 1100 and then to
    // 1155, not 1150.
    stat.Atk = Raised(Raised(stat.Atk, StepPercent(steps, CampStep::CampAtk, count)), team.atk);
    stat.Hp = Raised(Raised(stat.Hp, StepPercent(steps, CampStep::CampHp, count)), team.hp);
    return stat;
}

CharStat BuffedHero(CharStat stat, const Steps& steps, int count) {
    stat.Atk = Raised(stat.Atk, StepPercent(steps, CampStep::HeroAtk, count));
    return stat;
}

}  // namespace

CampUpgradeTable::CampUpgradeTable() : Table(MyStrings::CampUpgradeTableFileName) {}

void CampUpgradeTable::Read(const TableSheet& sheet) {
    campUpgradeList = ReadCampUpgradeRows(sheet);
}

CampUpgradeInfo CampUpgradeTable::GetCampUpgradeInfoByStep(int step) const {
    return ListHelper::OrEmpty(ListHelper::FindBy(campUpgradeList, &CampUpgradeInfo::Step, step));
}

// The place of the first row still out of reach equals the number of rows reached, provided the
// thresholds ascend. With thresholds 5, 10 and 20, a count of 12 stops at place 2. If no row is
// ahead, the result is the size of the table.
int CampUpgradeTable::CampLevel(int campUpgradeCount) const {
    const auto isAhead = [&](const CampUpgradeInfo& step) { return step.LabBuffUpgrade > campUpgradeCount; };
    return static_cast<int>(std::ranges::find_if(campUpgradeList, isAhead) - campUpgradeList.begin());
}

int CampUpgradeTable::GetCurrentCampLevel() const {
    return CampLevel(OwnCount());
}

int CampUpgradeTable::GetCurrentCampLevelByOtherUser() const {
    return Opponent() ? CampLevel(Opponent()->campUpgradeCount) : 0;
}

CharStat CampUpgradeTable::AddCampSelfBuff(const CharStat& stat) const {
    const GameData& data = *GameData::instance;
    return BuffedCamp(stat, campUpgradeList, OwnCount(), TeamCampBuffs(data.GetCurrentTeamExceptNone(), data.charList));
}

// Team members are looked up in the opponent's own charList, since their object ids belong to
// those records and not to the player's.
CharStat CampUpgradeTable::AddCampSelfBuffByOtherUser(const CharStat& stat) const {
    const PvPUserInfo* other = Opponent();
    if (!other) return stat;
    return BuffedCamp(stat, campUpgradeList, other->campUpgradeCount, TeamCampBuffs(other->pvpTeam, other->charList));
}

CharStat CampUpgradeTable::AddCampEnemyDebuff(const CharStat& stat) const {
    CharStat slowed = stat;
    // The factor is negative, so a speed of 2 under a 30 percent step loses 0.6 and becomes 1.4.
    slowed.MoveSpeed +=
        stat.MoveSpeed * static_cast<float>(StepPercent(campUpgradeList, CampStep::EnemySlow, OwnCount())) * -0.01f;
    return slowed;
}

double CampUpgradeTable::GetCampPoisonDebuffValue(double hp) const {
    return StepPercent(campUpgradeList, CampStep::Poison, OwnCount()) * hp * 0.01;
}

CharStat CampUpgradeTable::AddCampCharBuff(const CharStat& stat) const {
    return BuffedHero(stat, campUpgradeList, OwnCount());
}

CharStat CampUpgradeTable::AddCampCharBuffByOtherUser(const CharStat& stat) const {
    return Opponent() ? BuffedHero(stat, campUpgradeList, Opponent()->campUpgradeCount) : stat;
}

CharStat CampUpgradeTable::AddCampCharBuff(const CharStat& stat, int campUpgradeCount) const {
    return BuffedHero(stat, campUpgradeList, campUpgradeCount);
}

}  // namespace velmora
