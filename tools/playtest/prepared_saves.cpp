/*
 * Builds a player in the game's own data objects and saves it through the game's own data manager,
 * with no game running. The writer sets up a platform, a world and the tables for the length of
 * one call, loads the player data, and lays heroes, research, stages and money over it for the
 * advanced saves. Heroes have to be given before research, because what can be researched depends
 * on who is owned.
 */
#include "playtest/prepared_saves.h"

#include "core/my_strings.h"
#include "engine/base/error.h"
#include "platform/desktop/desktop_platform.h"
#include "player/game_data.h"
#include "player/my_device_time.h"
#include "player/my_local_data_manager.h"
#include "player/new_player.h"
#include "player/pp_manager.h"
#include "tables/all_tables.h"
#include "tables/char_table.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/stage_table.h"

namespace velmora::playtest {
namespace {

struct Progress {
    int nextStage;  ///< Every stage before it is cleared.
    int heroCount, level, enhance, transcend, spareCopies;
    int researchPercent;  ///< Of each research's levels.
    int gold, gems, chests;
};

constexpr Progress kMid{.nextStage = 81,
                        .heroCount = 24,
                        .level = 25,
                        .enhance = 4,
                        .transcend = 0,
                        .spareCopies = 30,
                        .researchPercent = 20,
                        .gold = 250'000,
                        .gems = 3'000,
                        .chests = 2};
constexpr Progress kLate{.nextStage = 581,
                         .heroCount = CharTable::kHeroCount,
                         .level = 58,
                         .enhance = 18,
                         .transcend = 2,
                         .spareCopies = 400,
                         .researchPercent = 90,
                         .gold = 50'000'000,
                         .gems = 90'000,
                         .chests = 10};

// Replaces the roster with the first heroes of the table, all at the same level and enhancement.
// Whether a hero is evolved follows from its grade.
void GiveHeroes(GameData& data, const Progress& progress) {
    data.charList.clear();
    for (const CharInfo& row : CharTable::instance->Heroes().first(progress.heroCount)) {
        GD_Char& hero = data.charList.emplace_back(NewHero(row.CharId, MyDeviceTime::DateTimeNow()));
        hero.Level = progress.level;
        hero.Enhance = progress.enhance;
        hero.Count = progress.spareCopies;
        // Grades count from 1 and the list from 0. With enhance at 4, a hero is evolved only if
        // its grade asks for 4 or less.
        hero.IsEvolve = hero.Enhance >= CommonTable::instance->EvolveEnhanceGrade.at(row.Grade - 1);
        if (!hero.IsEvolve) continue;
        // An evolved hero goes by a prefixed id. Those below the threshold keep the plain id and
        // get no transcendence.
        hero.CharId = MyStrings::Ev_ + row.CharId;
        hero.Transcend = progress.transcend;
    }
    // Evenly through the roster, so that the team has cheap heroes and strong ones.
    for (int slot = 0; slot < kTeamSlots; ++slot) {
        // The first slot gets the first hero and the last slot the last. With five slots, 24
        // heroes would give indexes 0, 5, 11, 17 and 23. Multiplying before dividing keeps the
        // spread even, and there must be at least as many heroes as slots or some would repeat.
        data.userInfo.Team1[slot] = data.charList[slot * (progress.heroCount - 1) / (kTeamSlots - 1)].objectId;
    }
}

void ClearStages(GD_UserInfo& profile, int nextStage) {
    for (int number = 1; number < nextStage; ++number) {
        const StageInfo& stage = StageTable::instance->GetStageInfoSimple(number);
        // Every fourth stage gets two stars, so a profile is not perfect: 20 of the 80 stages
        // cleared for nextStage 81.
        const int stars = number % 4 == 0 ? 2 : 3;
        profile.ClearStageInfoList.push_back({stage.StageId, stage.Chapter, stars, stage.DifficultyType});
    }
    profile.CurrStage = nextStage;
    // Each difficulty keeps its own position, held within its own range. A player still in Easy
    // stands at the first stage of Hard and of Hell; one in Hell stands at the last stage of Easy
    // and of Hard.
    profile.CurrStage_Easy = profile.BestStage_Easy = std::min(nextStage, kFirstHardStage - 1);
    profile.CurrStage_Hard = profile.BestStage_Hard = std::clamp(nextStage, kFirstHardStage, kFirstHellStage - 1);
    profile.CurrStage_Hell = profile.BestStage_Hell = std::max(nextStage, kFirstHellStage);
}

void Advance(GameData& data, const Progress& progress) {
    GiveHeroes(data, progress);
    GiveResearch(data, progress.researchPercent);
    ClearStages(data.userInfo, progress.nextStage);
    data.userInfo.Gold = progress.gold;
    data.userInfo.FreeCash = progress.gems;
    data.userInfo.HaveChestCnt = {progress.chests, progress.chests, progress.chests, progress.chests};
    data.userInfo.IsShowReview = true;
}

}  // namespace

void GiveResearch(GameData& data, int percent) {
    data.userInfo.LabSpellBuffs.clear();
    // An entry of None asks for no hero and so counts as owned.
    const auto isOwned = [&data](const std::string& id) {
        return id == MyStrings::None || data.IsExistGDCharFromCharId(id);
    };
    for (const LabBuffInfo& row : LabBuffTable::instance->labBuffList) {
        // Rows without levels are left out here, since the minimum of one below would give them a
        // level they do not have.
        if (row.MaxUpgrade == 0 || !std::ranges::all_of(row.LegendGetList, isOwned)) continue;
        // Rounds down but gives at least one level: 20% of 3 levels is 60 / 100 = 0, raised to 1,
        // while 90% of 10 is 9.
        const int level = std::max(1, row.MaxUpgrade * percent / 100);
        data.LabBuffs(row.BuffCat).push_back({row, level});
        // The profile also keeps a total of camp levels, which has to grow along with the list.
        if (row.BuffCat == BuffCat::Camp) data.userInfo.CampUpgradeCount += level;
    }
}

void WritePreparedSave(PreparedSave save, const platform::DesktopOptions& options) {
    if (save == PreparedSave::none) return;
    // Comes before the profile check, which looks in the data folder that these options name.
    const platform::DesktopPlatform desktop(options);
    if (PPManager::IsExistUserInfo()) return;

    const World world;
    CreateAllTables();
    // Thrown before anything is stored, so bad tables leave no half-made player behind.
    if (const auto error = TableLoadError()) throw Error(*error);
    GameData& data = *Node::Create("GameData")->Add<GameData>();
    PPManager::Transaction([&] {
        // The loads come first and the save last, so that the values set in between lie on top of
        // what was loaded and are stored with it.
        MyLocalDataManager::Instance()->LoadCharList();
        MyLocalDataManager::Instance()->LoadUserInfo();
        data.userInfo.IsTutorial = true;
        PPManager::SetFirstRecallChar(1);
        if (save != PreparedSave::early) Advance(data, save == PreparedSave::mid ? kMid : kLate);
        MyLocalDataManager::SaveAll();
    });
}

}  // namespace velmora::playtest
