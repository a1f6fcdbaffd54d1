// Finds an opponent in the current channel. One that was found before and not yet fought is taken at once; otherwise
// the server has until the bar runs out. Its routines end when it closes, so a late reply is never handled.
#pragma once

#include "core/popups/popup.h"
#include "online/pvp_user_info.h"

namespace velmora {

class Image;
class Label;
class ProgressBar;
class PvPBattleSimpleInfo;

class PopupPvpLoadMaching : public Popup<PopupPvpLoadMaching> {
public:
    /// BattleManager holds an acceptable opponent.
    bool IsFindPvPEnemy = false;

    /// A re-match goes like any other.
    void Init(bool isReMach, CloseCallback callback);
    void OnCloseButtonClick() { EndPopup(); }
    /// In the lobby, this one goes back to the channels.
    void OnCloseButtonClickEx();

private:
    bool TakeOpponent(const ServerUserInfo_DB& record);
    void OnLookupReply(const std::optional<ServerUserInfo_DB>& record);
    Routine RunBar();
    Routine ShuffleFlags();
    void AnnounceOpponent();
    void OnCompletePvPMaching();
    void OpenPreview();
    void GiveUp(CloseCallback onConfirmed);

    Ref<ProgressBar> loadingBar;
    Ref<PvPBattleSimpleInfo> myInfo, otherInfo;
    Ref<Node> glowSprite;
    Ref<Image> channelSprite;
    Ref<Label> titleLabel, statusLabel, descLabel;
};

}  // namespace velmora
