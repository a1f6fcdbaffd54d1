/*
 * Turns wave data, camps and heroes into orders, and orders into fighters through BattleManager.
 * The Prepare functions start the loading of templates into the pool; the spawn routines wait for
 * their template there and then place the fighter. Loading and spawning both start through Run,
 * whose shared tag lets StopAll end them together. The wait for a template has no time limit of
 * its own here, so what is to be spawned should also be prepared.
 */
#include "battle/flow/battle_spawner.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/stage_boss_appear.h"
#include "battle/flow/stage_castle.h"
#include "battle/units/battle_utils.h"
#include "battle/units/char_base.h"
#include "battle/units/pool_char.h"
#include "core/list_helper.h"
#include "core/my_strings.h"
#include "online/pvp_user_info.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"
#include "tables/char_table.h"

namespace velmora::BattleSpawner {
namespace {

constexpr int kTroopPreload = 5;
constexpr int kEquipSlots = 4;
constexpr int kLastLane = 4;
constexpr float kLaneJitter = 0.2f;
constexpr float kIntervalJitter = 0.3f;
constexpr int kBossLanesBelowTop = 2;
constexpr float kBossLead = 10;

/// Everything about a fighter that is to enter the field.
struct Order {
    // Picks the castle, and with it the lanes: true for unitStageCastle, false for
    // enemyStageCastle.
    bool isUnit = false;
    GD_Char record;
    CharInfo row;
    Vec3 position{0};
    double hpAddBuff = 0;
    double atkAddBuff = 0;
    float addScale = 1;
    // Stays as it is for a wave's fighters; SpawnPlayerCamp and Summon put a player's id here.
    std::string userId = MyStrings::AllyBuff_StageEnemyUserId;
};

BattleManager& Battle() {
    return *BattleManager::instance;
}

StageCastle& Castle(bool isUnit) {
    return isUnit ? *Battle().unitStageCastle : *Battle().enemyStageCastle;
}

void Prepare(std::string_view charId, int count) {
    // None stands for an empty place, such as the boss of a wave without one, and has nothing to
    // load.
    if (charId == MyStrings::None) return;
    Run(Pool_Char::instance->_PrepareBattleCharAllPrefab(CharTable::instance->GetCharInfo(charId), count));
}

/// For a fighter that is nobody's hero.
Order OrderFor(const std::string& charId, int level) {
    // A camp carries its charId as objectId too, while other fighters get None because no hero
    // record stands behind them. The equipment list is filled to its full four slots, all None.
    Order order;
    order.row = CharTable::instance->GetCharInfo(charId);
    order.record.objectId = order.row.IsCamp ? charId : MyStrings::None;
    order.record.CharId = charId;
    order.record.Level = level;
    order.record.Equip.assign(kEquipSlots, MyStrings::None);
    return order;
}

Vec3 PlaceOnLane(bool isUnit, int lane) {
    // Lanes count from 0, so callers pass the table's Line less 1. The random shift of up to 0.2
    // up or down keeps fighters on one lane from standing at exactly the same height.
    return Castle(isUnit).LanePosition(lane) + Vec3(0, Random::Range(-kLaneJitter, kLaneJitter), 0);
}

Until Pooled(const Order& order) {
    // The pool is asked for the id from GetAnimCharId, not for the CharId itself. The lambda holds
    // its own copy of that id, so the wait does not lean on the order.
    return Until(
        [id = MyStrings::GetAnimCharId(order.row.CharId)] { return Pool_Char::instance->IsExistInPoolList(id); });
}

/// A time that was divided by the speed of a pause would never pass.
Until BattleRuns() {
    return Until([] { return !PuzzleManager::instance->IsLoading && Battle().BattleSpeed() > 0; });
}

Ref<CharBase> Spawn(const Order& order) {
    return Battle().SpawnChar(order.isUnit, order.record, order.row, order.position, /*isClone=*/false, order.hpAddBuff,
                              order.atkAddBuff, order.addScale, order.userId, /*isCampSummon=*/false);
}

// Takes the order by value, because the routine goes on after the caller's local order is gone.
Routine SpawnWhenPooled(Order order) {
    co_await Pooled(order);
    const Ref<CharBase> fighter = Spawn(order);
    // Can only follow the spawn, since it writes to the fighter. SpawnPlayerCamp puts the player's
    // id in this field; a camp without one keeps what SpawnChar gave it.
    if (order.row.IsCamp && !order.row.MajorCharID.empty()) fighter->MajorCharID = order.row.MajorCharID;
}

Routine SpawnEnemyCamp(CampSpawnInfo camp, double hpAddBuff, double atkAddBuff) {
    Order order = OrderFor(camp.Camp_CharId, camp.Camp_Lv);
    order.position = Castle(false).castlePivotTr->Position();
    order.hpAddBuff = hpAddBuff;
    order.atkAddBuff = atkAddBuff;
    co_await SpawnWhenPooled(std::move(order));
}

Routine SpawnGroup(EnemySpawnInfo group, double hpAddBuff, double atkAddBuff) {
    // A group of no enemies brings none, rather than one after another until the battle ends.
    if (group.E_Count <= 0) co_return;
    co_await BattleRuns();
    // Taken after the wait above, so that time spent loading does not count towards E_Start.
    const double start = Time::Now();
    Order order = OrderFor(group.E_CharId, group.E_Lv);
    order.hpAddBuff = hpAddBuff;
    order.atkAddBuff = atkAddBuff;

    // Only a spawn lowers the count; a pass that merely waits for the start time leaves it alone.
    // The end of the battle ends the loop with enemies still left.
    for (int left = group.E_Count; !Battle().IsBattleDone;) {
        // The start time is converted anew on each check, so a change of battle speed during the
        // wait takes effect.
        if (Time::Now() - start <= Battle().GetTimeWithBattleSpeed(group.E_Start)) {
            co_await Seconds(SpawnCheckWait(Battle().BattleSpeed()));
            continue;
        }
        // Placed again for each unit, which gives every one its own random height on the same
        // lane.
        order.position = PlaceOnLane(false, order.row.Line - 1);
        co_await Pooled(order);
        Spawn(order)->DoCharMakeShieldToMe(group.E_Shield, /*isBoss=*/false);
        // Leaves right after the last unit, without sitting out another interval.
        if (--left == 0) co_return;
        // An E_Interval of 1 becomes 0.7 to 1.3. At speed 2 that is 0.35 to 0.65, and
        // SpawnIntervalWait lifts what is below 0.5 to 0.5.
        const float interval = group.E_Interval + Random::Range(-kIntervalJitter, kIntervalJitter);
        co_await Seconds(SpawnIntervalWait(interval, Battle().BattleSpeed()));
    }
}

Routine SpawnBoss(BossSpawnInfo info, double hpAddBuff, double atkAddBuff) {
    Order order = OrderFor(info.Boss_CharId, info.Boss_Lv);
    order.row.IsBoss = true;
    // With a top line of 5 the boss takes lane 3, and the next line lowers its x by 10. It gets no
    // random shift, unlike the groups.
    order.position = Castle(false).LanePosition(BattleUtils::GetTopCharLine() - kBossLanesBelowTop);
    order.position.x -= kBossLead;
    order.hpAddBuff = hpAddBuff;
    order.atkAddBuff = atkAddBuff;
    order.addScale = info.Boss_Scale;

    co_await Pooled(order);
    const Ref<CharBase> boss = Spawn(order);
    // The move time given here may be worked out while the game still loads or stands paused. It
    // is therefore set again below, once BattleRuns has seen a speed above 0.
    boss->SetBossInfo(Battle().GetTimeWithBattleSpeed(info.Boss_Move), info.BossCharShield);
    StageBossAppear::instance->InitWithStageInfo(info.Boss_CharId);
    co_await BattleRuns();
    boss->SetBossMoveTime(Battle().GetTimeWithBattleSpeed(info.Boss_Move));
}

}  // namespace

void Run(Routine routine) {
    // StopAll finds routines by this tag alone, so one started past this function would outlive
    // it.
    Scheduler::Run(std::move(routine), RoutineOptions{.tag = MyStrings::SpawnStage, .owner = BattleManager::instance});
}

void StopAll() {
    Scheduler::Stop(MyStrings::SpawnStage);
}

void PrepareOwnSide() {
    Prepare(MyStrings::camp, 1);
    for (const std::string& objectId : GameData::instance->GetCurrentTeamExceptNone()) {
        const std::string charId = GameData::instance->GetGDCharFromObjectId(objectId).CharId;
        // A team hero whose character the table lacks is passed over, since Prepare would look up
        // its row.
        if (CharTable::instance->IsExistChar(charId)) Prepare(charId, kTroopPreload);
    }
}

void PrepareWave(const WaveInfo& wave) {
    Prepare(wave.CampSpawnInfo.Camp_CharId, 1);
    Prepare(wave.BossSpawnInfo.Boss_CharId, 1);
    for (const EnemySpawnInfo& group : wave.EnemySpawnInfoList) Prepare(group.E_CharId, kTroopPreload);
}

void PrepareOpponent(const PvPUserInfo& opponent) {
    for (const std::string& objectId : opponent.pvpTeam) {
        if (objectId == MyStrings::Blank) continue;
        // Relies on a record for every slot that is not blank. BlankUnknownHeroes sets that up by
        // blanking the slots without one, so it has to run on the opponent first.
        Prepare(ListHelper::FindBy(opponent.charList, &GD_Char::objectId, objectId)->CharId, kTroopPreload);
    }
}

void SpawnPlayerCamp(bool isUnit, const std::string& userId, int level) {
    Order order = OrderFor(MyStrings::camp, level);
    order.isUnit = isUnit;
    order.position = Castle(isUnit).castlePivotTr->Position();
    // One id serves twice: as the owner passed to SpawnChar, and as the MajorCharID that
    // SpawnWhenPooled copies to the fighter.
    order.row.MajorCharID = order.userId = userId;
    Run(SpawnWhenPooled(std::move(order)));
}

void StageSpawnEnemyTeam(const WaveInfo& wave) {
    Run(SpawnEnemyCamp(wave.CampSpawnInfo, wave.Camp_HpAddBuff, wave.Camp_AtkAddBuff));
    for (const EnemySpawnInfo& group : wave.EnemySpawnInfoList) {
        // Groups get a routine each, so their start times run side by side and a slow group holds
        // up no other.
        Run(SpawnGroup(group, wave.E_HpAddBuff, wave.E_AtkAddBuff));
    }
    if (wave.BossSpawnInfo.Boss_CharId != MyStrings::None) {
        Run(SpawnBoss(wave.BossSpawnInfo, wave.Boss_HpAddBuff, wave.Boss_AtkAddBuff));
    }
}

void Summon(bool isUnit, const GD_Char& hero) {
    const auto& opponent = Battle().otherPvPUserInfo;
    // The enemy side can summon only in PvP, because the owner's id below comes from the
    // opponent's data.
    if (!isUnit && !opponent) return;

    // Uses the hero's own record instead of OrderFor, so its level and equipment come along.
    Order order{.isUnit = isUnit, .record = hero, .row = CharTable::instance->GetCharInfo(hero.CharId)};
    // Changes the order's copy of the row; the table keeps its value.
    order.row.CharInterval = 1;
    // Keeps the lane within 0 to 4: a Line of 0 lands on lane 0 and a Line of 7 on lane 4.
    order.position = PlaceOnLane(isUnit, std::clamp(order.row.Line - 1, 0, kLastLane));
    order.userId = isUnit ? GameData::instance->userInfo.UserId : opponent->platformUserId;
    Run(SpawnWhenPooled(std::move(order)));
}

}  // namespace velmora::BattleSpawner
