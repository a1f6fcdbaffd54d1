/*
 * Decides whether a PvP profile fits the loaded tables. The constructor copies hero and research
 * ids into two sets, and IsPlayable then compares the profile with those copies alone.
 */
#include "online/profile_check.h"

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "player/new_player.h"
#include "tables/char_table.h"
#include "tables/lab_buff_table.h"

namespace velmora {

ProfileCheck::ProfileCheck() {
    // Enemies and camps have rows too, but cannot be summoned.
    for (const CharInfo& hero : CharTable::instance->Heroes()) {
        // A form without a row of its own is left out, so a profile that claims it fails the
        // check.
        for (const std::string& form : {hero.CharId, MyStrings::Ev_ + hero.CharId}) {
            if (CharTable::instance->IsExistChar(form)) _heroForms.emplace(hero.CharId, form);
        }
    }
    for (const LabBuffInfo& row : LabBuffTable::instance->labBuffList) _research.insert(row.BuffId);
}

bool ProfileCheck::IsPlayable(const ServerUserInfo_DB& profile) const {
    using std::ranges::all_of;
    const auto hasRecord = [&](const auto& id) {
        return ListHelper::FindBy(profile.charList, &GD_Char_DB::objectId, id);
    };
    // The pair has to match as a whole: a known form under another hero's objectId is refused.
    const auto isHero = [this](const GD_Char_DB& hero) { return _heroForms.contains({hero.objectId, hero.CharId}); };
    const auto isKnown = [this](const LabBuffInfo_DB& research) { return _research.contains(research.BuffId); };

    // Blank slots do not count as members, so three ids among five blanks make a team of three.
    const auto members = ListHelper::Where(profile.pvpTeam, [](const auto& id) { return id != MyStrings::Blank; });
    return !members.empty() && std::ssize(members) <= kTeamSlots && all_of(members, hasRecord) &&
           all_of(profile.charList, isHero) && all_of(profile.labBattleBuffs, isKnown) &&
           all_of(profile.labLegendBuffs, isKnown) && all_of(profile.labCampBuffs, isKnown);
}

}  // namespace velmora
