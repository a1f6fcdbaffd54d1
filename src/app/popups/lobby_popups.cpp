/*
 * Opens the lobby's popups: settings, daily reward, missions, stage windows, star rewards and
 * languages. Each opener fetches the component from the popup's node, lets Open take the node and
 * the callback, and starts the component with the result. The callback is moved along, so an
 * opener must not touch it afterwards.
 */
#include "core/popups/popup_manager.h"
#include "lobby/daily_reward_manager.h"
#include "lobby/mission_manager_p.h"
#include "lobby/popup_language.h"
#include "lobby/popup_star_info.h"
#include "lobby/setting_manager.h"
#include "lobby/stage_char_info_manager.h"
#include "lobby/stage_info_manager.h"

namespace velmora {

void PopupManager::ShowSettingManager(CloseCallback callback) {
    settingManagerObj->Get<SettingManager>()->InitSetting(Open(settingManagerObj, std::move(callback)));
}

void PopupManager::ShowDailyRewardManager(CloseCallback callback) {
    dailyRewardManagerObj->Get<DailyRewardManager>()->InitDailyReward(Open(dailyRewardManagerObj, std::move(callback)));
}

void PopupManager::ShowMissionManager(CloseCallback callback) {
    missionManagerObj->Get<MissionManager_P>()->InitMission(Open(missionManagerObj, std::move(callback)));
}

void PopupManager::ShowStageInfoManager(CloseCallback callback) {
    stageInfoManager->Get<StageInfoManager>()->InitStageInfo(Open(stageInfoManager, std::move(callback)));
}

void PopupManager::ShowStageCharInfoManager(CloseCallback callback) {
    stageCharInfoManager->Get<StageCharInfoManager>()->InitStageCharInfo(
        Open(stageCharInfoManager, std::move(callback)));
}

// The one opener here with an argument besides the callback: `type` goes to Init ahead of what
// Open returns.
void PopupManager::ShowpopupStarInfoObj(StarTimeRewardType type, CloseCallback callback) {
    popupStarInfoObj->Get<PopupStarInfo>()->Init(type, Open(popupStarInfoObj, std::move(callback)));
}

void PopupManager::ShowPopupLanguage(CloseCallback callback) {
    popupLanguage->Get<PopupLanguage>()->Init(Open(popupLanguage, std::move(callback)));
}

}  // namespace velmora
