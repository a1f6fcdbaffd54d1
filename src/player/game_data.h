// The player's state for the whole run. Screens change the profile in place; heroes are handed out as copies and
// written back with SetGDChar. Nothing here saves. A look-up that finds nothing gives an empty record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/instance.h"
#include "player/game_data_unused.h"
#include "player/gd_buff.h"
#include "player/gd_char.h"
#include "player/gd_user_info.h"
#include "tables/rows/pvp_info.h"

namespace velmora {

/// The PvP opponent's resources in the running battle.
struct PvPEnemyStateInfo {
    float MP = 0;
    float AP = 0;
    int SP = 0;
    double PuzzleAddAtk = 0;
};

class GameData : public Persistent<GameData>, public GameDataUnused {
public:
    GD_UserInfo userInfo;
    std::vector<GD_Char> charList;
    std::vector<GD_Buff> gd_BuffList;
    /// The start has got as far as the lobby, with the hero list and the profile loaded. Nothing is saved before.
    bool isReady = false;
    bool isReadyUserInfo = false;
    PvPChannelId CurrPvPChannelId = PvPChannelId::Bronze;
    PvPEnemyStateInfo pvpEnemyStateInfo;

    // Heroes. A look-up by character id also finds the evolved form of that id.
    GD_Char GetGDCharFromObjectId(std::string_view objectId) const;
    /// The same, but a miss is logged.
    GD_Char GetGDCharIncludeOtherUserTeam(std::string_view objectId) const;
    GD_Char GetGDCharFromCharId(std::string_view charId) const;
    bool IsExistGDCharFromCharId(std::string_view charId) const;
    std::string GetObjectIdFromCharId(std::string_view charId) const;
    /// -1 when there is none.
    int GetCharIndexInCharInven(std::string_view objectId) const;
    bool IsExistLegendCharFromObjectId(std::string_view objectId) const;
    /// Replaces the hero with the same objectId, if there is one.
    void SetGDChar(const GD_Char& hero);
    void UpdateNewGDChar(const GD_Char& hero) { SetGDChar(hero); }
    /// -1 for a type that is no stat.
    static int GetPieceLevel(const GD_Char& hero, PieceType type);

    // Teams. "Blank" marks an empty slot; it stays in both lists, and is in no deck.
    std::vector<std::string>& GetCurrentTeamIncludeNone();
    std::vector<std::string> GetCurrentTeamExceptNone() const;
    bool IsCharInDeck(std::string_view objectId) const;
    bool IsCharInDeckFromCharId(std::string_view charId) const;
    /// Places in GetCurrentTeamExceptNone; -1 when the hero has none.
    int GetCharIndexInCurrentTeam(std::string_view objectId) const;
    std::string GetCharObjectIdInCurrentTeam(int index) const;
    /// Rebuilds the buff records of the teams.
    void UpdateLocalUserInfo();
    /// The first team as the save held it, heroes that cannot play included; the profile holds it as mended for play.
    void KeepTeamAsSaved(std::vector<std::string> team);
    /// The profile as it is to be saved: with the team as the save held it, while the player has not changed it.
    GD_UserInfo UserInfoToSave() const;

    // Research. An owned research is found in the list of its category, or else in whichever list holds it, since the
    // tables may move it. Setting replaces an owned research and never adds one. BuffCat::None throws.
    std::vector<LabUserBuffInfo>& LabBuffs(BuffCat category);
    /// Null when the player does not own it.
    const LabUserBuffInfo* FindLabBuff(BuffCat category, std::string_view buffId) const;
    LabUserBuffInfo GetLabBuff(BuffCat category, std::string_view buffId) const;
    void SetLabBuff(BuffCat category, const LabUserBuffInfo& research);

    LabUserBuffInfo GetLabPuzzleBuffFromBuffId(std::string_view id) const { return GetLabBuff(BuffCat::Puzzle, id); }
    LabUserBuffInfo GetLabBattleBuffFromBuffId(std::string_view id) const { return GetLabBuff(BuffCat::Battle, id); }
    LabUserBuffInfo GetLabSpellBuffFromBuffId(std::string_view id) const { return GetLabBuff(BuffCat::Spell, id); }
    LabUserBuffInfo GetLabLegendBuffFromBuffId(std::string_view id) const { return GetLabBuff(BuffCat::Legend, id); }
    LabUserBuffInfo GetLabCampBuffFromBuffId(std::string_view id) const { return GetLabBuff(BuffCat::Camp, id); }
    bool IsExistPuzzleBuffFromBuffId(std::string_view id) const { return FindLabBuff(BuffCat::Puzzle, id); }
    bool IsExistBattleBuffFromBuffId(std::string_view id) const { return FindLabBuff(BuffCat::Battle, id); }
    bool IsExistSpellBuffFromBuffId(std::string_view id) const { return FindLabBuff(BuffCat::Spell, id); }
    bool IsExistLegendBuffFromBuffId(std::string_view id) const { return FindLabBuff(BuffCat::Legend, id); }
    bool IsExistCampBuffFromBuffId(std::string_view id) const { return FindLabBuff(BuffCat::Camp, id); }
    void SetLabPuzzleBuff(const LabUserBuffInfo& research) { SetLabBuff(BuffCat::Puzzle, research); }
    void SetLabBattleBuff(const LabUserBuffInfo& research) { SetLabBuff(BuffCat::Battle, research); }
    void SetLabSpellBuff(const LabUserBuffInfo& research) { SetLabBuff(BuffCat::Spell, research); }
    void SetLabLegendBuff(const LabUserBuffInfo& research) { SetLabBuff(BuffCat::Legend, research); }
    void SetLabCampBuff(const LabUserBuffInfo& research) { SetLabBuff(BuffCat::Camp, research); }

    // Money. Only Gold and Cash cost anything. Balances grow through AddToBalance (balance.h).
    int GetTotalCash() const;
    bool CheckMoney(PurchaseType type, int price) const;
    /// Does nothing when the player cannot pay.
    void UseMoney(PurchaseType type, int price);
    /// Paid gems first. The caller has checked that the total covers the price.
    void SpendCash(int price);

    // The rest serves features that the game lacks, and is defined in game_data_unused.cpp.

    /// Adds the hero, or replaces it but for its level.
    void UpdateGD_CharWithResponse(GD_Char hero);
    void RemoveGDChar(std::string_view objectId);
    /// The last match; 0 when there is none.
    int GetGD_CharIndexFromObjectId(std::string_view objectId) const;
    /// The forms with an exception also leave out transcended heroes.
    int GetCharIdCount(std::string_view charId) const;
    int GetCharIdCount(std::string_view charId, std::string_view exceptObjectId) const;
    std::vector<GD_Char> GetGD_CharList(std::string_view charId) const;
    std::vector<GD_Char> GetGD_CharList(std::string_view charId, std::string_view exceptObjectId) const;
    static int GetCharHasPieceCountIncludeMe(const GD_Char& hero);
    static int GetCharHasPieceCountExceptMe(const GD_Char& hero);
    bool GetGDCharFromEquipObjectId(std::string_view equipId, GD_Char& wearer) const;
    bool IsEquipUsingInChar(std::string_view equipId) const;
    bool IsEquipUsingInChar(std::string_view equipId, GD_Char& wearer) const;
    bool IsEquipUsingInCharExceptCurrentChar(std::string_view equipId, std::string_view objectId) const;
    bool IsEquipUsingInCharExceptCurrentChar(std::string_view equipId, std::string_view objectId,
                                             GD_Char& wearer) const;

    void RemoveCurrentTeamFromIndex(int index);
    std::string GetCurrentTeamLabel() const;
    std::string GetCurrentTeamSprite() const;

    /// The level side store: GetCharLv applies it to the heroes, SetCharLv records one hero's level in it.
    void GetCharLv();
    void SetCharLv(const GD_Char& hero);
    void ResetCharLvInfo();

    void RemoveGDBuff(std::string_view objectId);
    void UpdateGD_BuffWithResponse(const GD_Buff& buff);

private:
    void OnCreate() override;

    std::vector<std::string> _teamAsSaved, _teamAsPlayed;
};

}  // namespace velmora
