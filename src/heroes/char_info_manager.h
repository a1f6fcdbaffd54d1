// The hero screen: one hero, enemy or boss on three tabs (details, evolving and transcending, skills). For the
// player's own heroes it pages through the team or the roster.
#pragma once

#include "core/popups/popup.h"
#include "heroes/hero_records.h"

namespace velmora {

class CharDetail;
class CharLevelSkill;
class CharUpgrade;
class Grid;
class Image;
class TabBtn;

/// DummyChar is a hero shown as a reward, BattleChar a member of the team in the stage preparation.
VELMORA_ENUM(PopupCharInfoType, CharInfo, NewChar, DummyChar, EnemyChar, BossEnemyChar, BattleChar, PvPEnemyChar);

class CharInfoManager : public Popup<CharInfoManager> {
public:
    GD_Char gd_Char;
    /// Heroes to show one after another, the one shown first. Nothing fills it.
    std::vector<GD_Char> NewGetCharList;
    int PlusLevelCnt = 0;  ///< Since the screen opened.
    int PlusEnhanceCnt = 0;

    PopupCharInfoType Type() const { return _type; }
    bool IsCharInfoManagerActive() const { return _isCharInfoManagerActive; }
    /// Whether the mode lets the player upgrade and page.
    bool IsEditable() const { return _type == PopupCharInfoType::CharInfo || _type == PopupCharInfoType::BattleChar; }
    HeroOwner Owner() const {
        return _type == PopupCharInfoType::PvPEnemyChar ? HeroOwner::PvPOpponent : HeroOwner::Player;
    }
    bool IsEnemy() const { return _type == PopupCharInfoType::EnemyChar || _type == PopupCharInfoType::BossEnemyChar; }

    void InitCharInfo(PopupCharInfoType type, const GD_Char& hero, CloseCallback callback);
    void SetGetNewChar(const GD_Char&) { InitCharInfoDetails(); }
    /// Shows the badge if the hero can evolve or transcend now.
    void CheckUpgradeable();

    void ShowCharDetail();
    void ShowCharUpgrade();
    void ShowCharLevelSkill();
    void OnPrevCharButtonClick() { Page(-1); }
    void OnNextCharButtonClick() { Page(1); }

    void OnCloseButtonClick();
    void OnNewCharOkButtonClick() { DestroyMe(); }
    void CloseCharInfo() { DestroyMe(); }
    void DestroyMe();

    Ref<CharDetail> charDetail;
    Ref<CharUpgrade> charUpgrade;
    Ref<CharLevelSkill> charLevelSkill;
    Ref<Node> charInfoPivot, newCharPivot, CharButtonsObj, charDetailButtons, notOwnedObj, upgradeableTicker;
    Ref<Grid> charDetailObj;
    std::array<Ref<TabBtn>, 3> TabBtns;
    Ref<Image> PrevCharBtnObj, NextCharBtnObj;

private:
    /// In the order of TabBtns.
    enum Tab { kDetailTab, kUpgradeTab, kLevelSkillTab };

    void InitCharInfoDetails();
    void ShowTab(Tab tab);
    void RemoveCharInfo();
    void SetMoveButton();
    /// The hero's place in the team, or else in the roster, and that list's length.
    std::pair<int, int> PlaceAndCount() const;
    void Page(int direction);
    bool StepThroughTeam(int place, int direction);

    PopupCharInfoType _type{};
    Tab _tab = kDetailTab;
    bool _isCharInfoManagerActive = false;
};

}  // namespace velmora
