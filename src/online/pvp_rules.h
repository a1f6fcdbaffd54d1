// The rules around a PvP battle: whom the player may be matched with, what a capsule holds, and how research reads.
#pragma once

#include <optional>
#include <string>

#include "online/pvp_user_info.h"

namespace velmora {

/// The profile to fight, or nothing for one that no battle could be built from, or that is the player's own.
/// Numbers far beyond what a player can reach are brought back to where the arithmetic holds.
std::optional<PvPUserInfo> AcceptOpponent(const ServerUserInfo_DB& record);

/// Piece levels, which the record does not carry: none, or each of them at its grade's top.
enum class Pieces { none, top };

/// The power of an uploaded team as the game counts an opponent's, from the record and the loaded tables alone, so
/// that any thread may ask while the tables stay loaded. Heroes and research that the tables lack count for nothing.
int TeamPowerOf(const ServerUserInfo_DB& record, Pieces pieces = Pieces::none);

/// The power that the record claims, within what its team gives with no pieces and with every piece at its top.
int FiledTeamPowerOf(const ServerUserInfo_DB& record);

/// A peer's name on one line of bounded length.
std::string DisplayName(std::string_view userName);

struct PvPCapsuleInfo {
    velmora::RewardType RewardType{};
    int Value = 0;
    velmora::PvPCapsuleType PvPCapsuleType{};
};

/// Gold, gems or one chest. Nothing when the draw names a chest grade that does not exist.
std::optional<PvPCapsuleInfo> DrawPvPCapsule(const PvPChannelInfo& channel, bool isStrongerTeam);

/// What a research's first detail gives at a level, uncut.
double FirstDetailValue(const LabUserBuffInfo& research);
/// "12%" or "12.50%".
std::string ResearchValueText(const LabUserBuffInfo& research);

}  // namespace velmora
