// The start of a fighter's life: its look, its numbers and its skill.
#include "battle/units/battle_field.h"
#include "battle/units/battle_links.h"
#include "battle/units/buff_sums.h"
#include "battle/units/built_in_skills.h"
#include "battle/units/char_base.h"
#include "battle/units/damage_rules.h"
#include "battle/units/stat_utils.h"
#include "core/my_strings.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "tables/camp_upgrade_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/named_research.h"
#include "tables/skill_table.h"

namespace velmora {
namespace {

/// An enlarged boss that shoots reaches this much further, however large it is.
constexpr float kShootingBossReach = 1.5f;

// A shooting boss at scale 2.5 gets 1.5, and so does one at 1.2; at scale 1 or less, or for any
// other fighter, the factor is the scale itself.
float ReachFactor(const CharInfo& info, float scale) {
    return info.IsBoss && info.HasBullet && scale > 1 ? kShootingBossReach : scale;
}

// Changes the value in place, so repeated calls compound: 200 raised by 10 and again by 10 is 242.
void RaiseByPercent(double& value, double percent) {
    value += value * percent * 0.01;
}

double OwnCampResearch(const NamedResearch& research) {
    return FirstDetailValue(GameData::instance->FindLabBuff(research.category, research.id));
}

// Research that the opponent doesn't own becomes a null pointer, which FirstDetailValue() turns
// into 0.
double OpponentCampResearch(const PvPUserInfo& opponent, const NamedResearch& research) {
    const auto& owned = opponent.labCampBuffs;
    const auto found =
        std::ranges::find(owned, research.id, [](const auto& one) -> auto& { return one.LabBuff.BuffId; });
    return FirstDetailValue(found == owned.end() ? nullptr : &*found);
}

/// What the team lends, and what an evolved hero gives itself.
double SumBuffs(BuffType type, const AllyBuffInfo& team, const CharInfo& info, const GD_Char& hero) {
    // Team buffs count whatever their target, while the hero's own lists count only what is aimed
    // at itself.
    const auto isAny = [](TargetType) { return true; };
    const auto isOwn = [](TargetType target) { return target == TargetType::Me; };
    double sum = SumOfBuffs(team.evolveBuffInfoList, type, isAny) + SumOfBuffs(team.transcendBuffInfoList, type, isAny);
    if (!info.IsEvolve) return sum;
    sum += SumOfBuffs(info.AbilityBuffInfoList, type, isOwn);
    // Each transcend step opens one more entry: at Transcend 2 entries 0 and 1 count. The second
    // test keeps a value above the list's size from reading past its end.
    for (int stage = 0; stage < hero.Transcend && stage < std::ssize(info.TranscendBuffInfoList); ++stage) {
        sum += SumOfBuffs(info.TranscendBuffInfoList[stage].BuffInfoList, type, isOwn);
    }
    return sum;
}

}  // namespace

// The order of the calls is a chain. ComputeSpawnStats() fills both stat blocks, ChooseSkill()
// loads the skill items, and ApplyCampResearch() changes the current block and those items.
// FixBasics() comes after that, so it works on the researched numbers. Only then does the fighter
// join its team and show its bar.
void CharBase::Init(bool isUnit, std::optional<std::string> userId, const CharInfo& charInfo, const GD_Char& gdChar,
                    bool isClone, double enemyHpAddBuff, double enemyAtkAddBuff, float newScale) {
    _isUnit = isUnit;
    _userId = userId ? std::move(*userId) : MajorCharID;
    _charInfo = charInfo;
    _gd_Char = gdChar;
    _animCharId = MyStrings::GetAnimCharId(charInfo.CharId);
    _isClone = isClone;
    _enemyHpAddBuff = enemyHpAddBuff;
    _enemyAtkAddBuff = enemyAtkAddBuff;
    _newScale = newScale;
    _listedX = Position().x;
    _isOnField = true;
    _isStealth = _isFreeze = _isOnceCampCC = isalreadyRevive = false;
    battleStasInfo = {.objectId = gdChar.objectId};

    Dress();
    ComputeSpawnStats();
    ChooseSkill();
    ApplyCampResearch();
    FixBasics();
    SumTeamBuffs();
    UpdateBattleSpeed(Field().BattleSpeed());

    Field().AddCharToTeam(isUnit, this);
    ShowHpBar();
    // Dress() left every fighter but a camp at alpha 0, so it stays unseen for its first frame.
    if (!IsCamp()) Run(ShowNextFrame());
    _mind.Start(charInfo.AtkDelay);
    // An enemy that arrives during a freeze is frozen too, and takes the freeze damage. This
    // stands last because the damage needs finished stats.
    if (!isUnit && BattleLinks::IsInFreeze()) StartFreeze();
}

// Called on a clone after its Init(), whose full-strength numbers it scales down. FixBasics() has
// to run again after the scaling.
void CharBase::UpdateCloneInfo(float percentRate) {
    _isClone = true;
    _stats.ScaleForClone(percentRate);
    // The clone's full HP, its critical blow and the board's bonus are its own block's, not its caster's.
    FixBasics();
    _stats.ApplyBattleSpeed(_newMoveSpeed);
}

/// The level of the camp that research has built; none for a stage's enemy camp.
std::optional<int> CharBase::ResearchCampLevel() const {
    if (!IsCamp()) return {};
    if (_isUnit) return CampUpgradeTable::instance->GetCurrentCampLevel();
    if (Field().BattleType != BattleType::PvP) return {};
    // In PvP an enemy camp that isn't the opponent's still counts as a research camp, at level 0.
    // That differs from the empty result, which makes callers treat it as a stage camp.
    return Field().IsOpponent(_userId) ? CampUpgradeTable::instance->GetCurrentCampLevelByOtherUser() : 0;
}

void CharBase::Dress() {
    // The callback holds a Ref to the fighter rather than a bare pointer.
    _figure.Attach(GetNode(), [self = Ref(this)](const std::string& event) { self->AnimEvent(event); });
    _figure.SetAlpha(IsCamp() ? 1 : 0);
    Turn(false);
    if (const std::optional<int> level = ResearchCampLevel()) {
        _figure.DressAsResearchCamp(*level);
    } else if (IsCamp()) {
        _figure.DressAsStageCamp();
    } else {
        _figure.DressAsFighter(_charInfo.IsEvolve);
    }
    // Only the player's own fighters answer to touch.
    _figure.SetTouchable(_isUnit && !IsCamp());
}

Routine CharBase::ShowNextFrame() {
    co_await NextFrame();
    _figure.SetAlpha(1);
}

void CharBase::ComputeSpawnStats() {
    const BattleField& field = Field();
    const StatUseType use = field.BattleType == BattleType::PvP ? StatUseType::PvPBattle : StatUseType::StageBattle;
    // The name stat refers to _stats.org, so everything below writes to the spawn block; the
    // current block gets its values only at the copy.
    CharStat& stat = _stats.org = StatUtils::GetBattleCharStat(use, _userId, _charInfo, _gd_Char);
    // Only a stage's enemies get these percents: with an attack of 100 and a buff of 20 they spawn
    // with 120. In PvP the two buffs are ignored.
    if (!_isUnit && field.BattleType == BattleType::Stage) {
        RaiseByPercent(stat.Atk, _enemyAtkAddBuff);
        RaiseByPercent(stat.Hp, _enemyHpAddBuff);
    }
    // The player's camp is left out here, because ApplyCampResearch() applies the same boost to it
    // after its research; doing both would multiply twice.
    if (_isUnit && !IsCamp()) stat.Atk *= field.AtkPowerBoost();

    // The current block is taken before the scaling: the tables are balanced on unscaled ranges.
    _stats.curr = stat;
    stat.skeletonScale = _newScale;
    // From here on the two blocks differ: at scale 2 a DamageRange of 3 becomes 6 in the spawn
    // block and stays 3 in the current one.
    stat.AtkRange *= ReachFactor(_charInfo, _newScale);
    stat.DamageRange *= _newScale;
    stat.BuffRange *= _newScale;
}

void CharBase::ChooseSkill() {
    if (const std::optional<int> level = ResearchCampLevel()) {
        _currSkillInfo = CampSkill(_charInfo.CharId, *level, *CommonTable::instance);
    } else {
        // The skill is looked up by the animation id, not by CharId as for a research camp.
        SkillTable::instance->GetSkillInfo(_animCharId, _currSkillInfo);
        // The skill's range grows by the same factor as the spawn block's attack range. A stage
        // camp keeps the table's value.
        if (!IsCamp()) _currSkillInfo.AtkRange *= ReachFactor(_charInfo, _newScale);
    }
    _stats.skillTriggerRate = _currSkillInfo.TriggerRate;
}

// Only the current block changes, so the spawn block stays as it was before research. A stage's
// enemies match no branch and keep their numbers.
void CharBase::ApplyCampResearch() {
    const BattleField& field = Field();
    const CampUpgradeTable& steps = *CampUpgradeTable::instance;
    CharStat& stat = _stats.curr;
    if (_isUnit && IsCamp()) {
        WidenCampShot(LabBuffTable::ValueOf(research::kCampDamageRange));
        // Percents first, then the camp's upgrade steps, then the boost over the whole: an attack
        // of 100 with 20 percent research enters the steps as 120.
        RaiseByPercent(stat.Atk, OwnCampResearch(research::kCampAtk));
        RaiseByPercent(stat.Hp, OwnCampResearch(research::kCampHp));
        stat = steps.AddCampSelfBuff(stat);
        stat.Atk *= field.AtkPowerBoost();
    } else if (_isUnit) {
        stat = steps.AddCampCharBuff(stat);
    } else if (IsCamp() && field.IsOpponent(_userId)) {
        // The opponent's research counts as flat amounts, not as percents.
        const PvPUserInfo& opponent = *field.otherPvPUserInfo;
        WidenCampShot(OpponentCampResearch(opponent, research::kCampDamageRange));
        stat.Atk += OpponentCampResearch(opponent, research::kCampAtk);
        stat.Hp += OpponentCampResearch(opponent, research::kCampHp);
        stat = steps.AddCampSelfBuffByOtherUser(stat);
    } else if (!IsCamp() && field.BattleType == BattleType::PvP && field.otherPvPUserInfo) {
        stat = steps.AddCampCharBuffByOtherUser(stat);
        AddCurrCharStat(CharStatType::Atk, GameData::instance->pvpEnemyStateInfo.PuzzleAddAtk);
    }
}

// Shared by Init() and UpdateCloneInfo(). The board's attack bonus goes to the player's fighters
// only, not to camps or enemies.
void CharBase::FixBasics() {
    _stats.FixBasics();
    if (_isUnit && !IsCamp()) _stats.SetPuzzleBonus(BattleLinks::PuzzleAddAtk());
}

/// A plain shot takes its reach from the row, and a skill shot reaches twice as far as each of its items says.
void CharBase::WidenCampShot(double reach) {
    const auto extra = static_cast<float>(reach);
    _stats.curr.DamageRange += extra;
    // Init() assigned the row to this fighter's own member, so widening it leaves the caller's row
    // alone.
    _charInfo.DamageRange += extra;
    // Half the amount goes to each item because the shot doubles it: a reach of 2 adds 1 here and
    // 2 on the field, as for a plain shot. The items must be loaded already, which is why
    // ChooseSkill() runs before the research.
    for (SkillItem& item : _currSkillInfo.SkillItemList) item.Range += extra / 2;
}

void CharBase::SumTeamBuffs() {
    const BattleField& field = Field();
    const AllyBuffInfo& ownTeam = BattleLinks::TeamBuffs(GameData::instance->userInfo.UserId, BuffTeamType::StageTeam);
    // In PvP both sides are protected by the opponent's team.
    const AllyBuffInfo& guardingTeam =
        field.BattleType == BattleType::PvP && field.otherPvPUserInfo
            ? BattleLinks::TeamBuffs(field.otherPvPUserInfo->platformUserId, BuffTeamType::PvPTeam)
            : ownTeam;

    // Cleared first, so that the early return for a stage's enemies leaves them with zeros.
    _teamBuffs = {};
    // The bonus against bosses comes from the player's own team in every battle type, unlike the
    // two guarding sums below.
    if (_isUnit) _teamBuffs.bossAddDamage = SumBuffs(BuffType::BossAddDamage, ownTeam, _charInfo, _gd_Char);
    if (!_isUnit && field.BattleType == BattleType::Stage) return;
    _teamBuffs.damageDecrease = SumBuffs(BuffType::DamageDecrease, guardingTeam, _charInfo, _gd_Char);
    _teamBuffs.skillTrigger = SumBuffs(BuffType::SkillTrigger, guardingTeam, _charInfo, _gd_Char);
}

}  // namespace velmora
