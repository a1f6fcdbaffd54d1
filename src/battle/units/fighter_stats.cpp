/*
 * Keeps a fighter's numbers in two blocks, org as the base for percentages and curr as what counts
 * now. BeginChange adds a skill's share to curr and records it under a ticket, and EndChange finds
 * that ticket and subtracts the same share. The board's bonus is computed from values noted by
 * FixBasics, which therefore has to run once curr is filled in and before skills begin.
 */
#include "battle/units/fighter_stats.h"

#include "battle/units/skill_utils.h"
#include "tables/rows/common_constants.h"

namespace velmora {
namespace {

/// Calls `use` with the field of the block that the stat addresses, if there is one.
template <class Block, class Use>
void WithField(Block& block, CharStatType type, Use use) {
    switch (type) {
        case CharStatType::Hp: return use(block.Hp);
        case CharStatType::Atk: return use(block.Atk);
        case CharStatType::PhyDef: return use(block.PhyDef);
        case CharStatType::MagDef: return use(block.MagDef);
        case CharStatType::MoveSpeed: return use(block.MoveSpeed);
        // AtkSpeed stands for the delay between attacks, so a smaller value means faster blows.
        case CharStatType::AtkSpeed: return use(block.AtkDelay);
        case CharStatType::CriPercent: return use(block.CriPercent);
        case CharStatType::CriDamage: return use(block.CriDamage);
        case CharStatType::Evade: return use(block.Evade);
        case CharStatType::CharInterval: return use(block.CharInterval);
        case CharStatType::RegenTime: return use(block.RegenTime);
        case CharStatType::AtkRange: return use(block.AtkRange);
        case CharStatType::Explore: return use(block.Explore);
        case CharStatType::None:
        // The trigger rate lies outside the blocks; Get and Set handle it themselves.
        case CharStatType::SkillTrigger: return;
    }
}

double Read(const CharStat& block, CharStatType type) {
    // Stats without a field in the block read as 0.
    double value = 0;
    WithField(block, type, [&value](auto field) { value = field; });
    return value;
}

double Within(double value, double low, double high) {
    return value < low ? low : std::min(value, high);
}

/// Skills change these by points, and every other stat by a percent of its spawn-time value.
bool IsChance(CharStatType type) {
    return type == CharStatType::CriPercent || type == CharStatType::CriDamage || type == CharStatType::Evade;
}

}  // namespace

void FighterStats::FixBasics() {
    _basicallyAtk = curr.Atk;
    _basicallyCriAtk = curr.CriAtk;
    _basicallyHp = curr.Hp;
    // The records are dropped without subtracting their shares, so curr should hold none of them
    // at this point. Tickets given out before find nothing afterwards.
    _changes.clear();
}

void FighterStats::ApplyBattleSpeed(float speed) {
    // Taken from org each time, so that repeated calls do not multiply the speed.
    curr.moveBackSpeedForDie = org.moveBackSpeedForDie * speed;
    curr.moveBackSpeedForGroggy = org.moveBackSpeedForGroggy * speed;
    curr.moveBackWhenOnHit = org.moveBackWhenOnHit;
}

void FighterStats::ScaleForClone(float rate) {
    for (double* value : {&org.Atk, &org.Hp, &org.PhyDef, &org.MagDef}) *value *= rate;
    for (float* value : {&org.CriPercent, &org.CriDamage, &org.Evade}) *value *= rate;
    // With Atk 100, CriDamage 50 and rate 0.5, the clone has Atk 50, CriDamage 25 and CriAtk 50 +
    // 12.5 = 62.5.
    org.CriAtk = org.Atk + org.Atk * org.CriDamage * 0.01;
    // This overwrites the whole current block, including the share of any running change.
    curr = org;
}

double FighterStats::Get(CharStatType type) const {
    return type == CharStatType::SkillTrigger ? skillTriggerRate : Read(curr, type);
}

double FighterStats::GetOrg(CharStatType type) const {
    return Read(org, type);
}

void FighterStats::Set(CharStatType type, double value) {
    if (type == CharStatType::SkillTrigger) skillTriggerRate = static_cast<float>(value);
    WithField(curr, type, [value]<class Field>(Field& field) { field = static_cast<Field>(value); });
    if (type == CharStatType::Atk || type == CharStatType::CriDamage) {
        // CriAtk is derived from these two stats and would be out of date if it were not computed
        // again here.
        curr.CriAtk = curr.Atk + curr.Atk * curr.CriDamage * 0.01;
    }
}

void FighterStats::Add(CharStatType type, double addValue, const CommonConstants& limits) {
    const double sum = Get(type) + addValue;
    switch (type) {
        case CharStatType::SkillTrigger: return;
        case CharStatType::MoveSpeed: return Set(type, Within(sum, 0, limits.MaxCharMoveSpeed));
        // The limits look swapped because the value is a delay: the highest attack speed is the
        // shortest delay, and so the lower bound.
        case CharStatType::AtkSpeed: return Set(type, Within(sum, limits.MaxCharAtkSpeed, limits.MinCharAtkSpeed));
        case CharStatType::CharInterval: return Set(type, std::max<double>(sum, limits.MaxCharInterVal));
        default: return Set(type, sum);
    }
}

void FighterStats::SetPuzzleBonus(double percent) {
    // With a noted attack of 200, a bonus of 10 and later of 20 gives 220 and then 240, not 264.
    ReplaceAtk(_basicallyAtk * (1 + percent * 0.01));
    curr.CriAtk = _basicallyCriAtk + curr.Atk * curr.CriDamage * 0.01;
}

void FighterStats::ReplaceAtk(double atk) {
    curr.Atk = atk;
    for (const TimedChange& change : _changes) {
        // If a running change had added 30, an attack of 220 becomes 250 here, and EndChange
        // brings it back to 220.
        if (change.type == CharStatType::Atk) curr.Atk += change.applied;
    }
}

int FighterStats::BeginChange(const SkillItem& item, const CommonConstants& limits) {
    const CharStatType type = SkillUtils::StatOfSkill(item.SkillType);
    const double current = Get(type);
    // With a SkillValue of 15, a spawn attack of 200 should gain 30, while a critical chance gains
    // 15 points whatever it was.
    const double wanted = IsChance(type) ? item.SkillValue : GetOrg(type) * item.SkillValue * 0.01;
    double applied = SkillUtils::GetDiffAddValueForCharStatMax(current, wanted, type, limits);
    // A slow cannot push the speed below its minimum: from 10 with a minimum of 4, a loss of 8 is
    // cut to 6.
    if (type == CharStatType::MoveSpeed) applied = std::max(applied, limits.MinCharMoveSpeed - current);
    Set(type, current + applied);
    // The share after limiting is recorded, and not the wanted one, or ending the change would
    // take back more than it gave. Ticket numbers keep rising across FixBasics, so an old ticket
    // cannot match a new change.
    _changes.push_back({++_lastTicket, type, applied});
    return _lastTicket;
}

void FighterStats::EndChange(int ticket, const CommonConstants& limits) {
    const auto change = std::ranges::find(_changes, ticket, &TimedChange::ticket);
    // A ticket that has already ended is ignored, so ending a change twice is harmless.
    if (change == _changes.end()) return;
    Add(change->type, -change->applied, limits);
    _changes.erase(change);
}

void FighterStats::EndAllChanges(const CommonConstants& limits) {
    while (!_changes.empty()) EndChange(_changes.back().ticket, limits);
}

}  // namespace velmora
