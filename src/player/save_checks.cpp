/*
 * Decides whether a loaded profile or hero list is a real record at all, and repairs damaged
 * values in one that is. IsSound comes first, as it rejects what repair cannot rebuild; Mend then
 * changes the record in place. Heroes are mended before the profile, because team slots are
 * matched by the objectId that mending a hero may rewrite. What the tables merely no longer know
 * is largely left as it stands, so that progress is not lost.
 */
#include "player/save_checks.h"

#include <cmath>

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "player/new_player.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"

namespace velmora {
namespace {

// Shared by IsSound, which checks the lower bound, and Mend, which checks the upper, so a stage
// field added here gets both.
constexpr int GD_UserInfo::* kStageNumbers[] = {
    &GD_UserInfo::CurrStage,      &GD_UserInfo::CurrStage_Easy, &GD_UserInfo::CurrStage_Hard,
    &GD_UserInfo::CurrStage_Hell, &GD_UserInfo::BestStage_Easy, &GD_UserInfo::BestStage_Hard,
    &GD_UserInfo::BestStage_Hell,
};

// Far above what play reaches, and low enough for the sums and products of the rules.
constexpr int kHighestLevel = 9999;
/// The most stages that the constants table may give: a stage past it is damage, where one past the tables' own last
/// stage may be progress that other tables made, and is left for the start to refuse.
constexpr int kHighestStage = 10'000;
constexpr int kHighestCount = 1'000'000'000;
constexpr int kHighestTranscend = 3;
constexpr int kMostStars = 3;
constexpr double kLargestResearchValue = 100'000;
constexpr std::size_t kDetailsOfAResearch = 3;

void Limit(std::initializer_list<int*> numbers, int lowest, int highest) {
    for (int* number : numbers) *number = std::clamp(*number, lowest, highest);
}

bool IsHeroId(const std::string& id) {
    const auto heroes = CharTable::instance->Heroes();
    return ListHelper::FindBy(heroes, &CharInfo::CharId, id) != nullptr;
}

// Strips the evolved prefix if there is one; an id without it is its own first form.
std::string FirstFormOf(const std::string& charId) {
    return charId.starts_with(MyStrings::Ev_) ? charId.substr(std::string_view(MyStrings::Ev_).size()) : charId;
}

// Either id can restore the other. With objectId "A" and IsEvolve set, an unknown CharId becomes
// Ev_ plus "A"; with CharId Ev_ plus "A", an unknown objectId becomes "A". When both are known but
// name different heroes, objectId decides.
void MendIds(GD_Char& hero) {
    const std::string ownForm = hero.IsEvolve ? MyStrings::Ev_ + hero.objectId : hero.objectId;
    if (!CharTable::instance->IsExistChar(hero.CharId) && IsHeroId(hero.objectId) &&
        CharTable::instance->IsExistChar(ownForm)) {
        hero.CharId = ownForm;
    }
    // Without a known character id there is nothing to derive the form from, so both ids stay as
    // they are.
    if (!CharTable::instance->IsExistChar(hero.CharId)) return;
    const std::string firstForm = FirstFormOf(hero.CharId);
    if (!IsHeroId(hero.objectId) && IsHeroId(firstForm)) hero.objectId = firstForm;
    // The flag is only ever raised: an evolved id sets it, but a first-form id does not clear it,
    // and the next line then evolves the id instead.
    hero.IsEvolve = hero.IsEvolve || hero.CharId != firstForm;
    hero.CharId = hero.IsEvolve ? MyStrings::Ev_ + hero.objectId : hero.objectId;
}

void MendResearch(std::vector<LabUserBuffInfo>& owned) {
    // A copy is usable with exactly three details whose values stay within 100000 either way.
    const auto isUnusable = [](const LabUserBuffInfo& research) {
        const auto& details = research.LabBuff.LabBuffDetailsInfoList;
        return details.size() != kDetailsOfAResearch || std::ranges::any_of(details, [](const auto& detail) {
                   return std::max(std::abs(detail.InitBuffValue), std::abs(detail.IncBuffValue)) >
                          kLargestResearchValue;
               });
    };
    for (LabUserBuffInfo& research : owned) {
        Limit({&research.BuffLv}, 0, kHighestLevel);
        const LabBuffInfo* row = LabBuffTable::instance->FindLabBuff(research.LabBuff.BuffId);
        if (row && isUnusable(research)) research.LabBuff = *row;
    }
    // Drops a research only when its copy is unusable and the table has no row to replace it. A
    // usable copy without a row survives, and UnknownResearch later refuses the start over it.
    std::erase_if(owned, [&](const LabUserBuffInfo& research) {
        return isUnusable(research) && !LabBuffTable::instance->FindLabBuff(research.LabBuff.BuffId);
    });
}

void MendCounters(GD_UserInfo& profile) {
    // std::tie yields references, so limiting these names changes the profile itself.
    const auto [chests, capsules, missions, totals] = std::tie(
        profile.HaveChestCnt, profile.HaveCapsuleCnt, profile.CurrentDailyMissionValue, profile.CurrentAchieveValue);
    Limit({&profile.Gold, &profile.Cash, &profile.FreeCash, &chests.NormalCharChestCnt, &chests.RareCharChestCnt,
           &chests.EpicCharChestCnt, &chests.LegendCharChestCnt},
          0, std::numeric_limits<int>::max());
    Limit({&profile.AttendAccu, &profile.CurrentDay, &profile.CurrentWeekDay, &profile.CurrentDailyRewardSet,
           &profile.DailyShopDay, &profile.LabUpgradeFreeCount, &profile.CampUpgradeCount, &totals.StageClearAccu,
           &totals.CharAccu, &totals.CharLvUpAccu, &totals.CharEnhanceAccu, &totals.CapsuleAccu},
          0, kHighestCount);
    // The floor is -1 because that value marks a claimed mission; a floor of 0 would forget the
    // claim.
    Limit({&missions.AllClear, &missions.StageClear, &missions.CharLvUp, &missions.CharEnhance, &missions.ChestOpen,
           &missions.MasteryLvUp, &missions.CampUpgrade, &missions.LabBuffUpgrade},
          -1, kHighestCount);
    Limit({&capsules.NormalCapsuleCnt, &capsules.RareCapsuleCnt, &capsules.SRareCapsuleCnt, &capsules.URareCapsuleCnt},
          0, kHighestLevel);
    for (ClearStageInfo& stage : profile.ClearStageInfoList) Limit({&stage.Star}, 0, kMostStars);
}

bool IsEmptySlot(const std::string& slot) {
    return slot == MyStrings::Blank || slot == MyStrings::None;
}

// Empties the slots whose hero is not in the given list, which may be a part of the owned heroes.
void MendTeam(std::vector<std::string>& team, const std::vector<GD_Char>& heroes) {
    bool hasLostHero = false;
    for (std::string& slot : team) {
        if (slot == MyStrings::None) slot = MyStrings::Blank;  // a battle needs all eight slots
        if (IsEmptySlot(slot) || ListHelper::FindBy(heroes, &GD_Char::objectId, slot)) continue;
        slot = MyStrings::Blank;
        hasLostHero = true;
    }
    // A team that was blank from the start stays blank; only one that lost its last hero here is
    // filled again.
    if (hasLostHero && std::ranges::all_of(team, IsEmptySlot)) team = TeamOf(heroes);
}

}  // namespace

// A default-built profile fails on its empty UserId.
bool IsSound(const GD_UserInfo& profile) {
    return !profile.UserId.empty() &&
           std::ranges::all_of(kStageNumbers, [&](auto stage) { return profile.*stage >= kFirstEasyStage; });
}

// One hero with an objectId is enough, and an empty list fails.
bool IsSound(const std::vector<GD_Char>& heroes) {
    return std::ranges::any_of(heroes, [](const GD_Char& hero) { return !hero.objectId.empty(); });
}

void Mend(std::vector<GD_Char>& heroes) {
    for (GD_Char& hero : heroes) {
        MendIds(hero);
        Limit({&hero.Level}, 1, kHighestLevel);
        Limit({&hero.Enhance, &hero.PieceAtkLv, &hero.PieceHpLv, &hero.PiecePhyDefLv, &hero.PieceMagDefLv,
               &hero.PieceExploreLv},
              0, kHighestLevel);
        Limit({&hero.Transcend}, 0, kHighestTranscend);
        Limit({&hero.Count}, 0, kHighestCount);
    }
}

std::vector<std::string> Mend(GD_UserInfo& profile, const std::vector<GD_Char>& heroes) {
    MendCounters(profile);
    // Nothing opens the second team, and a hero of a team that is not the current one could not be placed.
    profile.OpenTeam.resize(2, true);
    profile.OpenTeam[1] = false;
    profile.CurrentTeam = 0;
    for (auto* owned : {&profile.LabPuzzleBuffs, &profile.LabBattleBuffs, &profile.LabSpellBuffs,
                        &profile.LabLegendBuffs, &profile.LabCampBuffs}) {
        MendResearch(*owned);
    }
    const auto playable =
        ListHelper::Where(heroes, [](const GD_Char& hero) { return CharTable::instance->IsExistChar(hero.CharId); });
    if (profile.Team1.empty()) profile.Team1 = TeamOf(heroes);
    profile.Team1.resize(kTeamSlots, MyStrings::Blank);
    MendTeam(profile.Team1, heroes);
    MendTeam(profile.Team2, heroes);
    // Taken between the two passes: lost heroes are already blank, but owned heroes without a
    // table row are still in their slots. The next pass blanks those for play.
    std::vector<std::string> teamAsOwned = profile.Team1;
    MendTeam(profile.Team1, playable);
    for (const auto stage : kStageNumbers) {
        // A stage of 12000 becomes MaxStage, while 9000 stays even if MaxStage is lower.
        if (profile.*stage > kHighestStage) profile.*stage = CommonTable::instance->MaxStage;
    }
    for (std::string* stamp : {&profile.GiftTime, &profile.AdCashTime, &profile.AdShopTime, &profile.lastBackupDate}) {
        // A default DateTime replaces the broken stamp, written in the form that TryParse is to
        // read next time.
        if (!DateTime::TryParse(*stamp)) *stamp = DateTime().ToString();
    }
    return teamAsOwned;
}

}  // namespace velmora
