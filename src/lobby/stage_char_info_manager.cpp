/*
 * Fills the stage preparation window and starts the battle from it. Opening and paging both go
 * through ShowStage, which loads one table row into StageInfo and redraws both teams and the boss
 * area, so StageInfo must be set before the enemy and boss methods run. The cards come from
 * Pool_UI and have to be despawned before new ones are spawned into the same parents. Paging
 * changes only what is shown; the profile's CurrStage is written when OnBattleStartButton accepts
 * the stage.
 */
#include "lobby/stage_char_info_manager.h"

#include <limits>

#include "battle/units/char_stat.h"
#include "battle/units/pool_ui.h"
#include "core/my_strings.h"
#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_setting_manager.h"
#include "heroes/hero_card.h"
#include "heroes/hero_records.h"
#include "heroes/stage_deck_char_item.h"
#include "lobby/lobby_actions.h"
#include "lobby/rewards.h"
#include "lobby/stage_clear_info.h"
#include "lobby/stage_enemy_item.h"
#include "lobby/stage_info_manager.h"
#include "lobby/stage_rules.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "tables/char_table.h"
#include "tables/char_texts.h"
#include "tables/stage_table.h"

namespace velmora {

namespace {

GD_UserInfo& Profile() {
    return GameData::instance->userInfo;
}

DifficultyType Difficulty() {
    return StageInfoManager::instance->CurrDifficultyType();
}

// The tip is looked up only when the row's StageTip is 1. A text equal to MyStrings::None counts
// as no tip too, and the empty result makes ShowEnemyChar hide tipObj.
std::string TipOf(const StageInfo& stage) {
    const std::string tip = stage.StageTip == 1 ? Tr("StageTip/" + stage.StageId) : "";
    return tip == MyStrings::None ? "" : tip;
}

}  // namespace

VELMORA_COMPONENT(StageCharInfoManager, myTeamGrid, teamSlots, locks, enemyTeamGrid, stageLabel, difficultyLabel,
                  teamPowerLabel, enemyTeamPowerLabel, tipLabel, stageBossLevelLabel, tipObj, stageBossObj,
                  stageEnemyCampObj, stageBossSprite, stageEnemyCampSprite, nextButton, prevButton, OnShowBossCharInfo,
                  OnNextButtonClick, OnPrevButtonClick, OnDeckSettingButton, OnBattleStartButton, OnCloseButtonClick);

void StageCharInfoManager::InitStageCharInfo(CloseCallback callback) {
    BeginPopup(std::move(callback));
    _hasPaged = false;
    _isStageCharInfoManagerActive = true;
    ShowStage(Profile().CurrStage);
    CommonData::CheckCharUpgradeable();
}

void StageCharInfoManager::DestroyMe() {
    RemoveStageCharInfo();
    _isStageCharInfoManagerActive = false;
    EndPopup();
}

void StageCharInfoManager::ShowStage(int stageNum) {
    StageInfo = StageTable::instance->GetStageInfoSimple(stageNum);
    stageLabel->SetText(Tr("UIStage/STAGE_LBL_Title", StageInfo.Chapter, StageInfo.ChapterStageNum));
    ShowDifficulty(*difficultyLabel, Difficulty());
    ShowPageArrow(*prevButton, IsStageOpen(Profile(), Difficulty(), stageNum - 1));
    ShowPageArrow(*nextButton, IsStageOpen(Profile(), Difficulty(), stageNum + 1));
    for (const Ref<Node>& lock : locks) lock->SetActive(false);
    RemoveStageCharInfo();
    ShowDeckChar();
    ShowEnemyChar();
    SetBossChar();
}

// Clears both teams at once, so a caller that wants the window to stay filled must call
// ShowDeckChar and ShowEnemyChar afterwards. The boss area is not touched.
void StageCharInfoManager::RemoveStageCharInfo() {
    for (const Ref<Node>& slot : teamSlots) Pool_UI::Get().DespawnChildrenOf(slot);
    Pool_UI::Get().DespawnChildrenOf(enemyTeamGrid->NodeRef());
}

void StageCharInfoManager::ShowDeckChar() {
    const std::vector<std::string> team = GameData::instance->GetCurrentTeamExceptNone();
    // The smaller size bounds the loop: with three heroes and five slots only slots 0 to 2 are
    // filled, and heroes beyond the last slot get no card.
    for (size_t slot = 0; slot < std::min(team.size(), teamSlots.size()); ++slot) {
        const GD_Char hero = GameData::instance->GetGDCharFromObjectId(team[slot]);
        if (hero.objectId.empty()) continue;
        const auto card = Pool_UI::Get().Spawn<StageDeckCharItem>("StageDeckCharItem", teamSlots[slot]);
        card->GetNode().SetLocalScale(1);  // The PvP preview borrows the same cards.
        card->IsPvPEnemy = false;
        card->SetStageDeckCharItem(hero);
    }
    UpdateTeamPower();
}

void StageCharInfoManager::UpdateTeamPower() {
    teamPowerLabel->SetText(std::to_string(CharSettingManager::GetTeamPower()));
}

// Unlike a card's own fill, which divides by the computed attack speed, this refresh divides by the table row's.
void StageCharInfoManager::UpdateCharPower() {
    for (const auto& card : myTeamGrid->GetAllInChildren<StageDeckCharItem>()) {
        // The hero is read again by objectId, so that the power below is worked out from the
        // current record.
        card->SetStageDeckCharItem(GameData::instance->GetGDCharFromObjectId(card->gd_Char().objectId));
        const int power = PowerOf(DetailStats(card->gd_Char(), HeroOwner::Player), card->charInfo().AtkSpeed);
        ShowPowerBesideIcon(*card->levelLabel, *card->powerSpriteObj, power, std::numeric_limits<float>::max());
    }
}

Ref<Node> StageCharInfoManager::FindCharObjByCharId(std::string_view charId) const {
    Ref<Node> found;
    for (const auto& card : myTeamGrid->GetAllInChildren<StageDeckCharItem>()) {
        // The first card is taken as the fallback and a later match replaces it: searching for B
        // among A, B and C takes A, then B. With no cards the result stays empty.
        if (!found || card->gd_Char().CharId == charId) found = card->formalCharItemObj;
    }
    return found;
}

void StageCharInfoManager::ShowEnemyChar() {
    // A stage counts as cleared only below the best one: with a best stage of 8, stage 7 loses its
    // new marks and stage 8 keeps them.
    const bool isCleared = StageInfo.StageNum < BestStageOf(Profile(), Difficulty());
    for (const EnemySpawnInfo& group : StageInfo.EnemySpawnInfoList) {
        const auto card = Pool_UI::Get().Spawn<StageEnemyItem>("StageEnemyItem", enemyTeamGrid->NodeRef());
        card->SetStageEnemyItem(DisplayRecord(group.E_CharId, group.E_Lv), EnemyPower(StageInfo, group),
                                group.E_New == 1 && !isCleared);
    }
    enemyTeamGrid->Reposition();
    enemyTeamPowerLabel->SetText(std::to_string(GetStageEnemyTeamPower(StageInfo)));
    tipLabel->SetText(TipOf(StageInfo));
    tipObj->SetActive(!tipLabel->Text().empty());
}

void StageCharInfoManager::SetBossChar() {
    const bool hasBoss = HasBoss(StageInfo);
    stageBossObj->SetActive(hasBoss);
    stageEnemyCampObj->SetActive(!hasBoss);
    if (!hasBoss) return stageEnemyCampSprite->SetSprite("ico_" + StageInfo.CampSpawnInfo.Camp_CharId);
    const CharInfo& boss = CharTable::instance->GetCharInfo(StageInfo.BossSpawnInfo.Boss_CharId);
    stageBossSprite->SetSprite(PortraitSpriteName(boss));
    stageBossLevelLabel->SetText(std::to_string(BossPower(StageInfo)));
}

void StageCharInfoManager::OnShowBossCharInfo() {
    const BossSpawnInfo& boss = StageInfo.BossSpawnInfo;
    PopupManager::instance->ShowCharInfoManager(PopupCharInfoType::BossEnemyChar,
                                                DisplayRecord(boss.Boss_CharId, boss.Boss_Lv));
}

void StageCharInfoManager::OnDeckSettingButton() {
    PlayClick();
    PopupManager::instance->ShowCharSettingManager();
}

void StageCharInfoManager::TurnTo(int stageNum) {
    // The stage is checked again here, so a press towards a closed stage is refused before
    // StageInfo changes.
    if (!IsStageOpen(Profile(), Difficulty(), stageNum)) return PlayRefusal();
    PlayClick();
    _hasPaged = true;
    ShowStage(stageNum);
}

void StageCharInfoManager::OnBattleStartButton() {
    // Only a window that has been paged is held to the best stage. With a best stage of 12, paging
    // to 13 and pressing start gets the notice, while a window that opened on 13 starts it.
    if (_hasPaged && StageInfo.StageNum > BestStageOf(Profile(), Difficulty())) {
        return SimpleNotice::instance->AddNotice(Tr("NoticeTicker/NextStageFail"));
    }
    DestroyMe();
    // StageInfo is held by value and is still readable after DestroyMe. CurrStage must be written
    // before the branch below, because NextStage starts the stage that it names.
    Profile().CurrStage = StageInfo.StageNum;
    StageInfoManager::instance->CurrChapter = StageInfo.Chapter;
    // Reading the flag also clears it, so a later opening goes through BattleStart unless a result
    // screen sets it again.
    if (std::exchange(IsBattle, false)) {
        StageClearInfo::instance->NextStage();
    } else {
        StageInfoManager::instance->BattleStart();
    }
}

}  // namespace velmora
