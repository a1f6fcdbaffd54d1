// The player's whole state as one document: the cloud copy.
#pragma once

#include <optional>

#include "player/gd_char.h"
#include "player/gd_user_info.h"

namespace velmora {

struct UserGameData {
    GD_UserInfo userInfo;
    GD_CharInfoList gd_CharInfoList;

    VELMORA_RECORD(userInfo, gd_CharInfoList);
};

/// What GameData holds now, as JSON.
std::string WriteUserGameData();
/// Nothing unless the text is a whole document whose two records are sound. Its teams name only its own heroes.
std::optional<UserGameData> ReadUserGameData(std::string_view json);

}  // namespace velmora
