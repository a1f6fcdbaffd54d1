// The result screen of a lost stage. It offers a plain retry and a boosted one: triple attack for a video, and once
// that has been taken, fivefold attack for gems. It is no popup, and is not on the hub's stack.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/instance.h"
#include "tables/rows/stage_info.h"

namespace velmora {

class AdButton;
class Label;
enum class AdWatchResult : int;

class StageFailInfo : public SingleInstance<StageFailInfo> {
public:
    // Set by the battle before the screen opens.
    velmora::StageInfo StageInfo;
    std::string CurrStageName;

    void InitStageFailInfo();
    void OnRetryButtonClick();
    void OnGoMenuButtonClick();

private:
    void OnShowAdRetryButtonClick();
    void OnAdWatched(AdWatchResult result);
    void OnAtk2XRetryButtonClick();
    Routine Restart();

    Ref<Label> stageLabel, difficultyLabel, Atk2xCashLabel, atkLabel, atkDescLabel;
    Ref<AdButton> adRetryButton;
    Ref<Node> cashRetryButtonObj, effPivot;
};

}  // namespace velmora
