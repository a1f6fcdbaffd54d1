/*
 * Keeps the two sides' fighter lists and answers the fighters' questions about who stands where.
 * Fighters enter through AddCharToTeam, report their moves through UpdateCharPlace and leave
 * through RemoveCharFromTeam, with the minimap told on entry and exit. Searches go through Foes to
 * the opposite side and measure distance along x alone, using the places kept up to date by those
 * reports.
 */
#include "battle/units/battle_field.h"

#include "battle/units/battle_links.h"
#include "battle/units/buff_utils.h"
#include "battle/units/char_base.h"
#include "battle/units/skill_utils.h"
#include "core/my_strings.h"
#include "online/pvp_user_info.h"

namespace velmora {
namespace {

template <class Matches>
Ref<CharBase> FindFighter(const FighterList& fighters, Matches matches) {
    const auto found = std::ranges::find_if(fighters, [&](Ref<CharBase> fighter) { return matches(*fighter); });
    return found == fighters.end() ? Ref<CharBase>() : *found;
}

Ref<CharBase> FindMadeFrom(const FighterList& fighters, std::string_view objectId) {
    return FindFighter(fighters,
                       [objectId](const CharBase& fighter) { return fighter.gd_Char().objectId == objectId; });
}

Ref<CharBase> FindFrontMost(const FighterList& fighters, float direction, bool includeCamps) {
    Ref<CharBase> front;
    for (const Ref<CharBase>& fighter : fighters) {
        if (fighter->IsCamp() && !includeCamps) continue;
        // Direction 1 looks for the largest x and -1 for the smallest: with fighters at 5 and 3
        // and direction -1, (3 - 5) * -1 is 2, so 3 takes the front. On equal x the earlier one in
        // the list stays.
        if (!front || (fighter->Position().x - front->Position().x) * direction > 0) front = fighter;
    }
    return front;
}

}  // namespace

bool BattleField::IsOpponent(std::string_view userId) const {
    // Before the first match there is no opponent, so no id matches.
    return otherPvPUserInfo && otherPvPUserInfo->platformUserId == userId;
}

void BattleField::ChangeBattleSpeed(float baseSpeed) {
    // The speed without the bonus is kept apart from the boosted one, which is what BattleSpeed
    // returns and the fighters receive.
    _battleSpeedBase = baseSpeed;
    _battleSpeed = static_cast<float>(
        BuffUtils::GetTotalStatDetails(BuffTeamType::StageTeam, baseSpeed, BuffType::GameSpeed).total);
    BattleSpeedApply(_battleSpeed);
}

// Hands a speed to the fighters of both sides without storing it, so BattleSpeed still returns the
// earlier value when this is called on its own.
void BattleField::BattleSpeedApply(float speed) {
    for (const bool isUnit : {true, false}) {
        for (const Ref<CharBase>& fighter : Side(isUnit).Fighters()) fighter->UpdateBattleSpeed(speed);
    }
}

void BattleField::AddCharToTeam(bool isUnit, Ref<CharBase> fighter) {
    BattleLinks::AddToMiniMap(fighter);
    Side(isUnit).Add(fighter);
    if (isUnit) NotifyUnitSpawnedForCameraFollow(fighter);
}

void BattleField::RemoveCharFromTeam(bool isUnit, Ref<CharBase> fighter, bool isAfterConfusion) {
    if (!IsStageOrPvP()) return;
    BattleLinks::RemoveFromMiniMap(fighter);
    // A unit that changes sides through confusion has not left the battle for good, so the notice
    // is skipped for it.
    if (isUnit && !isAfterConfusion) BattleLinks::OnUnitLeavesSide(fighter);
    Side(isUnit).Remove(fighter);
}

void BattleField::RemoveAllCharFromTeam() {
    for (const bool isUnit : {true, false}) {
        for (const Ref<CharBase>& fighter : Side(isUnit).Fighters()) {
            if (fighter) fighter->DestroyMe();
        }
        Side(isUnit).Clear();
    }
    // This list is separate from the two sides, and clearing them would leave its entries behind.
    confusedCharList.clear();
}

void BattleField::UpdateCharPlace(const CharBase& fighter, float oldX) {
    // A fighter may be listed on the side opposite to the one IsUnit names, so when its own side
    // has no place to update, the other is tried.
    if (!Side(fighter.IsUnit()).Update(fighter, oldX)) Side(!fighter.IsUnit()).Update(fighter, oldX);
}

bool BattleField::IsAllCharDiedExceptCamp(bool isUnit) const {
    // True only when the camp is the single fighter left; an empty side or one without a camp
    // gives false.
    return Side(isUnit).Fighters().size() == 1 && Side(isUnit).Camp();
}

bool BattleField::IsExistBossChar(bool isUnit) const {
    return std::ranges::any_of(Side(isUnit).Fighters(), [](Ref<CharBase> one) { return one->charInfo().IsBoss; });
}

Ref<CharBase> BattleField::GetFirstPosUnit() const {
    return FindFrontMost(GetUnitFriend(), 1, true);
}

Ref<CharBase> BattleField::GetFirstPosUnitByEnemy() const {
    return FindFrontMost(GetUnitEnemy(), -1, false);
}

Ref<CharBase> BattleField::FindCharByObjectId(std::string_view objectId) const {
    const Ref<CharBase> unit = FindMadeFrom(GetUnitFriend(), objectId);
    return unit ? unit : FindMadeFrom(GetUnitEnemy(), objectId);
}

bool BattleField::IsExistInOpponentListCauseConfusion(bool isUnit, std::string_view objectId) const {
    return FindMadeFrom(Side(!isUnit).Fighters(), objectId) != nullptr;
}

/// An empty list when the asking side is empty.
const SideList& BattleField::Foes(bool isUnit) const {
    // Returning the asking side's own empty list gives the searches a valid reference that holds
    // nobody, even when the other side has fighters.
    return Side(isUnit).IsEmpty() ? Side(isUnit) : Side(!isUnit);
}

Ref<CharBase> BattleField::GetNearestEnemyChar(bool isUnit, Vec3 pos, float atkRange, bool isIncludeCamp) const {
    const FighterPlace* nearest = FindNearest(Foes(isUnit).Places(), pos.x, atkRange, isIncludeCamp);
    // Only a place within range yields a fighter; the caller gets an empty Ref otherwise and has
    // to test it.
    return nearest ? nearest->fighter : Ref<CharBase>();
}

FighterList BattleField::GetRangeEnemyCharList(bool isUnit, Vec3 pos, float atkRange, bool isIncludeCamp,
                                               bool isDebuffIgnoreSkill) {
    FighterList found;
    for (const FighterPlace& place : FindWithin(Foes(isUnit).Places(), pos.x, atkRange, isIncludeCamp)) {
        // A shielded fighter gets the immunity word as a side effect of the search, so calling
        // this twice for one blow would show it twice.
        if (isDebuffIgnoreSkill &&
            SkillUtils::IsUsingSkill(place.fighter->skillApplyInfoList(), SkillType::MagShield)) {
            SpawnFontEffect(MyStrings::immunity_ef, place.fighter->GetBuffPos());
        } else {
            found.push_back(place.fighter);
        }
    }
    return found;
}

Ref<CharBase> BattleField::GetSpecificEnemyInRange(bool isUnit, Ref<CharBase> target, Vec3 pos, float range) const {
    const bool isFound =
        IsEnemyCharBaseInDamageRange(pos, target, range) && !target->IsCamp() && Foes(isUnit).Contains(target);
    return isFound ? target : Ref<CharBase>();
}

bool BattleField::IsEnemyCampInAtkRange(bool isUnit, Vec3 pos, float atkRange) const {
    // When the asking side is empty or the other has no camp, the camp is null and the range test
    // gives false.
    return IsEnemyCharBaseInDamageRange(pos, GetEnemyCamp(isUnit), atkRange);
}

Ref<CharBase> BattleField::GetEnemyCamp(bool isUnit) const {
    return Foes(isUnit).Camp();
}

void BattleField::CancelStealth(bool isUnit) {
    // The side passed in is the one that sees through the stealth: its opponents are the ones
    // revealed.
    for (const Ref<CharBase>& fighter : Foes(isUnit).Fighters()) fighter->OnCancelStealth();
}

bool BattleField::IsEnemyCharBaseInDamageRange(Vec3 pos, Ref<CharBase> fighter, float range) {
    // The edge counts as inside: from x 10, a fighter at 13 is hit with range 3. Height and depth
    // play no part.
    return fighter && std::abs(fighter->Position().x - pos.x) <= range;
}

}  // namespace velmora
