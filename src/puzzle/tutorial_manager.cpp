/*
 * Steps through two tutorial pages with one button. InitTutorial brings the enemy camp near and
 * shows the first page; the button then turns to the second page, and its next press puts the camp
 * back, marks the tutorial as done and hides the node.
 */
#include "puzzle/tutorial_manager.h"

#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "player/game_data.h"
#include "puzzle/battle_toggles.h"
#include "puzzle/puzzle_manager.h"

namespace velmora {
namespace {

/// Near enough for both camps to be seen at once.
constexpr Vec3 kEnemyCampOffset{83, 0, 0};

}  // namespace

VELMORA_COMPONENT(TutorialManager, userCamp, enemyCamp, TurorialObg1, TurorialObg2, OnNextButtonClick);

void TutorialManager::InitTutorial() {
    SetActive(true);
    ShowPage(1);
    PuzzleManager::instance->Toggles().ShowAutoButton(true);
    if (!enemyCamp) return;
    // Saved before the move, because closing the tutorial restores the camp from this value.
    EnemyCampOrgPos = enemyCamp->Position();
    if (userCamp) enemyCamp->SetPosition(userCamp->Position() + kEnemyCampOffset);
}

void TutorialManager::OnNextButtonClick() {
    PlayClick();
    // Any step other than 1 falls through and closes the tutorial.
    if (_tutorialStep == 1) return ShowPage(2);

    if (enemyCamp) enemyCamp->SetPosition(EnemyCampOrgPos);
    GameData::instance->userInfo.IsTutorial = true;
    PuzzleManager::instance->Toggles().ShowAutoButton(false);
    SetActive(false);
}

void TutorialManager::ShowPage(int step) {
    _tutorialStep = step;
    for (const Ref<Node>& part : TurorialObg1) part->SetActive(step == 1);
    for (const Ref<Node>& part : TurorialObg2) part->SetActive(step == 2);
}

}  // namespace velmora
