/*
 * Runs the victory screen in two pages: the stars with their reward, then what the capsule held.
 * InitPvPWinInfo grants all rewards and saves before it switches the first page on, so the second
 * page only shows what the player already owns. A capsule is drawn for full stars alone, and
 * without one the first page gets other buttons. The PvPResult on the same node supplies the
 * channel, the reward for taking part and the way to the lobby.
 */
#include "online/pvp_win_info.h"

#include "battle/flow/battle_manager.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"
#include "heroes/char_setting_manager.h"
#include "lobby/popup_star_info.h"
#include "lobby/reward_icon.h"
#include "online/pvp_result.h"
#include "online/pvp_widgets.h"
#include "player/common_data.h"
#include "puzzle/puzzle_manager.h"

namespace velmora {
namespace {

Reward PrizeOf(const PvPCapsuleInfo& capsule) {
    return {capsule.RewardType, capsule.Value, {}};
}

}  // namespace

VELMORA_COMPONENT(GetPvPCapsuleItem, prizeIcon, capsuleSprite);
VELMORA_COMPONENT(PvPWinInfo, winInfoObj, capsuleInfoObj, starSprites, channelNameLabel, pvpPointLabel, playTimeLabel,
                  prizeGrid, winRewardItem, pvpCapsuleSprite, winCapsuleObj, buttonsObj, quickUButtonsObj,
                  capsuleInfoObjButtons, getPvPCapsuleItem, OnNextButtonClick, OnStarInfoButtonClick);

void GetPvPCapsuleItem::SetGetPvPCapsuleItem(const PvPCapsuleInfo& capsule) {
    prizeIcon->Show(PrizeOf(capsule));
    ShowCapsule(*capsuleSprite, capsule.PvPCapsuleType);
}

void PvPWinInfo::InitPvPWinInfo() {
    PvPResult& result = *GetNode().Get<PvPResult>();
    // Channel returns a reference to the row that Begin stores, so Begin has to run before it is
    // read.
    result.Begin();
    const PvPChannelInfo& channel = result.Channel();
    // Keeps stars - 1 a valid index below: a ClearStar of 0 counts as one star and pays entry 0.
    const int stars = std::clamp(ClearStar, 1, kPvPStars);
    const bool hasCapsule = stars == kPvPStars;

    const RewardListItemExpansion& starReward = channel.WinRewardList.at(stars - 1);
    winRewardItem->SetPvPRewardItem(starReward);
    GrantReward(PvPRewardOf(starReward));
    if (hasCapsule) GetCapsule(channel);
    // Saved after the last grant, the capsule included, so that one save covers them all.
    CommonData::SaveUserInfoInLocal();
    PuzzleManager::instance->UpdateGameMoneyLabel();

    winInfoObj->SetActive(true);
    capsuleInfoObj->SetActive(false);
    // The routine behind the second page leaves these on, so a later win would show them at once
    // if they were not switched off here.
    capsuleInfoObjButtons->SetActive(false);
    for (int i = 0; i < kPvPStars; ++i) starSprites[i]->SetActive(i < stars);
    channelNameLabel->SetText(ChannelName(channel.PvPChannelId));
    playTimeLabel->SetText(Format("{0:D2}:{1:D2}", TotalMinute, TotalSecond));
    pvpPointLabel->SetText(Format("+{0}", channel.PvPPoint));
    winCapsuleObj->SetActive(hasCapsule);
    buttonsObj->SetActive(hasCapsule);
    quickUButtonsObj->SetActive(!hasCapsule);
    prizeGrid->Reposition();
    WidgetTween::RestartAll(*winInfoObj);
}

void PvPWinInfo::GetCapsule(const PvPChannelInfo& channel) {
    const int otherPower = CharSettingManager::GetOhterTeamPower(BattleManager::instance->otherPvPUserInfo->charList);
    // The comparison is strict, so equal powers draw from the ranges for a weaker team. When the
    // draw gives nothing, the stand-by capsule has the channel's type and a value of 0, which
    // leaves the code below a capsule to show.
    const PvPCapsuleInfo capsule = DrawPvPCapsule(channel, CharSettingManager::GetTeamPower() > otherPower)
                                       .value_or(PvPCapsuleInfo{.PvPCapsuleType = channel.CapsuleType});
    GrantReward(PrizeOf(capsule));
    ShowCapsule(*pvpCapsuleSprite, channel.CapsuleType);
    getPvPCapsuleItem->SetGetPvPCapsuleItem(capsule);
}

void PvPWinInfo::OnNextButtonClick() {
    PlayClick();
    winInfoObj->SetActive(false);
    capsuleInfoObj->SetActive(true);
    WidgetTween::RestartAll(*capsuleInfoObj);
    StartRoutine(DelayShowCharInfoObjButtons());
}

// Holds the buttons back for half a second after the second page opens, while its tweens start.
Routine PvPWinInfo::DelayShowCharInfoObjButtons() {
    constexpr float kDelay = 0.5f;
    co_await Seconds(kDelay);
    capsuleInfoObjButtons->SetActive(true);
}

void PvPWinInfo::OnStarInfoButtonClick() {
    PlayClick();
    PopupManager::instance->ShowpopupStarInfoObj(StarTimeRewardType::Pvp);
}

void PvPWinInfo::OnGoMenuButtonClick() {
    GetNode().Get<PvPResult>()->OnGoMenuButtonClick();
}

}  // namespace velmora
