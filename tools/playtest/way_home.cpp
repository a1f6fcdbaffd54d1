/*
 * Brings the game back to a lobby that is free for the player, or throws with the name of what
 * stands in the way. One function names the first obstacle, another makes one attempt to clear it,
 * and a loop goes on until the lobby has stayed clear for a while. Opening and closing the stage
 * select then proves that the lobby answers.
 */
#include "playtest/way_home.h"

#include <algorithm>

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene_warp.h"
#include "core/popups/popup_manager.h"
#include "engine/base/error.h"
#include "engine/text/format.h"
#include "engine/ui/inspect.h"
#include "lobby/menu_manager.h"
#include "playtest/driver.h"
#include "playtest/node_query.h"
#include "puzzle/puzzle_manager.h"

namespace velmora::playtest {
namespace {

constexpr double kSecondsBetweenTries = 0.25;
// At a quarter of a second each, this allows at least 100 seconds of play before giving up.
constexpr int kMostTries = 400;
/// Longer than any delay between a tap and the screen that it opens.
constexpr int kQuietTries = 8;

/// Empty in a lobby that is ready for the player.
std::string WhatIsInTheWay() {
    // Has to come first: the managers used below are dereferenced without a test, on the strength
    // of the menu being there.
    if (!MenuManager::instance) return "the scene is " + World::Get().ActiveScene();
    const PopupManager& hub = *PopupManager::instance;
    if (hub.IsLoading()) return "the loading blocker shows";
    if (!hub.IsRootPopup()) return hub.GetPopupStack().back().go->name + " is on the popup stack";
    if (BattleSceneWarp::instance->GetNode().ActiveInHierarchy()) return "the transition screen shows";
    if (!MenuManager::instance->IsMenu) return "the battle screen is active";
    if (!BattleManager::instance->IsBattleDone) return "a battle is running behind the lobby";
    if (Time::Scale() != 1) return Format("time runs at {0}", Time::Scale());
    for (const inspect::Item& item : inspect::VisibleItems()) {
        // A visible button outside the menu's own tree belongs to something that lies over the
        // lobby.
        if (item.isButton && !item.node->IsWithin(MenuManager::instance->GetNode())) {
            return QueryFor(*item.node) + " is on screen";
        }
    }
    return {};
}

void TryToLeave(Driver& driver) {
    if (!MenuManager::instance) {
        // On the title the back key asks to quit.
        for (const char* answer : {"QuitBox/No", "MsgBox/Ok", "Service/Agree", "Policy/Agree", "Ask/Agree"}) {
            // Answers that are hidden or covered are passed over, so the whole list can be tried
            // blindly.
            driver.TryTap(answer);
        }
    } else if (!driver.TryTap("Pause/Leave")) {
        driver.Back();
    }
}

}  // namespace

void GoHome(Driver& driver) {
    // Throws at once if the game has already ended.
    driver.Running();
    for (int tries = 0, quiet = 0; quiet < kQuietTries; ++tries) {
        const std::string obstacle = WhatIsInTheWay();
        // Any obstacle sets the count back to 0, so the lobby has to be clear eight times running,
        // about two seconds.
        quiet = obstacle.empty() ? quiet + 1 : 0;
        if (!obstacle.empty()) {
            if (tries > kMostTries) throw Error("stuck: " + obstacle);
            TryToLeave(driver);
        }
        driver.Wait(kSecondsBetweenTries);
    }
    driver.Tap("Lobby/Battle");
    driver.WaitFor("StageSelect", 1);
    driver.Back();
    driver.WaitUntil([] { return WhatIsInTheWay().empty(); }, "stuck: the stage select is still open", 1);
}

// True only while the player can act in a battle. Loading, a pause or an open popup makes it
// false, even though the battle is not over.
bool IsFighting() {
    if (!MenuManager::instance || MenuManager::instance->IsMenu) return false;
    const PuzzleManager& battle = *PuzzleManager::instance;
    return battle.isReady && !battle.IsLoading && !battle.IsPause && !BattleManager::instance->IsBattleDone &&
           PopupManager::instance->IsRootPopup();
}

}  // namespace velmora::playtest
