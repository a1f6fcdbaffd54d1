/*
 * Runs the hero screen around one record, gd_Char, and one open tab, _tab. Opening, switching tabs
 * and paging all end in ShowTab, which clears the three tabs, draws the chosen one from gd_Char
 * and then refreshes the upgrade badge and the page arrows. Code that changes the hero must
 * therefore set gd_Char first and call ShowTab afterwards. The mode given on opening decides
 * whether the player may edit and page, and paging also moves the roster's CurrentSelectChar, so
 * that both screens mean the same hero.
 */
#include "heroes/char_info_manager.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/grid.h"
#include "engine/ui/image.h"
#include "heroes/char_detail.h"
#include "heroes/char_level_skill.h"
#include "heroes/char_setting_manager.h"
#include "heroes/char_upgrade.h"
#include "heroes/neighbour_screens.h"
#include "lobby/tab_btn.h"
#include "player/game_data.h"
#include "player/money_manager.h"

namespace velmora {
namespace {

void ShowPageEnd(Image& button, bool isAtEnd) {
    button.SetSprite(isAtEnd ? "btn_page_arrow_d" : "btn_page_arrow_n");
}

}  // namespace

VELMORA_COMPONENT(CharInfoManager, charDetail, charUpgrade, charLevelSkill, charInfoPivot, newCharPivot, CharButtonsObj,
                  charDetailButtons, notOwnedObj, upgradeableTicker, charDetailObj, TabBtns, PrevCharBtnObj,
                  NextCharBtnObj, ShowCharDetail, ShowCharUpgrade, ShowCharLevelSkill, OnPrevCharButtonClick,
                  OnNextCharButtonClick, OnCloseButtonClick, OnNewCharOkButtonClick);

// The mode and the hero have to be stored before InitCharInfoDetails, which takes no arguments and
// reads both from the fields.
void CharInfoManager::InitCharInfo(PopupCharInfoType type, const GD_Char& hero, CloseCallback callback) {
    PlusLevelCnt = 0;
    _type = type;
    _isCharInfoManagerActive = true;
    gd_Char = hero;
    BeginPopup(std::move(callback));
    MoneyManager::instance->UpdateMoney();
    InitCharInfoDetails();
}

void CharInfoManager::InitCharInfoDetails() {
    const bool isNewChar = _type == PopupCharInfoType::NewChar;
    charInfoPivot->SetActive(!isNewChar);
    newCharPivot->SetActive(isNewChar);
    // Enemies and bosses have no upgrade tab. A PvP opponent's hero does not count as an enemy
    // here and keeps it.
    TabBtns[kUpgradeTab]->SetActive(!IsEnemy());
    ShowCharDetail();
}

void CharInfoManager::CheckUpgradeable() {
    const GradeRules rules = RulesOf(gd_Char);
    const int gems = GameData::instance->GetTotalCash();
    // One affordable step is enough for the badge. Both checks get the same gem total, so it does
    // not promise that the player can pay for both.
    const bool canPayStep = rules.Evolve(gd_Char, gems).IsAllowed() || rules.Transcend(gd_Char, gems).IsAllowed();
    upgradeableTicker->SetActive(IsOwned(gd_Char) && gd_Char.Transcend < rules.MaxTranscend() && canPayStep);
}

// Unlike the other two tabs this one has no check for being open already. _tab starts as
// kDetailTab and keeps its value after closing, so with such a check the screen could open without
// drawing the hero.
void CharInfoManager::ShowCharDetail() {
    PlayClick();
    ShowTab(kDetailTab);
}

void CharInfoManager::ShowCharUpgrade() {
    if (_tab == kUpgradeTab) return;
    PlayClick();
    ShowTab(kUpgradeTab);
}

void CharInfoManager::ShowCharLevelSkill() {
    if (_tab != kLevelSkillTab) ShowTab(kLevelSkillTab);
}

void CharInfoManager::ShowTab(Tab tab) {
    _tab = tab;
    TabBtns[tab]->SelectTab();
    // Clearing comes before drawing because the skills tab appends its rows; without it, drawing
    // the same tab twice would show each row twice.
    RemoveCharInfo();
    // The figure and the name belong to the details, but stand beside every tab.
    charDetail->SetCharDetail(gd_Char);
    switch (tab) {
        case kDetailTab:
            charDetailObj->SetActive(true);
            // The two conditions are separate: a hero of the roster that the player lacks is
            // editable by mode, yet gets the notOwnedObj part in place of the detail buttons.
            CharButtonsObj->SetActive(IsEditable());
            charDetailButtons->SetActive(IsOwned(gd_Char));
            notOwnedObj->SetActive(!IsOwned(gd_Char));
            charDetailObj->Reposition();
            break;
        case kUpgradeTab:
            charUpgrade->SetActive(true);
            charUpgrade->ShowCharUpgrade(gd_Char);
            break;
        case kLevelSkillTab:
            charLevelSkill->SetActive(true);
            charLevelSkill->ShowCharLevelSkill(gd_Char);
            break;
    }
    CheckUpgradeable();
    SetMoveButton();
}

// Empties the upgrade and skills tabs whether or not they were open, so callers need not know
// which tab was shown.
void CharInfoManager::RemoveCharInfo() {
    charDetailObj->SetActive(false);
    charUpgrade->DestroyCharUpgrade();
    charUpgrade->SetActive(false);
    charLevelSkill->DestroyCharLevelSkill();
    charLevelSkill->SetActive(false);
}

void CharInfoManager::SetMoveButton() {
    PrevCharBtnObj->SetActive(IsEditable());
    NextCharBtnObj->SetActive(IsEditable());
    if (!IsEditable()) return;
    const auto [place, count] = PlaceAndCount();
    // The arrows only change their picture at an end and can still be tapped; Page then answers
    // with the refusal. With five heroes, place 0 marks the left arrow and place 4 the right one.
    // A list of one marks both.
    ShowPageEnd(*PrevCharBtnObj, place <= 0);
    ShowPageEnd(*NextCharBtnObj, place >= count - 1);
}

std::pair<int, int> CharInfoManager::PlaceAndCount() const {
    const GameData& data = *GameData::instance;
    if (data.IsCharInDeck(gd_Char.objectId)) {
        return {data.GetCharIndexInCurrentTeam(gd_Char.objectId), std::ssize(data.GetCurrentTeamExceptNone())};
    }
    const CharSettingManager& roster = *CharSettingManager::instance;
    // The lookup goes by CharId, since the roster also holds placeholders for heroes the player
    // does not own. A hero that is not in the list counts as place 0.
    return {roster.GetCurrentSortCharListIndexByCharId(gd_Char.CharId), std::ssize(roster.GDCharList)};
}

void CharInfoManager::Page(int direction) {
    const auto [place, count] = PlaceAndCount();
    // With five heroes, stepping on from place 4 gives 5 and stepping back from 0 gives -1; both
    // are refused before any list is indexed.
    if (place + direction < 0 || place + direction >= count) return PlayRefusal();

    // The hero shown decides which list is paged, so paging never crosses from the team into the
    // roster or back.
    if (!GameData::instance->IsCharInDeck(gd_Char.objectId)) {
        CharSettingManager& roster = *CharSettingManager::instance;
        gd_Char = roster.GDCharList[place + direction];
        roster.CurrentSelectChar = roster.FindCharObjByCharId(gd_Char.CharId);
    } else if (!StepThroughTeam(place, direction)) {
        // The place was within the team, but no further member was found that way. The hero stays,
        // and the arrow is marked as an end after all.
        return ShowPageEnd(direction < 0 ? *PrevCharBtnObj : *NextCharBtnObj, true);
    }
    // The tab is drawn anew with the click of a tap on it, and the page turns with a click of its own.
    PlayClick();
    // Paging from the skills tab lands on the upgrade tab. ShowTab is called directly because
    // ShowCharUpgrade returns at once when its tab is already open.
    ShowTab(_tab == kDetailTab ? kDetailTab : kUpgradeTab);
    PlayClick();
}

bool CharInfoManager::StepThroughTeam(int place, int direction) {
    const std::vector<std::string> team = GameData::instance->GetCurrentTeamExceptNone();
    const int next = NextTeamMember(team, place, direction);
    if (next < 0) return false;

    gd_Char = GameData::instance->GetGDCharFromObjectId(team[next]);
    CharSettingManager& roster = *CharSettingManager::instance;
    const bool isPreparing = _type == PopupCharInfoType::BattleChar;
    // In the stage preparation the selected card is the one on that screen, not the one in the
    // roster's team slots.
    roster.CurrentSelectChar =
        isPreparing ? PreparedCardOf(gd_Char.CharId) : roster.FindIndeckCharObj(gd_Char.objectId);
    return true;
}

void CharInfoManager::OnCloseButtonClick() {
    // The front entry is the hero on screen, so it goes first. With two heroes queued, the first
    // close shows the second and the next one ends the screen; with none queued, the first close
    // ends it.
    if (!NewGetCharList.empty()) NewGetCharList.erase(NewGetCharList.begin());
    if (NewGetCharList.empty()) return DestroyMe();
    gd_Char = NewGetCharList.front();
    InitCharInfoDetails();
}

void CharInfoManager::DestroyMe() {
    CharSettingManager::instance->UpdateTeamPower();
    charDetail->CloseCharDetail();
    // The OK button comes straight here with heroes possibly still queued; left in place, they
    // would turn up at the next opening.
    NewGetCharList.clear();
    _isCharInfoManagerActive = false;
    RemoveCharInfo();
    EndPopup();
}

}  // namespace velmora
