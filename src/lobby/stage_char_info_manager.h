// The preparation for a stage: the hero team and the stage's enemies with their powers, arrows to the neighbouring
// open stages, and the start button. It opens from the stage select, and between two battles from the result screens.
#pragma once

#include <string_view>

#include "core/popups/popup.h"
#include "tables/rows/stage_info.h"

namespace velmora {

class Grid;
class Image;
class Label;

class StageCharInfoManager : public Popup<StageCharInfoManager> {
public:
    /// The stage shown.
    velmora::StageInfo StageInfo;
    /// Opened from a result screen: the start goes on to the next battle without passing through the lobby.
    bool IsBattle = false;

    bool IsStageCharInfoManagerActive() const { return _isStageCharInfoManagerActive; }

    void InitStageCharInfo(CloseCallback callback);
    void OnCloseButtonClick() { DestroyMe(); }
    void OnDeckSettingButton();

    // For the roster, which changes the team while this window is open.
    void RemoveStageCharInfo();
    void ShowDeckChar();
    void ShowEnemyChar();
    void UpdateTeamPower();
    void UpdateCharPower();
    /// The full card behind that hero's team card, or behind the first one when the hero has none.
    Ref<Node> FindCharObjByCharId(std::string_view charId) const;

private:
    void DestroyMe();
    void ShowStage(int stageNum);
    void SetBossChar();
    void OnShowBossCharInfo();
    void OnNextButtonClick() { TurnTo(StageInfo.StageNum + 1); }
    void OnPrevButtonClick() { TurnTo(StageInfo.StageNum - 1); }
    void TurnTo(int stageNum);
    void OnBattleStartButton();

    Ref<Node> myTeamGrid;
    std::vector<Ref<Node>> teamSlots;
    /// One on each team slot. No slot is ever locked.
    std::vector<Ref<Node>> locks;
    Ref<Grid> enemyTeamGrid;
    Ref<Label> stageLabel, difficultyLabel, teamPowerLabel, enemyTeamPowerLabel, tipLabel, stageBossLevelLabel;
    Ref<Node> tipObj, stageBossObj, stageEnemyCampObj;
    Ref<Image> stageBossSprite, stageEnemyCampSprite, nextButton, prevButton;
    bool _hasPaged = false;
    bool _isStageCharInfoManagerActive = false;
};

}  // namespace velmora
