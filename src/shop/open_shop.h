// The way into the shops, for every button that leads there.
#pragma once

#include "tables/rows/shop_info.h"

namespace velmora {

/// Opens the window that has the tab. Online, a store that is not ready first gets its chance to load the prices.
void OpenShop(ShopTabType tab);

}  // namespace velmora
