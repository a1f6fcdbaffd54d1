/*
 * Edits the player's stored team, a list of hero objectIds in which Blank marks an empty slot, and
 * draws it as pooled cards placed over the slot backgrounds. A change is written to the list
 * first, and the cards are then despawned and spawned again from the stored data. Placing and
 * releasing a hero both end in OnTeamChanged, which also rebuilds the ally buffs and the roster. A
 * swap keeps the same members, so it redraws the team cards alone.
 */
#include "app/game_master.h"
#include "battle/units/pool_ui.h"
#include "core/my_strings.h"
#include "core/notice/simple_notice.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "heroes/char_item.h"
#include "heroes/char_setting_manager.h"
#include "heroes/in_deck_char_bg.h"
#include "player/game_data.h"

namespace velmora {
namespace {

constexpr float kTeamCardScale = 0.94f;
constexpr float kSwapDelay = 0.06f;

// Gives a reference, so an assignment through it changes the player's data in place.
std::vector<std::string>& Team() {
    return GameData::instance->userInfo.Team1;
}

bool IsSlot(int slot) {
    return slot >= 0 && slot < std::ssize(Team());
}

}  // namespace

int CharSettingManager::GetTeamPower() {
    const GameData& data = *GameData::instance;
    std::vector<GD_Char> members;
    for (const std::string& objectId : data.GetCurrentTeamExceptNone()) {
        if (objectId != MyStrings::Blank) members.push_back(data.GetGDCharFromObjectId(objectId));
    }
    return TeamPower(members, HeroOwner::Player);
}

void CharSettingManager::UpdateTeamPower() {
    teamPowerLabel->SetText(ToText(GetTeamPower()));
}

// Only adds cards, so DestroyDeckChar has to run first or the old ones stay beneath. A blank slot
// is skipped without moving the others up: with slot 2 blank, the hero of slot 3 still stands at
// slot 3.
void CharSettingManager::ShowDeckChar() {
    const GameData& data = *GameData::instance;
    const std::vector<std::string> team = data.GetCurrentTeamExceptNone();
    for (int slot = 0; slot < std::ssize(team) && slot < std::ssize(inDeckCharBgArray); ++slot) {
        if (team[slot] == MyStrings::Blank) continue;
        const Ref<CharItem> card = Pool_UI::Get().Spawn<CharItem>("CharItem", deckCharsGrid);
        Node& node = card->GetNode();
        node.name = team[slot];
        node.SetLocalScale(kTeamCardScale);
        node.SetLocalPosition(Vec3(GetInDeckCharBgPos(slot), 0));
        card->SetHaveCharItem(data.GetGDCharFromObjectId(team[slot]));
    }
    UpdateTeamPower();
}

void CharSettingManager::DestroyDeckChar() {
    Pool_UI::Get().DespawnChildrenOf(deckCharsGrid);
}

Ref<Node> CharSettingManager::FindIndeckCharObj(std::string_view objectId) const {
    for (const Ref<Node>& card : deckCharsGrid->Children()) {
        if (card->Get<CharItem>()->GD_Char_r().objectId == objectId) return card;
    }
    return {};
}

void CharSettingManager::SetUseMode(bool isOn) {
    IsUseRelease = isOn;
    useHintObj->SetActive(isOn);
    for (const Ref<Node>& card : deckCharsGrid->Children()) card->Get<CharItem>()->selectSprite->SetActive(isOn);
    for (const Ref<InDeckCharBg>& slot : inDeckCharBgArray) slot->selectPointSprite->SetActive(isOn);
}

// Whoever held the slot is overwritten and leaves the team. Use mode ends on both paths: directly
// when no owned hero is selected, otherwise through DestroyChars, which drops the selection.
void CharSettingManager::PlaceSelectedChar(int slot) {
    const std::optional<GD_Char> hero = SelectedHero();
    if (!hero) return SetUseMode(false);
    if (IsSlot(slot)) Team()[slot] = hero->objectId;
    OnTeamChanged();
}

void CharSettingManager::ReleaseChar(std::string_view objectId) {
    const int slot = GameData::instance->GetCharIndexInCurrentTeam(objectId);
    if (IsSlot(slot)) Team()[slot] = MyStrings::Blank;
    OnTeamChanged();
}

void CharSettingManager::OnTeamChanged() {
    GameMaster::instance->UpdateAllyBuffInfoList();
    DestroyDeckChar();
    ShowDeckChar();
    DestroyChars();
    ShowChars();
    SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::DeckSetting);
}

// Both limits in the loop matter: the result indexes the backgrounds and the stored team alike.
// There is no greatest distance, so a far position still finds a slot. On a tie the lower slot
// wins: distances 50, 30, 30 give slot 1.
int CharSettingManager::GetNearestInDeckCharBgIndex(Vec2 position) const {
    int nearest = -1;
    float least = std::numeric_limits<float>::max();
    for (int slot = 0; slot < std::ssize(inDeckCharBgArray) && IsSlot(slot); ++slot) {
        const float distance = Distance(position, GetInDeckCharBgPos(slot));
        if (distance >= least) continue;
        least = distance;
        nearest = slot;
    }
    return nearest;
}

Vec2 CharSettingManager::GetInDeckCharBgPos(int slot) const {
    return Vec2(inDeckCharBgArray.at(slot)->GetNode().LocalPosition());
}

Routine CharSettingManager::_SwapTwoCharItem(int from, int to) {
    co_await Seconds(kSwapDelay);
    // Checked after the wait, against the team as it is by then. Swapping with a blank slot simply
    // moves the hero there.
    if (IsSlot(from) && IsSlot(to)) std::swap(Team()[from], Team()[to]);
    DestroyDeckChar();
    ShowDeckChar();
    SimpleNotice::instance->AddSimpleNotice(NoticeTickerType::DeckSetting);
}

}  // namespace velmora
