// The effects that stay on a fighter for a while (crowd control, protections, shields), the routines that end them,
// and the looping pictures that show them.
#pragma once

#include <functional>

#include "battle/units/skill_apply_info.h"
#include "engine/routine/routine.h"

namespace velmora {

class CharBase;
class Node;

class LastingEffects {
public:
    explicit LastingEffects(CharBase& fighter) : _fighter(fighter) {}

    const SkillApplyList& Active() const { return _active; }
    bool Has(SkillType type) const;

    /// Takes the effect on unless one that is active outranks it.
    void Begin(const SkillItem& item, Ref<CharBase> source);
    /// The shield of a spawned enemy, which asks no questions.
    void AddShield(const SkillItem& item, bool isBoss);
    void RemoveShields();
    bool IsDebuffRunning() const { return IsRunning(SkillApplyType::CCDebuff); }
    void RemoveAllDebuff();
    /// The same, and a poison's picture too; the poison itself goes on.
    void Cleanse();
    /// Returns a confused fighter to the side it spawned on.
    void EndConfusion();
    /// Forgets everything and returns the pictures. It does not change the fighter's side.
    void Clear();

    /// Shows the item's picture until the ticket is handed back. A picture that has gone by then is left alone.
    int ShowPicture(const SkillItem& item, bool isBoss = false);
    void HidePicture(int ticket);

private:
    struct Picture {
        int ticket;
        SkillApplyType type;
        Ref<Node> node;
    };
    struct Countdown {
        SkillApplyType type;
        RoutineHandle routine;
    };

    void BeginDebuff(const SkillItem& item, Ref<CharBase> source);
    void BeginConfusion();
    /// Gives the ticket of its picture.
    int Record(const SkillItem& item, bool isBoss = false);
    void StartCountdown(SkillType type, int picture);
    Routine Finish(SkillType type, int picture);
    Routine Detect(int ticks);
    bool IsRunning(SkillApplyType type) const;
    void StopCountdowns(SkillApplyType type);
    void Forget(SkillApplyType type);
    void HidePictures(SkillApplyType type);
    void HidePicturesIf(const std::function<bool(const Picture&)>& isHidden);

    CharBase& _fighter;
    SkillApplyList _active;
    std::vector<Picture> _pictures;
    std::vector<Countdown> _countdowns;
    int _lastTicket = 0;
    bool _isConfused = false;
};

}  // namespace velmora
