// The pieces of the stage select: a stage on the road, a star reward, an enemy's portrait and a difficulty's tab.
#pragma once

#include "engine/scene/component.h"
#include "tables/rows/stage_info.h"

namespace velmora {

class CharMiniItem;
class Image;
class Label;
class RewardIcon;
struct GD_Char;

/// One stage: won, open or locked, with its first-clear reward in a bubble until that is earned.
class ChapterItem : public Component {
public:
    void SetChapterItem(const StageInfo& stage);

private:
    void ShowRewardBubble(bool isCleared);
    void SelectChapterItem();
    void ShowSelected();

    Ref<Label> stageLabel;
    Ref<Image> bgSprite, starSprite, nextSprite, stageRewardObj;
    Ref<Node> selectSprite, bossSprite;
    Ref<RewardIcon> rewardIcon;
    StageInfo _stageInfo;
    int _bestStage = 0;
};

/// A reward for so many stars of a chapter, claimed once.
class StarRewardItem : public Component {
public:
    void SetStarReward(const ChapterRewardInfo& info);

private:
    void GetStarReward();

    Ref<RewardIcon> rewardIcon;
    Ref<Label> starCntLabel, getBtnLabel;
    Ref<Image> getBtnObj;
    ChapterRewardInfo _chapterRewardInfo;
};

/// An enemy's card with its level.
class CharMiniEnemyItem : public Component {
public:
    void SetCharMiniItem(const GD_Char& enemy);

private:
    Ref<CharMiniItem> charMiniItem;
    Ref<Label> levelLabel;
};

/// Switches the stage select to its difficulty, or says how that is unlocked. Its looks are those of its TabBtn.
class ColorTabBtn : public Component {
public:
    DifficultyType difficultyType{};

    void SetLock(bool isLock);
    void SelectTab(bool isInit, bool isButtonSound);

private:
    void OnDifficultyClick() { SelectTab(false, true); }
    /// Chosen or not, a tab keeps its own colour, so that the three differ.
    void ShowCoverColor();

    Ref<Node> lockSprite;
    /// "RRGGBBAA".
    std::string coverColorValue;
    bool _isLock = true;
};

}  // namespace velmora
