/*
 * Pays out what a beaten enemy yields in a stage: coins, whose count is drawn at random and whose
 * value comes from the stage's row, and sometimes a capsule. AddStageEnemyGetGoldAndCapsule draws
 * both, books the gold and shows it, and only then decides whether the capsule is granted. The
 * other two entry points just hand coins to the effect and book nothing themselves.
 */
#include "battle/units/buff_utils.h"
#include "battle/units/pool_ui.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "player/balance.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "puzzle/game_money_get_eff.h"
#include "puzzle/puzzle_manager.h"
#include "shop/capsule_item.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

struct Coins {
    int count = 0;
    double value = 0;
};

const StageInfo& CurrentStage() {
    return StageTable::instance->GetStageInfoSimple(GameData::instance->userInfo.CurrStage);
}

Coins DrawCoins(bool isBoss, bool isCamp) {
    const CommonConstants& table = *CommonTable::instance;
    const StageInfo& stage = CurrentStage();
    // The boss test comes first, so an enemy that is flagged as boss and camp draws a boss's
    // coins.
    if (isBoss)
        return {Random::Range(table.MinBossRewardGoldDropCount, table.MaxBossRewardGoldDropCount),
                stage.BossRewardGold};
    if (isCamp)
        return {Random::Range(table.MinCampRewardGoldDropCount, table.MaxCampRewardGoldDropCount),
                stage.CampRewardGold};
    return {Random::Range(table.MinEnemyRewardGoldDropCount, table.MaxEnemyRewardGoldDropCount), stage.EnemyRewardGold};
}

/// 0 for none.
int DrawCapsuleGrade(const CharInfo& enemy) {
    if (enemy.IsBoss) return CommonData::GetRandomGrade(CommonTable::instance->BossRewardChestDropRate, 0);
    // A camp that is no boss yields grade 0 without a draw.
    return enemy.IsCamp ? 0 : CommonData::GetRandomGrade(CommonTable::instance->EnemyRewardCapsuleDropRate, 0);
}

void Lob(Coins coins, Ref<Node> from) {
    if (GameMoneyGetEff::instance) GameMoneyGetEff::instance->ShowGold(from->Position(), coins.count, coins.value);
}

void GiveCapsule(int grade, Ref<Node> from, PuzzleManager& board) {
    // Grades count from 1 and the table from 0, so grade 3 raises the counter at index 2. The
    // caller has to turn grade 0 away.
    AddToBalance(GameData::instance->userInfo.HaveCapsuleCnt.*kCapsuleCountsByGrade[grade - 1], 1);
    ++board.GetStageCapsuleCnt;

    const Ref<CapsuleItem> capsule = Pool_UI::Get().Spawn<CapsuleItem>(MyStrings::CapsuleItem, board.getStageItemTr);
    capsule->GetNode().SetLocalScale(1);
    // The fighter is placed for the main camera and the capsule for the UI camera, so the position
    // passes through screen space, which both can convert.
    capsule->GetNode().SetPosition({Camera::Ui()->ScreenToWorld(Camera::Main()->WorldToScreen(from->Position())), 0});
    capsule->Init(static_cast<CapsuleType_P>(grade), board.normalCapsuleObj);
}

}  // namespace

void BuffUtils::AddStageEnemyGetGoldAndCapsule(Ref<Node> tr, const CharInfo& charInfo, bool isClone) {
    // Fighters also meet where there is no board, and so nothing to earn.
    if (!PuzzleManager::instance) return;
    PuzzleManager& board = *PuzzleManager::instance;
    const Coins coins = DrawCoins(charInfo.IsBoss, charInfo.IsCamp);
    const int grade = DrawCapsuleGrade(charInfo);
    AddToBalance(board.RealGetStageGoldValue, coins.count, ToInt(coins.value));
    Lob(coins, tr);

    // Bosses ignore the limit. With a MaxCapsuleCount of 3, another enemy still grants a capsule
    // at a count of 2, but not at 3.
    const bool isAtLimit = !charInfo.IsBoss && board.GetStageCapsuleCnt >= CurrentStage().MaxCapsuleCount;
    // The gold is booked by now, so a clone still earns coins but never a capsule.
    if (grade == 0 || isAtLimit || isClone) return;
    if (grade <= std::ssize(kCapsuleCountsByGrade)) GiveCapsule(grade, tr, board);
    PlayReward();
}

void BuffUtils::AddCharSkillGetGold(Ref<Node> tr, double goldValue) {
    Lob({CommonTable::instance->SkillGetGoldCount, goldValue}, tr);
}

void BuffUtils::AddStageEnemyGetGold(Ref<Node> tr, bool isBoss) {
    Lob(DrawCoins(isBoss, false), tr);
}

}  // namespace velmora
