#include "player/user_game_data.h"

#include "engine/base/json.h"
#include "player/game_data.h"
#include "player/save_checks.h"

namespace velmora {

std::string WriteUserGameData() {
    return ToJson(UserGameData{GameData::instance->userInfo, {GameData::instance->charList}});
}

std::optional<UserGameData> ReadUserGameData(std::string_view json) {
    auto document = TryFromJson<UserGameData>(json);
    if (!document || !IsSound(document->userInfo) || !IsSound(document->gd_CharInfoList.charList)) return std::nullopt;
    Mend(document->gd_CharInfoList.charList);
    Mend(document->userInfo, document->gd_CharInfoList.charList);
    return document;
}

}  // namespace velmora
