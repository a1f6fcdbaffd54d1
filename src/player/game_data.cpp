/*
 * Looks up and changes the player's heroes, teams, research and money in memory. Heroes are found
 * by object id, or by character id in either form, and are returned as copies that take effect
 * only through SetGDChar. Team questions read the profile's two teams, research is searched in its
 * category first and then everywhere, and payments pass CheckMoney before SpendCash splits them
 * between paid and free gems. UserInfoToSave builds the profile that a save should hold.
 */
#include "player/game_data.h"

#include "app/game_master.h"
#include "core/list_helper.h"
#include "core/my_debug.h"
#include "core/my_strings.h"
#include "engine/base/error.h"
#include "engine/text/localization.h"
#include "player/balance.h"
#include "player/save_keys.h"

namespace velmora {
namespace {

std::string EvolvedId(std::string_view charId) {
    return MyStrings::Ev_ + std::string(charId);
}

// The id as given wins; the evolved id is tried only after a miss, so a player who owns both forms
// gets the plain one.
const GD_Char* FindEitherForm(const std::vector<GD_Char>& heroes, std::string_view charId) {
    const GD_Char* hero = ListHelper::FindBy(heroes, &GD_Char::CharId, charId);
    return hero ? hero : ListHelper::FindBy(heroes, &GD_Char::CharId, EvolvedId(charId));
}

// Any value of CurrentTeam but 1 means the first team. The deduced type keeps constness, so the
// same function serves the const and the changing callers.
auto& CurrentTeamOf(auto& profile) {
    return profile.CurrentTeam == 1 ? profile.Team2 : profile.Team1;
}

const std::string& BuffIdOf(const LabUserBuffInfo& research) {
    return research.LabBuff.BuffId;
}

}  // namespace

using namespace ListHelper;

void GameData::OnCreate() {
    _systemLanguage = localization::Language();
}

GD_Char GameData::GetGDCharFromObjectId(std::string_view objectId) const {
    return OrEmpty(FindBy(charList, &GD_Char::objectId, objectId));
}

GD_Char GameData::GetGDCharIncludeOtherUserTeam(std::string_view objectId) const {
    const GD_Char* hero = FindBy(charList, &GD_Char::objectId, objectId);
    if (!hero) MyDebug::LogError("GetGDCharIncludeOtherUserTeam objectId: " + std::string(objectId));
    return OrEmpty(hero);
}

GD_Char GameData::GetGDCharFromCharId(std::string_view charId) const {
    return OrEmpty(FindEitherForm(charList, charId));
}

bool GameData::IsExistGDCharFromCharId(std::string_view charId) const {
    return FindEitherForm(charList, charId) != nullptr;
}

std::string GameData::GetObjectIdFromCharId(std::string_view charId) const {
    return GetGDCharFromCharId(charId).objectId;
}

int GameData::GetCharIndexInCharInven(std::string_view objectId) const {
    const GD_Char* hero = FindBy(charList, &GD_Char::objectId, objectId);
    // FindBy points into the vector's own storage, so the distance from its start is the index.
    return hero ? static_cast<int>(hero - charList.data()) : -1;
}

bool GameData::IsExistLegendCharFromObjectId(std::string_view objectId) const {
    return Contains(userInfo.LegendCharList, objectId);
}

void GameData::SetGDChar(const GD_Char& hero) {
    if (GD_Char* owned = FindBy(charList, &GD_Char::objectId, hero.objectId)) *owned = hero;
}

int GameData::GetPieceLevel(const GD_Char& hero, PieceType type) {
    switch (type) {
        case PieceType::Atk: return hero.PieceAtkLv;
        case PieceType::Hp: return hero.PieceHpLv;
        case PieceType::PhyDef: return hero.PiecePhyDefLv;
        case PieceType::MagDef: return hero.PieceMagDefLv;
        case PieceType::Explore: return hero.PieceExploreLv;
        default: return -1;
    }
}

std::vector<std::string>& GameData::GetCurrentTeamIncludeNone() {
    return CurrentTeamOf(userInfo);
}

std::vector<std::string> GameData::GetCurrentTeamExceptNone() const {
    return Where(CurrentTeamOf(userInfo), [](const std::string& objectId) { return objectId != MyStrings::None; });
}

bool GameData::IsCharInDeck(std::string_view objectId) const {
    // Empty slots hold this very text, so without the check an empty id would be found in any team
    // with a free slot.
    if (objectId == MyStrings::Blank) return false;
    // The second team counts only once it is open. The size is tested first because the list may
    // be shorter than two.
    const bool isSecondTeamOpen = userInfo.OpenTeam.size() > 1 && userInfo.OpenTeam[1];
    return Contains(userInfo.Team1, objectId) || (isSecondTeamOpen && Contains(userInfo.Team2, objectId));
}

bool GameData::IsCharInDeckFromCharId(std::string_view charId) const {
    return Contains(userInfo.Team1, charId) || Contains(userInfo.Team1, EvolvedId(charId));
}

int GameData::GetCharIndexInCurrentTeam(std::string_view objectId) const {
    const auto team = GetCurrentTeamExceptNone();
    const auto place = std::ranges::find(team, objectId);
    return place == team.end() ? -1 : static_cast<int>(place - team.begin());
}

std::string GameData::GetCharObjectIdInCurrentTeam(int index) const {
    // Throws std::out_of_range for an index that has no hero, a negative one included.
    return GetCurrentTeamExceptNone().at(index);
}

void GameData::KeepTeamAsSaved(std::vector<std::string> team) {
    _teamAsSaved = std::move(team);
    // Remembers the first team as it stands now, so the mended team must already be in the profile
    // when this is called.
    _teamAsPlayed = userInfo.Team1;
}

GD_UserInfo GameData::UserInfoToSave() const {
    GD_UserInfo profile = userInfo;
    // An untouched team is saved in its original form, so a hero that can't play now is not lost
    // from it. Once the player changes Team1 the two differ, and the new team is saved as it is.
    if (profile.Team1 == _teamAsPlayed) profile.Team1 = _teamAsSaved;
    return profile;
}

void GameData::UpdateLocalUserInfo() {
    GameMaster::instance->UpdateAllyBuffInfoList();
}

std::vector<LabUserBuffInfo>& GameData::LabBuffs(BuffCat category) {
    return ResearchListOf(userInfo, category);
}

// The tables may have moved an owned research to another category since it was bought: it is found where it is.
const LabUserBuffInfo* GameData::FindLabBuff(BuffCat category, std::string_view buffId) const {
    const LabUserBuffInfo* owned = FindBy(ResearchListOf(userInfo, category), BuffIdOf, buffId);
    return owned ? owned : FindOwnedResearch(userInfo, buffId);
}

LabUserBuffInfo GameData::GetLabBuff(BuffCat category, std::string_view buffId) const {
    return OrEmpty(FindLabBuff(category, buffId));
}

// The category is ignored: the research is replaced in whichever list holds it, which may not be
// the one the caller names.
void GameData::SetLabBuff(BuffCat, const LabUserBuffInfo& research) {
    if (LabUserBuffInfo* owned = FindOwnedResearch(userInfo, BuffIdOf(research))) *owned = research;
}

int GameData::GetTotalCash() const {
    // Added in 64 bits and then capped: two balances of 2,000,000,000 give 2,147,483,647 and not a
    // negative total.
    return Saturated(std::int64_t{userInfo.Cash} + userInfo.FreeCash);
}

bool GameData::CheckMoney(PurchaseType type, int price) const {
    switch (type) {
        case PurchaseType::Cash: return GetTotalCash() >= price;
        case PurchaseType::Gold: return userInfo.Gold >= price;
        // Other purchase types aren't paid from a balance, so they always count as affordable, and
        // UseMoney takes nothing for them.
        default: return true;
    }
}

void GameData::UseMoney(PurchaseType type, int price) {
    if (!CheckMoney(type, price)) return;
    if (type == PurchaseType::Cash) SpendCash(price);
    if (type == PurchaseType::Gold) AddToBalance(userInfo.Gold, -std::int64_t{price});
}

void GameData::SpendCash(int price) {
    // For a price of 100 with 30 paid and 200 free gems, the paid share is 30. Cash falls to 0,
    // and FreeCash changes by 30 - 100 = -70, to 130.
    const int paidShare = std::min(price, userInfo.Cash);
    AddToBalance(userInfo.Cash, -std::int64_t{paidShare});
    AddToBalance(userInfo.FreeCash, std::int64_t{paidShare} - price);
}

}  // namespace velmora
