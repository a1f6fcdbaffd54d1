// Whether a player could have made an uploaded profile with the tables that the server has loaded. The game clamps
// what it is offered far above any cap, so a forged team at the top of every number would still win every battle in
// the lowest channel: the server refuses such a profile, and does not offer one that it stored before.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "online/profile_check.h"
#include "tables/rows/common_constants.h"
#include "tables/rows/lab_buff_info.h"

namespace velmora::server {

class UploadCheck {
public:
    /// In bytes. A sign-in's name is far shorter, and a guest's is "User" and eight characters of the device's id.
    static constexpr std::size_t kLongestName = 64;
    static constexpr std::size_t kLongestCountry = 8;
    static constexpr char kPlatform[] = "Android";

    /// Copies what it needs of the loaded tables, on the main thread; from then on any thread may ask. Throws, as the
    /// hero rules do, for a hero whose grade the constants do not cover.
    UploadCheck();

    /// The first thing that no player could have, as the error that refuses the profile; nothing for a sound one.
    std::optional<std::string> FaultOf(const ServerUserInfo_DB& profile) const;

private:
    struct Hero {
        int grade = 0;
        std::string evolvedId;  ///< Empty for a hero that cannot evolve.
    };
    struct Research {
        BuffCat category{};
        int mostLevels = 0;
    };

    static std::optional<std::string> FaultOfLabels(const ServerUserInfo_DB& profile);
    std::optional<std::string> FaultOfTeam(const ServerUserInfo_DB& profile) const;
    std::optional<std::string> FaultOfHero(const GD_Char_DB& record) const;
    std::optional<std::string> FaultOfResearch(const ServerUserInfo_DB& profile) const;

    const ProfileCheck _playable;
    const CommonConstants _constants;
    std::map<std::string, Hero> _heroes;
    std::map<std::string, Research> _research;
    /// Channel None is no channel to be offered in.
    std::set<PvPChannelId> _channels;
};

}  // namespace velmora::server
