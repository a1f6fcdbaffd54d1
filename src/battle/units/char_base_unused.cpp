// A fighter's operations that nothing calls.
#include "battle/units/battle_field.h"
#include "battle/units/char_base.h"

namespace velmora {

// The search result replaces _mind.target even when it is null or a camp, though only a fighter is
// shot at.
void CharBase::DoCharAttackSpawnBullet(bool isCampDoubleShot) {
    constexpr float kWholeField = 999;
    const Ref<CharBase> target = _mind.target =
        Field().GetNearestEnemyChar(_isUnit, Position(), isCampDoubleShot ? _stats.curr.AtkRange : kWholeField, true);
    if (target && !target->IsCamp()) Fire(target, GetBulletPos(), false);
}

Routine CharBase::CampDestroy(Ref<CharBase> camp) {
    constexpr float kDelay = 0.5f;
    co_await Seconds(kDelay);
    // A null camp is skipped; one that has already died is turned away by SetDie() itself.
    if (camp) camp->SetDie();
}

}  // namespace velmora
