// The hero rules applied to the loaded tables and player. None of this needs a screen.
#pragma once

#include <string_view>

#include "heroes/hero_rules.h"

namespace velmora {

/// Whose research and team buffs count.
enum class HeroOwner { Player, PvPOpponent };

/// Throws for a record whose CharId has no row.
const CharInfo& RowOf(const GD_Char& hero);
GradeRules RulesOfGrade(int grade);
GradeRules RulesOf(const GD_Char& hero);
/// False for placeholders and enemies.
bool IsOwned(const GD_Char& hero);

/// A level-1 record. A placeholder, which is shown but not owned, has the objectId "None".
GD_Char MakeHero(const CharInfo& row, int count, bool isPlaceholder);

struct HeroGrant {
    GD_Char hero;  ///< As it now stands in the hero list.
    bool isNew = false;
};
/// Gives copies of a hero by its first form's id. The first copy of a new hero is the hero itself.
HeroGrant GrantHero(std::string_view charId, int copies);

bool HasPvPOpponent();
/// The block that the hero screens show, camp research included.
CharStat DetailStats(const GD_Char& hero, HeroOwner owner = HeroOwner::Player);
int HeroPower(const GD_Char& hero, HeroOwner owner = HeroOwner::Player);
/// The mean over the heroes whose rows have an attack speed.
int TeamPower(const std::vector<GD_Char>& heroes, HeroOwner owner);

}  // namespace velmora
