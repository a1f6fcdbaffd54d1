#include "player/user_game_data.h"

#include "engine/base/json.h"
#include "player/game_data.h"
#include "player/save_checks.h"

namespace velmora {

std::string WriteUserGameData() {
    return ToJson(UserGameData{GameData::instance->UserInfoToSave(), {GameData::instance->charList}});
}

std::optional<UserGameData> ReadUserGameData(std::string_view json) {
    auto document = TryFromJson<UserGameData>(json);
    if (!document || !IsSound(document->userInfo) || !IsSound(document->gd_CharInfoList.charList)) return std::nullopt;
    Mend(document->gd_CharInfoList.charList);
    // The tables have served this game, so a hero of the copy whom they lack is no hero of this game.
    (void)Mend(document->userInfo, document->gd_CharInfoList.charList);
    return document;
}

}  // namespace velmora
