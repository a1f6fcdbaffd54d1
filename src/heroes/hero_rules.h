// The arithmetic of heroes: caps, prices, what refuses an upgrade, and power.
// Grades run from 1 to 6. A list of the constants too short for one throws here, but the table refuses it at start.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "player/gd_char.h"
#include "tables/rows/char_info.h"
#include "tables/rows/common_constants.h"

namespace velmora {

struct CharStat;
struct CommonConstants;

/// Why an upgrade cannot be made. `AtCap` is the one that the player is not told about.
enum class UpgradeRefusal { None, StageCap, Gold, Copies, Gems, Enhance, AtCap };

struct UpgradeOffer {
    UpgradeRefusal refusal = UpgradeRefusal::None;
    int cost = 0;  ///< Gold, copies or gems.

    bool IsAllowed() const { return refusal == UpgradeRefusal::None; }
};

/// What the constants say about the heroes of one grade.
class GradeRules {
public:
    GradeRules(const CommonConstants& constants, int grade) : _constants(constants), _grade(grade) {}

    int MaxLevel(const GD_Char& hero) const;
    /// The level cap of an evolved hero that has transcended that often.
    int EvolvedMaxLevel(int transcend) const;
    int LevelUpGold(int level) const;
    int MaxEnhance() const;
    int EnhanceCopies(int enhance) const;
    int EvolveEnhance() const;
    int EvolveGems() const;
    int MaxTranscend() const;
    /// The requirement and the price of the step after `transcend`; 0, and nothing, when there is no such step.
    int TranscendEnhance(int transcend) const;
    /// The least enhancement of a hero that has transcended that often, since each step asked for its own.
    int EnhanceAfterTranscends(int transcend) const;
    std::optional<int> TranscendGems(int transcend) const;

    // Each gives the first refusal that applies.
    UpgradeOffer LevelUp(const GD_Char& hero, int stageLevelCap, int gold) const;
    UpgradeOffer Enhance(const GD_Char& hero) const;
    UpgradeOffer Evolve(const GD_Char& hero, int gems) const;
    UpgradeOffer Transcend(const GD_Char& hero, int gems) const;

    /// How many of a hero's level skills it can ever reach.
    int ReachableLevelSkills(int skillCount) const;

private:
    template <class T>
    T Of(const std::vector<T>& byGrade) const {
        return byGrade.at(_grade - 1);
    }
    int Of(const GradeList& byGrade) const { return Of(_constants.*byGrade.list); }

    const CommonConstants& _constants;
    int _grade;
};

/// The same hero in its evolved form.
GD_Char Evolved(GD_Char hero);

/// 0 for a block without an attack speed.
int PowerOf(const CharStat& stat);
/// Rounded down; 0 for none.
int MeanPower(std::span<const int> powers);

/// The last band that holds the speed, from 0 (very slow) to 4; -1 for none.
template <class Bound>
int SpeedBand(float speed, const std::vector<Bound>& min, const std::vector<Bound>& max) {
    int band = -1;
    for (std::size_t i = 0; std::cmp_less(i, kSpeedClasses) && i < min.size() && i < max.size(); ++i) {
        if (static_cast<float>(min[i]) <= speed && speed <= static_cast<float>(max[i])) band = static_cast<int>(i);
    }
    return band;
}

/// The next place in a team, going by `direction`, that holds a hero; -1 for none.
int NextTeamMember(const std::vector<std::string>& team, int from, int direction);

}  // namespace velmora
