// The chest shop's list, and the heroes of the latest opening, which the reveal steps through.
#pragma once

#include <vector>

#include "player/gd_char.h"
#include "shop/shop_page.h"

namespace velmora {

class ChestShopManager : public ShopPage<ChestShopManager> {
public:
    /// One record for each draw, in the order of the chest's contents.
    std::vector<GD_Char> NewCharList;
    /// The copies in all of that chest's contents.
    int TotalGetCharCnt = 0;

    void InitChestShop();
    void RemoveChestShop();

private:
    void BuildList() override { InitChestShop(); }
    void RemoveList() override { RemoveChestShop(); }
};

}  // namespace velmora
