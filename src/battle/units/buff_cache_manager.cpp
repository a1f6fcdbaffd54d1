/*
 * Keeps two maps of finished totals, one for single characters and one for player-wide buffs. A
 * caller asks first and, when told false, works the total out and adds it.
 */
#include "battle/units/buff_cache_manager.h"

#include "core/my_strings.h"
#include "player/gd_char.h"

namespace velmora {
namespace {

/// References only, so that a look-up copies no text.
auto KeyOf(const StatUseType& use, const std::string& userId, const BuffType& buffType, const GD_Char& hero) {
    // The order must match StatKey. The tuple refers to the arguments and is good only during the
    // call; storing it copies the texts into a StatKey.
    return std::tie(use, buffType, hero.Enhance, hero.Level, userId, hero.objectId, hero.CharId);
}

// On a miss, result is left untouched.
bool Recall(const auto& memo, const auto& key, double& result) {
    const auto found = memo.find(key);
    if (found != memo.end()) result = found->second;
    return found != memo.end();
}

}  // namespace

bool BuffCacheManager::StatUtils_GetTotalStat(StatUseType use, const std::string& userId, BuffType buffType,
                                              const GD_Char& gd_char, double& result) const {
    return Recall(_statUtilDict, KeyOf(use, userId, buffType, gd_char), result);
}

void BuffCacheManager::StatUtils_Add_GetTotalStat(StatUseType use, const std::string& userId, BuffType buffType,
                                                  const GD_Char& gd_char, double value) {
    if (gd_char.objectId != MyStrings::None) _statUtilDict.emplace(KeyOf(use, userId, buffType, gd_char), value);
}

bool BuffCacheManager::BuffUtils_GetTotalStat(BuffTeamType buffTeamType, double orgValue, BuffType buffType,
                                              double& result) const {
    return Recall(_buffUtilDict, std::tuple(buffTeamType, orgValue, buffType), result);
}

void BuffCacheManager::BuffUtils_Add_GetTotalStat(BuffTeamType buffTeamType, double orgValue, BuffType buffType,
                                                  double value) {
    // An existing entry is kept. The key names neither the team nor its heroes, so a total stands
    // until these totals are cleared.
    _buffUtilDict.emplace(std::tuple(buffTeamType, orgValue, buffType), value);
}

void BuffCacheManager::All_Clear_GetTotalStat() {
    StatUtils_Clear_GetTotalStat();
    BuffUtils_Clear_GetTotalStat();
}

}  // namespace velmora
