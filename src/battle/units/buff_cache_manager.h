// Remembers stat totals and player-wide buff totals, so that a battle works each out once. Whoever starts a stage
// battle empties the stat totals.
#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/scene/instance.h"

namespace velmora {

struct GD_Char;
enum class BuffTeamType : int;
enum class BuffType : int;
enum class StatUseType : int;

class BuffCacheManager : public Persistent<BuffCacheManager> {
public:
    bool StatUtils_GetTotalStat(StatUseType use, const std::string& userId, BuffType buffType, const GD_Char& gd_char,
                                double& result) const;
    /// The first value stays. Characters that nobody owns are not remembered.
    void StatUtils_Add_GetTotalStat(StatUseType use, const std::string& userId, BuffType buffType,
                                    const GD_Char& gd_char, double value);
    void StatUtils_Clear_GetTotalStat() { _statUtilDict.clear(); }

    bool BuffUtils_GetTotalStat(BuffTeamType buffTeamType, double orgValue, BuffType buffType, double& result) const;
    void BuffUtils_Add_GetTotalStat(BuffTeamType buffTeamType, double orgValue, BuffType buffType, double value);
    void BuffUtils_Clear_GetTotalStat() { _buffUtilDict.clear(); }

    void All_Clear_GetTotalStat();

private:
    /// The numbers are the enhancement and the level; the texts are the user id, the objectId and the CharId.
    using StatKey = std::tuple<StatUseType, BuffType, int, int, std::string, std::string, std::string>;

    std::map<StatKey, double, std::less<>> _statUtilDict;
    std::map<std::tuple<BuffTeamType, double, BuffType>, double> _buffUtilDict;
};

}  // namespace velmora
