#include "player/gold_scale.h"

#include "player/gd_user_info.h"
#include "tables/common_table.h"
#include "tables/stage_table.h"

namespace velmora {

int GoldScale(const GD_UserInfo& profile) {
    const auto goldAt = [](int stage) {
        return ToInt(StageTable::instance->GetStageInfoSimple(stage).EnemyRewardGold);
    };
    const std::vector<int>& opensAfter = CommonTable::instance->StageDifficultyOpen;

    int scale = goldAt(profile.BestStage_Easy);
    if (profile.BestStage_Easy > opensAfter.at(0)) scale = std::max(scale, goldAt(profile.BestStage_Hard));
    if (profile.BestStage_Hard > opensAfter.at(1)) scale = std::max(scale, goldAt(profile.BestStage_Hell));
    return scale;
}

}  // namespace velmora
