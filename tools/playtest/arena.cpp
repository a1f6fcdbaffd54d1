/*
 * Sets up the pools and managers that a battle needs inside the current World, and then lets a
 * test place fighters and move time by hand. Time passes only through frames of fixed length,
 * which Wait and WaitUntil count out. The constructor must run before anything is spawned, since
 * the static methods work on the pools and the field that it made.
 */
#include "playtest/arena.h"

#include "battle/flow/battle_manager.h"
#include "battle/units/buff_cache_manager.h"
#include "battle/units/pool_char.h"
#include "core/my_strings.h"
#include "engine/assets/data_folder.h"
#include "engine/scene/scene_library.h"
#include "engine/scene/world.h"
#include "tables/char_table.h"

namespace velmora::playtest {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kLaneY = 20;

}  // namespace

Arena::Arena() {
    World& world = World::Get();
    world.ForgoQuit();
    world.Scenes().AddFolder(DataPath("scenes"));
    for (const char* name : {"GameMaster", "Pool_Char", "Pool_Eff", "Pool_Battle"}) Template::Named(name).Instantiate();
    Node::Create("BuffCacheManager")->Add<BuffCacheManager>();
    Node::Create("BattleManager")->Add<BattleManager>();
    // The new components get two frames before the field is marked as having a battle under way.
    Step(2);
    Field().IsBattleDone = false;
}

Ref<CharBase> Arena::Spawn(bool isUnit, const CharInfo& row, float x) {
    // The figure is registered at once, and its bullets within the next frames.
    Scheduler::Run(Pool_Char::instance->_PrepareBattleCharAllPrefab(row, 1));
    const GD_Char record{.objectId = MyStrings::None, .CharId = row.CharId, .Level = 1, .IsEvolve = row.IsEvolve};
    return Field().SpawnChar(isUnit, record, row, {x, kLaneY, 0}, false, 0, 0, 1, MyStrings::None, false);
}

Ref<CharBase> Arena::Spawn(bool isUnit, std::string_view charId, float x) {
    return Spawn(isUnit, CharTable::instance->GetCharInfo(charId), x);
}

Ref<CharBase> Arena::SpawnDummy(bool isUnit, float x) {
    // This is a copy, so the changes below do not reach the table.
    CharInfo row = CharTable::instance->GetCharInfo("E_goblin");
    row.Hp = kDummyHp;
    row.PhyDef = row.MagDef = row.MoveSpeed = 0;
    // No distance is as small as a negative range, so no target comes within reach.
    row.AtkRange = -1;
    row.Tribe = Tribe::None;
    const Ref<CharBase> dummy = Spawn(isUnit, row, x);
    // Evasion is set on the spawned fighter, as a current stat, while the other values go in
    // through the row.
    dummy->SetCurrCharStat(CharStatType::Evade, -1);
    return dummy;
}

void Arena::Step(int frames) {
    for (; frames > 0; --frames) World::Get().Step(1.0f / kFramesPerSecond);
}

void Arena::Wait(double seconds) {
    // Rounded up, so a short wait still passes a frame: 0.01 s is 0.6 frames and becomes 1.
    Step(ToInt(std::ceil(seconds * kFramesPerSecond)));
}

bool Arena::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no time. It is
    // asked once more at the end and should have no side effects.
    for (int frame = 0; frame < seconds * kFramesPerSecond && !condition(); ++frame) Step();
    return condition();
}

std::vector<std::string> Arena::Spawned() {
    std::vector<std::string> names;
    for (const char* pool : {MyStrings::Pool_Char, MyStrings::Pool_Eff, MyStrings::Pool_Battle}) {
        // Names are cut at the first bracket, so "Arrow(2)" counts as "Arrow". Two nodes of one
        // template give two entries.
        for (const Ref<Node>& node : Pool::Named(pool).Spawned())
            names.push_back(node->name.substr(0, node->name.find('(')));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace velmora::playtest
