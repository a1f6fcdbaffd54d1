// Makes up opponents for a channel in which nobody else has uploaded a team. It picks heroes at random, and then the
// point in a player's life, counted in hero levels, at which that team has about the channel's power.
#pragma once

#include "engine/base/random.h"
#include "online/server_protocol.h"
#include "tables/rows/lab_buff_info.h"

namespace velmora {
struct CharInfo;
struct GD_Char;
}  // namespace velmora

namespace velmora::server {

class RivalMaker {
public:
    /// Reads the loaded tables, on the main thread; from then on it needs nothing of the game.
    explicit RivalMaker(uint64_t seed);

    /// Throws for a channel that has no row.
    ServerUserInfo_DB Make(PvPChannelId channel);

private:
    /// An amount, or a percentage, of the two stats that make power.
    struct Might {
        double atk = 0, hp = 0;
    };
    /// A hero at one level, with the upgrades that usually go with it.
    struct Rung {
        GD_Char_DB record;
        Might base, ownPercent, lentPercent;
        float attackSeconds = 0;
    };
    struct Ladder {
        int grade = 0;
        std::vector<Rung> rungs;
    };
    using Team = std::vector<const Ladder*>;

    static Rung RungOf(const GD_Char& hero);
    Team PickTeam(PvPChannelId channel);
    int ResearchLevel(const LabBuffInfo& research, int rung) const;
    int PowerAt(const Team& team, int rung) const;
    void AddResearch(ServerUserInfo_DB& rival, int rung) const;

    RandomGenerator _random;
    int _rungCount = 0;
    std::vector<Ladder> _ladders;
    std::vector<LabBuffInfo> _research;
    std::vector<PvPChannelInfo> _channels;
};

}  // namespace velmora::server
