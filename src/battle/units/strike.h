// How an attack or a skill item gets from a fighter, or from its bullet, to those whom it reaches.
#pragma once

#include <string_view>

#include "battle/units/char_stat.h"
#include "battle/units/side_list.h"
#include "engine/base/math.h"
#include "tables/rows/char_info.h"
#include "tables/rows/skill_info.h"

namespace velmora {

/// A bullet strikes with the side, the row and the block that its sender had when it shot.
struct Strike {
    Ref<CharBase> sender;
    bool isUnit;
    const CharInfo& info;
    const CharStat& stat;
    std::string_view objectId;
    /// Of the fighter or the bullet. Searches start here.
    Vec3 position;
    bool isBullet = false;

    /// The one it had aimed at if that is still an enemy within `range` of `point`, else the nearest. It may be beyond
    /// the range, since the search reaches further.
    Ref<CharBase> KeepOrFindTarget(Ref<CharBase> aimedAt, Vec3 point, float range) const;
    /// A plain attack. A cursed sender's misses, unless it is answering a taunt.
    void Attack(CharBase& target, bool isTaunted = false) const;

    /// Those whom the item names and who stand within `reach` of `point`. The sender needs no reach.
    FighterList SkillTargets(const SkillItem& item, Vec3 point, float reach) const;
    void ApplySkill(const SkillItem& item, CharBase& target) const;
};

}  // namespace velmora
