/*
 * Shows which PvP channels the player's team power opens and leads from a chosen card to the
 * search for an opponent. The popup reads the team power once per opening and hands it to the
 * cards, which set their own look and remember whether they are open. A tap passes the channel on
 * through GameData, not as an argument, so it has to be stored there before the matching popup
 * opens.
 */
#include "online/popup_pvp_channel.h"

#include "battle/flow/shake_effect.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_setting_manager.h"
#include "lobby/lobby_actions.h"
#include "online/my_auth_manager.h"
#include "online/pvp_widgets.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "tables/pvp_channel_table.h"

namespace velmora {
namespace {

// What differs between the three states of a card. Anything that depends only on open or locked,
// such as the enter button and the lock, is set directly in SetChannelItem.
struct ChannelLook {
    float badgeAlpha;
    const char* background;
    const char* descBackground;
    uint32_t descColor;
    LabelType name, desc;
};

constexpr ChannelLook kLocked{0.6f,       "img_box_table_05_d", "img_box_table_02",
                              0xFFFFFFFF, LabelType::Disable,   LabelType::Disable2};
constexpr ChannelLook kOpen{1,          "img_box_table_05_n", "img_box_table_06",
                            0xFFFFFFFF, LabelType::Title,     LabelType::Point2};
constexpr ChannelLook kTop{1, "img_box_table_05_a", "img_box_table_06", 0xFFC262FF, LabelType::Title, LabelType::Point};

}  // namespace

VELMORA_COMPONENT(ChannelItem, channelId, nameLabel, descLabel, badgeSprite, bgSprite, descBgSprite, enterSprite,
                  outlineSprite, lockSprite, rewardButton, OnGoMaching, OnShowRewardButtonClick);
VELMORA_COMPONENT(PopupPvpChannel, teamPowerLabel, leaderboardButtons, channelItems, OnShowLearderBoardButtonClick,
                  OnCloseButtonClick);

void ChannelItem::SetChannelItem(int teamPower) {
    const int power = PvPChannelTable::instance->GetPvPChannelInfo(channelId).Power;
    // Reaching the required power exactly is enough: for 5000, a team of 5000 gets in and one of
    // 4999 does not.
    _isOpen = teamPower >= power;
    // The top look needs an open card. A locked Challenge card looks like any other locked one and
    // states the power it asks for, which is what the player needs to know at that point.
    const bool isTop = _isOpen && channelId == PvPChannelId::Challenge;
    const ChannelLook& look = isTop ? kTop : _isOpen ? kOpen : kLocked;

    nameLabel->SetText(ChannelName(channelId));
    descLabel->SetText(isTop ? Tr("UIEtc/PvP_Channel_TopRank_Desc") : Tr("UIEtc/PvP_Channel_TeamPower_Desc", power));
    CommonData::ChangeLabel(nameLabel, LabelSize::Normal, look.name, !_isOpen);
    CommonData::ChangeLabel(descLabel, LabelSize::Small, look.desc, true);
    ShowChannelBadge(*badgeSprite, channelId);
    badgeSprite->SetAlpha(look.badgeAlpha);
    bgSprite->SetSprite(look.background);
    descBgSprite->SetSprite(look.descBackground);
    descBgSprite->color = Color::FromRgba(look.descColor);
    enterSprite->SetSprite(_isOpen ? "btn_green" : "btn_grey");
    outlineSprite->SetActive(_isOpen);
    lockSprite->SetActive(!_isOpen);
    // This sets a flag on the ShakeEffect only. OnShowRewardButtonClick has no test of _isOpen, so
    // the handler itself shows the rewards of a locked channel too.
    rewardButton->isDisable = !_isOpen;
}

void ChannelItem::OnGoMaching() {
    PlayClick();
    GameData::instance->CurrPvPChannelId = channelId;
    if (!_isOpen) return ShowNotice(Tr("UIEtc/MS_Channel_NoEnter"));
    // This popup ends before the search opens, so the two are not stacked; closing the search in
    // the lobby opens the channels anew.
    PopupPvpChannel::instance->OnCloseButtonClick();
    PopupManager::instance->ShowPopupPvPLoadMaching(false);
}

void ChannelItem::OnShowRewardButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupPvPReward(static_cast<int>(channelId));
}

void PopupPvpChannel::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    ShowPopupPvpChannel();
    // Of the two leaderboard buttons only the first is shown, and this is set again at each
    // opening.
    leaderboardButtons[0]->SetActive(true);
    leaderboardButtons[1]->SetActive(false);
}

void PopupPvpChannel::ShowPopupPvpChannel() {
    // One reading serves both the label and the cards, so no card can be judged by a number other
    // than the one on display.
    const int teamPower = CharSettingManager::GetTeamPower();
    teamPowerLabel->SetText(ToText(teamPower));
    for (const Ref<ChannelItem>& item : channelItems) item->SetChannelItem(teamPower);
}

void PopupPvpChannel::OnShowLearderBoardButtonClick() {
    PlayClick();
    MyAuthManager::Instance()->ShowPvPLeaderboardUI();
}

}  // namespace velmora
