#include "player/my_local_data_manager.h"

#include <algorithm>

#include "app/game_master.h"
#include "engine/base/error.h"
#include "online/my_tarvonel_utils.h"
#include "platform/services.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "player/new_player.h"
#include "player/pp_manager.h"
#include "player/save_checks.h"

namespace velmora {

void MyLocalDataManager::LoadCharList() {
    if (!PPManager::GetCharList()) {
        if (PPManager::IsExistCharList()) KeepAside(PPManager::kCharListKey);
        SaveDefalutCharListToLocalDB();
    }
    GameData::instance->charList = PPManager::GetCharList().value();
    Mend(GameData::instance->charList);
}

void MyLocalDataManager::LoadUserInfo() {
    const bool isNew = !PPManager::GetUserInfo();
    if (isNew) {
        if (PPManager::IsExistUserInfo()) KeepAside(PPManager::kUserInfoKey);
        SaveDefalutUserInfoToLocalDB();
    }
    GameData& data = *GameData::instance;
    data.userInfo = PPManager::GetUserInfo().value();
    data.KeepTeamAsSaved(Mend(data.userInfo, data.charList));
    data.userInfo.MP = data.userInfo.SP = 0;
    data.userInfo.AP = 0;
    data.isReadyUserInfo = true;
    if (isNew && GameMaster::instance) GameMaster::instance->UpdateAllyBuffInfoList();
}

// The store holds the names until the save that notes them, so they are never out of both.
void MyLocalDataManager::NoteDamagedStore() {
    PPManager::Transaction([this] {
        for (const std::string& store : PPManager::TakeDamagedStoreNames()) NoteDamage(store);
    });
}

std::vector<std::string> MyLocalDataManager::KeptAsideFilesToTell() {
    NoteDamagedStore();
    return PPManager::GetUntoldKeptAsideFiles();
}

void MyLocalDataManager::ToldOfKeptAsideFiles() {
    PPManager::SetUntoldKeptAsideFiles({});
}

void MyLocalDataManager::KeepAside(const char* key) {
    platform::Files& files = platform::Current().files;
    const std::string record = PPManager::GetRecordText(key);
    const std::string name = CopyNameFor(std::string(key) + ".damaged", record);
    // Noted first: a crash before the copy is written finds the record still damaged, and copies it to the same name.
    NoteDamage(name);
    if (files.Read(name) != record && !files.Write(name, record)) {
        throw Error(std::string(key) + " is damaged, and cannot be copied to " + files.FullPath(name));
    }
}

// A start that was refused, or killed, after the copy was made left the record damaged in the store: the copy that it
// made serves again, and none is made twice.
std::string MyLocalDataManager::CopyNameFor(const std::string& name, const std::string& record) {
    const platform::Files& files = platform::Current().files;
    std::string candidate = name;
    for (int number = 1; files.Exists(candidate); ++number) {
        if (files.Read(candidate) == record) return candidate;
        candidate = name + "." + std::to_string(number);
    }
    return candidate;
}

void MyLocalDataManager::NoteDamage(const std::string& keptAsideFile) {
    std::vector<std::string> untold = PPManager::GetUntoldKeptAsideFiles();
    if (std::ranges::find(untold, keptAsideFile) == untold.end()) untold.push_back(keptAsideFile);
    PPManager::SetUntoldKeptAsideFiles(untold);
    // Signed in, the first chest would copy the fresh record over the cloud's, which may be the only good one left.
    PPManager::SetPlatformSignIn(false);
}

bool MyLocalDataManager::SaveAll() {
    return PPManager::Transaction([] {
        SaveUserInfoToLocalDB();
        SaveCharListToLocalDB();
        PPManager::Flush();
    });
}

void MyLocalDataManager::SaveUserInfoToLocalDB() {
    PPManager::SetUserInfo(GameData::instance->UserInfoToSave());
}

void MyLocalDataManager::SaveCharListToLocalDB() {
    PPManager::SetCharList(GameData::instance->charList);
}

void MyLocalDataManager::SaveDefalutCharListToLocalDB() {
    PPManager::SetCharList(StartingHeroes(MyDeviceTime::DateTimeNow()));
}

void MyLocalDataManager::SaveDefalutUserInfoToLocalDB() {
    const DateTime now = MyDeviceTime::DateTimeNow();
    const GD_UserInfo profile =
        NewProfile(PPManager::GetCharList().value_or(std::vector<GD_Char>()), MyTarvonelUtils::GetTarvonel12UUID(),
                   platform::Current().device.AppVersion(), now);
    PPManager::Transaction([&] {
        PPManager::SetUserDayTimeByShop(now);
        PPManager::SetUserDayTimeByReward(now);
        PPManager::SetUserDayTimeByMission(now);
        PPManager::SetUserAddCashTime(now.AddDays(-1));
        PPManager::SetUserCurrentMonth(now.Month());
        PPManager::SetUserInfo(profile);
    });
}

}  // namespace velmora
