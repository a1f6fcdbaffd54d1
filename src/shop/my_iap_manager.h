// The game's side of the platform's store. Its object belongs in content/scenes/services/.
#pragma once

#include <functional>

#include "engine/scene/instance.h"

namespace velmora {

class MyIAPManager : public Persistent<MyIAPManager> {
public:
    bool IsReady() const;
    /// Starts the store with every product, and answers whether that worked.
    void LoadProductInfoFromServer(std::function<void(bool)> callback);
};

}  // namespace velmora
