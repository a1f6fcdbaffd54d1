// The message boxes that nothing in the game opens. Their texts do not ship.
#include "core/popups/message_box_unused.h"

#include "core/popups/message_box.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "player/game_data.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

// Builds a key without looking it up: "UIUnit" and "PU_CM_TO_TITLE" give
// "UIUnit/MyUIStrings.PU_CM_TO_TITLE".
std::string Key(std::string_view sheet, std::string_view name) {
    return Format("{0}/MyUIStrings.{1}", sheet, name);
}
// Unlike `Key`, this returns the finished text, ready for a label.
std::string Common(std::string_view name) {
    return Tr(Key("UICommon", name));
}

// Fits a callback without arguments to the box's signature and ignores which button was pressed.
// `onClose` is called without a test, so it must hold a function.
CloseCallback OnAnyAnswer(std::function<void()> onClose) {
    return [onClose = std::move(onClose)](bool) { onClose(); };
}

/// Text keys; an empty one leaves its label as it is.
struct CashWording {
    // A wording fills either `main` and `sub` or the single `large` text.
    std::string title, main, sub, large, ok, cancel;
    // Handed to the lookup of every text of the wording.
    int amount = 0;
};

CashWording WordingOf(CashMsgBoxType type, int plusCount) {
    // Derives four keys from one stem. For `ExtendCharInven` the stem "PU_CM_IV_" gives names
    // ending in TITLE, DESC_Main, DESC_Sub and BTN_Add. The cancel key stays empty, so that button
    // keeps its usual caption.
    const auto twoLines = [](const char* sheet, const std::string& stem, const char* ok, int amount = 0) {
        return CashWording{Key(sheet, stem + "TITLE"),
                           Key(sheet, stem + "DESC_Main"),
                           Key(sheet, stem + "DESC_Sub"),
                           {},
                           Key(sheet, stem + "BTN_" + ok),
                           {},
                           amount};
    };
    // `ok` is a complete key, not a bare name, so a caller with its own caption must pass it
    // through `Key` first, as `DoUnitToSoul` does.
    const auto large = [](const char* sheet, const char* name, std::string ok = "UICommon/BTN_Ok") {
        return CashWording{.title = Key("UICommon", "PU_MSGBOX_TITLE_Notice"), .large = Key(sheet, name), .ok = ok};
    };
    const auto revive = [](const char* name) {
        return Key("UIDungeonBoss", std::string("PU_MSG_DB_BATTLE_REVIVE_") + name);
    };
    using enum CashMsgBoxType;
    switch (type) {
        case ExtendTeam: {
            CashWording wording = twoLines("UIUnit", "PU_CM_TO_", "Open");
            const auto& openTeams = GameData::instance->userInfo.OpenTeam;
            // Once the second team is open, the main line is dropped and its label stays blank.
            // The size is tested first because the list may hold fewer than two entries.
            if (openTeams.size() > 1 && openTeams[1]) wording.main.clear();
            return wording;
        }
        case ExtendTeamSlot:
            // The amount is the table's limit, not `plusCount`, which only the two inventory cases
            // use.
            return twoLines("UIUnit", "PU_CM_SO_", "Open", CommonTable::instance->MaxTeamCharSlotCount);
        case ExtendCharInven: return twoLines("UIUnit", "PU_CM_IV_", "Add", plusCount);
        case ExtendEquipInven: return twoLines("UIUnit", "PU_EM_IV_", "Add", plusCount);
        case ExtendDungeonTeamSlot:
            return twoLines("UIDungeon", "PU_DG_TO_", "Open", CommonTable::instance->MaxDungeonTeamCount);
        case UnitPieceReset: return twoLines("UIUnit", "PU_CD_PR_", "Reset");
        case CampMasteryReset:
            // The title and description keys are written out whole because they lack the
            // "MyUIStrings." part that `Key` inserts.
            return {.title = "UICommon/PU_MSGBOX_TITLE_Notice",
                    .main = "UIUser/PU_CAMP_RESET_DESC",
                    .ok = Key("UIUnit", "PU_CD_PR_BTN_Reset")};
        // The one wording that replaces the cancel caption.
        case EliteContinue:
            return {.title = revive("TITLE"),
                    .main = revive("DESC"),
                    .ok = revive("BTN_Revive"),
                    .cancel = revive("BTN_End")};
        case RefreshRoulette: return large("UIShop", "PU_SHOP_MS_Refill_DESC");
        case DoRoulette: return large("UIShop", "PU_SHOP_MS_LBL_GEM");
        case DoRebirth: return large("UICommon", "PU_Warp_DESC");
        case DoUnitToSoul: return large("UIUnit", "PU_CD_SoulDESC", Key("UIUnit", "PU_CD_BTN_Soul"));
        case GetDoubleMatExplore: return large("UICommon", "PU_dropx2_DESC");
        case CommonCashBuy: return large("UICommon", "PU_purchase_cheak");
        default: return {};
    }
}

}  // namespace

VELMORA_COMPONENT(PopupCashMsgBox, titleLabel, descLabel1, descLabel2, descLabelLarge, okLabel, okValueLabel,
                  cancelLabel, OnOkButtonClick, OnCancelButtonClick, OnCloseButtonClick);

void PopupCashMsgBox::Init(CashMsgBoxType msgboxType, int plusCount, int needCash, CloseCallback callback) {
    BeginPopup(std::move(callback));
    // Set before the wording is applied, so that a wording with its own cancel key can override
    // it.
    cancelLabel->SetText(Tr("UICommon/BTN_Cancel"));
    // The popup is reused, and the loop below skips empty keys, so without this a description from
    // an earlier opening would remain.
    for (const auto& label : {descLabel1, descLabel2, descLabelLarge}) label->SetText("");
    const CashWording wording = WordingOf(msgboxType, plusCount);
    const std::pair<Ref<Label>, std::string> texts[] = {{titleLabel, wording.title}, {descLabel1, wording.main},
                                                        {descLabel2, wording.sub},   {descLabelLarge, wording.large},
                                                        {okLabel, wording.ok},       {cancelLabel, wording.cancel}};
    for (const auto& [label, key] : texts) {
        // The amount goes to every lookup, and is 0 for wordings that set none.
        if (!key.empty()) label->SetText(Tr(key, wording.amount));
    }
    // The price is only displayed; spending the gems is left to the callback.
    okValueLabel->SetText(ToText(needCash));
    SetActive(true);
}

void PopupManager::HideShowPopupMsgBoxRedButton() {
    // Closes the box as a refusal, so its callback receives false. Nothing happens when no node
    // has the tag.
    if (const Ref<Node> tagged = Node::FindWithTag("MsgBoxRedButton"))
        tagged->Get<PopupMsgBoxRedButton>()->OnCloseButtonClick();
}

void PopupManager::ShowPopupMsgBoxCashNotEnough() {
    ShowPopupMsgBox(MsgBoxTitleType::Notice, Common("PU_MSG_NC_DESC"));
}
void PopupManager::ShowPopupMsgBoxOrbNotEnough() {
    ShowPopupMsgBox(MsgBoxTitleType::Notice, Common("PU_MSG_NO_DESC"));
}

void PopupManager::ShowPopupMsgBoxErrorServerGetConfig(std::function<void()> onClose) {
    // Uses one of the standard titles, while the maintenance notice below shows the same two lines
    // under a title of its own.
    ShowPopupMsgBox(MsgBoxTitleType::Alert, Common("PU_MC_DESC_Main"), Common("PU_MC_DESC_sub"),
                    PopupMsgBoxType::oneButton, OnAnyAnswer(std::move(onClose)));
}

void PopupManager::ShowPopupMsgBoxServerMaintenance(std::function<void()> onClose) {
    ShowPopupMsgBox(Common("PU_MC_TITLE"), Common("PU_MC_DESC_Main"), Common("PU_MC_DESC_sub"),
                    PopupMsgBoxType::oneButton, OnAnyAnswer(std::move(onClose)));
}

void PopupManager::ShowPopupMsgBoxNewVersionExist(std::function<void()> onClose) {
    // One button and `OnAnyAnswer`: `onClose` runs however the player closes the notice.
    ShowPopupMsgBox(Common("PU_UD_TITLE"), Common("PU_UD_DESC_Main"), Common("PU_UD_DESC_Sub"),
                    PopupMsgBoxType::oneButton, OnAnyAnswer(std::move(onClose)));
}

void PopupManager::ShowPopupMsgBoxGuestCantBuyIAP(CloseCallback callback) {
    // A question with two buttons, so the callback is passed on unwrapped and learns the answer.
    // The empty argument leaves out the second line.
    ShowPopupMsgBox(MsgBoxTitleType::Notice, Common("BTN_GuestPurchase_Desc_aos"), {}, PopupMsgBoxType::twoButton,
                    std::move(callback));
}

}  // namespace velmora
