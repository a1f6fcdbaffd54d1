// The operations of GameData that serve features the game lacks.
#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/base/json.h"
#include "engine/text/localization.h"
#include "player/char_piece_info.h"
#include "player/game_data.h"
#include "player/pp_manager.h"

namespace velmora {
namespace {

using Levels = std::vector<CharLvInfo>;

/// A text that does not parse counts as a missing key.
std::optional<Levels> StoredLevels() {
    // A missing key and a text that does not parse give the same empty result. The two callers
    // differ on it: GetCharLv writes an empty list to the store, and SetCharLv starts a new list
    // for its one entry.
    const auto text = PPManager::GetCharLvArray();
    return text ? TryFromJson<Levels>(*text) : std::nullopt;
}

/// Replaces the entry with the same objectId, or adds one.
template <class Entry>
void Put(std::vector<Entry>& list, const Entry& entry) {
    // The pointer into the list is used only when the entry was found. Only the other branch grows
    // the list, so growth cannot leave the pointer dangling.
    Entry* held = ListHelper::FindBy(list, &Entry::objectId, entry.objectId);
    (held ? *held : list.emplace_back()) = entry;
}

template <class Entry>
void RemoveFirst(std::vector<Entry>& list, std::string_view objectId) {
    // Later entries move down one place, so indices and pointers taken before the call no longer
    // fit. An unknown objectId changes nothing.
    if (const auto found = std::ranges::find(list, objectId, &Entry::objectId); found != list.end()) list.erase(found);
}

bool FindWearer(const std::vector<GD_Char>& heroes, std::string_view equipId,
                std::optional<std::string_view> exceptObjectId, GD_Char& wearer) {
    // An empty optional compares unequal to every string, so std::nullopt leaves no hero out.
    // Unused slots hold "None", so asking for that text finds a hero with a free slot, not an
    // item.
    const auto found = std::ranges::find_if(heroes, [&](const GD_Char& hero) {
        return hero.objectId != exceptObjectId && ListHelper::Contains(hero.Equip, equipId);
    });
    // The output is written in both cases: a copy of the hero, or a blank one with an empty
    // objectId. Changing the copy does not change charList.
    wearer = found == heroes.end() ? GD_Char{} : *found;
    return found != heroes.end();
}

}  // namespace

using namespace ListHelper;

// The body stands here because the header only declares CharPieceInfo, and building the vector
// needs the complete type.
std::vector<CharPieceInfo> GameDataUnused::GetCharPieceInfo(int /*grade*/) {
    return {};
}

void GameData::UpdateGD_CharWithResponse(GD_Char hero) {
    // The level held here wins over the one in the response; every other field comes from the
    // response. A hero owned at level 30 that arrives with level 1 is stored at 30, while a hero
    // not yet owned keeps the level it arrives with.
    if (const GD_Char* owned = FindBy(charList, &GD_Char::objectId, hero.objectId)) hero.Level = owned->Level;
    Put(charList, hero);
}

void GameData::RemoveGDChar(std::string_view objectId) {
    RemoveFirst(charList, objectId);
}

int GameData::GetGD_CharIndexFromObjectId(std::string_view objectId) const {
    // The search runs from the back and stops at 0 without comparing that entry. With three heroes
    // it tests 2, then 1, then settles on 0. So 0 stands for the first hero, for an unknown id and
    // for an empty list, and a caller must check which one it has.
    int index = std::max(static_cast<int>(charList.size()) - 1, 0);
    while (index > 0 && charList[index].objectId != objectId) --index;
    return index;
}

int GameData::GetCharIdCount(std::string_view charId) const {
    return static_cast<int>(GetGD_CharList(charId).size());
}

int GameData::GetCharIdCount(std::string_view charId, std::string_view exceptObjectId) const {
    // The list may also hold heroes in their first form, so exact matches are counted again. For
    // an "Ev_" id with one such hero and two first forms, the list has three entries and the count
    // is 1. Transcended heroes are left out here, unlike in the overload without an exception.
    return static_cast<int>(std::ranges::count(GetGD_CharList(charId, exceptObjectId), charId, &GD_Char::CharId));
}

std::vector<GD_Char> GameData::GetGD_CharList(std::string_view charId) const {
    return Where(charList, [&](const GD_Char& hero) { return hero.CharId == charId; });
}

std::vector<GD_Char> GameData::GetGD_CharList(std::string_view charId, std::string_view exceptObjectId) const {
    const std::string firstForm = charId.starts_with(MyStrings::Ev_) ? MyStrings::GetAnimCharId(charId) : "";
    return Where(charList, [&](const GD_Char& hero) {
        // The result leaves out the hero named by exceptObjectId and every hero that has
        // transcended.
        return (hero.CharId == charId || hero.CharId == firstForm) && hero.objectId != exceptObjectId &&
               hero.Transcend <= 0;
    });
}

int GameData::GetCharHasPieceCountIncludeMe(const GD_Char& hero) {
    return GetCharHasPieceCountExceptMe(hero) + 1;
}

int GameData::GetCharHasPieceCountExceptMe(const GD_Char& hero) {
    // Each piece level counts as one piece. Levels of 2, 0, 1, 0 and 0 give 3 here, and 4 in
    // GetCharHasPieceCountIncludeMe, which adds the hero itself.
    return hero.PieceAtkLv + hero.PieceHpLv + hero.PiecePhyDefLv + hero.PieceMagDefLv + hero.PieceExploreLv;
}

bool GameData::GetGDCharFromEquipObjectId(std::string_view equipId, GD_Char& wearer) const {
    return FindWearer(charList, equipId, std::nullopt, wearer);
}

bool GameData::IsEquipUsingInChar(std::string_view equipId) const {
    GD_Char wearer;
    return IsEquipUsingInChar(equipId, wearer);
}

bool GameData::IsEquipUsingInChar(std::string_view equipId, GD_Char& wearer) const {
    return GetGDCharFromEquipObjectId(equipId, wearer);
}

bool GameData::IsEquipUsingInCharExceptCurrentChar(std::string_view equipId, std::string_view objectId) const {
    GD_Char wearer;
    return IsEquipUsingInCharExceptCurrentChar(equipId, objectId, wearer);
}

bool GameData::IsEquipUsingInCharExceptCurrentChar(std::string_view equipId, std::string_view objectId,
                                                   GD_Char& wearer) const {
    return FindWearer(charList, equipId, objectId, wearer);
}

void GameData::RemoveCurrentTeamFromIndex(int index) {
    // A negative index, or one at or past the end, leaves the team as it is.
    if (index >= 0 && index < std::ssize(userInfo.Team1)) userInfo.Team1.erase(userInfo.Team1.begin() + index);
}

std::string GameData::GetCurrentTeamLabel() const {
    // Any value other than 1 counts as the first team.
    const char* key = userInfo.CurrentTeam == 1 ? "MyUIStrings.PU_CM_TAB_TeamB" : "MyUIStrings.PU_CM_TAB_TeamA";
    return localization::Get(key, MyStrings::LanSheet_UIUnit);
}

std::string GameData::GetCurrentTeamSprite() const {
    return userInfo.CurrentTeam == 1 ? "ico_B_01" : "ico_A_01";
}

void GameData::GetCharLv() {
    auto levels = StoredLevels();
    // With nothing readable in the store, an empty list is written and the heroes keep their
    // present levels.
    if (!levels) return PPManager::SetCharLvArray(ToJson(Levels{}));
    for (GD_Char& hero : charList) {
        // A hero without an entry keeps its level, and an entry for a hero who is not owned is
        // passed over.
        if (const CharLvInfo* entry = FindBy(*levels, &CharLvInfo::id, hero.objectId)) hero.Level = entry->lv;
    }
}

void GameData::SetCharLv(const GD_Char& hero) {
    Levels levels = StoredLevels().value_or(Levels{});
    CharLvInfo* entry = FindBy(levels, &CharLvInfo::id, hero.objectId);
    (entry ? *entry : levels.emplace_back()) = {hero.objectId, hero.Level};
    // The store is a single text, so the whole list is written back, including the entries of the
    // other heroes.
    PPManager::SetCharLvArray(ToJson(levels));
}

void GameData::ResetCharLvInfo() {
    // Only the heroes in memory change. The stored levels stay, so a later GetCharLv brings them
    // back.
    for (GD_Char& hero : charList) hero.Level = 1;
}

void GameData::RemoveGDBuff(std::string_view objectId) {
    RemoveFirst(gd_BuffList, objectId);
}

void GameData::UpdateGD_BuffWithResponse(const GD_Buff& buff) {
    Put(gd_BuffList, buff);
}

}  // namespace velmora
