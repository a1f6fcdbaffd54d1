/*
 * Runs the lobby's gift button. A routine redraws it every second, and a press checks the wait,
 * draws a random gift, stamps the time into the profile and redraws. There is no running counter:
 * the seconds left are worked out afresh from that stamp and the device's clock, so the wait also
 * passes while the game is closed.
 */
#include "lobby/gift_manager.h"

#include "core/my_strings.h"
#include "core/notice/simple_notice.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "lobby/daily_rules.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/my_device_time.h"
#include "tables/common_table.h"
#include "tables/gift_table.h"

namespace velmora {

namespace {

int SecondsLeft() {
    return GiftSecondsLeft(GameData::instance->userInfo, MyDeviceTime::DateTimeNow(),
                           CommonTable::instance->GiftCoolTime);
}

}  // namespace

VELMORA_COMPONENT(GiftManager, actSprite, coolBgSprite, coolLabel, GetGift);

Routine GiftManager::InitGift() {
    // SetGift reads the profile, so the loop may not start before the game data is ready.
    co_await Until([] { return GameData::instance && GameData::instance->isReady; });
    while (true) {
        SetGift();
        co_await Seconds(1);
    }
}

void GiftManager::SetGift() {
    const int left = SecondsLeft();
    actSprite->SetActive(left == 0);
    coolBgSprite->SetActive(left > 0);
    // Minutes and seconds: 125 seconds left give 2 and 5.
    coolLabel->SetText(Format(MyStrings::DurationTimeFormat, left / 60, left % 60));
}

void GiftManager::GetGift() {
    if (SecondsLeft() > 0) return SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::GiftTimeOver);
    const GiftInfo& gift = GiftTable::instance->GetRandomGift();
    // The table holds only what the granter brings as an amount: a gift names no hero.
    if (const Reward reward{gift.RewardType, gift.RewardValue, {}}; IsGrantable(reward)) {
        GrantReward(reward);
        AnnounceReward(reward);
    }
    GameData::instance->userInfo.GiftTime = MyDeviceTime::DateTimeNow().ToString();
    MoneyManager::instance->UpdateMoney();
    CommonData::CheckFreeProducts();
    // Shows the new countdown now instead of at the routine's next turn.
    SetGift();
}

}  // namespace velmora
