/*
 * Builds the chest shop's rows from its table, and clears them together with the heroes of the
 * latest opening.
 */
#include "shop/chest_shop_manager.h"

#include "engine/scene/schema.h"
#include "heroes/get_chest_chars.h"
#include "shop/chest_shop_item.h"
#include "tables/chest_shop_table.h"

namespace velmora {

VELMORA_COMPONENT(ChestShopManager, list);

void ChestShopManager::InitChestShop() {
    Build("ChestShopItem", ChestShopTable::instance->chestShopList, &ChestShopItem::SetChestShopItem);
}

void ChestShopManager::RemoveChestShop() {
    const Ref<GetChestChars> reveal = GetChestChars::instance;
    // An active reveal is closed before NewCharList is emptied, because it steps through that
    // list.
    if (reveal && reveal->GetNode().ActiveSelf()) reveal->OnCloseButtonClick();
    NewCharList.clear();
    list->Clear();
}

}  // namespace velmora
