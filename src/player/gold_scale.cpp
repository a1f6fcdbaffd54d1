/*
 * Reads the enemy gold at the best stage of each difficulty and keeps the largest amount. Easy
 * always counts, Hard once the best Easy stage has opened it, and Hell once the best Hard stage
 * has.
 */
#include "player/gold_scale.h"

#include "player/gd_user_info.h"
#include "tables/common_table.h"
#include "tables/rows/constants_rules.h"
#include "tables/stage_table.h"

namespace velmora {

int GoldScale(const GD_UserInfo& profile) {
    const auto goldAt = [](int stage) {
        return ToInt(StageTable::instance->GetStageInfoSimple(stage).EnemyRewardGold);
    };
    const CommonConstants& constants = *CommonTable::instance;

    int scale = goldAt(profile.BestStage_Easy);
    // Taking the larger value keeps a newly opened difficulty from lowering the scale: with 40 on
    // Easy and 25 on Hard the result stays 40, and it rises once Hard pays more.
    if (HasOpened(kHardOpening, constants, profile.BestStage_Easy))
        scale = std::max(scale, goldAt(profile.BestStage_Hard));
    if (HasOpened(kHellOpening, constants, profile.BestStage_Hard))
        scale = std::max(scale, goldAt(profile.BestStage_Hell));
    return scale;
}

}  // namespace velmora
