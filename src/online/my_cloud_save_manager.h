// The one copy of the player's state in the platform's saved games; player/user_game_data.h has its format. The
// platform carries requests out in order, so each caller gets the answer to its own. Signed out, both fail at once.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/instance.h"

namespace velmora {

class MyCloudSaveManager : public Persistent<MyCloudSaveManager> {
public:
    void SaveToCloud(const std::string& document, std::function<void(bool isWritten)> callback);
    /// Answers nothing on failure, and when there is no copy.
    void LoadFromCloud(std::function<void(const std::optional<std::string>&)> callback);
};

}  // namespace velmora
