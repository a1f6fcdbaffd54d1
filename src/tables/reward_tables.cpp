// The daily reward, daily mission, gift, buff reward and achievement tables.
#include "core/my_strings.h"
#include "tables/achieve_table.h"
#include "tables/buff_reward_table.h"
#include "tables/daily_mission_table_p.h"
#include "tables/daily_reward_table.h"
#include "tables/gift_table.h"
#include "tables/lookups.h"

namespace velmora {
namespace {

// The ladders' group numbers are multiples of this, from 10000 to 50000 in kAchieveLadders.
constexpr int kAchieveGroupSpacing = 10000;

// Throws for an unknown group, so the methods built on it fail there before they look at any step.
// The goals are returned by reference, without a copy.
const std::vector<AchieveInfo>& GoalsOf(const std::vector<AchieveGroup>& groups, int group) {
    return RequireRow(groups, &AchieveGroup::Group, group, "achievement group").AchieveInfoList;
}

}  // namespace

using namespace ListHelper;

DailyRewardTable::DailyRewardTable() : Table(MyStrings::DailyRewardTableFileName) {}

void DailyRewardTable::Read(const TableSheet& sheet) {
    dailyRewardList = ReadDailyRewardRows(sheet);
}

// RewardSetRows yields places in dailyRewardList, not rows; the rows are copied out in the order
// of those places.
std::vector<DailyRewardInfo> DailyRewardTable::GetDailyRewardListFromRewardSet(int rewardSet) const {
    std::vector<DailyRewardInfo> days;
    for (const std::size_t place : RewardSetRows(dailyRewardList, rewardSet)) days.push_back(dailyRewardList[place]);
    return days;
}

int DailyRewardTable::GetLastRewardSet() const {
    return LastRewardSet(dailyRewardList);
}

DailyMissionTable_P::DailyMissionTable_P() : Table(MyStrings::DailyMissionTablePFileName) {}

void DailyMissionTable_P::Read(const TableSheet& sheet) {
    deilyMissionList = ReadDailyMissionRows(sheet);
}

GiftTable::GiftTable() : Table(MyStrings::GiftTableFileName) {}

void GiftTable::Read(const TableSheet& sheet) {
    giftList = ReadGiftRows(sheet);
}

const GiftInfo& GiftTable::GetRandomGift() const {
    // This must come before the draw, since an empty list has no valid index to return.
    if (giftList.empty()) throw Error("The gift table is empty");
    // With three rows the draw is among places 0, 1 and 2; the size itself must not come out, as
    // it is no index.
    return giftList[Random::Range(0, static_cast<int>(giftList.size()))];
}

BuffRewardTable::BuffRewardTable() : Table(MyStrings::BuffRewardTableFileName, Readiness::Reported) {}

void BuffRewardTable::Read(const TableSheet& sheet) {
    BuffRewardItemList = ReadBuffRewardRows(sheet);
}

const BuffRewardInfo* BuffRewardTable::GetBuffRewardInfo(std::string_view buffRewardId) const {
    return FindBy(BuffRewardItemList, &BuffRewardInfo::BuffRewardId, buffRewardId);
}

AchieveTable::AchieveTable() : Table(MyStrings::AchieveTableFileName, Readiness::Reported) {}

void AchieveTable::Read(const TableSheet& sheet) {
    tableList = ReadAchieveGroups(sheet);
}

// Unlike the three methods below, this one reports an unknown group as null. The pointer leads
// into tableList and ends with its contents.
const std::vector<AchieveInfo>* AchieveTable::GetGroup(int group) const {
    const AchieveGroup* found = FindBy(tableList, &AchieveGroup::Group, group);
    return found ? &found->AchieveInfoList : nullptr;
}

int AchieveTable::GetGroupLength(int group) const {
    return static_cast<int>(GoalsOf(tableList, group).size());
}

// An unknown group throws, but an unknown step of a known group gives an empty record, whose
// AchieveId is 0.
AchieveInfo AchieveTable::GetAchieveInfo(int group, int subIndex) const {
    return OrEmpty(FindBy(GoalsOf(tableList, group), &AchieveInfo::SubIndex, subIndex));
}

// Throws for an unknown step as well as for an unknown group, so no id is ever made up for a
// missing goal.
int AchieveTable::GetAchieveId(int group, int subIndex) const {
    return RequireRow(GoalsOf(tableList, group), &AchieveInfo::SubIndex, subIndex, "achievement step").AchieveId;
}

// Plain integer division, without a look at the table: 30000 gives 3, and so would 30500. The
// first ladder, 10000, gives 1, so the result is not a place counted from 0.
int AchieveTable::GetIndexWithGroup(int group) {
    return group / kAchieveGroupSpacing;
}

}  // namespace velmora
