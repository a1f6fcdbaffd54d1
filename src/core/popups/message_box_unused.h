// The confirmation of spending gems on features that the game does not have. Nothing opens it.
#pragma once

#include "core/popups/popup.h"
#include "engine/base/reflect.h"

namespace velmora {

class Label;

VELMORA_ENUM(CashMsgBoxType, ExtendTeam, ExtendTeamSlot, ExtendCharInven, ExtendEquipInven, ExtendDungeonTeamSlot,
             UnitPieceReset, CampMasteryReset, EliteContinue, RefreshRoulette, DoRoulette, DoRebirth, DoUnitToSoul,
             GetDoubleMatExplore, GetAutoExploreTicket, CommonCashBuy);

class PopupCashMsgBox : public Popup<PopupCashMsgBox> {
public:
    void Init(CashMsgBoxType msgboxType, int plusCount, int needCash, CloseCallback callback);
    void OnOkButtonClick() { EndPopup(true); }
    void OnCancelButtonClick() { EndPopup(false); }
    void OnCloseButtonClick() { EndPopup(false); }

private:
    Ref<Label> titleLabel, descLabel1, descLabel2, descLabelLarge, okLabel, okValueLabel, cancelLabel;
};

}  // namespace velmora
