/*
 * Turns a reward list from the server into granted rewards and tells the player.
 * BeginRewardRequest comes before a request and puts up the loading blocker; ReceiveRewards takes
 * the reply, has ProcessReward check and grant it, saves, and opens the message box whose
 * confirmation runs the announcements and then the caller's callback.
 */
#include "online/server_rewards.h"

#include "core/list_helper.h"
#include "core/my_debug.h"
#include "core/popups/popup_manager.h"
#include "engine/base/strings.h"
#include "lobby/lobby_actions.h"
#include "player/common_data.h"
#include "player/money_manager.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

constexpr float kSecondsBetweenLines = 0.2f;

// A hero entry needs a known id in RewardValue and a positive RewardCount. Gold, cash and chests
// need a positive number in RewardValue instead: "500" passes, while "0" and text that does not
// parse fall through to the last log line.
std::optional<Reward> ReadEntry(const RewardListItemExpansion& entry) {
    const RewardType type = entry.RewardType;
    if (type == RewardType::CharId) {
        const auto heroes = CharTable::instance->Heroes();
        const bool isHero = ListHelper::FindBy(heroes, &CharInfo::CharId, entry.RewardValue);
        if (isHero && entry.RewardCount > 0) return RewardOf(entry);
    } else if (type == RewardType::Gold || type == RewardType::Cash || ChestRank(type) > 0) {
        if (TryParseInt(entry.RewardValue).value_or(0) > 0) return RewardOf(entry);
    } else {
        MyDebug::LogError("ProcessReward invalid RewardType: " + EnumName(type));
        return std::nullopt;
    }
    MyDebug::LogError("ProcessReward invalid RewardValue: " + entry.RewardValue);
    return std::nullopt;
}

}  // namespace

std::vector<Reward> ProcessReward(const std::vector<RewardListItemExpansion>& list) {
    std::vector<Reward> granted;
    for (const RewardListItemExpansion& entry : list) {
        if (entry.RewardType == RewardType::None) continue;
        // The reward is stored first and granted from its place in the list, so the result holds
        // the granted ones in the order of the entries.
        if (const std::optional<Reward> reward = ReadEntry(entry)) GrantReward(granted.emplace_back(*reward));
    }
    if (list.empty()) MyDebug::LogError("ProcessReward _couponRewardItemList.Count == 0");
    return granted;
}

bool BeginRewardRequest() {
    if (RefuseWhileOffline()) return false;
    PopupManager::instance->ShowLoading();
    return true;
}

void ReceiveRewards(const std::vector<RewardListItemExpansion>& list, const std::string& message,
                    std::function<void()> close) {
    const std::vector<Reward> granted = ProcessReward(list);
    // The server hands them out only once.
    CommonData::SaveUserInfoInLocal();
    MoneyManager::instance->UpdateMoney();
    PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, message, {}, PopupMsgBoxType::oneButton,
                                  [granted, close](bool) {
                                      // Staggers the ticker lines: three rewards get delays of 0,
                                      // 0.2 and 0.4 seconds.
                                      for (int i = 0; i < std::ssize(granted); ++i) {
                                          AnnounceReward(granted[i], static_cast<float>(i) * kSecondsBetweenLines);
                                      }
                                      close();
                                  });
}

}  // namespace velmora
