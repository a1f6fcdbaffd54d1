// A player's PvP profile as the game holds it: the own one for an upload, and a matched opponent's.
#pragma once

#include "online/server_protocol.h"
#include "player/gd_char.h"
#include "player/gd_user_info.h"

namespace velmora {

struct PvPUserInfo : PvPProfile<GD_Char, LabUserBuffInfo> {};

}  // namespace velmora
