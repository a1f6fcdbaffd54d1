/*
 * Works out from plain numbers and lists when resources may be reset, how long spawns wait, how
 * fast a cooldown bar fills and what a spell costs. Only ResourceResetRule keeps state between
 * calls; BlankUnknownHeroes edits the opponent it is given.
 */
#include "battle/flow/battle_rules.h"

#include "core/list_helper.h"
#include "core/my_strings.h"
#include "engine/base/error.h"
#include "engine/base/math.h"
#include "online/pvp_user_info.h"

namespace velmora {
namespace {

constexpr int kResetBlock = 100;
constexpr float kShortestSpawnWait = 0.5f;

}  // namespace

bool ResourceResetRule::IsNeedResetResources(int stage) {
    const int block = stage / kResetBlock;
    // Stage 250 is block 2: it passes with a count of 100 or more if the last reset was in another
    // block. Stage 300 is refused, so that block can start at 301.
    if (stage % kResetBlock == 0 || block == _previousQuotientStage || _stageClimbCount < kResetBlock) return false;
    _stageClimbCount = 0;
    _previousQuotientStage = block;
    return true;
}

bool IsNeedMoreTimeStage(int stage) {
    return stage % 50 == 0 || stage % 10 == 1;
}

float SpawnCheckWait(float battleSpeed) {
    return SpawnIntervalWait(1, battleSpeed);
}

float SpawnIntervalWait(float interval, float battleSpeed) {
    // Speed 0 returns the interval undivided. Otherwise 1 at speed 4 gives 0.25, which is raised
    // to 0.5.
    return battleSpeed == 0 ? interval : std::max(interval / battleSpeed, kShortestSpawnWait);
}

float CooldownRate(double seconds) {
    // The floor of one millisecond keeps zero or negative seconds from dividing by zero; 10
    // seconds give 0.1.
    return 1000.0f / static_cast<float>(std::max(ToInt(seconds * 1000), 1));
}

int SpellPrice(std::span<const int> ladder, int castCount) {
    if (ladder.empty()) throw Error("MeteoCash holds no price");
    // With three prices, casts 0, 1, 2 and 5 pay entries 0, 1, 2 and 2.
    return ladder[std::min<std::size_t>(castCount, ladder.size() - 1)];
}

void BlankUnknownHeroes(PvPUserInfo& opponent, const std::function<bool(const std::string&)>& isKnown) {
    for (std::string& objectId : opponent.pvpTeam) {
        const GD_Char* hero = ListHelper::FindBy(opponent.charList, &GD_Char::objectId, objectId);
        if (!hero || !isKnown(hero->CharId)) objectId = MyStrings::Blank;
    }
}

}  // namespace velmora
