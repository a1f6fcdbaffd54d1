// What a won stage changes in the profile: its record, the next stage, and the spells that it unlocks.
#pragma once

#include <string>
#include <vector>

#include "player/gd_user_info.h"

namespace velmora {

struct CommonConstants;

/// Keeps the better of the old record and the new one. True when the stage had none.
bool RecordClear(GD_UserInfo& profile, const ClearStageInfo& clear);

/// Throws when the stage to play lies past the last stage, as after the tables were given fewer: nothing may lower the
/// player's progress to fit them.
void CheckCurrStage(const GD_UserInfo& profile, int maxStage);

/// Moves on from CurrStage, unless it is its difficulty's last, and no further than the last stage; never back. True
/// when that opens a stage for the first time.
bool AdvanceStage(GD_UserInfo& profile, DifficultyType difficulty, bool isLastStage, int maxStage);

/// The ids of the research that a first clear of that stage brings, and that the profile does not own yet.
std::vector<std::string> FirstSpellResearch(const GD_UserInfo& profile, const CommonConstants& constants, int stageNum);

}  // namespace velmora
