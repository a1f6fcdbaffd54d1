// The device's country and language, in the game's own codes.
#pragma once

#include <cstdint>
#include <string>

namespace velmora::MyPluginManager {

/// Upper case; "EMPTY" when the network names none.
std::string GetCountryCode();
/// "EN" for a language without a code. It can be one that the game has no texts in.
std::string GetLanguageCode();
/// Nothing calls it.
inline std::int64_t GetDeviceUpTime() {
    return 0;
}

}  // namespace velmora::MyPluginManager
