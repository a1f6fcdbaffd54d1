// PvP battles against the rivals that the game's own server makes up, in each channel that the team may enter.
#include <fmt/format.h>

#include <algorithm>

#include "campaign/runs.h"
#include "engine/base/error.h"
#include "heroes/char_setting_manager.h"
#include "online/pvp_rules.h"
#include "server/rival_maker.h"
#include "tables/pvp_channel_table.h"

namespace velmora::campaign {
namespace {

/// In the best channel that it may enter, a team should win at least this share of its battles.
constexpr double kLeastShareWon = 0.25;

// Sorts its own copy. An even count gives the upper of the two middle values, so 1, 2, 3, 4 gives
// 3, and an empty list gives zero.
template <class T>
T Median(std::vector<T> values) {
    std::ranges::sort(values);
    return values.empty() ? T{} : values[values.size() / 2];
}

}  // namespace

MissedGoals TryPvP(playtest::Driver& game, const RunOptions& options) {
    server::RivalMaker maker(options.seed);
    // Read once, so that each channel is judged by the same power.
    const int power = CharSettingManager::GetTeamPower();
    fmt::print("A team of power {} against made-up rivals.\n", power);
    fmt::print("{:10}{:>7}  {:>20}{:>5}{:>5}{:>8}\n", "channel", "entry", "rivals' power", "won", "lost", "seconds");
    std::string best;
    int wonInBest = 0;
    for (const PvPChannelInfo& channel : PvPChannelTable::instance->pvpChannelList) {
        const std::string name(EnumName(channel.PvPChannelId));
        // A power equal to the entry is enough; a closed channel gets its row but no battles.
        if (channel.Power > power) {
            fmt::print("{:10}{:7}  closed\n", name, channel.Power);
            continue;
        }
        std::vector<int> powers;
        std::vector<double> seconds;
        int won = 0;
        for (int battle = 0; battle < options.pvpBattles; ++battle) {
            // The rival passes through the game's own check, and what that returns is fought. A
            // refusal stops the run, as it would leave the channel short of battles.
            const std::optional<PvPUserInfo> rival = AcceptOpponent(maker.Make(channel.PvPChannelId));
            if (!rival) throw Error("the game refuses a rival of " + name);
            powers.push_back(rival->pvpTeamPower);
            const BattleResult result = PlayPvP(game, channel.PvPChannelId, *rival, options.skill);
            won += result.isWin;
            seconds.push_back(result.seconds);
        }
        // Overwritten by each open channel, so the last one stands as the best. This relies on the
        // table listing the channels in rising order.
        best = name;
        wonInBest = won;
        const auto [least, most] = std::ranges::minmax(powers);
        fmt::print("{:10}{:7}  {:>20}{:5}{:5}{:8.0f}\n", name, channel.Power,
                   fmt::format("{}/{}/{}", least, Median(powers), most), won, options.pvpBattles - won,
                   Median(seconds));
        // Shows the row at once even if the output goes to a pipe, as a channel takes many
        // battles.
        std::fflush(stdout);
    }
    // Of ten battles the bound is 2.5, so two wins miss the goal and three meet it.
    if (wonInBest < kLeastShareWon * options.pvpBattles) {
        return {fmt::format("the team won {} of {} battles in {}, the best channel that it may enter", wonInBest,
                            options.pvpBattles, best)};
    }
    return {};
}

}  // namespace velmora::campaign
