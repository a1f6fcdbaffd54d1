/*
 * Fills the pieces of the stage select and handles the clicks on them. StageInfoManager hands each
 * piece its table row or enemy record, and the piece works out its look from the profile. Clicks
 * go the other way: a stage item writes the chosen stage into the profile and updates the window's
 * selection and enemy cards, a difficulty tab makes the window change its chapter, and a star
 * reward pays out and redraws itself.
 */
#include "lobby/stage_select_items.h"

#include <algorithm>

#include "core/names/my_sprites.h"
#include "core/notice/simple_notice.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_mini_item.h"
#include "lobby/menu_manager.h"
#include "lobby/reward_icon.h"
#include "lobby/stage_info_manager.h"
#include "lobby/stage_rules.h"
#include "lobby/tab_btn.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/save_keys.h"
#include "puzzle/pumping_effect.h"
#include "tables/char_table.h"
#include "tables/rows/achieve_info.h"
#include "tables/stage_table.h"

namespace velmora {

namespace {

/// A boss ends each row of the road.
constexpr int kBossEvery = 10;
/// A claimed star reward stays plain to see.
constexpr float kClaimedAlpha = 0.6f;

}  // namespace

VELMORA_COMPONENT(ChapterItem, stageLabel, bgSprite, starSprite, nextSprite, stageRewardObj, selectSprite, bossSprite,
                  rewardIcon, SelectChapterItem);
VELMORA_COMPONENT(StarRewardItem, rewardIcon, starCntLabel, getBtnLabel, getBtnObj, GetStarReward);
VELMORA_COMPONENT(CharMiniEnemyItem, charMiniItem, levelLabel);
VELMORA_COMPONENT(ColorTabBtn, difficultyType, lockSprite, coverColorValue, OnDifficultyClick);

void ChapterItem::SetChapterItem(const StageInfo& stage) {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    // Stored first, because ShowRewardBubble and ShowSelected below read _stageInfo and _bestStage
    // instead of taking them as arguments.
    _stageInfo = stage;
    _bestStage = BestStageOf(profile, stage.DifficultyType);
    const ClearStageInfo* cleared = FindClearRecord(profile, stage);
    // A clear record outranks this in the choices below, so a best stage that has been won is
    // drawn as cleared, not as open.
    const bool isOpen = stage.StageNum == _bestStage;
    const bool isBoss = stage.ChapterStageNum % kBossEvery == 0;

    stageLabel->SetText(std::to_string(stage.ChapterStageNum));
    CommonData::ChangeLabel(stageLabel, LabelSize::Large,
                            cleared  ? LabelType::Normal
                            : isOpen ? LabelType::Point
                                     : LabelType::Disable,
                            true);
    bgSprite->SetSprite(cleared ? "btn_stage_clear" : isOpen ? "btn_stage_release" : "btn_stage_lock");
    // The clamp keeps the name within img_starset_01 to img_starset_03, whatever number the record
    // holds.
    starSprite->SetSprite(cleared ? Format("img_starset_0{0}", std::clamp(cleared->Star, 1, 3)) : "");
    nextSprite->SetSprite(cleared ? "img_railroad_a" : "img_railroad_n");
    nextSprite->SetActive(!isBoss);
    bossSprite->SetActive(isBoss);
    ShowRewardBubble(cleared);
    // Items come from a pool and may still carry the mark of an earlier use, so it is cleared
    // before the current stage sets it again.
    selectSprite->SetActive(false);
    if (profile.CurrStage == stage.StageNum) ShowSelected();
}

// With a best stage of 15, the rewards of stages 1 to 14 count as earned, and that of 15 still
// waits. Only the best stage's bubble pumps.
void ChapterItem::ShowRewardBubble(bool isCleared) {
    const StageInfo& stage = _stageInfo;
    // The best stage stays on a difficulty's last one after it is won.
    const bool isEarned =
        stage.StageNum < _bestStage || (isCleared && StageTable::instance->IsLastStage(stage.StageNum));
    stageRewardObj->SetActive(!isEarned && stage.SpRewardType != RewardType::None);
    stageRewardObj->SetSprite(stage.SpRewardType == RewardType::CharId ? "img_message_a" : "img_message_n");
    stageRewardObj->GetNode().Get<PumpingEffect>()->isDisable = stage.StageNum != _bestStage;
    rewardIcon->Show(RewardOf(stage.SpRewardType, stage.SpRewardValue, stage.SpRewardCount));
}

void ChapterItem::SelectChapterItem() {
    // An admin may choose a locked stage.
    if (_stageInfo.StageNum > _bestStage && !MenuManager::instance->IsAdmin()) return PlayRefusal();
    PlayClick();
    GD_UserInfo& profile = GameData::instance->userInfo;
    // Both are written: CurrStage is the stage that will be played, and the remembered one is what
    // ChangeStageDifficuity returns to when this difficulty's tab is chosen again.
    profile.CurrStage = RememberedStageOf(profile, _stageInfo.DifficultyType) = _stageInfo.StageNum;
    ShowSelected();
}

void ChapterItem::ShowSelected() {
    StageInfoManager& window = *StageInfoManager::instance;
    // The old mark goes off before the new one goes on, so choosing the same item twice leaves it
    // marked.
    if (window.CurrentSeletChapterItem) window.CurrentSeletChapterItem->selectSprite->SetActive(false);
    window.CurrentSeletChapterItem = this;
    selectSprite->SetActive(true);
    window.ShowStageEnemy(_stageInfo.EnemySpawnInfoList);
}

void StarRewardItem::SetStarReward(const ChapterRewardInfo& info) {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    _chapterRewardInfo = info;
    const bool isClaimed = IsStarRewardClaimed(profile, info);
    const bool isClaimable = IsStarRewardClaimable(profile, info);
    starCntLabel->SetText(std::to_string(info.StarCount));
    rewardIcon->Show(RewardOf(info.RewardType, info.RewardValue, info.RewardCount));
    rewardIcon->SetTaken(isClaimed, kClaimedAlpha);
    getBtnObj->SetActive(!isClaimed);
    getBtnObj->SetSprite(isClaimable ? "btn_05_n" : "btn_05_d");
    getBtnObj->GetNode().Get<PumpingEffect>()->isDisable = !isClaimable;
    CommonData::ChangeLabel(getBtnLabel, LabelSize::Small, isClaimable ? LabelType::Point : LabelType::Disable, true);
}

// Tests the claim again on each click, so a claimed reward or one short of stars does nothing. The
// key must be in GetChapterRewardList before SetStarReward redraws, or the button would still
// offer the reward. The hero is presented last, and only if GrantReward reported a new one.
void StarRewardItem::GetStarReward() {
    GD_UserInfo& profile = GameData::instance->userInfo;
    const ChapterRewardInfo info = _chapterRewardInfo;
    if (!IsStarRewardClaimable(profile, info)) return;
    const Reward reward = RewardOf(info.RewardType, info.RewardValue, info.RewardCount);
    const bool isNewHero = GrantReward(reward);
    profile.GetChapterRewardList.push_back(StarRewardKey(info));
    if (reward.type == RewardType::CharId) CommonData::CheckClearAchieve(AchieveType::CharAccu, reward.amount);
    SetStarReward(info);
    MoneyManager::instance->UpdateMoney();
    CommonData::CheckFreeProducts();
    AnnounceReward(reward);
    if (isNewHero) ShowNewHeroes({DisplayRecord(reward.charId)});
}

// The cost is written after the card is filled, so that it replaces the card's own figure; a
// negative MP is shown as 0.
void CharMiniEnemyItem::SetCharMiniItem(const GD_Char& enemy) {
    charMiniItem->SetCharMiniItem(enemy);
    // The card has applied the hero team's discounts, which are not the enemy's.
    charMiniItem->mpLabel->SetText(std::to_string(std::max(CharTable::instance->GetCharInfo(enemy.CharId).MP, 0)));
    levelLabel->SetText(Format("Lv.{0}", enemy.Level));
}

void ColorTabBtn::SetLock(bool isLock) {
    _isLock = isLock;
    lockSprite->SetActive(isLock);
}

void ColorTabBtn::SelectTab(bool isInit, bool isButtonSound) {
    // The lock stops clicks only. The window's own first selection passes isInit and goes through
    // even on a locked tab.
    if (!isInit && _isLock) {
        const bool isHard = difficultyType == DifficultyType::Hard;
        return SimpleNotice::instance->AddNotice(Tr(isHard ? "NoticeTicker/HardOpen" : "NoticeTicker/HellOpen"));
    }
    if (isButtonSound) PlayClick();
    GetNode().Get<TabBtn>()->SelectTab(LabelSize::XLarge);
    // Runs after TabBtn has restyled the whole row, and repaints every difficulty tab in it, not
    // just the chosen one.
    for (const Ref<Node>& sibling : GetNode().Parent()->Children()) {
        if (const auto tab = sibling->Get<ColorTabBtn>()) tab->ShowCoverColor();
    }
    StageInfoManager::instance->ChangeStageDifficuity(difficultyType);
}

void ColorTabBtn::ShowCoverColor() {
    GetNode().Get<Image>()->color = MySprites::HexToColor(coverColorValue);
}

}  // namespace velmora
