// Turns a purchase that the store reports into goods in the saved profile. It needs no screen.
#pragma once

#include "platform/store.h"

namespace velmora {

enum class Delivery {
    Granted,
    GrantedBefore,   ///< The store had missed the confirmation.
    UnknownProduct,  ///< No table has it. It stays pending, for a version of the game that knows it.
};

/// Grants, saves, and confirms to the store once the save has succeeded.
Delivery DeliverPurchase(const platform::Purchase& purchase);

}  // namespace velmora
