/*
 * Writes the player's state to the device and, for a signed-in player, to the cloud. Every local
 * save goes through SaveUserInfoWith, which runs the caller's changes and the full save in one
 * transaction. AutoSave does that first and then sends a document to the cloud; when that
 * succeeds, the backup date is kept and saved locally once more. The level cap is worked out here
 * from the best stages.
 */
#include "core/notice/simple_notice.h"
#include "core/texts.h"
#include "online/my_auth_manager.h"
#include "online/my_cloud_save_manager.h"
#include "player/common_data.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "player/my_local_data_manager.h"
#include "player/new_player.h"
#include "player/pp_manager.h"
#include "player/user_game_data.h"
#include "tables/common_table.h"
#include "tables/rows/constants_rules.h"

namespace velmora::CommonData {
namespace {

bool IsPlayerLoaded() {
    return GameData::instance && GameData::instance->isReady;
}

/// The date goes into the copy at once, but into the player's own profile only when the copy has been written.
void CopyToCloud() {
    const std::string now = MyDeviceTime::DateTimeNow().ToString();
    std::string& lastBackupDate = GameData::instance->userInfo.lastBackupDate;
    // The new date stands in the profile just while the document is built from it, and the old one
    // is put back before the upload starts.
    const std::string previous = std::exchange(lastBackupDate, now);
    const std::string document = WriteUserGameData();
    lastBackupDate = previous;

    MyCloudSaveManager::instance->SaveToCloud(document, [now](bool isWritten) {
        // The answer arrives later, when the player may no longer be loaded, so this is checked
        // again before the profile is touched.
        if (!isWritten || !IsPlayerLoaded()) return;
        GameData::instance->userInfo.lastBackupDate = now;
        SaveUserInfoInLocal();
    });
}

}  // namespace

bool SaveUserInfoInLocal() {
    return SaveUserInfoWith([] {});
}

bool SaveUserInfoWith(const std::function<void()>& changes) {
    if (!IsPlayerLoaded()) return false;
    const bool isSaved = PPManager::Transaction([&changes] {
        changes();
        MyLocalDataManager::SaveAll();
    });
    if (!isSaved && SimpleNotice::instance) SimpleNotice::instance->AddNotice(Tr("NoticeTicker/SaveFailed"));
    return isSaved;
}

void AutoSave() {
    if (!IsPlayerLoaded()) return;
    SaveUserInfoInLocal();
    if (MyAuthManager::Instance()->IsAuthenticated()) CopyToCloud();
}

// A difficulty that has been begun counts every stage number below its best, those of the easier ones included.
int GetMaxLevelByStage() {
    const GD_UserInfo& profile = GameData::instance->userInfo;
    const auto gained = [](DifficultyType difficulty, int bestStage) {
        const int perStage = CommonTable::instance->StageClearMaxLvUp.at(PlaceOf(difficulty));
        // With 2 levels per stage and a best stage of 11, past the difficulty's first, this gives
        // 2 * 10 = 20. A best stage at or below the first gives nothing.
        return bestStage > FirstStageOf(difficulty) ? perStage * (bestStage - 1) : 0;
    };
    return CommonTable::instance->InitMaxLvUp + gained(DifficultyType::Easy, profile.BestStage_Easy) +
           gained(DifficultyType::Hard, profile.BestStage_Hard) + gained(DifficultyType::Hell, profile.BestStage_Hell);
}

}  // namespace velmora::CommonData
