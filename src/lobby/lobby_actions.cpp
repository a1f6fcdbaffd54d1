/*
 * Gathers the network check, notices, delayed music, the looks of two widgets and the start of a
 * stage from a result screen. The network helpers build on one another and ask the device anew at
 * each call. By the time a refusal returns, its sound and popup have already been started, so the
 * caller only has to stop.
 */
#include "lobby/lobby_actions.h"

#include "battle/flow/battle_manager.h"
#include "battle/flow/battle_scene_warp.h"
#include "battle/units/buff_cache_manager.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "lobby/stage_char_info_manager.h"
#include "platform/services.h"
#include "player/game_data.h"

namespace velmora {

bool IsOnline() {
    return platform::Current().device.IsNetworkReachable();
}

bool RefuseWhileOffline() {
    if (IsOnline()) return false;
    PlayRefusal();
    PopupManager::ShowPopupInternetUnconnection();
    return true;
}

bool ClickIfOnline() {
    if (RefuseWhileOffline()) return false;
    PlayClick();
    return true;
}

void ShowNotice(const std::string& text) {
    PopupManager::ShowPopupMsgBox(MsgBoxTitleType::Notice, text);
}

// Returns at once; the scheduler carries the wait.
void PlayMusicAfter(BgmType music, float seconds) {
    Scheduler::Run(SoundManager::instance->_DelayedPlayBgm(music, seconds));
}

void ShowDifficulty(Label& label, DifficultyType difficulty) {
    // The colours are RGBA with the alpha last: 0x7EFF00FF is red 7E, green FF, blue 00 and fully
    // opaque.
    const auto show = [&label](const char* key, uint32_t color, uint32_t outline) {
        label.SetTextKey(key);
        label.color = Color::FromRgba(color);
        label.outlineColor = Color::FromRgba(outline);
    };
    if (difficulty == DifficultyType::Easy) show("UIStage/STAGE_TAB_Easy", 0x7EFF00FF, 0x043600FF);
    if (difficulty == DifficultyType::Hard) show("UIStage/STAGE_TAB_Hard", 0xFF6100FF, 0x3A1D00FF);
    if (difficulty == DifficultyType::Hell) show("UIStage/STAGE_TAB_Hell", 0xFF3A3AFF, 0x3A0500FF);
}

void ShowPageArrow(Image& arrow, bool canTurn) {
    arrow.SetSprite(canTurn ? "btn_page_arrow_n" : "btn_page_arrow_d");
}

Routine StartStageBehindTransition(int stageNum, float musicDelay) {
    PlayClick();
    StageCharInfoManager::instance->IsBattle = false;
    BattleSceneWarp::instance->Init();
    // What follows happens behind the closed transition; with a shorter wait the change of stage
    // could be seen.
    co_await Seconds(kTransitionSeconds);
    // StartStageBattle is given no number, so the stage has to be in the profile before that call.
    GameData::instance->userInfo.CurrStage = stageNum;
    BuffCacheManager::instance->StatUtils_Clear_GetTotalStat();
    BattleManager::instance->StartStageBattle();
    PlayMusicAfter(BgmType::Stage, musicDelay);
}

}  // namespace velmora
