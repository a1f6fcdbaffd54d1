/*
 * Previews a match, with the team, team power and camp of both sides, and leads on to the battle
 * or to another opponent. Each side is drawn by the same component, which takes its data from
 * GameData for the player and from BattleManager's stored opponent for the other. The hero cards
 * come from a shared pool, so they are returned before a redraw and before the popup ends.
 * Starting the battle and changing the opponent both delete the stored opponents, which makes the
 * next search ask the server.
 */
#include "online/popup_pvp_mach.h"

#include "battle/flow/battle_manager.h"
#include "battle/units/pool_ui.h"
#include "battle/units/stat_utils.h"
#include "core/list_helper.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_setting_manager.h"
#include "heroes/stage_deck_char_item.h"
#include "lobby/ad_button.h"
#include "lobby/lobby_actions.h"
#include "lobby/menu_manager.h"
#include "online/pvp_lose_info.h"
#include "online/pvp_rules.h"
#include "online/pvp_widgets.h"
#include "online/pvp_win_info.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/pp_manager.h"
#include "shop/my_ads_manager.h"
#include "tables/camp_upgrade_table.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/named_research.h"

namespace velmora {
namespace {

// Both sides start from the same camp row and differ only in the user id; research and camp buffs
// are added by the callers.
CharStat BareCampStat(const std::string& userId) {
    const CharInfo& row = CharTable::instance->GetCharInfo(MyStrings::camp);
    return StatUtils::GetBattleCharStat(StatUseType::PvPBattle, userId, row, MakeHero(row, 0, false));
}

CharStat PlayerCampStat() {
    CharStat stat = BareCampStat(GameData::instance->userInfo.UserId);
    // Research goes in before the camp's own buff, so that AddCampSelfBuff receives the stat with
    // it included. OpponentCampStat keeps the same order, which keeps the two sides comparable.
    stat.Atk += LabBuffTable::ValueOf(research::kCampAtk);
    stat.Hp += LabBuffTable::ValueOf(research::kCampHp);
    return CampUpgradeTable::instance->AddCampSelfBuff(stat);
}

CharStat OpponentCampStat(const PvPUserInfo& opponent) {
    // The opponent's values have to come from the opponent's own list, as LabBuffTable::ValueOf is
    // given no user. Research that is not in the list adds 0.
    const auto researched = [&opponent](const NamedResearch& named) {
        const auto idOf = [](const LabUserBuffInfo& research) { return research.LabBuff.BuffId; };
        const LabUserBuffInfo* research = ListHelper::FindBy(opponent.labCampBuffs, idOf, named.id);
        return research ? FirstDetailValue(*research) : 0;
    };
    CharStat stat = BareCampStat(opponent.platformUserId);
    stat.Atk += researched(research::kCampAtk);
    stat.Hp += researched(research::kCampHp);
    return CampUpgradeTable::instance->AddCampSelfBuffByOtherUser(stat);
}

}  // namespace

VELMORA_COMPONENT(PvPMachSide, info, teamGrid, campSprite, teamPowerLabel, campLevelLabel, campAtkLabel, campHpLabel);
VELMORA_COMPONENT(PopupPvpMach, mySide, otherSide, channelSprite, titleLabel, changeCashLabel, changeButton,
                  OnPvPBattleStartButtonClick, OnChangeMachButtonClick, OnCharSettingButtonClick, OnMyDetailButtonClick,
                  OnOtherDetailButtonClick, OnCloseButtonClick, OnCloseButtonClickEx);

void PvPMachSide::Show(HeroOwner owner) {
    const CampUpgradeTable& camps = *CampUpgradeTable::instance;
    if (owner == HeroOwner::Player) {
        info->ShowPlayer();
        ShowTeam(GameData::instance->GetCurrentTeamExceptNone(), GameData::instance->charList, owner);
        teamPowerLabel->SetText(ToText(CharSettingManager::GetTeamPower()));
        ShowCamp(camps.GetCurrentCampLevel(), PlayerCampStat());
        return;
    }
    // An opponent must be stored by now; the matching popup does so before it opens this one.
    const PvPUserInfo& opponent = *BattleManager::instance->otherPvPUserInfo;
    info->SetPvpBattleSimpleInfo(opponent.country, opponent.userName);
    ShowTeam(opponent.pvpTeam, opponent.charList, owner);
    teamPowerLabel->SetText(ToText(CharSettingManager::GetOhterTeamPower(opponent.charList)));
    ShowCamp(camps.GetCurrentCampLevelByOtherUser(), OpponentCampStat(opponent));
}

void PvPMachSide::ShowTeam(const std::vector<std::string>& team, const std::vector<GD_Char>& heroes, HeroOwner owner) {
    // Lets Show be called again on an open popup without doubling the cards.
    RemoveCards();
    for (const std::string& objectId : team) {
        const GD_Char* hero = ListHelper::FindBy(heroes, &GD_Char::objectId, objectId);
        // A team entry without a matching hero is left out, with no gap: five entries of which one
        // is unknown give four cards.
        if (!hero) continue;
        const auto card = Pool_UI::Get().Spawn<StageDeckCharItem>("StageDeckCharItem", teamGrid->NodeRef());
        card->GetNode().SetLocalScale(1);
        // Set for both sides, not just for the opponent, because a card from the pool may have
        // served the other side before. It comes before the card is filled in.
        card->IsPvPEnemy = owner == HeroOwner::PvPOpponent;
        card->SetStageDeckCharItem(*hero);
    }
    // Once, after the last card, so that the grid lays out the complete team.
    teamGrid->Reposition();
}

void PvPMachSide::ShowCamp(int level, const CharStat& stat) {
    campLevelLabel->SetText(Tr("UILabBuff/LABBUFF_CAMP_CampStep", level));
    // The zero is part of the name, so level 3 gives img_camp_step_03.
    campSprite->SetSprite(Format("img_camp_step_0{0}", level));
    campAtkLabel->SetText(ToText(ToInt(stat.Atk)));
    campHpLabel->SetText(ToText(ToInt(stat.Hp)));
}

void PvPMachSide::RemoveCards() {
    Pool_UI::Get().DespawnChildrenOf(teamGrid->NodeRef());
}

void PopupPvpMach::Init(CloseCallback callback) {
    BeginPopup(std::move(callback));
    ShowPopupPvpMach();
}

void PopupPvpMach::ShowPopupPvpMach() {
    const PvPChannelId channel = GameData::instance->CurrPvPChannelId;
    titleLabel->SetText(MatchTitle(channel));
    ShowChannelBadge(*channelSprite, channel);
    mySide->Show(HeroOwner::Player);
    otherSide->Show(HeroOwner::PvPOpponent);
    // The video stands in for this price, which is never charged.
    changeCashLabel->SetText(ToText(CommonTable::instance->PvPUserChangeCash));
    // Read once per showing; a video that finishes loading later does not change the button until
    // the next one.
    changeButton->SetAvailable(MyAdsManager::Instance()->IsRewardVideoAdLoaded());
}

void PopupPvpMach::RemovePvpMach() {
    mySide->RemoveCards();
    otherSide->RemoveCards();
}

void PopupPvpMach::OnPvPBattleStartButtonClick() {
    // The preview can be opened from the result of the last battle, and that panel must not stay
    // over the new one.
    PvPWinInfo::instance->SetActive(false);
    PvPLoseInfo::instance->SetActive(false);
    // This opponent is about to be fought, so it must not be offered again. BattleManager keeps
    // its own copy for the battle.
    PPManager::AllDeletePvPMachingInfo();
    DestroyMe();
    MenuManager::instance->PvPStart();
}

void PopupPvpMach::OnChangeMachButtonClick() {
    if (!IsOnline()) return PlayRefusal();
    // Only a video watched to success changes the opponent, and only while this popup still
    // exists.
    MyAdsManager::Instance()->ShowRewardedVideo([self = Ref(this)](AdWatchResult result) {
        if (self && result == AdWatchResult::Success) self->ChangeOpponent();
    });
}

void PopupPvpMach::ChangeOpponent() {
    PlayClick();
    // Has to come before the search opens, which would otherwise find the stored opponent and
    // bring back the same match.
    PPManager::AllDeletePvPMachingInfo();
    MoneyManager::instance->UpdateMoney();
    DestroyMe();
    PopupManager::instance->ShowPopupPvPLoadMaching(true);
}

void PopupPvpMach::OnCharSettingButtonClick() {
    PlayClick();
    PopupManager::instance->ShowCharSettingManager();
}

void PopupPvpMach::OnMyDetailButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupPvPDetail(true);
}

void PopupPvpMach::OnOtherDetailButtonClick() {
    PlayClick();
    PopupManager::instance->ShowPopupPvPDetail(false);
}

void PopupPvpMach::OnCloseButtonClickEx() {
    DestroyMe();
    // A preview opened over a battle result goes on to the menu through that result's own handler.
    // The return keeps it to one of the two; in the lobby, with neither panel active, closing is
    // all that happens.
    if (PvPWinInfo::instance->GetNode().ActiveSelf()) return PvPWinInfo::instance->OnGoMenuButtonClick();
    if (PvPLoseInfo::instance->GetNode().ActiveSelf()) PvPLoseInfo::instance->OnGoMenuButtonClick();
}

void PopupPvpMach::DestroyMe() {
    // The cards go back to the pool while the popup is still up, so the grids are empty at its
    // next opening.
    RemovePvpMach();
    EndPopup();
}

}  // namespace velmora
