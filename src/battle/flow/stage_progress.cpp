/*
 * Applies a won stage to the profile in separate steps: the clear record, the stage counters and
 * the research on offer. Recording and advancing write to the profile, while the check and the
 * research lookup only read it. CurrStage is the shared counter from which the counters of the
 * played difficulty are filled.
 */
#include "battle/flow/stage_progress.h"

#include <fmt/format.h>

#include <utility>

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/base/error.h"
#include "player/save_keys.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/constants_rules.h"
#include "tables/rows/named_research.h"

namespace velmora {

bool RecordClear(GD_UserInfo& profile, const ClearStageInfo& clear) {
    // A record is matched by the stage it stands for when one is found, and by its bare id
    // otherwise, so an id without a stage still finds its old entry.
    const StageInfo* stage = StageOfRecord(clear.StageId);
    ClearStageInfo* old = stage
                              ? FindClearRecordOf(profile, *stage)
                              : ListHelper::FindBy(profile.ClearStageInfoList, &ClearStageInfo::StageId, clear.StageId);
    if (!old) {
        profile.ClearStageInfoList.push_back(clear);
        return true;
    }
    // A tie goes to the new record: 2 stars over 2 replaces the whole entry, while 1 over 2 leaves
    // it as it was.
    if (clear.Star >= old->Star) *old = clear;
    return false;
}

void CheckCurrStage(const GD_UserInfo& profile, int maxStage) {
    if (profile.CurrStage <= maxStage) return;
    throw Error(fmt::format("currStage is invalid: {} (MaxStage in {} is {})", profile.CurrStage,
                            MyStrings::CommonTableFileName, maxStage));
}

bool AdvanceStage(GD_UserInfo& profile, DifficultyType difficulty, bool isLastStage, int maxStage) {
    const int next = std::min(profile.CurrStage + (isLastStage ? 0 : 1), maxStage);
    // Keeps the cap from pulling progress down: with CurrStage 12 and maxStage 10, next is 10 but
    // CurrStage stays 12.
    profile.CurrStage = std::max(profile.CurrStage, next);
    const auto reach = [stage = profile.CurrStage](int& current, int& best) {
        current = stage;
        // The exchange hands back the old best: going from best 7 to stage 8 gives true, while
        // stage 6 gives false and leaves the best at 7.
        return std::exchange(best, std::max(best, stage)) < stage;
    };
    switch (difficulty) {
        case DifficultyType::Easy: return reach(profile.CurrStage_Easy, profile.BestStage_Easy);
        case DifficultyType::Hard: return reach(profile.CurrStage_Hard, profile.BestStage_Hard);
        case DifficultyType::Hell: return reach(profile.CurrStage_Hell, profile.BestStage_Hell);
        default: return false;
    }
}

std::vector<std::string> FirstSpellResearch(const GD_UserInfo& profile, const CommonConstants& constants,
                                            int stageNum) {
    std::vector<std::string> ids;
    // The first clear of an Easy stage makes the stage after it the best.
    const auto offer = [&](const StageOpening& opening, const NamedResearch& enhance, const NamedResearch& decrease) {
        const auto idOf = [](const LabUserBuffInfo& research) { return research.LabBuff.BuffId; };
        // Owning the enhance research keeps the decrease research out too, since the two are
        // offered as a pair.
        if (!HasOpened(opening, constants, stageNum + 1) || ListHelper::FindBy(profile.LabSpellBuffs, idOf, enhance.id))
            return;
        ids.insert(ids.end(), {std::string(enhance.id), std::string(decrease.id)});
    };
    offer(kInvincibleOpening, research::kInvincibleEnhance, research::kInvincibleDecrease);
    offer(kFearOpening, research::kFearEnhance, research::kFearDecrease);
    offer(kHealOpening, research::kHealEnhance, research::kHealDecrease);
    return ids;
}

}  // namespace velmora
