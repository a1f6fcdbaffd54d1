// A fighter's numbers: the block it spawned with, the current one, and the timed changes that skills have laid on it.
// Nothing here knows the scene.
#pragma once

#include "battle/units/char_stat.h"
#include "battle/units/skill_apply_info.h"

namespace velmora {

struct CommonConstants;

class FighterStats {
public:
    /// Percent changes are taken of this block, and its Hp is the most that heals restore.
    CharStat org;
    CharStat curr;
    float skillTriggerRate = 0;

    /// Notes the current block as the one that the HP bar and the board's bonus start from.
    void FixBasics();
    double BasicHp() const { return _basicallyHp; }
    void ApplyBattleSpeed(float speed);
    /// A clone's critical blow follows its scaled attack.
    void ScaleForClone(float rate);

    double Get(CharStatType type) const;
    double GetOrg(CharStatType type) const;
    void Set(CharStatType type, double value);
    void Add(CharStatType type, double addValue, const CommonConstants& limits);
    /// `percent` is all that the board has gathered, so calls do not compound.
    void SetPuzzleBonus(double percent);
    /// Running changes stay on top, since each takes its share back when it ends.
    void ReplaceAtk(double atk);

    /// Applies a stat skill within the limits, and gives the ticket that ends it.
    int BeginChange(const SkillItem& item, const CommonConstants& limits);
    void EndChange(int ticket, const CommonConstants& limits);
    void EndAllChanges(const CommonConstants& limits);

private:
    struct TimedChange {
        int ticket;
        CharStatType type;
        double applied;
    };

    std::vector<TimedChange> _changes;
    int _lastTicket = 0;
    double _basicallyAtk = 0;
    double _basicallyCriAtk = 0;
    double _basicallyHp = 0;
};

}  // namespace velmora
