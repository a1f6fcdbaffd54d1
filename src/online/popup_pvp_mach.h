// The preview of a match: the two teams and camps side by side. From here the player fights, changes the own team, or
// watches a video for another opponent.
#pragma once

#include "core/popups/popup.h"
#include "heroes/hero_records.h"

namespace velmora {

class AdButton;
class Grid;
class Image;
class Label;
class PvPBattleSimpleInfo;

/// One half of the preview.
class PvPMachSide : public Component {
public:
    void Show(HeroOwner owner);
    void RemoveCards();

private:
    void ShowTeam(const std::vector<std::string>& team, const std::vector<GD_Char>& heroes, HeroOwner owner);
    void ShowCamp(int level, const CharStat& stat);

    Ref<PvPBattleSimpleInfo> info;
    Ref<Grid> teamGrid;
    Ref<Image> campSprite;
    Ref<Label> teamPowerLabel, campLevelLabel, campAtkLabel, campHpLabel;
};

class PopupPvpMach : public Popup<PopupPvpMach> {
public:
    void Init(CloseCallback callback);
    /// Fills it afresh; for whoever changed the team under it.
    void ShowPopupPvpMach();
    void RemovePvpMach();

    void OnPvPBattleStartButtonClick();
    void OnChangeMachButtonClick();
    void OnCharSettingButtonClick();
    void OnMyDetailButtonClick();
    void OnOtherDetailButtonClick();
    void OnCloseButtonClick() { DestroyMe(); }
    /// Over a result screen, this one also leaves for the lobby.
    void OnCloseButtonClickEx();
    void DestroyMe();

private:
    void ChangeOpponent();

    Ref<PvPMachSide> mySide, otherSide;
    Ref<Image> channelSprite;
    Ref<Label> titleLabel, changeCashLabel;
    Ref<AdButton> changeButton;
};

}  // namespace velmora
