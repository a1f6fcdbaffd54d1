/*
 * Rolls the content of a capsule and shows it on a card. The hero card rolls a grade, which sets
 * the number of copies and the hero; the money card rolls an amount and grants it. Each call is a
 * new roll, so call once per capsule.
 */
#include "shop/capsule_cards.h"

#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/reward_icon.h"
#include "lobby/stage_info_manager.h"
#include "player/common_data.h"
#include "shop/capsule_rules.h"
#include "tables/common_table.h"

namespace velmora {

VELMORA_COMPONENT(GetCapsuleCharItem, rewardIcon, nameLabel, capsuleSprite);
VELMORA_COMPONENT(GetCapsuleMoneyItem, rewardIcon, nameLabel, capsuleSprite);

void CapsuleCard::Show(CapsuleType_P grade, const Reward& reward, const std::string& name) {
    rewardIcon->Show(reward);
    nameLabel->SetText(name);
    // None keeps the sprite already in place; a grade of value 2 gives "img_capsule_02_n".
    if (grade != CapsuleType_P::None) capsuleSprite->SetSprite(Format("img_capsule_0{0}_n", static_cast<int>(grade)));
}

void GetCapsuleCharItem::SetGetCapsuleCharItem(CapsuleType_P grade, int defaultCount) {
    const CommonConstants& constants = *CommonTable::instance;
    const auto chances = CapsuleHeroChances(constants, grade, !CommonData::GetableLegendCharList().empty());
    // The chances sum to 100, so that every roll is a grade's.
    const int heroGrade = CommonData::GetRandomGrade(chances, 1);
    // The caller's count applies only when the rules give no number for this grade and difficulty.
    const int copies = CapsuleHeroCopies(constants, heroGrade, StageInfoManager::instance->CurrDifficultyType())
                           .value_or(defaultCount);
    const std::string heroId = CommonData::CreateCharByGrade_Capsule(heroGrade, copies).objectId;
    Show(grade, {RewardType::CharId, copies, heroId}, Tr("CharName/" + heroId));
}

void GetCapsuleMoneyItem::SetGetCapsuleMoneyItem(RewardType type, CapsuleType_P grade) {
    // Every type other than Gold is granted and shown as Cash.
    const bool isGold = type == RewardType::Gold;
    const int amount =
        RollCapsuleMoney(*CommonTable::instance, type, grade, StageInfoManager::instance->CurrDifficultyType());
    const Reward money{isGold ? RewardType::Gold : RewardType::Cash, amount, {}};
    // The same Reward is granted and shown, so the card matches what the player receives.
    GrantReward(money);
    Show(grade, money, Tr(isGold ? "UICommon/LBL_Gold" : "UICommon/LBL_Cash"));
}

}  // namespace velmora
