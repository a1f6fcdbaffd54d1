// What the back key does in the main scene. Each case answers whether it has dealt with the key.
#include <algorithm>

#include "app/game_master.h"
#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene_warp.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "core/texts.h"
#include "engine/scene/world.h"
#include "heroes/char_info_manager.h"
#include "heroes/char_setting_manager.h"
#include "lobby/menu_manager.h"
#include "lobby/stage_clear_info.h"
#include "lobby/stage_fail_info.h"
#include "online/pvp_lose_info.h"
#include "online/pvp_win_info.h"
#include "player/pp_manager.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/tutorial_manager.h"
#include "shop/simulated_sheets.h"

namespace velmora {
namespace {

PopupManager& Hub() {
    return *PopupManager::instance;
}
// Gives the puzzle manager, which holds the pause state and the result screens, and not the
// BattleManager.
PuzzleManager& Battle() {
    return *PuzzleManager::instance;
}

bool IsShowing(const Ref<Node>& node) {
    return node && node->ActiveSelf();
}

// False for a missing or hidden popup, which is sent nothing; otherwise the answer is that of the
// message.
bool CloseIfShowing(const Ref<Node>& popup) {
    return IsShowing(popup) && popup->SendMessage("OnCloseButtonClick");
}

/// A result screen is left only with these popups on top. Any other is closed first, or it would stay over the lobby.
bool IsTopPopupOneOf(std::initializer_list<Ref<Node>> popups) {
    // The root test comes first, so the top of the stack is read only when some popup lies over
    // the root.
    return !Hub().IsRootPopup() && std::ranges::count(popups, Hub().GetPopupStack().back().go) > 0;
}

/// Goes on from a result screen's first page to its second.
bool TurnPage(const Ref<Node>& from, const Ref<Node>& to) {
    // With the first page hidden there is nothing to turn, and the key remains unhandled.
    if (!IsShowing(from)) return false;
    from->SetActive(false);
    to->SetActive(true);
    return true;
}

bool StepTutorial() {
    if (!TutorialManager::instance || !TutorialManager::instance->GetNode().ActiveSelf()) return false;
    TutorialManager& tutorial = *TutorialManager::instance;
    // The camp goes back to its original position before the step, so that the next one does not
    // start with it displaced.
    if (tutorial.enemyCamp) tutorial.enemyCamp->SetPosition(tutorial.EnemyCampOrgPos);
    tutorial.OnNextButtonClick();
    return true;
}

// Swallows the key while the warp is on screen: it answers true and does nothing else.
bool WaitForTransition() {
    return BattleSceneWarp::instance && BattleSceneWarp::instance->GetNode().ActiveInHierarchy();
}

bool CancelMatching() {
    // Read before the popup closes, because closing may change it.
    const bool wasInLobby = MenuManager::instance->IsMenu;
    if (!CloseIfShowing(Hub().popupPvPLoadMachingObj)) return false;
    if (wasInLobby) Hub().ShowPopupPvPChannel();
    return true;
}

// Answers false when the battle is done or in slow motion, which lets the result screens after it
// have their turn. Otherwise the key toggles the pause.
bool PauseOrResume() {
    if (BattleManager::instance->IsBattleDone || Battle().IsCameraSlowMotion) return false;
    if (!Battle().IsPause) {
        // During loading the key still counts as handled, but the stage is not paused.
        if (!Battle().IsLoading) Battle().StagePause();
        return true;
    }
    // The pause that introduces a new enemy is not lifted here; the key passes on to the later
    // cases and to closing the top popup.
    if (Battle().IsNewEnemyInfoPause) return false;
    Battle().ReleaseStagePause();
    return true;
}

/// With the preparation window open over a result screen, back leaves both for stage select.
bool LeaveForStageSelect(const Ref<Node>& resultScreen, void (*goToLobby)()) {
    if (!IsShowing(Hub().stageCharInfoManager)) return false;
    // With some other popup on top this answers false. The caller's own root test then fails too,
    // and OnBackKey closes just that popup.
    if (!IsTopPopupOneOf({Hub().stageCharInfoManager, Hub().charSettingManagerObj, Hub().charInfoManagerObj}))
        return false;
    // The windows over the preparation window close first, then the result screen and the
    // preparation itself. Stage select opens last, once the lobby has been entered.
    if (CharInfoManager::instance->IsCharInfoManagerActive()) CharInfoManager::instance->CloseCharInfo();
    if (CharSettingManager::instance->IsCharSettingManagerActive()) CharSettingManager::instance->CloseCharSetting();
    resultScreen->SetActive(false);
    CloseIfShowing(Hub().stageCharInfoManager);
    goToLobby();
    MenuManager::instance->ShowStageInfo();
    return true;
}

bool LeaveStageClear() {
    if (!IsShowing(Battle().stageClearInfoObj)) return false;
    if (LeaveForStageSelect(Battle().stageClearInfoObj, [] { StageClearInfo::instance->GoMenu(); })) return true;
    if (!Hub().IsRootPopup()) return false;
    StageClearInfo& screen = *StageClearInfo::instance;
    // The first press moves from the reward page to the info page, and the next one goes on to the
    // next stage's info.
    if (!IsShowing(screen.clearInfoObj)) return TurnPage(screen.clearRewardObj, screen.clearInfoObj);
    screen.OnShowNextStageInfo();
    return true;
}

bool LeaveStageFail() {
    if (!IsShowing(Battle().stageFailInfoObj)) return false;
    if (LeaveForStageSelect(Battle().stageFailInfoObj, [] { StageFailInfo::instance->OnGoMenuButtonClick(); }))
        return true;
    if (!Hub().IsRootPopup()) return false;
    StageClearInfo::instance->OnShowNextStageInfo();
    return true;
}

/// Back leaves a PvP result screen, with the next match's preview if that is open, for the channels.
template <class ResultScreen>
bool LeaveForChannels(ResultScreen& screen) {
    if (!Hub().IsRootPopup() && !IsTopPopupOneOf({Hub().popupPvPMachObj})) return false;
    // Does nothing if the preview is not open, so both ways in can share this path.
    CloseIfShowing(Hub().popupPvPMachObj);
    screen.SetActive(false);
    screen.OnGoMenuButtonClick();
    Hub().ShowPopupPvPChannel();
    return true;
}

bool LeavePvPWin() {
    if (!IsShowing(Battle().pvpWinInfoObj)) return false;
    PvPWinInfo& screen = *Battle().pvpWinInfoObj->Get<PvPWinInfo>();
    // Pages turn only when no popup is open; with the preview on top, back skips the second page
    // and goes straight to the channels.
    if (Hub().IsRootPopup() && !IsShowing(screen.winInfoObj)) return TurnPage(screen.capsuleInfoObj, screen.winInfoObj);
    return LeaveForChannels(screen);
}

bool LeavePvPLose() {
    return IsShowing(Battle().pvpLoseInfoObj) && LeaveForChannels(*Battle().pvpLoseInfoObj->Get<PvPLoseInfo>());
}

void OnQuitAnswer(bool isYes) {
    if (!isYes) {
        // Undoes the pause made by AskToQuit, but only in the lobby, whose music this is.
        if (MenuManager::instance->IsMenu) SoundManager::instance->ResumeBgm(BgmType::Lobby);
        return;
    }
    BattleManager::instance->IsBattleDone = true;
    PPManager::Flush();
    // Saved preferences and the reminder are settled before the quit is requested. A later call
    // from GameMaster's OnQuit finds the reminder registered and leaves it alone.
    GameMaster::instance->RegisterLocalNotification();
    World::Get().RequestQuit();
}

void AskToQuit() {
    SoundManager::instance->PauseBgm();
    PopupManager::ShowPopupMsgBoxRedButton(Tr("UICommon/MS_TITLE_Normal"), Tr("UILobby/LOBBY_EXIT_DESC"), {}, true,
                                           Tr("UICommon/BTN_Yes"), OnQuitAnswer);
}

}  // namespace

// The first case that answers true ends the search, so the order is the priority: tutorial and
// transition come before matching, pausing and the result screens. What they all decline closes
// the top popup, or in the lobby with none open, asks whether to quit.
void PopupManager::OnBackKey() {
    if (!BattleManager::instance || SimulatedSheets::instance->TakeBackKey()) return;
    for (const auto handle : {StepTutorial, WaitForTransition, CancelMatching, PauseOrResume, LeaveStageClear,
                              LeaveStageFail, LeavePvPWin, LeavePvPLose}) {
        if (handle()) return;
    }
    // Under the loading popup the key is dropped, so back can neither close it nor bring up the
    // quit question.
    if (IsLoading()) return;
    if (!IsRootPopup()) return CloseTopPopup();
    if (MenuManager::instance->IsMenu) AskToQuit();
}

}  // namespace velmora
