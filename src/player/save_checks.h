// What a profile and a hero list must satisfy before the game plays with them, wherever they were read from.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct GD_Char;
struct GD_UserInfo;

/// False for JSON that parses but is no such record, as "{}" does.
bool IsSound(const GD_UserInfo& profile);
bool IsSound(const std::vector<GD_Char>& heroes);

/// Brings each hero's numbers into the range that the rules can work with, and makes its ids and its form agree: a
/// damaged character id comes back from the hero's first form. A hero whose ids the character table both lacks keeps
/// them.
void Mend(std::vector<GD_Char>& heroes);

/// Team slots that name no hero of the list become "Blank"; a team emptied by that gets the first heroes. The first
/// team is the only one open, and the current one, and a hero whom the character table lacks cannot play in it: its
/// slot becomes "Blank" too, and that team is answered as it was before, heroes and all, for the save to keep. A
/// waiting time whose stamp does not parse is over. Counters come into range, and a research whose copy of its row is
/// unusable gets the table's. A stage that no tables could reach becomes the last, but no other stage is compared with
/// the tables: tables with fewer stages must not cost progress.
std::vector<std::string> Mend(GD_UserInfo& profile, const std::vector<GD_Char>& heroes);

}  // namespace velmora
