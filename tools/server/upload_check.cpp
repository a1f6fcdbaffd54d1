/*
 * Holds an uploaded profile against copies of the table rows and gives the first rule that it
 * breaks as text, or nothing when it breaks none. The constructor fills the maps that the checks
 * look ids up in, and the checks only read them. Control runs from the plain fields to the team,
 * then to each hero and the research, and last to the trial of whether a battle can be built. The
 * later checks lean on the earlier ones, so their order is part of the rules.
 */
#include "server/upload_check.h"

#include <functional>

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "heroes/hero_rules.h"
#include "player/new_player.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/pvp_channel_table.h"

namespace velmora::server {
namespace {

using Fault = std::optional<std::string>;
using std::ranges::all_of;
using std::ranges::any_of;

// Inserting a key that the set already holds gives false, which ends the walk: A, B, A stops at
// the third item. An empty list has no repeats. The key may be a pointer to a member, since
// std::invoke applies it.
template <class List, class Key = std::identity>
bool HasRepeats(const List& list, Key key = {}) {
    std::set<std::string> seen;
    return !all_of(list, [&](const auto& item) { return seen.insert(std::invoke(key, item)).second; });
}

// The checks that follow mostly compare with upper caps, which a number below zero would slip
// under. A negative camp level would also lower the sum that the upgrade count is held against.
bool HasNegative(const ServerUserInfo_DB& profile) {
    const auto isNegativeHero = [](const GD_Char_DB& hero) {
        return std::min({hero.Level, hero.Enhance, hero.Transcend}) < 0;
    };
    const auto isNegativeResearch = [](const LabBuffInfo_DB& research) { return research.BuffLv < 0; };
    return std::min({profile.pvpPoint, profile.pvpTeamPower, profile.campUpgradeCount}) < 0 ||
           profile.dateSortValue < 0 || any_of(profile.charList, isNegativeHero) ||
           any_of(profile.labBattleBuffs, isNegativeResearch) || any_of(profile.labLegendBuffs, isNegativeResearch) ||
           any_of(profile.labCampBuffs, isNegativeResearch);
}

}  // namespace

UploadCheck::UploadCheck() : _constants(*CommonTable::instance) {
    for (const CharInfo& row : CharTable::instance->Heroes()) {
        // The evolved form's id is the hero's own behind a prefix. Where the table has no such row
        // the id stays empty, and FaultOfHero reads that as no evolution.
        const std::string evolved = MyStrings::Ev_ + row.CharId;
        _heroes[row.CharId] = {row.Grade, CharTable::instance->IsExistChar(evolved) ? evolved : ""};
    }
    for (const LabBuffInfo& row : LabBuffTable::instance->labBuffList) {
        _research[row.BuffId] = {row.BuffCat, row.MaxUpgrade};
    }
    for (const PvPChannelInfo& row : PvPChannelTable::instance->pvpChannelList) _channels.insert(row.PvPChannelId);
}

// Signs come before the team, heroes and research, so that those need not think of numbers below
// zero.
Fault UploadCheck::FaultOf(const ServerUserInfo_DB& profile) const {
    if (Fault fault = FaultOfLabels(profile)) return fault;
    if (HasNegative(profile)) return "negative number";
    if (!_channels.contains(profile.pvpChannelId)) return "unknown channel";
    if (Fault fault = FaultOfTeam(profile)) return fault;
    for (const GD_Char_DB& hero : profile.charList) {
        if (Fault fault = FaultOfHero(hero)) return fault;
    }
    if (Fault fault = FaultOfResearch(profile)) return fault;
    if (!_playable.IsPlayable(profile)) return "no battle could be built from it";
    return std::nullopt;
}

// What the game puts in the labels it has or makes: a sign-in's or a guest's name, the country of the network or
// "EMPTY", and its one platform.
Fault UploadCheck::FaultOfLabels(const ServerUserInfo_DB& profile) {
    // One to eight capitals pass, so "EMPTY" does as well as "KR", while "kr" and an empty text do
    // not.
    const auto isCountry = [](const std::string& code) {
        return !code.empty() && code.size() <= kLongestCountry &&
               all_of(code, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    };
    if (profile.userName.size() > kLongestName) return "name beyond its length";
    if (!isCountry(profile.country)) return "unknown country";
    if (profile.platform != kPlatform) return "unknown platform";
    return std::nullopt;
}

// The game uploads its current team, and the records of just those heroes.
Fault UploadCheck::FaultOfTeam(const ServerUserInfo_DB& profile) const {
    // Blank slots are dropped first, or two of them would count as a repeated hero. The limit on
    // slots below still counts them.
    const auto members = ListHelper::Where(profile.pvpTeam, [](const auto& id) { return id != MyStrings::Blank; });
    const auto isListed = [&](const std::string& id) {
        return ListHelper::FindBy(profile.charList, &GD_Char_DB::objectId, id) != nullptr;
    };
    if (std::ssize(profile.pvpTeam) > kTeamSlots || HasRepeats(members) || !all_of(members, isListed)) {
        return "team that is not a subset of the heroes";
    }
    const auto isMember = [&](const GD_Char_DB& hero) { return ListHelper::Contains(members, hero.objectId); };
    // With the test above, this makes the team and the records the same set: a team of A, blank
    // and B needs the records of A and B and no others.
    if (HasRepeats(profile.charList, &GD_Char_DB::objectId) || !all_of(profile.charList, isMember)) {
        return "hero listed twice or outside the team";
    }
    return std::nullopt;
}

// The row is found by objectId, which stays the hero's own id, while CharId tells the form.
Fault UploadCheck::FaultOfHero(const GD_Char_DB& record) const {
    const auto found = _heroes.find(record.objectId);
    if (found == _heroes.end()) return "unknown hero";
    const Hero& hero = found->second;
    GD_Char form;
    // Without the test for empty, a record with an empty CharId would match a hero that cannot
    // evolve. The form is worked out from the ids, and the record's own flag must then agree with
    // it.
    form.IsEvolve = !hero.evolvedId.empty() && record.CharId == hero.evolvedId;
    form.Transcend = record.Transcend;
    if (!form.IsEvolve && record.CharId != record.objectId) return "unknown hero";
    if (record.IsEvolve != form.IsEvolve || (record.Transcend > 0 && !form.IsEvolve)) {
        return "evolution that the tables do not give";
    }
    const GradeRules rules(_constants, hero.grade);
    if (record.Transcend > rules.MaxTranscend()) return "transcendence beyond its cap";
    if (record.Enhance > rules.MaxEnhance()) return "enhancement beyond its cap";
    // The cap on transcendence is tested earlier, so this asks only about counts within it. This
    // and the next test are lower bounds: a later stage needs the enhancement that leads to it.
    if (record.Enhance < rules.EnhanceAfterTranscends(record.Transcend)) return "transcendence beyond its enhancement";
    if (form.IsEvolve && record.Enhance < rules.EvolveEnhance()) return "evolution beyond its enhancement";
    // Level 0 gets past the test for negative numbers and is refused here. The cap depends on the
    // form, so it needs both fields set above.
    if (record.Level < 1 || record.Level > rules.MaxLevel(form)) return "hero level beyond its cap";
    return std::nullopt;
}

// Each list holds research of its own kind, and the camp counts one upgrade for each level of camp research.
Fault UploadCheck::FaultOfResearch(const ServerUserInfo_DB& profile) const {
    // The pairs refer to the profile's lists and copy none of them.
    const std::pair<const std::vector<LabBuffInfo_DB>&, BuffCat> lists[] = {
        {profile.labBattleBuffs, BuffCat::Battle},
        {profile.labLegendBuffs, BuffCat::Legend},
        {profile.labCampBuffs, BuffCat::Camp},
    };
    for (const auto& [list, category] : lists) {
        // A repeat would also add its levels twice to the camp's sum below.
        if (HasRepeats(list, &LabBuffInfo_DB::BuffId)) return "research listed twice";
        for (const LabBuffInfo_DB& owned : list) {
            const auto found = _research.find(owned.BuffId);
            if (found == _research.end() || found->second.category != category) {
                return "research that the list cannot hold";
            }
            if (owned.BuffLv > found->second.mostLevels) return "research level beyond its row";
        }
    }
    // Each level of camp research, the first included, is one upgrade of the camp.
    int64_t campLevels = 0;
    // The sum is 64 bits wide, so that adding many int levels cannot overflow. Levels 3 and 2
    // allow a count of up to 5, and 6 is refused.
    for (const LabBuffInfo_DB& owned : profile.labCampBuffs) campLevels += owned.BuffLv;
    if (profile.campUpgradeCount > campLevels) return "camp upgrade count beyond its research";
    return std::nullopt;
}

}  // namespace velmora::server
