/*
 * Works out what matches, upgrades and hero buffs are worth from table rows and the values passed
 * in, without changing either. MatchYield pays for the blocks that fill a counter and PuzzleDamage
 * for attack blocks, and both share the same combo factor and count of extra blocks. The buff sums
 * build on each other, from a single list up to a hero's whole bonus.
 */
#include "puzzle/match_yields.h"

#include <algorithm>

#include "player/gd_user_info.h"
#include "tables/rows/char_info.h"
#include "tables/rows/common_constants.h"

namespace velmora {
namespace {

int ExtraBlocks(int count) {
    // A run of 3 has no extra blocks and one of 5 has 2. Smaller counts give 0, not a negative
    // number.
    return std::max(count - kShortestRun, 0);
}

}  // namespace

int ComboFactor(const CommonConstants& table, int combo) {
    // The first match pays once, the second uses the initial factor, and later ones add to it.
    // With an initial 2 and a step of 1, combo 4 gives 2 + 1 * 2 = 4.
    return combo <= 1 ? 1 : table.InitComboPuzzle + table.IncComboPuzzle * (combo - 2);
}

double MatchYield(const CommonConstants& table, PuzzleMatchInfo match, int combo, YieldBonus bonus) {
    const auto pay = [&](int base, int perExtraBlock) {
        const int line = base + perExtraBlock * ExtraBlocks(match.count);
        // Research is multiplied by the combo, the team bonus isn't. With base 10, 2 per extra
        // block, 5 blocks, research 3, factor 2 and team 4, this pays (14 + 3) * 2 + 4 = 38.
        return (line + bonus.research) * ComboFactor(table, combo) + bonus.team;
    };
    switch (match.puzzleBlockType) {
        case PuzzlePointType::MP: return pay(table.InitPuzzleMPGet, table.IncPuzzleMPGet);
        // These blocks raise the attack, not the action points that their name suggests.
        case PuzzlePointType::AP: return pay(table.InitPuzzleAtkGet, table.IncPuzzleAtkGet);
        case PuzzlePointType::MPSP: return pay(table.InitPuzzleMPSPGet, table.IncPuzzleMPSPGet);
        case PuzzlePointType::SP: return pay(table.InitPuzzleSPGet, table.IncPuzzleSPGet);
        // Attack blocks end here too, since PuzzleDamage handles them.
        default: return 0;
    }
}

double PuzzleDamage(const CommonConstants& table, int count, int combo, const LabUserBuffInfo* research) {
    double base = table.InitPuzzleDamage;
    if (research && !research->LabBuff.LabBuffDetailsInfoList.empty()) {
        const LabBuffDetailsInfo& detail = research->LabBuff.LabBuffDetailsInfoList.front();
        const int level = research->BuffLv;
        // Only the first detail counts. The level adds (level - 1) * level steps: an initial 5 and
        // a step of 2 make 5 + 2 * 2 * 3 = 17 at level 3, before the division by 100.
        base *= 1 + (detail.InitBuffValue + detail.IncBuffValue * (level - 1) * level) / 100;
    }
    // Each extra block adds a percentage of the base: 200 with 10 percent and 5 blocks becomes
    // 240, before the combo factor.
    return (base + base * table.IncPuzzleDamage * ExtraBlocks(count) / 100) * ComboFactor(table, combo);
}

float ManaPerSecond(const CommonConstants& table, int research, int upgrades) {
    // Research adds to the base and upgrades scale the sum: (4 + 1) with 2 upgrades of 10 percent
    // gives 6.
    return (table.InitMpCharge + research) * (1 + upgrades * table.MaxMpCharge * 0.01f);
}

double HeroPuzzleBuff(const CharInfo& row, int transcend, BuffType type) {
    // A hero that isn't evolved adds nothing, whatever its lists hold.
    return row.IsEvolve ? SumBuffs(row.AbilityBuffInfoList, type) + SumTranscendBuffs(row, transcend, type) : 0;
}

double SumBuffs(std::span<const BuffInfo> buffs, BuffType type) {
    double sum = 0;
    for (const BuffInfo& buff : buffs) {
        if (buff.BuffType == type) sum += buff.BuffValue;
    }
    return sum;
}

double SumOwnBuffs(std::span<const BuffInfo> buffs, BuffType type) {
    double sum = 0;
    for (const BuffInfo& buff : buffs) {
        // Unlike SumBuffs, this skips buffs aimed at anyone but the hero.
        if (buff.BuffType == type && buff.BuffTarget == TargetType::Me) sum += buff.BuffValue;
    }
    return sum;
}

double SumTranscendBuffs(const CharInfo& row, int transcend, BuffType type) {
    // Steps beyond the end of the list add nothing, so a high transcend can't read past it.
    const int steps = std::min(transcend, static_cast<int>(row.TranscendBuffInfoList.size()));
    double sum = 0;
    for (int step = 0; step < steps; ++step) sum += SumOwnBuffs(row.TranscendBuffInfoList[step].BuffInfoList, type);
    return sum;
}

}  // namespace velmora
