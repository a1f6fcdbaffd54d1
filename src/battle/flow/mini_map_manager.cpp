/*
 * Keeps one pooled icon per fighter in a map keyed by the fighter's stage number, and places it on
 * the strip with a scale derived from the two castles. InitMiniMap sets the flag that Refresh
 * waits for; from then on a loop moves the icons and counts the enemy population ten times a
 * second. The same scale serves the camera handles, so it has to be computed before they convert
 * anything.
 */
#include "battle/flow/mini_map_manager.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/stage_castle.h"
#include "battle/units/char_base.h"
#include "battle/units/pool_ui.h"
#include "core/my_strings.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "puzzle/puzzle_manager.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/named_research.h"

namespace velmora {
namespace {

constexpr float kRefreshTime = 0.1f;
constexpr float kFlashTime = 1;
/// What the camps' emblems take of the strip's width.
constexpr float kFreeSpace = 96;
constexpr float kStripUnitsPerHeight = 3;
constexpr float kHighestIcon = 26;
constexpr float kBossIconScale = 1.6f;

}  // namespace

VELMORA_COMPONENT(MiniMapManager, UserUnitCnt, EnemyUnitCnt, EnemyUnitMaxCnt, miniMapCharGrid, miniMapBgSprite,
                  miniCamObj, clashEnemyEffObj);

void MiniMapManager::OnStart() {
    Scheduler::Run(Refresh());
}

void MiniMapManager::ResetForBattle() {
    clashEnemyEffObj->SetActive(false);
    miniCamObj->SetActive(false);
    ShowUserPopulation(0);
    EnemyUnitCnt->SetText("0");
    EnemyUnitMaxCnt->SetText(Format("/{0}", CommonTable::instance->InitPopulation));
}

void MiniMapManager::InitMiniMap() {
    ResetForBattle();
    CalcMiniMapFactor();
    // Must follow ResetForBattle, which hides the marker.
    miniCamObj->SetActive(true);
    // Releases Refresh from its first wait. The flag is not cleared again, so the loop carries on
    // from battle to battle.
    _isStartShowMiniMap = true;
}

void MiniMapManager::CalcMiniMapFactor() {
    const BattleManager& battle = *BattleManager::instance;
    // The road is centred on the strip's origin: a strip 696 wide leaves 600, hence a road from
    // -300 to 300. The castles' x positions are mapped onto its two ends.
    const float halfRoad = (miniMapBgSprite->Width() - kFreeSpace) / 2;
    _scale = {{battle.unitStageCastle->GetNode().Position().x, battle.enemyStageCastle->GetNode().Position().x},
              {-halfRoad, halfRoad}};
}

int MiniMapManager::TotalPopulation() const {
    return ToInt(CommonTable::instance->InitPopulation + LabBuffTable::ValueOf(research::kPopulationUp));
}

void MiniMapManager::ShowUserPopulation(int population) {
    UserUnitCnt->SetText(Format("{0}/{1}", population, TotalPopulation()));
}

void MiniMapManager::AddCharToMiniMap(Ref<CharBase> charBase) {
    // The camps come before the board starts the minimap, and a boss may too.
    CalcMiniMapFactor();
    const bool isUnit = charBase->IsUnit();
    const bool isBoss = charBase->charInfo().IsBoss;
    const Ref<Image> icon =
        Pool_UI::Get().Spawn<Image>(isUnit ? "MiniMapUserChar" : "MiniMapEnemyChar", miniMapCharGrid);
    if (!isUnit) icon->SetSprite(isBoss ? "ico_boss" : "img_eneme_team");
    icon->GetNode().SetLocalScale(isBoss ? kBossIconScale : 1);
    // A camp gets an icon too, but a hidden one, so adding and removing work alike for all
    // fighters.
    icon->SetActive(!charBase->IsCamp());
    // The number must be final before this call, since moving and removing the icon look it up by
    // that number.
    _icons[charBase->stageUniqueNum] = icon->NodeRef();
    MoveIcon(charBase);
}

void MiniMapManager::RemoveCharToMiniMap(Ref<CharBase> charBase) {
    // Taking the entry out of the map makes a second removal, or one for an unknown number, do
    // nothing.
    if (const auto entry = _icons.extract(charBase->stageUniqueNum)) Pool_UI::Get().Despawn(entry.mapped());
}

void MiniMapManager::DestroyAllMiniMapChar() {
    // The map is emptied before the first icon goes back, so no entry is left pointing at a
    // returned node.
    for (const auto& [number, icon] : std::exchange(_icons, {})) Pool_UI::Get().Despawn(icon);
}

void MiniMapManager::ShowClashEnemyEff(Ref<CharBase> charBase) {
    if (clashEnemyEffObj->ActiveSelf()) return;
    clashEnemyEffObj->SetLocalX(_scale.road.Clamp(_scale.ToStrip(charBase->GetNode().Position().x)));
    clashEnemyEffObj->SetActive(true);
    Invoke("HideClashEnemyEff", kFlashTime, [this] { clashEnemyEffObj->SetActive(false); });
}

void MiniMapManager::MoveIcon(Ref<CharBase> fighter) {
    const auto entry = _icons.find(fighter->stageUniqueNum);
    if (entry == _icons.end()) return;
    const Vec3 place = fighter->GetNode().Position();
    // Height above the lowest lane is tripled and capped: 5 units up shows at 15, while 10 units
    // would give 30 and show at 26.
    const float height = (place.y - BattleManager::instance->MinBottomLanePosY()) * kStripUnitsPerHeight;
    entry->second->SetLocalPosition({_scale.road.Clamp(_scale.ToStrip(place.x)), std::min(height, kHighestIcon), 0});
}

Routine MiniMapManager::Refresh() {
    co_await Until([this] { return _isStartShowMiniMap; });
    while (true) {
        for (const Ref<CharBase>& hero : BattleManager::instance->GetUnitFriend()) MoveIcon(hero);
        int enemyPopulation = 0;
        for (const Ref<CharBase>& enemy : BattleManager::instance->GetUnitEnemy()) {
            MoveIcon(enemy);
            enemyPopulation += enemy->charInfo().Population;
        }
        // The puzzle receives the same total that the label shows, so both change together at each
        // refresh.
        PuzzleManager::instance->testEnemyPopulation = enemyPopulation;
        EnemyUnitCnt->SetText(std::to_string(enemyPopulation));
        co_await Seconds(kRefreshTime);
    }
}

}  // namespace velmora
