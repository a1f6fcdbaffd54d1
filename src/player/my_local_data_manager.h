// Moves the profile and the hero list between GameData and the preference store. A missing record is made anew; a
// damaged one is first copied into the data folder, so that nothing the player had is ever written over.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"

namespace velmora {

class MyLocalDataManager : public Singleton<MyLocalDataManager> {
public:
    /// In this order: a new profile's team comes from the stored heroes. They throw, and leave the record alone, when
    /// a damaged one cannot be kept aside.
    void LoadCharList();
    void LoadUserInfo();
    /// Adds the names of a store that could not be read, and was kept aside, to the files the player is to be told of.
    void NoteDamagedStore();
    /// The files that damaged records were kept in, of which the player has not been told. They are remembered in the
    /// store itself, before the fresh record is written, so that a game that ends while the player is being told
    /// tells again at its next start.
    std::vector<std::string> KeptAsideFilesToTell();
    void ToldOfKeptAsideFiles();

    /// Both records and the last-run stamp in one transaction. False when the write failed.
    static bool SaveAll();
    static void SaveUserInfoToLocalDB();
    static void SaveCharListToLocalDB();
    static void SaveDefalutCharListToLocalDB();
    static void SaveDefalutUserInfoToLocalDB();

private:
    void KeepAside(const char* key);
    static std::string CopyNameFor(const std::string& name, const std::string& record);
    void NoteDamage(const std::string& keptAsideFile);
};

}  // namespace velmora
