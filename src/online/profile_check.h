// Whether a battle can be built from a PvP profile. The game refuses an opponent by it, and the server offers none
// that would be refused.
#pragma once

#include <set>
#include <string>

#include "online/server_protocol.h"

namespace velmora {

class ProfileCheck {
public:
    /// Copies the ids of the loaded tables, on the main thread; from then on any thread may ask.
    ProfileCheck();

    /// It has one to eight heroes, each with a record, and names no hero or research that the tables lack.
    bool IsPlayable(const ServerUserInfo_DB& profile) const;

private:
    /// A hero's id with that of its base form, and with that of its evolved one.
    std::set<std::pair<std::string, std::string>> _heroForms;
    std::set<std::string> _research;
};

}  // namespace velmora
