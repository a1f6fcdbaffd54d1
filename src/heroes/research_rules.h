// The arithmetic of research: prices, the values that the cards show, and when a spell's research opens.
// An owned research is priced and valued from the copy of its row in the profile, not from the table.
#pragma once

#include <optional>
#include <string>

#include "player/gd_user_info.h"

namespace velmora {

struct CommonConstants;

/// Of the level after `level`.
int ResearchPrice(const LabBuffInfo& row, int level);

/// The unit of a research value of the type, as a text: "%", the mark of seconds or "".
std::string CheckValueType(BuffType type);
/// The unit of what ResearchAmount gives: none for the damage that the two damage researches raise, and otherwise the
/// unit of the value.
std::string AmountUnit(BuffType type);
/// The first effect at the research's level.
float ResearchAmount(const LabUserBuffInfo& research, const CommonConstants& constants);
/// The same as a text, without its unit.
std::string ResearchAmountText(const LabUserBuffInfo& research, const CommonConstants& constants);
/// What a research that is not owned shows in its place.
std::string BaseAmountText(const LabBuffInfo& row, const CommonConstants& constants);

struct SpellResearch {
    int openingStage = 0;
    bool isOpen = false;
    std::string_view spellIcon, effectIcon;
};
/// Nothing for an id that belongs to none of the four spells.
std::optional<SpellResearch> FindSpellResearch(std::string_view buffId, int bestEasyStage,
                                               const CommonConstants& constants);

}  // namespace velmora
