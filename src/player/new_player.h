// The records of someone who has never played. These read the constants, laboratory and daily reward tables, and store
// nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "player/gd_char.h"
#include "player/gd_user_info.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/stage_info.h"

namespace velmora {

inline constexpr int kFirstEasyStage = FirstStageOf(DifficultyType::Easy);
inline constexpr int kFirstHardStage = FirstStageOf(DifficultyType::Hard);
inline constexpr int kFirstHellStage = FirstStageOf(DifficultyType::Hell);

/// At level 1, with no spare copies and no "new" mark.
GD_Char NewHero(const std::string& charId, DateTime now);
std::vector<GD_Char> StartingHeroes(DateTime now);

/// The first eight heroes, then "Blank".
std::vector<std::string> TeamOf(const std::vector<GD_Char>& heroes);
GD_UserInfo NewProfile(const std::vector<GD_Char>& heroes, std::string userId, std::string appVersion, DateTime now);

}  // namespace velmora
