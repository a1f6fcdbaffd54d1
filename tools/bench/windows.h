// The windows of the game, and how a player gets to each from the lobby.
#pragma once

namespace velmora::bench {

/// The way and the opening are play-script commands, separated by semicolons.
struct WindowRoute {
    const char* name;
    const char* way;
    const char* opening;
};

inline constexpr WindowRoute kWindows[] = {
    {"roster", "", "tap Lobby/Heroes"},
    {"hero", "tap Lobby/Heroes; wait 1", "tap Cards/squire"},
    {"laboratory", "", "tap Lobby/Laboratory"},
    {"shop", "", "tap Lobby/Shop"},
    {"treasury", "", "tap Lobby/Treasury"},
    {"chests", "", "tap Lobby/Chests"},
    {"chest_reveal", "tap Lobby/Chests; wait 1", "tap ChestShopItem[2]/Buy; wait 3"},
    {"free_gems", "", "tap Lobby/FreeGems"},
    {"missions", "", "tap Lobby/Missions"},
    {"daily", "", "tap Lobby/Daily"},
    {"settings", "", "tap Lobby/Settings"},
    {"languages", "tap Lobby/Settings; wait 1", "tap SettingsWindow/Language"},
    {"help", "tap Lobby/Settings; wait 1", "tap SettingsWindow/Help"},
    {"credits", "tap Lobby/Settings; wait 1", "tap SettingsWindow/Credits"},
    {"coupon", "tap Lobby/Settings; wait 1", "tap SettingsWindow/Coupon"},
    {"stage_select", "", "tap Lobby/Battle"},
    {"preparation", "tap Lobby/Battle; wait 1", "tap Ready"},
    {"pvp_channels", "", "tap Lobby/PvP"},
};

}  // namespace velmora::bench
