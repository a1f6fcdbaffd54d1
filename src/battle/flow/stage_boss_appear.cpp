/*
 * Fills and shows the boss banner. InitWithStageInfo sets portrait and name on each call but picks
 * a talk line only when the banner was hidden, so DestroyMe has to come between two bosses for the
 * second to speak. UpdateHp may be called at any rate, as it only writes the bar and the label.
 */
#include "battle/flow/stage_boss_appear.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/enemy_info.h"
#include "core/my_strings.h"
#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "core/utils/num_utils.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/widget_tween.h"
#include "heroes/char_info_manager.h"

namespace velmora {

VELMORA_COMPONENT(StageBossAppear, pivotObj, bossImage, nameLabel, hpLabel, bossTalkLabel, hpBar, talk,
                  OnShowBossCharInfo);

void StageBossAppear::InitWithStageInfo(const std::string& charId) {
    // The sprite is the character's atlas name plus a form: "_2" for an evolved id, "_1"
    // otherwise.
    bossImage->SetSprite(MyStrings::GetCharAtlasCharId(charId) + (MyUtils::IsEvolveCharId(charId) ? "_2" : "_1"));
    nameLabel->SetText(Tr("CharName/" + charId));
    if (pivotObj->ActiveSelf()) return;

    pivotObj->SetActive(true);
    const std::string sheet = Random::Range(0, 2) == 0 ? "CharSkillTalk/" : "CharGeneralTalk/";
    bossTalkLabel->SetText(Tr(sheet + MyStrings::GetAnimCharId(charId)));
    talk->Get<TweenAlpha>()->Restart();
}

void StageBossAppear::UpdateHp(double current, double total) {
    // The bar takes a fraction, so 300 of 1200 shows as 0.25; total must not be zero.
    hpBar->SetValue(static_cast<float>(current / total));
    hpLabel->SetText(Format("{0}/{1}", NumUtils::NumToString(current), NumUtils::NumToString(total)));
}

void StageBossAppear::DestroyMe() {
    pivotObj->SetActive(false);
}

void StageBossAppear::OnShowBossCharInfo() {
    // Once the battle is decided its end must play out, or the result screen would find the board paused.
    if (BattleManager::instance->IsBattleDone) return;
    // Read at the tap from the current wave, not remembered from InitWithStageInfo.
    const BossSpawnInfo& boss = BattleManager::instance->CurrentWave().BossSpawnInfo;
    PauseAndShowEnemyInfo(PopupCharInfoType::BossEnemyChar, EnemyRecord(boss.Boss_CharId, boss.Boss_Lv));
}

}  // namespace velmora
