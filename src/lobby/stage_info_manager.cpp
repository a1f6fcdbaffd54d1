/*
 * Runs the stage select window: it turns the profile's current stage into a page of stage items,
 * star rewards and enemy cards, and leads from there into battle. Opening selects a difficulty
 * tab, the tab calls ChangeStageDifficuity, and that ends in ShowChapter, which redraws the page;
 * the arrows reach ShowChapter through MoveChapter. The spawned items write the player's choice
 * back into the profile and into CurrentSeletChapterItem. Closing the window and starting a battle
 * both go through SaveAndClose, which stores the profile locally.
 */
#include "lobby/stage_info_manager.h"

#include "battle/flow/battle_bg.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene_warp.h"
#include "battle/units/pool_ui.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/assets/bundle.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/hero_records.h"
#include "lobby/lobby_actions.h"
#include "lobby/lobby_char_manager.h"
#include "lobby/menu_manager.h"
#include "lobby/popup_star_info.h"
#include "lobby/rewards.h"
#include "lobby/stage_char_info_manager.h"
#include "lobby/stage_rules.h"
#include "lobby/stage_select_items.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "tables/chapter_reward_table.h"
#include "tables/char_texts.h"
#include "tables/stage_table.h"

namespace velmora {

namespace {

// With the twenty stages of a chapter this is 3 * 20 = 60, the right-hand figure of a star label
// such as "41/60".
constexpr int kStarsPerChapter = 3 * kStagesPerChapter;

GD_UserInfo& Profile() {
    return GameData::instance->userInfo;
}

}  // namespace

VELMORA_COMPONENT(StageInfoManager, chapterGrid, chapterLabel, currentStarLabel, landscape, prevSprite, nextSprite,
                  prevRewardNoticeSprite, nextRewardNoticeSprite, stageEnemyChars, starRewards, difficultyTabButtons,
                  MoveChapter, OnStarInfoButtonClick, BattleReady, OnCloseButtonClick);

// The tab of the current difficulty does the drawing, because its SelectTab calls back into
// ChangeStageDifficuity. Passing true for isInit skips the tab's lock test, and false keeps the
// opening silent.
void StageInfoManager::InitStageInfo(CloseCallback callback) {
    BeginPopup(std::move(callback));
    for (const auto& tab : difficultyTabButtons) {
        tab->SetLock(!IsDifficultyOpen(Profile(), tab->difficultyType));
        if (tab->difficultyType == _currDifficultyType) tab->SelectTab(true, false);
    }
}

// Brings the lobby characters back, which a battle start must not do, so DelayedBattleStart calls
// SaveAndClose instead.
void StageInfoManager::DestroyMe() {
    LobbyCharManager::instance->ReSpawnLobbyChars();
    SaveAndClose();
}

void StageInfoManager::SaveAndClose() {
    DestroyChapterItem();
    CommonData::CheckCharUpgradeable();
    CommonData::SaveUserInfoInLocal();
    EndPopup();
}

// CurrStage and _currDifficultyType must both be set before ShowChapter: the items compare
// themselves with the first, and stages and rewards are picked by the second.
void StageInfoManager::ChangeStageDifficuity(DifficultyType type) {
    Profile().CurrStage = RememberedStageOf(Profile(), type);
    const StageInfo& stage = StageTable::instance->GetStageInfoSimple(Profile().CurrStage);
    _currDifficultyType = stage.DifficultyType;
    ShowChapter(stage.Chapter);
}

void StageInfoManager::MoveChapter(MoveChapterType type) {
    // On chapter 1, Prev gives 0 and is refused; on the last chapter, so is Next. Turning the page
    // leaves the profile's CurrStage as it was.
    const int chapter = CurrChapter + (type == MoveChapterType::Next ? 1 : -1);
    if (chapter < 1 || chapter > StageTable::instance->GetMaxChapter()) return PlayRefusal();
    PlayClick();
    ShowChapter(chapter);
}

void StageInfoManager::ShowChapter(int chapter) {
    CurrChapter = chapter;
    chapterLabel->SetText(Tr("UIStage/STAGE_LBL_Chapter", chapter));
    ShowPageArrow(*prevSprite, chapter > 1);
    ShowPageArrow(*nextSprite, chapter < StageTable::instance->GetMaxChapter());
    ShowLandscape();
    ShowChapterItem();
    ShowStageStarReward(chapter, _currDifficultyType);
    FindChapterRewardInOtherStage();
}

std::shared_ptr<const Bundle> StageInfoManager::LandscapeBundle(int chapter) {
    return Bundle::Open(Bundle::PathOf(BattleBg::GetBattleBgBundleFormat(chapter)));
}

const SpriteFrame* StageInfoManager::Landscape(const Bundle& bundle, int chapter) {
    return bundle.Sprites().Find(BattleBg::GetBattleBgTotalImageName(chapter, "bg"));
}

void StageInfoManager::ShowLandscape() {
    const std::shared_ptr<const Bundle> bundle = LandscapeBundle(CurrChapter);
    landscape->SetSprite(Landscape(*bundle, CurrChapter), bundle);
}

// Starts from the same remembered stage that ChangeStageDifficuity would pick, but changes neither
// the profile nor the window. A star reward without a charId adds no picture.
std::vector<const SpriteFrame*> StageInfoManager::SpritesInFirstView(
    std::shared_ptr<const Bundle>& landscapeBundle) const {
    const StageInfo& stage =
        StageTable::instance->GetStageInfoSimple(RememberedStageOf(Profile(), _currDifficultyType));
    std::vector<const SpriteFrame*> sprites;
    landscapeBundle = LandscapeBundle(stage.Chapter);
    if (landscapeBundle) sprites.push_back(Landscape(*landscapeBundle, stage.Chapter));
    const auto portrait = [&](const GD_Char& hero) { sprites.push_back(FindSprite(PortraitSpriteName(RowOf(hero)))); };
    for (const auto& info :
         ChapterRewardTable::instance->GetChapterRewardInfoByChapter(stage.Chapter, stage.DifficultyType)) {
        const Reward reward = RewardOf(info.RewardType, info.RewardValue, info.RewardCount);
        if (!reward.charId.empty()) portrait(DisplayRecord(reward.charId));
    }
    for (const EnemySpawnInfo& group : stage.EnemySpawnInfoList) portrait(DisplayRecord(group.E_CharId, group.E_Lv));
    return sprites;
}

// The item whose stage is CurrStage selects itself while it is being filled, which also fills the
// enemy cards. On a page without that stage nothing is selected, and the enemy cards keep what
// they showed.
void StageInfoManager::ShowChapterItem() {
    DestroyChapterItem();
    for (const StageInfo& stage : StageTable::instance->GetChapterStageList(CurrChapter, _currDifficultyType)) {
        Pool_UI::Get().Spawn<ChapterItem>("ChapterItem", chapterGrid->NodeRef())->SetChapterItem(stage);
    }
    chapterGrid->Reposition();
}

void StageInfoManager::DestroyChapterItem() {
    // Despawned items go back to the pool, so a kept reference would let ShowSelected switch off
    // the mark of an item that may by then stand for another stage.
    CurrentSeletChapterItem = nullptr;
    Pool_UI::Get().DespawnChildrenOf(chapterGrid->NodeRef());
}

void StageInfoManager::ShowStageStarReward(int chapter, DifficultyType type) {
    currentStarLabel->SetText(Format("{0}/{1}", ChapterStars(Profile(), chapter, type), kStarsPerChapter));
    ShowStarRewards(chapter, type);
}

void StageInfoManager::ShowStarRewards(int chapter, DifficultyType type) {
    // The loop asks at() for every slot, so the table must give the chapter and difficulty at
    // least kStarRewardSlots rewards.
    const auto rewards = ChapterRewardTable::instance->GetChapterRewardInfoByChapter(chapter, type);
    for (size_t slot = 0; slot < kStarRewardSlots; ++slot) starRewards[slot]->SetStarReward(rewards.at(slot));
}

void StageInfoManager::FindChapterRewardInOtherStage() {
    // Only the lowest waiting chapter is reported. On chapter 5 with rewards waiting in 3 and 8 it
    // is 3, so only the previous side is marked; 0 marks neither.
    const int waiting = OtherChapterWithStarReward(Profile(), CurrChapter, _currDifficultyType);
    prevRewardNoticeSprite->SetActive(waiting > 0 && waiting < CurrChapter);
    nextRewardNoticeSprite->SetActive(waiting > CurrChapter);
}

void StageInfoManager::ShowStageEnemy(const std::vector<EnemySpawnInfo>& groups) {
    for (size_t slot = 0; slot < stageEnemyChars.size(); ++slot) {
        stageEnemyChars[slot]->SetActive(slot < groups.size());
        if (slot >= groups.size()) continue;
        stageEnemyChars[slot]->SetCharMiniItem(DisplayRecord(groups[slot].E_CharId, groups[slot].E_Lv));
    }
}

void StageInfoManager::OnStarInfoButtonClick() {
    PlayClick();
    PopupManager::instance->ShowpopupStarInfoObj(StarTimeRewardType::Stage);
}

void StageInfoManager::BattleReady() {
    PlayClick();
    // Left over from a result screen, it would start the battle with the lobby still in front of it.
    StageCharInfoManager::instance->IsBattle = false;
    PopupManager::instance->ShowStageCharInfoManager();
}

void StageInfoManager::BattleStart() {
    LobbyCharManager::instance->DespwanLobbyChars();
    PlayClick();
    Scheduler::Run(DelayedBattleStart());
}

// The window stays open through the wait and closes only once the battle has been started.
Routine StageInfoManager::DelayedBattleStart() {
    BattleSceneWarp::instance->Init();
    co_await Seconds(kTransitionSeconds);
    MenuManager::instance->LeaveForBattle();
    BattleManager::instance->StartStageBattle();
    SaveAndClose();
    SoundManager::instance->PlayBgm(BgmType::Stage);
}

void StageInfoManager::SetNewStageEnemyList() {
    const StageInfo& stage = StageTable::instance->GetStageInfoSimple(Profile().CurrStage);
    // The call also records the enemies in the profile, so it does more than read it.
    for (const EnemySpawnInfo& group : RegisterNewEnemies(Profile(), stage)) NewStageEnemyList.push_back(group);
}

}  // namespace velmora
