// The roster screen: the team in its eight slots, and below it every other hero, owned or not. It also carries out the
// four upgrades, on the card that is selected here or in the stage preparation. Its static functions need no screen.
//
// char_setting_manager.cpp holds the roster, char_setting_team.cpp the team, char_setting_upgrades.cpp the upgrades.
#pragma once

#include "core/popups/popup.h"
#include "heroes/hero_records.h"
#include "heroes/pooled_list.h"
#include "player/sort_type.h"

namespace velmora {

class CharItem;
class CharSortBtn;
class InDeckCharBg;
class Label;
class LaboratoryLegendManager;
class TabBtn;
enum class NoticeTickerType : int;

class CharSettingManager : public Popup<CharSettingManager> {
public:
    /// The card that the hero screen and the upgrades act on, and the hero to place while in use mode.
    Ref<Node> CurrentSelectChar;
    /// The roster's records in the order shown.
    std::vector<GD_Char> GDCharList;
    /// Use mode: the next tap on a team card or slot puts the selected hero there.
    bool IsUseRelease = false;
    velmora::SortType SortType = velmora::SortType::Grade;
    bool IsSortDescend = false;
    bool IsCharSettingManagerActive() const { return _isCharSettingManagerActive; }

    void InitShowChars(CloseCallback callback);
    void CloseCharSetting() { DestroyMe(); }
    void OnCloseButtonClick() { DestroyMe(); }
    void DestroyMe();
    void OnCharSettingButtonClick() { ShowCharSettingContents(true); }
    void OnLegendLabButtonClick() { ShowLegendLabContents(); }

    // The roster. A look-up that finds nothing gives the first card, or 0.
    void ShowChars();
    /// The heroes whose cards the roster would show at once if it opened now: the team's, then the first rows.
    std::vector<GD_Char> HeroesInFirstView() const;
    /// Also drops the selection, and with it use mode.
    void DestroyChars();
    void UpdateCharList(const GD_Char& hero);
    void UpdateAllCharPower();
    Ref<Node> FindCharObj(std::string_view objectId) const;
    Ref<Node> FindCharObjByCharId(std::string_view charId) const;
    int GetCurrentSortCharListIndex(std::string_view objectId) const;
    int GetCurrentSortCharListIndexByCharId(std::string_view charId) const;

    // The team.
    void ShowDeckChar();
    void DestroyDeckChar();
    void UpdateTeamPower();
    /// Empty when the hero has no team card.
    Ref<Node> FindIndeckCharObj(std::string_view objectId) const;
    /// Shows or hides the marks of the cards and slots too.
    void SetUseMode(bool isOn);
    void PlaceSelectedChar(int slot);
    /// Leaves the hero's slot empty.
    void ReleaseChar(std::string_view objectId);
    /// -1 when there is none.
    int GetNearestInDeckCharBgIndex(Vec2 position) const;
    Vec2 GetInDeckCharBgPos(int slot) const;
    Routine _SwapTwoCharItem(int from, int to);

    // The upgrades. Each tells the player why, if it is refused.
    void LevelUpChar();
    void EnhanceChar();
    void EvolveChar();
    void TranscendChar();

    static GD_Char DefaultSetGDChar(const CharInfo& row, int count, bool isFake) {
        return MakeHero(row, count, isFake);
    }
    static int GetTeamPower();
    static int GetOhterTeamPower(const std::vector<GD_Char>& team) { return TeamPower(team, HeroOwner::PvPOpponent); }

    static int MaxLevelByGrade(int grade, const GD_Char& hero) { return RulesOfGrade(grade).MaxLevel(hero); }
    static int MaxEnhanceByGrade(int grade) { return RulesOfGrade(grade).MaxEnhance(); }
    static int MaxTranscendByGrade(int grade) { return RulesOfGrade(grade).MaxTranscend(); }
    static int LevelUpGoldByGrade(int grade, int level) { return RulesOfGrade(grade).LevelUpGold(level); }
    static int EnhanceCountByGrade(int enhance, int grade) { return RulesOfGrade(grade).EnhanceCopies(enhance); }
    static int EvolveEnhanceByGrade(int grade) { return RulesOfGrade(grade).EvolveEnhance(); }
    static int EvolveCachByGrade(int grade) { return RulesOfGrade(grade).EvolveGems(); }
    static int TranscendEnhanceByTransend(int step, int grade) { return RulesOfGrade(grade).TranscendEnhance(step); }
    static int TranscendCashByGrade(int grade, const GD_Char& hero) {
        return TranscendCashByGradeAndIdx(grade, hero.Transcend);
    }
    static int TranscendCashByGradeAndIdx(int grade, int step) {
        return RulesOfGrade(grade).TranscendGems(step).value_or(0);
    }

    Ref<PooledList> charsList;
    Ref<Node> deckCharsGrid, charSettingContents, legendLabConstents, useHintObj;
    std::vector<Ref<InDeckCharBg>> inDeckCharBgArray;
    std::vector<Ref<CharSortBtn>> charSortBtns;
    Ref<TabBtn> rosterTab, legendTab;
    Ref<Label> allCharCount, teamPowerLabel;
    Ref<LaboratoryLegendManager> laboratoryLegendManager;

private:
    Routine _InitShowChars();
    void ShowCharSettingContents(bool isButtonSound);
    void ShowLegendLabContents();
    void ShowCharsBySorted();
    /// The chosen order, or the one that the first showing chooses.
    std::pair<velmora::SortType, bool> OpeningOrder() const;
    Ref<CharSortBtn> GradeButton() const;
    void RemoveCharSetting();
    void OnTeamChanged();

    /// Nothing unless an owned hero's card is selected.
    std::optional<GD_Char> SelectedHero() const;
    /// A new form (evolution or transcendence) also rewrites every card's power; a level or an enhancement only the
    /// team's.
    void StoreUpgraded(const GD_Char& hero, bool isNewForm);
    void CompleteGemUpgrade(const GD_Char& hero, const std::string& spendName, int cost, NoticeTickerType line);
    void RefreshTeamPowers(bool withCardPowers);

    bool _isFirstCharSort = false;
    bool _isCharSettingManagerActive = false;
};

}  // namespace velmora
