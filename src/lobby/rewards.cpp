/*
 * Brings the rewards of different tables into one form, then grants, announces or explains them.
 * RewardOf sorts out what the table's text means, so the later steps only look at the type, the
 * amount and the hero's id. Granting changes the player's data and shows nothing; the notices and
 * popups are separate calls for the screen to make.
 */
#include "lobby/rewards.h"

#include "core/notice/simple_notice.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/base/strings.h"
#include "heroes/char_info_manager.h"
#include "heroes/hero_records.h"
#include "heroes/popup_new_char.h"
#include "player/balance.h"
#include "player/game_data.h"
#include "player/gold_scale.h"
#include "shop/chest_kind.h"
#include "tables/char_table.h"

namespace velmora {

namespace {

// Points into the profile itself, so that the caller can change the balance in place. Heroes and
// other types have no single number to point at and give null.
int* BalanceOf(GD_UserInfo& profile, RewardType type) {
    switch (type) {
        case RewardType::Gold: return &profile.Gold;
        case RewardType::Cash: return &profile.FreeCash;
        case RewardType::NormalCharChest: return &profile.HaveChestCnt.NormalCharChestCnt;
        case RewardType::RareCharChest: return &profile.HaveChestCnt.RareCharChestCnt;
        case RewardType::EpicCharChest: return &profile.HaveChestCnt.EpicCharChestCnt;
        case RewardType::LegendCharChest: return &profile.HaveChestCnt.LegendCharChestCnt;
        default: return nullptr;
    }
}

// Has to accept the same types as BalanceOf. Otherwise IsGrantable would promise a reward for
// which GrantReward adds nothing.
bool IsAmount(RewardType type) {
    return IsGrantedAmount(type);
}

}  // namespace

Reward RewardOf(RewardType type, const std::string& value, int count) {
    if (type == RewardType::CharId) return {type, count, value};
    // Only amounts are parsed, so text in the row of another type cannot throw; such a reward gets
    // 0. The count is ignored here, as it belongs to heroes.
    return {type, IsAmount(type) ? ParseInt(value) : 0, {}};
}

Reward WithGoldScale(Reward reward) {
    if (reward.type == RewardType::Gold) {
        // Widened before multiplying: 1,500,000,000 at a scale of 2 would not fit an int. Apply it
        // once per reward, since a second call would scale the gold again.
        reward.amount = Saturated(std::int64_t{reward.amount} * GoldScale(GameData::instance->userInfo));
    }
    return reward;
}

// The numbers serve twice: RewardIcon builds sprite names from them, and ShowRewardInfo casts them
// to ChestBoxInfoType.
int ChestRank(RewardType type) {
    switch (type) {
        case RewardType::NormalCharChest: return 1;
        case RewardType::RareCharChest: return 2;
        case RewardType::EpicCharChest: return 3;
        case RewardType::LegendCharChest: return 4;
        default: return 0;
    }
}

bool IsGrantable(const Reward& reward) {
    return reward.type == RewardType::CharId ? !reward.charId.empty() : IsAmount(reward.type);
}

bool GrantReward(const Reward& reward) {
    if (reward.type == RewardType::CharId)
        return !reward.charId.empty() && GrantHero(reward.charId, reward.amount).isNew;
    // Money and chests never count as a new hero, so this path ends in false whether or not there
    // was a balance to add to.
    if (int* balance = BalanceOf(GameData::instance->userInfo, reward.type)) AddToBalance(*balance, reward.amount);
    return false;
}

void AnnounceReward(const Reward& reward, float delay) {
    const std::string amount = std::to_string(reward.amount);
    // A hero is announced by id with the copies as amount; 500 gold passes "500" for both.
    const std::string& subject = reward.charId.empty() ? amount : reward.charId;
    if (delay > 0) {
        SimpleNotice::instance->DelayedAddSimpleNoticeWithRewardType(reward.type, subject, amount, true, delay);
    } else {
        SimpleNotice::instance->AddSimpleNoticeWithRewardType(reward.type, subject, amount);
    }
}

void ShowRewardInfo(const Reward& reward) {
    if (reward.type == RewardType::CharId) {
        PopupManager::instance->ShowCharInfoManager(PopupCharInfoType::DummyChar, DisplayRecord(reward.charId));
    } else if (const int rank = ChestRank(reward.type)) {
        PlayClick();
        PopupManager::instance->ShowpopupChestBoxDescObj({}, static_cast<ChestBoxInfoType>(rank));
    }
}

void ShowNewHeroes(const std::vector<GD_Char>& heroes) {
    if (heroes.empty()) return;
    // The whole list is handed over before the popup opens with the first hero, so that it has the
    // others to go on to.
    PopupNewChar::instance->NewGetCharList = heroes;
    PopupManager::instance->ShowPopupNewChar(heroes.front());
}

GD_Char DisplayRecord(const std::string& charId, int level) {
    GD_Char record = MakeHero(CharTable::instance->GetCharInfo(charId), 0, true);
    record.Level = level;
    return record;
}

}  // namespace velmora
