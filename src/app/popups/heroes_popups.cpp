// The hub's openers of the hero screens and the laboratory.
#include "core/popups/popup_manager.h"
#include "heroes/camp_steps.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_setting_manager.h"
#include "heroes/get_chest_chars.h"
#include "heroes/laboratory_manager.h"
#include "heroes/popup_ad_lab_buff_level_up.h"
#include "heroes/popup_char_get_info.h"
#include "heroes/popup_new_char.h"
#include "shop/chest_shop_item.h"

namespace velmora {

// The component is fetched before Open runs, because C++17 evaluates the called object ahead of
// its arguments. It must therefore be found on the node while the popup is still closed. The other
// openers here share this order.
void PopupManager::ShowCharSettingManager(CloseCallback callback) {
    charSettingManagerObj->Get<CharSettingManager>()->InitShowChars(Open(charSettingManagerObj, std::move(callback)));
}

// `type` and the hero record are passed on unchanged; what they mean for the screen is settled in
// InitCharInfo.
void PopupManager::ShowCharInfoManager(PopupCharInfoType type, const GD_Char& gd_char, CloseCallback callback) {
    charInfoManagerObj->Get<CharInfoManager>()->InitCharInfo(type, gd_char,
                                                             Open(charInfoManagerObj, std::move(callback)));
}

void PopupManager::ShowPopupNewChar(const GD_Char& gd_char, CloseCallback callback) {
    popupNewCharObj->Get<PopupNewChar>()->InitPopupNewChar(gd_char, Open(popupNewCharObj, std::move(callback)));
}

// The callback comes before the type here, unlike in the openers above, and InitLaboratory takes
// them in the same order.
void PopupManager::ShowLaboratoryManager(CloseCallback callback, PopupLaboratoryType type) {
    laboratoryManagerObj->Get<LaboratoryManager>()->InitLaboratory(Open(laboratoryManagerObj, std::move(callback)),
                                                                   type);
}

// Only the chest's id goes on to the popup, not the shop item itself.
void PopupManager::ShowGetChestChars(const ChestShopItem& chestShopItem, CloseCallback callback) {
    getChestCharsObj->Get<GetChestChars>()->InitGetChestChar(chestShopItem.ChestShopInfo.ChestShopId,
                                                             Open(getChestCharsObj, std::move(callback)));
}

// `labObj` is passed through to the popup as its first argument; the node that Open works on is
// the popup's own.
void PopupManager::ShowPopupAdLabBuffLevelUpObj(Ref<Node> labObj, CloseCallback callback) {
    popupAdLabBuffLevelUpObj->Get<PopupAdLabBuffLevelUp>()->Init(labObj,
                                                                 Open(popupAdLabBuffLevelUpObj, std::move(callback)));
}

void PopupManager::ShowpopupCampLevelUpDescObj(CloseCallback callback) {
    popupCampLevelUpDescObj->Get<PopupCampLevelUpDesc>()->Init(Open(popupCampLevelUpDescObj, std::move(callback)));
}

// Takes a table row, where ShowCharInfoManager takes a hero's record, so it also serves characters
// without one.
void PopupManager::ShowPopupCharGetInfo(const CharInfo& charInfo, CloseCallback callback) {
    popupCharGetInfoObj->Get<PopupCharGetInfo>()->Init(charInfo, Open(popupCharGetInfoObj, std::move(callback)));
}

}  // namespace velmora
