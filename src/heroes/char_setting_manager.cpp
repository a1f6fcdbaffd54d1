/*
 * Runs the roster screen with its two tabs, the heroes and the legend laboratory. Opening waits
 * for the player's data, clears what an earlier opening left, and then builds the cards of the
 * heroes outside the team, followed by the team's own. GDCharList holds the roster's records in
 * the order of the cards, and the hero screen pages through it. CurrentSelectChar and the use mode
 * are shared with the cards and the hero screen and are reset whenever the roster's cards are
 * removed.
 */
#include "heroes/char_setting_manager.h"

#include <algorithm>
#include <cmath>

#include "app/game_master.h"
#include "core/my_strings.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "heroes/char_item.h"
#include "heroes/char_sort_btn.h"
#include "heroes/in_deck_char_bg.h"
#include "heroes/laboratory_legend_manager.h"
#include "heroes/neighbour_screens.h"
#include "lobby/tab_btn.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/money_manager.h"
#include "player/new_player.h"
#include "tables/char_table.h"

namespace velmora {
namespace {

using HeroKey = std::string GD_Char::*;

// A missing value gives 0, the same as a match in the first place. An empty list also gives 0, so
// the result is no proof that an element exists.
int IndexOrFirst(const std::vector<GD_Char>& heroes, HeroKey key, std::string_view value) {
    const auto found = std::ranges::find(heroes, value, key);
    return found == heroes.end() ? 0 : static_cast<int>(found - heroes.begin());
}

// Falls back to the first card when nothing matches, and gives a null reference when there are no
// cards at all. A caller that needs an exact match has to compare the card's record itself.
Ref<Node> CardOrFirst(const std::vector<Ref<CharItem>>& cards, HeroKey key, std::string_view value) {
    for (const Ref<CharItem>& card : cards) {
        if (card->GD_Char_r().*key == value) return card->NodeRef();
    }
    return cards.empty() ? Ref<Node>() : cards.front()->NodeRef();
}

/// Every hero outside the team: the player's record, or else a placeholder.
std::vector<GD_Char> HeroesOutsideTeam() {
    const GameData& data = *GameData::instance;
    std::vector<GD_Char> heroes;
    for (const CharInfo& row : CharTable::instance->Heroes()) {
        // Team membership is tested by CharId, because the table's rows are heroes in general and
        // not the player's records.
        if (data.IsCharInDeckFromCharId(row.CharId)) continue;
        const bool isOwned = data.IsExistGDCharFromCharId(row.CharId);
        heroes.push_back(isOwned ? data.GetGDCharFromCharId(row.CharId) : MakeHero(row, 0, true));
    }
    return heroes;
}

}  // namespace

VELMORA_COMPONENT(CharSettingManager, charsList, deckCharsGrid, charSettingContents, legendLabConstents, useHintObj,
                  inDeckCharBgArray, charSortBtns, rosterTab, legendTab, allCharCount, teamPowerLabel,
                  laboratoryLegendManager, OnCharSettingButtonClick, OnLegendLabButtonClick, OnCloseButtonClick);

void CharSettingManager::InitShowChars(CloseCallback callback) {
    BeginPopup(std::move(callback));
    MoneyManager::instance->UpdateMoney();
    // The popup opens at once, while its contents follow when the routine has found the player's
    // data ready.
    StartRoutine(_InitShowChars());
}

Routine CharSettingManager::_InitShowChars() {
    co_await Until([] { return GameData::instance && GameData::instance->isReady; });
    GameData& data = *GameData::instance;
    std::vector<std::string>& team = data.userInfo.Team1;
    // Changes the player's own record, not a copy: a team of three gets blank entries up to
    // kTeamSlots. A team that is long enough is left as it is.
    if (std::ssize(team) < kTeamSlots) team.resize(kTeamSlots, MyStrings::Blank);

    _isCharSettingManagerActive = true;
    // The card lists are only ever added to while drawing, so a second opening without this would
    // show each hero twice.
    RemoveCharSetting();
    ShowCharSettingContents(false);
    allCharCount->SetText(Format("{0}/{1}", data.charList.size(), CharTable::kHeroCount));
    ShowChars();
    ShowDeckChar();
}

void CharSettingManager::ShowCharSettingContents(bool isButtonSound) {
    if (isButtonSound) PlayClick();
    rosterTab->SelectTab();
    charSettingContents->SetActive(true);
    // On opening, the roster list has just been emptied, so for its cards this matters when the
    // player comes back from the laboratory tab.
    UpdateAllCharPower();
    UpdateTeamPower();
    laboratoryLegendManager->RemoveLaboratoryLengend();
    legendLabConstents->SetActive(false);
}

void CharSettingManager::ShowLegendLabContents() {
    PlayClick();
    // A second tap on the open tab still clicks, but must not set up the laboratory again.
    if (legendLabConstents->ActiveSelf()) return;
    legendTab->SelectTab();
    charSettingContents->SetActive(false);
    legendLabConstents->SetActive(true);
    laboratoryLegendManager->InitLaboratoryLegend();
}

Ref<CharSortBtn> CharSettingManager::GradeButton() const {
    const auto byGrade = [](const Ref<CharSortBtn>& button) { return button->type == SortType::Grade; };
    const auto button = std::ranges::find_if(charSortBtns, byGrade);
    return button == charSortBtns.end() ? Ref<CharSortBtn>() : *button;
}

// Tells which order ShowChars will use, without pressing the button or changing any state. Before
// the first showing that is by grade, in the grade button's direction; later, or without such a
// button, it is the current order.
std::pair<SortType, bool> CharSettingManager::OpeningOrder() const {
    const Ref<CharSortBtn> button = GradeButton();
    if (!_isFirstCharSort && button) return {SortType::Grade, button->IsDescend()};
    return {SortType, IsSortDescend};
}

void CharSettingManager::ShowChars() {
    // The flag is set before the button is pressed, so the grade order is chosen just once and the
    // player's own choice survives later openings.
    if (!std::exchange(_isFirstCharSort, true)) {
        if (const Ref<CharSortBtn> button = GradeButton()) button->Choose();
    }
    // The order is read after the press above, so that what the button chose already counts for
    // this drawing.
    GDCharList = GameMaster::GetSortedGD_Char(HeroesOutsideTeam(), SortType, IsSortDescend);
    ShowCharsBySorted();
}

// Lists the heroes whose cards are visible when the screen opens: the team, then as many of the
// others as fit in the scroll view. It reads the player's data and not GDCharList, so it does not
// depend on ShowChars having run.
std::vector<GD_Char> CharSettingManager::HeroesInFirstView() const {
    const GameData& data = *GameData::instance;
    std::vector<GD_Char> heroes;
    for (const std::string& objectId : data.GetCurrentTeamExceptNone()) {
        if (objectId == MyStrings::Blank) continue;
        // A member whose record is gone shows no card.
        if (GD_Char hero = data.GetGDCharFromObjectId(objectId); !hero.objectId.empty())
            heroes.push_back(std::move(hero));
    }
    const auto [order, isDescend] = OpeningOrder();
    std::vector<GD_Char> others = GameMaster::GetSortedGD_Char(HeroesOutsideTeam(), order, isDescend);
    const Grid& grid = *charsList->grid;
    const auto rows = static_cast<size_t>(std::ceil(charsList->GetNode().Get<ScrollView>()->Height() / grid.cell.y));
    // The sorting comes first, so the cut keeps the top of the list. A view 900 high with cells of
    // 200 gives 4.5, rounded up to 5 rows, and with 4 columns 20 heroes. The minimum keeps a list
    // of 12 at 12 instead of padding it with empty records, and a column count of 0 is taken as 1.
    others.resize(std::min(others.size(), rows * static_cast<size_t>(std::max(grid.columns, 1))));
    heroes.insert(heroes.end(), others.begin(), others.end());
    return heroes;
}

void CharSettingManager::ShowCharsBySorted() {
    for (const GD_Char& hero : GDCharList) {
        const Ref<CharItem> card = charsList->Add<CharItem>("CharItem");
        // The node is named after the hero, since pooled cards are otherwise all alike in the
        // scene.
        card->GetNode().name = MyStrings::GetAnimCharId(hero.CharId);
        IsOwned(hero) ? card->SetHaveCharItem(hero) : card->SetNotHaveCharItem(hero);
    }
}

void CharSettingManager::DestroyChars() {
    // The selection may point to one of the cards cleared below, so it is dropped before they go
    // back to the pool.
    CurrentSelectChar = {};
    SetUseMode(false);
    charsList->Clear();
}

// Replaces the record in place and keeps its position, even if the change would sort it elsewhere.
// The card is not redrawn, and a hero outside the list, such as a team member, is ignored.
void CharSettingManager::UpdateCharList(const GD_Char& hero) {
    const auto entry = std::ranges::find(GDCharList, hero.objectId, &GD_Char::objectId);
    if (entry != GDCharList.end()) *entry = hero;
}

void CharSettingManager::UpdateAllCharPower() {
    for (const Ref<CharItem>& card : charSettingContents->GetAllInChildren<CharItem>(true)) {
        card->ShowPower(HeroPower(card->GD_Char_r()));
    }
}

Ref<Node> CharSettingManager::FindCharObj(std::string_view objectId) const {
    return CardOrFirst(charsList->Rows<CharItem>(), &GD_Char::objectId, objectId);
}

Ref<Node> CharSettingManager::FindCharObjByCharId(std::string_view charId) const {
    return CardOrFirst(charsList->Rows<CharItem>(), &GD_Char::CharId, charId);
}

int CharSettingManager::GetCurrentSortCharListIndex(std::string_view objectId) const {
    return IndexOrFirst(GDCharList, &GD_Char::objectId, objectId);
}

// Works for heroes the player does not own too, as their placeholders carry a CharId.
int CharSettingManager::GetCurrentSortCharListIndexByCharId(std::string_view charId) const {
    return IndexOrFirst(GDCharList, &GD_Char::CharId, charId);
}

void CharSettingManager::RemoveCharSetting() {
    DestroyDeckChar();
    DestroyChars();
}

void CharSettingManager::DestroyMe() {
    RemoveCharSetting();
    // The screen can be closed from either tab, so the laboratory is cleared here as well as the
    // roster.
    laboratoryLegendManager->RemoveLaboratoryLengend();
    RefreshTeamViews();
    _isCharSettingManagerActive = false;
    // The player's record, with the team as it now stands, is saved before the popup ends.
    CommonData::SaveUserInfoInLocal();
    EndPopup();
}

}  // namespace velmora
