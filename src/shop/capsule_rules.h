// What a capsule holds, and where the cards of opened capsules lie. The rolls grant nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "puzzle/capsule_type.h"
#include "tables/rows/stage_info.h"

namespace velmora {

struct CommonConstants;

/// Gold, Cash or CharId; None when the rates leave a gap and the roll falls in it.
RewardType RollCapsuleContents(const CommonConstants& constants);
/// Gold for Gold, gems for any other type. 0 for a grade or a difficulty that has no range.
int RollCapsuleMoney(const CommonConstants& constants, RewardType type, CapsuleType_P grade, DifficultyType difficulty);
/// The percent chances of the hero grades. While no legend can be had, their share goes to the first grade.
std::vector<int> CapsuleHeroChances(const CommonConstants& constants, CapsuleType_P grade, bool isLegendObtainable);
/// Nothing for a difficulty that has no counts.
std::optional<int> CapsuleHeroCopies(const CommonConstants& constants, int heroGrade, DifficultyType difficulty);

/// Up to five cards lie in one row. More are shrunk, and wrap into centred rows, so that any count fits the page.
class CapsuleLayout {
public:
    static constexpr Vec2 kCell{330, 460};
    static constexpr Vec2 kPage{1760, 600};

    explicit CapsuleLayout(int count);

    float Scale() const { return _scale; }
    /// The card's centre, before scaling.
    Vec2 Place(int index) const;

private:
    int _count;
    int _columns = 1;
    int _rows = 1;
    float _scale = 0;
};

}  // namespace velmora
