/*
 * Keeps the timed effects of one fighter in three lists: the active records, the countdowns that
 * end them and the pictures that show them. Begin filters a new effect by class and rank, Record
 * stores it with its picture, and StartCountdown runs Finish, which waits and then undoes it.
 * Finish works on the same lists when it resumes, so early removal stops the countdowns before it
 * drops the records.
 */
#include "battle/units/lasting_effects.h"

#include "battle/units/battle_field.h"
#include "battle/units/char_base.h"
#include "battle/units/skill_utils.h"

namespace velmora {

bool LastingEffects::Has(SkillType type) const {
    return !_active.empty() && SkillUtils::IsUsingSkill(_active, type);
}

void LastingEffects::Begin(const SkillItem& item, Ref<CharBase> source) {
    const SkillApplyType type = SkillUtils::GetSkillApplyType(item.SkillType);
    // An effect of this class leaves no record, picture or countdown here.
    if (type == SkillApplyType::Etc) return;
    if (SkillUtils::IsShieldSkill(item.SkillType)) {
        // A second shield of a class that is still counting is refused. A direct call of AddShield
        // would record it, but give it no countdown of its own.
        if (!IsRunning(type)) AddShield(item, false);
        return;
    }
    if (!SkillUtils::IsUsingPriorityCCSkill(_active, item.SkillType)) return;
    if (type == SkillApplyType::CCDebuff) return BeginDebuff(item, source);

    // A protection that joins another has no time of its own, and ends with it.
    const int picture = Record(item);
    // If one with 3 seconds left is joined by one of 10 seconds in the same class, the first one's
    // Finish hides both pictures and forgets both records after those 3 seconds.
    if (IsRunning(type)) return;
    StartCountdown(item.SkillType, picture);
    if (item.SkillType == SkillType::Detect) _fighter.Run(Detect(ToInt(item.SkillDuration)));
}

void LastingEffects::BeginDebuff(const SkillItem& item, Ref<CharBase> source) {
    // Record has to run before the countdown starts, because Finish looks up the duration in
    // _active.
    StartCountdown(item.SkillType, Record(item));
    switch (item.SkillType) {
        case SkillType::Aggro: _fighter._mind.aggroTarget = source; break;
        case SkillType::Confusion: BeginConfusion(); break;
        case SkillType::KnockBack: _fighter.SetGroggy(); break;
        default: _fighter.SetIdle(true);
    }
}

void LastingEffects::BeginConfusion() {
    // The flag lets the switch happen once. Without it, a second confusion would list the fighter
    // twice and switch its side again.
    if (std::exchange(_isConfused, true)) return;
    BattleField::Current().confusedCharList.emplace_back(&_fighter);
    _fighter.SwitchSide(true);
}

void LastingEffects::EndConfusion() {
    // RemoveAllDebuff calls this for any fighter, so one that is not confused must pass through
    // unchanged.
    if (!std::exchange(_isConfused, false)) return;
    std::erase(BattleField::Current().confusedCharList, &_fighter);
    _fighter.SwitchSide(false);
}

void LastingEffects::AddShield(const SkillItem& item, bool isBoss) {
    const int picture = Record(item, isBoss);
    if (!IsRunning(SkillUtils::GetSkillApplyType(item.SkillType))) StartCountdown(item.SkillType, picture);
}

void LastingEffects::RemoveShields() {
    for (const SkillApplyType type : {SkillApplyType::PhyShield, SkillApplyType::MagShield}) {
        StopCountdowns(type);
        HidePictures(type);
        const auto first = std::ranges::find(_active, type, &SkillApplyInfo::type);
        if (first != _active.end()) _active.erase(first);
    }
}

void LastingEffects::RemoveAllDebuff() {
    StopCountdowns(SkillApplyType::CCDebuff);
    HidePictures(SkillApplyType::CCDebuff);
    Forget(SkillApplyType::CCDebuff);
    _fighter._mind.aggroTarget = nullptr;
    EndConfusion();
}

void LastingEffects::Cleanse() {
    RemoveAllDebuff();
    // These pictures are matched by the node's name, as they may belong to effects outside the
    // class that RemoveAllDebuff has just hidden.
    HidePicturesIf([](const Picture& picture) { return SkillUtils::IsDebuffSkillEff(picture.node->name); });
}

void LastingEffects::Clear() {
    for (const Countdown& countdown : _countdowns) countdown.routine.Stop();
    _countdowns.clear();
    _active.clear();
    // This bypasses EndConfusion, and a call of that afterwards does nothing.
    _isConfused = false;
    HidePicturesIf([](const Picture&) { return true; });
}

int LastingEffects::Record(const SkillItem& item, bool isBoss) {
    _active.push_back({SkillUtils::GetSkillApplyType(item.SkillType), item});
    return ShowPicture(item, isBoss);
}

void LastingEffects::StartCountdown(SkillType type, int picture) {
    // Countdowns that have ended stay in the list until the next one starts, which is why
    // IsRunning asks the handle as well as the type.
    std::erase_if(_countdowns, [](const Countdown& countdown) { return !countdown.routine.IsRunning(); });
    _countdowns.push_back({SkillUtils::GetSkillApplyType(type), _fighter.Run(Finish(type, picture))});
}

/// The first effect of a class to run out takes the others with it. Only a confusion always lasts its own time.
Routine LastingEffects::Finish(SkillType type, int picture) {
    co_await _fighter.BattleSeconds(SkillUtils::GetSkillDuration(_active, type));
    const SkillApplyType applyType = SkillUtils::GetSkillApplyType(type);
    // Debuffs count down side by side, so each hides just its own picture by ticket. The other
    // classes share one countdown, which has to clear all their pictures.
    if (applyType == SkillApplyType::CCDebuff) {
        HidePicture(picture);
    } else {
        HidePictures(applyType);
    }
    if (type == SkillType::Aggro) _fighter._mind.aggroTarget = nullptr;
    if (type == SkillType::Confusion) EndConfusion();
    Forget(applyType);
}

Routine LastingEffects::Detect(int ticks) {
    // With 3 ticks it cancels stealth at once and after 1 and 2 seconds, then ends after the third
    // wait. It is not among the countdowns, so it is the tick count or the fighter's death that
    // ends the loop.
    for (const Seconds interval = _fighter.BattleSeconds(1); ticks > 0 && !_fighter.IsDie(); --ticks) {
        BattleField::Current().CancelStealth(_fighter.IsUnit());
        co_await interval;
    }
}

bool LastingEffects::IsRunning(SkillApplyType type) const {
    return std::ranges::any_of(_countdowns, [type](const Countdown& countdown) {
        return countdown.type == type && countdown.routine.IsRunning();
    });
}

void LastingEffects::StopCountdowns(SkillApplyType type) {
    for (const Countdown& countdown : _countdowns) {
        if (countdown.type == type) countdown.routine.Stop();
    }
}

void LastingEffects::Forget(SkillApplyType type) {
    std::erase_if(_active, [type](const SkillApplyInfo& active) { return active.type == type; });
}

int LastingEffects::ShowPicture(const SkillItem& item, bool isBoss) {
    // The number rises even when no node is spawned; the caller then holds a ticket that matches
    // nothing, and handing it back is harmless. Clear does not reset it, so an old ticket cannot
    // hide a newer picture.
    ++_lastTicket;
    if (const Ref<Node> node = _fighter.SpawnSkillTypeEff(item, false, true, isBoss)) {
        _pictures.push_back({_lastTicket, SkillUtils::GetSkillApplyType(item.SkillType), node});
    }
    return _lastTicket;
}

void LastingEffects::HidePicture(int ticket) {
    HidePicturesIf([ticket](const Picture& picture) { return picture.ticket == ticket; });
}

void LastingEffects::HidePictures(SkillApplyType type) {
    HidePicturesIf([type](const Picture& picture) { return picture.type == type; });
}

void LastingEffects::HidePicturesIf(const std::function<bool(const Picture&)>& isHidden) {
    std::erase_if(_pictures, [&](const Picture& picture) {
        // The node is tested first, so a predicate may read it without a check of its own. An
        // entry whose node is gone is dropped whatever the predicate says.
        if (picture.node && !isHidden(picture)) return false;
        _fighter.DespawnSkillTypeEff(picture.node);
        return true;
    });
}

}  // namespace velmora
