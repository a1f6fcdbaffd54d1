// The result screen of a won stage. Everything that the win grants is credited and saved while it opens. Its first page
// sums the battle up, and its second shows what the capsules held. It is no popup, and is not on the hub's stack.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/instance.h"
#include "player/gd_char.h"
#include "tables/rows/stage_info.h"

namespace velmora {

class AdButton;
class Grid;
class Label;
class RewardIcon;
enum class AdWatchResult : int;
enum class CapsuleType_P : int;

class StageClearInfo : public SingleInstance<StageClearInfo> {
public:
    // Set by the battle before the screen opens.
    velmora::StageInfo StageInfo;
    std::string ClearStageName;
    bool IsWin = false;
    bool IsFirstClearStage = false;
    int ClearStar = 1;
    int TotalMinute = 0;
    int TotalSecond = 0;

    /// Heroes drawn from capsules that the achievements have yet to count.
    int TotalGetCharCnt = 0;
    /// Those of them that the player did not own before.
    std::vector<GD_Char> NewGetCharList;

    /// The two pages.
    Ref<Node> clearInfoObj, clearRewardObj;

    void initStageClearInfo();
    /// Opens the preparation window, whose start button calls NextStage. The fail screen's back key uses both too.
    void OnShowNextStageInfo();
    void NextStage();
    void Retry();
    void GoMenu();

private:
    void ShowSummary();
    void ShowLoot(int earned, int bonus);
    /// Grants it on a first clear, and gives the hero that it brought for the first time, if any.
    std::vector<GD_Char> SetSpecialReward();
    void SetStageCapsuleReward();
    /// Empty when the capsule held nothing.
    Ref<Node> CreateRewardCapsule(CapsuleType_P grade);
    void InitStageClearReward();
    void OfferAdGold(int gold);
    void OnAdButtonClick();
    void OnAdWatched(AdWatchResult result);
    void OnStarInfoButtonClick();
    Routine _ShowPopupReview();
    Routine StartBattle(int stageNum, float musicDelay);
    void Close();

    Ref<Node> effPivot, effParticle, firstClearTickerObj, nextButtonObj, quickButtonsObj, clearRewardButtons;
    std::array<Ref<Node>, 3> stars;
    Ref<Label> stageLabel, difficultyLabel, playTimeLabel, goldLabel;
    std::array<Ref<Label>, 4> capsuleCountLabels;
    Ref<Grid> lootGrid;
    Ref<Node> capsuleRow;
    Ref<RewardIcon> specialReward;
    Ref<Node> noneSpecialRewardLabel, completeLabel, highlightObj;
    Ref<AdButton> adButton;
    int _adGoldValue = 0;
    bool _isAdCashGet = false;
};

}  // namespace velmora
