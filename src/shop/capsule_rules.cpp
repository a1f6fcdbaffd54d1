/*
 * Rolls what a capsule holds from the rates and ranges in CommonConstants, and works out how a
 * number of cards is scaled and arranged. The money and copy lookups share Pick, which chooses a
 * list by difficulty and an element by grade, and gives an empty optional when there is none.
 * CapsuleLayout settles its grid once in the constructor, and Place then reads it.
 */
#include "shop/capsule_rules.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "player/common_data.h"
#include "tables/rows/common_constants.h"

namespace velmora {

namespace {

using Values = std::vector<int>;

/// The element for a grade, which counts from 1, of the list for the difficulty.
std::optional<int> Pick(DifficultyType difficulty, int grade, const Values& easy, const Values& hard,
                        const Values& hell) {
    if (difficulty == DifficultyType::None) return {};
    const Values& values = difficulty == DifficultyType::Easy ? easy : difficulty == DifficultyType::Hard ? hard : hell;
    if (grade < 1 || grade > std::ssize(values)) return {};
    return values[grade - 1];
}

}  // namespace

RewardType RollCapsuleContents(const CommonConstants& constants) {
    // From 1: a roll in no bucket, which answers 0, gives nothing, and so does a bucket past the contents.
    const int bucket = CommonData::GetRandomGrade(constants.CapsuleRewardOpenRate, 1);
    if (bucket < 1 || bucket > std::ssize(kCapsuleContents)) return RewardType::None;
    return kCapsuleContents[bucket - 1];
}

int RollCapsuleMoney(const CommonConstants& c, RewardType type, CapsuleType_P grade, DifficultyType difficulty) {
    const auto pick = [=](const Values& easy, const Values& hard, const Values& hell) {
        return Pick(difficulty, static_cast<int>(grade), easy, hard, hell);
    };
    const bool isGold = type == RewardType::Gold;
    const auto min =
        isGold ? pick(c.MinStageEasyCapsuleGetGlod, c.MinStageHardCapsuleGetGlod, c.MinStageHellCapsuleGetGlod)
               : pick(c.MinStageEasyCapsuleGetCash, c.MinStageHardCapsuleGetCash, c.MinStageHellCapsuleGetCash);
    const auto max =
        isGold ? pick(c.MaxStageEasyCapsuleGetGlod, c.MaxStageHardCapsuleGetGlod, c.MaxStageHellCapsuleGetGlod)
               : pick(c.MaxStageEasyCapsuleGetCash, c.MaxStageHardCapsuleGetCash, c.MaxStageHellCapsuleGetCash);
    return min && max ? Random::Range(*min, *max) : 0;
}

std::vector<int> CapsuleHeroChances(const CommonConstants& constants, CapsuleType_P grade, bool isLegendObtainable) {
    // A type without a list below puts the whole 100 percent on the first grade.
    Values chances = {100};
    if (grade == CapsuleType_P::Normal) chances = constants.NormalCapsuleGetCharGrade;
    if (grade == CapsuleType_P::Rare) chances = constants.RareCapsuleGetCharGrade;
    if (grade == CapsuleType_P::SRare) chances = constants.SRareCapsuleGetCharGrade;
    if (grade == CapsuleType_P::URare) chances = constants.URareCapsuleGetCharGrade;
    // The last entry is the legend's. {60, 30, 10} becomes {70, 30, 0}: the total is unchanged,
    // and the list keeps its length so that each place still stands for the same grade.
    if (!isLegendObtainable && chances.size() > 1) chances.front() += std::exchange(chances.back(), 0);
    return chances;
}

std::optional<int> CapsuleHeroCopies(const CommonConstants& constants, int heroGrade, DifficultyType difficulty) {
    return Pick(difficulty, heroGrade, constants.StageEasyCapsuleGetCharCountGrade,
                constants.StageHardCapsuleGetCharCountGrade, constants.StageHellCapsuleGetCharCountGrade);
}

// At least one card is assumed, so that _columns is never zero when Place divides by it.
CapsuleLayout::CapsuleLayout(int count) : _count(std::max(count, 1)) {
    for (int rows = 1; rows <= _count; ++rows) {
        const int columns = (_count + rows - 1) / rows;
        const float scale = std::min({1.0f, kPage.x / (columns * kCell.x), kPage.y / (rows * kCell.y)});
        // Only a strictly larger scale wins, so a tie keeps fewer rows. For ten cards, one row
        // gives 1760 / 3300 = 0.53, two rows of five give 600 / 920 = 0.65 and three rows give
        // 0.43, so two rows are kept.
        if (scale <= _scale) continue;
        _scale = scale;
        _rows = rows;
        _columns = columns;
    }
}

Vec2 CapsuleLayout::Place(int index) const {
    const int row = index / _columns;
    // The last row may be short and is centred by its own length. With nine cards in rows of five
    // and four, index 5 starts the second row at column -1.5 and row -0.5, which is (-495, -230).
    const int cardsInRow = std::min(_columns, _count - row * _columns);
    return Vec2(index % _columns - (cardsInRow - 1) / 2.0f, (_rows - 1) / 2.0f - row) * kCell;
}

}  // namespace velmora
