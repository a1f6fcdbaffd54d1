// The stage select: one chapter of one difficulty as a road of twenty stages, with the chapter's star rewards and the
// enemies of the chosen stage. A stage battle leaves the lobby from here. The window saves when it closes.
#pragma once

#include <array>
#include <vector>

#include "core/popups/popup.h"
#include "engine/routine/routine.h"
#include "tables/rows/stage_info.h"

namespace velmora {

class Bundle;
class ChapterItem;
class CharMiniEnemyItem;
class ColorTabBtn;
class Grid;
class Image;
class Label;
class StarRewardItem;
struct SpriteFrame;

VELMORA_ENUM(MoveChapterType, Prev, Next);

class StageInfoManager : public Popup<StageInfoManager> {
public:
    /// The chapter shown.
    int CurrChapter = 1;
    Ref<ChapterItem> CurrentSeletChapterItem;
    /// The enemy groups of the running stage that the player has not been introduced to.
    std::vector<EnemySpawnInfo> NewStageEnemyList;

    /// Also that of the stage being played.
    DifficultyType CurrDifficultyType() const { return _currDifficultyType; }

    void InitStageInfo(CloseCallback callback);
    void OnCloseButtonClick() { DestroyMe(); }
    void CloseStageInfoManager() { DestroyMe(); }

    void ChangeStageDifficuity(DifficultyType type);
    void MoveChapter(MoveChapterType type);
    void ShowStageEnemy(const std::vector<EnemySpawnInfo>& groups);
    /// The pictures that the window would show at once if it opened now: the landscape, the heroes among the star
    /// rewards and the enemies of the chosen stage. The bundle holds the landscape.
    std::vector<const SpriteFrame*> SpritesInFirstView(std::shared_ptr<const Bundle>& landscapeBundle) const;

    /// Shows the transition screen, and half a second later starts the current stage.
    void BattleStart();
    /// Adds the current stage's unseen enemies to NewStageEnemyList.
    void SetNewStageEnemyList();
    // Nothing calls these two.
    static StageInfo GetBestStage();
    void ShowStageStarReward(const StageInfo& stage) { ShowStarRewards(stage.Chapter, stage.DifficultyType); }

private:
    void DestroyMe();
    void SaveAndClose();
    void ShowChapter(int chapter);
    void ShowLandscape();
    static std::shared_ptr<const Bundle> LandscapeBundle(int chapter);
    static const SpriteFrame* Landscape(const Bundle& bundle, int chapter);
    void ShowChapterItem();
    void DestroyChapterItem();
    void ShowStageStarReward(int chapter, DifficultyType type);
    void ShowStarRewards(int chapter, DifficultyType type);
    void FindChapterRewardInOtherStage();
    void OnStarInfoButtonClick();
    void BattleReady();
    Routine DelayedBattleStart();

    Ref<Grid> chapterGrid;
    Ref<Label> chapterLabel, currentStarLabel;
    Ref<Image> landscape, prevSprite, nextSprite;
    Ref<Node> prevRewardNoticeSprite, nextRewardNoticeSprite;
    std::vector<Ref<CharMiniEnemyItem>> stageEnemyChars;
    std::array<Ref<StarRewardItem>, kStarRewardSlots> starRewards;
    std::array<Ref<ColorTabBtn>, 3> difficultyTabButtons;
    DifficultyType _currDifficultyType = DifficultyType::Easy;
};

}  // namespace velmora
