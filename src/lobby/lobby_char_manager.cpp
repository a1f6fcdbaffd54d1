/*
 * Puts the team's heroes on their spots in the lobby, each with a speech bubble, and passes taps
 * on to them. Spawning is a routine that waits for one figure after another, so a rebuild first
 * stops it and returns the placed figures to their pools. The list of figures ties each spot to
 * its body and bubble; both the taps and the clearing work from it.
 */
#include "lobby/lobby_char_manager.h"

#include <algorithm>

#include "battle/units/camp_skin_utils.h"
#include "battle/units/pool_char_ui.h"
#include "battle/units/pool_ui.h"
#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/skeleton/skeleton.h"
#include "heroes/laboratory_manager.h"
#include "lobby/lobby_figure.h"
#include "player/game_data.h"
#include "player/new_player.h"
#include "tables/camp_upgrade_table.h"
#include "tables/char_table.h"

namespace velmora {

namespace {

constexpr float kCharScale = 20;
constexpr float kBackRowScale = 0.9f;
/// By spot. In each half the first two stand in the front row; the second half faces the first.
constexpr int kDrawOrders[kTeamSlots] = {20, 19, 16, 15, 18, 17, 14, 13};
constexpr int kHalf = kTeamSlots / 2;

bool IsReadyToShow() {
    return GameData::instance && GameData::instance->isReady && Pool_CharUI::instance;
}

}  // namespace

VELMORA_COMPONENT(LobbyCharManager, spawnPivotTr, talkPivotTr, campSkinUtils, charPosPivots, OnCampBoxButtonClick);

Routine LobbyCharManager::StartUp() {
    co_await Until(IsReadyToShow);
    campSkinUtils->InitForLobby();
    ReSpawnLobbyChars();
}

void LobbyCharManager::ReSpawnLobbyChars() {
    DespwanLobbyChars();
    _showRoutine = Scheduler::Run(_ShowLobbyChars());
    ShowCampLevel();
}

void LobbyCharManager::ShowCampLevel() {
    campSkinUtils->SetSkinLevel(CampUpgradeTable::instance->GetCurrentCampLevel());
}

void LobbyCharManager::DespwanLobbyChars() {
    // Stopped first, or a figure still being spawned could be placed after the clearing.
    _showRoutine.Stop();
    // The member list is emptied before the loop, so it never holds a figure that has already gone
    // back to its pool.
    for (const Figure& figure : std::exchange(_figures, {})) {
        Pool_UI::Get().Despawn(figure.bubble->NodeRef());
        figure.body->DestroyMe();
        Pool_CharUI::instance->DespawnSkeletonCharUI(figure.body->NodeRef());
    }
    for (const auto& spot : charPosPivots) spot->SetActive(false);
}

Routine LobbyCharManager::_ShowLobbyChars() {
    // Waited for here too, because a respawn can be requested from outside before StartUp has
    // finished its own wait.
    co_await Until(IsReadyToShow);
    int spot = 0;
    for (const std::string& objectId : GameData::instance->GetCurrentTeamExceptNone()) {
        // A blank slot spawns nothing but uses up its spot, while a hero without an id uses none.
        // Slots A, blank, B put A on spot 0 and B on 2; if A is not found, B stands on 1.
        if (objectId != MyStrings::Blank) {
            const std::string charId = GameData::instance->GetGDCharFromObjectId(objectId).CharId;
            if (charId.empty()) continue;
            co_await Pool_CharUI::instance->_SpawnSkeletonCharUI(
                MyStrings::GetAnimCharId(charId), spawnPivotTr, [this, charId, spot](Ref<Node> figure) {
                    Place(figure, CharTable::instance->GetCharInfo(charId), spot);
                });
        }
        spot = (spot + 1) % kTeamSlots;
    }
}

void LobbyCharManager::Place(Ref<Node> figure, const CharInfo& row, int spot) {
    // Matches the pivot's own index, not its position in the list. Each spot in use must have its
    // pivot, as the result is dereferenced directly.
    Node& place = (*std::ranges::find(charPosPivots, spot, [](auto& area) { return area->lobbyCharIndex; }))->GetNode();
    place.SetActive(true);
    figure->SetLocalPosition(place.LocalPosition());
    // With eight slots, spots 2, 3, 6 and 7 form the back row. For a ScaleUI of 1 they get a scale
    // of 18 and the front row 20.
    figure->SetLocalScale(kCharScale * row.ScaleUI * (spot % kHalf >= 2 ? kBackRowScale : 1));
    figure->SetLayer(spawnPivotTr->Layer());
    figure->Get<Skeleton>()->sortingOrder = kDrawOrders[spot];

    Ref<LobbyCharBase> body = figure->Get<LobbyCharBase>();
    // A pooled figure may still carry the component from an earlier use, so it is added only where
    // it is absent.
    if (!body) body = figure->Add<LobbyCharBase>();
    // The second half and IsReverse each flip the flag, and together they cancel out: a reversed
    // row on spot 5 gives false.
    body->Init(row, (spot >= kHalf) != row.IsReverse);
    const auto bubble = Pool_UI::Get().Spawn<LobbyCharTalk>("LobbyCharTalk", talkPivotTr);
    bubble->SetTalk(body->GetBuffPos(), row);
    _figures.push_back({body, bubble, spot});
}

void LobbyCharManager::OnLobbyCharClick(int spot, int action) {
    const auto figure = std::ranges::find(_figures, spot, &Figure::spot);
    // A tap on a spot without a figure, or on a figure still acting, is dropped, so body and
    // bubble start together.
    if (figure == _figures.end() || figure->body->IsAct()) return;
    if (action == 1) {
        figure->body->OnPlaySkill();
        figure->bubble->StartSkillTalk();
    } else {
        figure->body->OnPlayAtk();
        figure->bubble->StartGeneralTalk();
    }
}

void LobbyCharManager::OnCampBoxButtonClick() {
    PlayClick();
    PopupManager::instance->ShowLaboratoryManager({}, PopupLaboratoryType::Camp);
}

}  // namespace velmora
