/*
 * Fills the pools with templates from asset bundles and spawns figures out of them. StartLoad
 * gives each load its own routine and waits for none, while _PrepareBattleCharAllPrefab awaits its
 * loads in turn; both go through LoadIntoPool. Effects and the team's heroes begin to load when
 * their holder starts, battle characters on request. A spawn needs its template to be registered
 * by then.
 */
#include <span>

#include "battle/units/pool_battle.h"
#include "battle/units/pool_char.h"
#include "battle/units/pool_char_ui.h"
#include "battle/units/pool_eff.h"
#include "battle/units/pool_ui.h"
#include "core/my_asset_bundle_manager.h"
#include "core/my_strings.h"
#include "engine/scene/schema.h"
#include "player/game_data.h"
#include "tables/char_table.h"
#include "tables/rows/art_names.h"
#include "tables/skill_table.h"

namespace velmora {
namespace {

namespace names = MyStrings;

constexpr const char* kWordEffects[] = {names::evade_ef, names::critical_ef, names::immunity_ef};
constexpr const char* kSpellEffects[] = {names::meteo_ef, names::invincible_ef, names::healing_ef,
                                         names::fear_ef,  names::iceball_ef,    names::hard_ef};
constexpr const char* kHitEffects[] = {names::hit_short_ef,   names::hit_long_ef,  names::hit_boom_ef,
                                       names::hit_fire_ef,    names::hit_line_ef,  names::hit_poison_ef,
                                       names::hit_thunder_ef, names::hit_water_ef, names::hit_wind_ef};

constexpr int kWordCopies = 5;
constexpr int kHitCopies = 10;
constexpr int kLobbyHeroCopies = 2;

/// Each from the bundle of its own name, and in a routine of its own, so that one that fails stops no other.
void StartLoad(Ref<Pool> pool, const std::string& name, AssetType type, int count) {
    Scheduler::Run(LoadIntoPool(pool, name, name, type, count));
}

void StartEffectLoads(Ref<Pool> pool, std::span<const char* const> effects, int count) {
    for (const char* effect : effects) StartLoad(pool, effect, AssetType::Eff, count);
}

}  // namespace

VELMORA_COMPONENT(Pool_UI);
VELMORA_COMPONENT(Pool_Battle);
VELMORA_COMPONENT(Pool_Char);
VELMORA_COMPONENT(Pool_CharUI);
VELMORA_COMPONENT(Pool_Eff);

// The strings and the Ref are taken by value because a coroutine can outlive the call that started
// it, and a reference to a caller's temporary would dangle after a suspension.
Routine LoadIntoPool(Ref<Pool> pool, std::string bundleName, std::string name, AssetType type, int count) {
    // A name that the pool has already costs no load, so callers may ask for the same one again.
    if (!pool || pool->IsRegistered(name)) co_return;
    co_await MyAssetBundleManager::_LoadAssetBundleCharSkeleton(bundleName, name, MyAssetBundleManager::kVersion, type,
                                                                [pool, count](Template loaded) {
                                                                    // An empty template means that there is nothing to
                                                                    // register, and the pool stays as it was.
                                                                    if (loaded) pool->Register(loaded, count);
                                                                });
}

Routine Pool_Char::_PrepareBattleCharAllPrefab(CharInfo charInfo, int count) {
    const std::string id = MyStrings::GetAnimCharId(charInfo.CharId);
    const SkillInfo* skill = SkillTable::instance->FindSkillInfo(id);
    std::vector<std::string> templates{id};
    if (charInfo.HasBullet) templates.push_back(MyStrings::GetBulletName(id));
    // The skill may be null, and then there is no skill bullet. A camp gets none even if its skill
    // has one.
    if (skill && skill->HasBullet && !charInfo.IsCamp) templates.push_back(MyStrings::GetSkillBulletName(id));

    // The bullets lie in the character's own bundle, so id names the bundle for each of up to
    // three templates. They are awaited one by one, so once this routine has run through, the
    // loads are over.
    for (const std::string& name : templates) co_await LoadIntoPool(OwnPool(), id, name, AssetType::Char, count);
    co_await NextFrame();
}

void Pool_Eff::OnStart() {
    Scheduler::Run(Prepare());
}

Routine Pool_Eff::Prepare() {
    StartEffectLoads(OwnPool(), kWordEffects, kWordCopies);
    StartEffectLoads(OwnPool(), kSpellEffects, 1);
    StartEffectLoads(OwnPool(), kHitEffects, kHitCopies);
    StartLoad(OwnPool(), names::explosion_ef, AssetType::Eff, kHitCopies);
    StartEffectLoads(OwnPool(), kSkillEffects, 1);
    co_await NextFrame();
    // This rises a frame after the loads were started. None of them is awaited here, so the flag
    // alone does not prove that a given effect is registered.
    isReady = true;
}

void Pool_CharUI::OnStart() {
    Scheduler::Run(PrepareHeroes());
    // Hit effects need no player data and start at once, while PrepareHeroes has to wait for it.
    StartEffectLoads(OwnPool(), kHitEffects, 1);
}

Routine Pool_CharUI::PrepareHeroes() {
    co_await Until([] { return GameData::instance && GameData::instance->isReady; });
    for (const std::string& objectId : GameData::instance->GetCurrentTeamExceptNone()) {
        const std::string charId = GameData::instance->GetGDCharFromObjectId(objectId).CharId;
        // A team member that the character table does not know is passed over, and the others
        // still load.
        if (!CharTable::instance->IsExistChar(charId)) continue;
        StartLoad(OwnPool(), MyStrings::GetAnimCharId(charId), AssetType::Char, kLobbyHeroCopies);
    }
    StartLoad(OwnPool(), names::charDetailsDummyCharId, AssetType::UI, 1);
}

Routine Pool_CharUI::_SpawnSkeletonCharUI(std::string animCharId, Ref<Node> parentTr, Spawned callback) {
    StartLoad(OwnPool(), animCharId, AssetType::Char, 1);
    // The load is started but not awaited. If the name is not registered at this point, nothing is
    // spawned and the callback is not called.
    if (IsExistInPoolList(animCharId)) callback(OwnPool()->Spawn(animCharId, parentTr));
    co_await NextFrame();
}

Routine Pool_CharUI::_SpawnSkeletonHitEffUI(std::string hitEffName, Ref<Node> parentTr, Spawned callback) {
    // Nothing is loaded here, so the name must be in the pool already. OnStart requests those in
    // kHitEffects.
    callback(OwnPool()->Spawn(hitEffName, parentTr));
    co_await NextFrame();
}

}  // namespace velmora
