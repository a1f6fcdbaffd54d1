// The twenty tables, each declared once. Everything that goes through all of them follows from this list: the files
// that the bake checks and the game loads, the rows that the rules across tables judge, and the components that
// start-up creates, in this order, the characters first.
#pragma once

/// Calls `X(Class, fileName, rows, read, loaded)` for each table:
/// - `Class`, the component that holds the loaded table (tables/);
/// - `fileName`, its constant in MyStrings;
/// - `rows`, the member of TableRows that views its rows, and of SourceRows that keeps those read from its source;
/// - `read`, the reader that makes them of a sheet (rows/);
/// - `loaded`, the same rows on the loaded component `table`.
/// A new table is one line here, with its headers included in rows/table_rows.h and tables/table_classes.h.
#define VELMORA_EACH_TABLE(X)                                                                                         \
    X(CharTable, CharTableFileName, chars, ReadCharRows, table.tableList)                                             \
    X(CommonTable, CommonTableFileName, constants, ReadConstants, table)                                              \
    X(SkillTable, SkillTableFileName, skills, ReadSkillRows, table.Rows())                                            \
    X(AchieveTable, AchieveTableFileName, achievements, ReadAchieveGroups, table.tableList)                           \
    X(StageTable, StageTableFileName, stages, ReadStageRows, table.tableList)                                         \
    X(WaveTable, WaveTableFileName, waves, ReadWaveRows, table.waveList)                                              \
    X(LabBuffTable, LabBuffTableFileName, research, ReadLabBuffRows, table.labBuffList)                               \
    X(CampUpgradeTable, CampUpgradeTableFileName, campSteps, ReadCampUpgradeRows, table.campUpgradeList)              \
    X(ChapterRewardTable, ChapterRewardTableFileName, chapterRewards, ReadChapterRewardRows, table.chapterRewardList) \
    X(GiftTable, GiftTableFileName, gifts, ReadGiftRows, table.giftList)                                              \
    X(BuffRewardTable, BuffRewardTableFileName, buffRewards, ReadBuffRewardRows, table.BuffRewardItemList)            \
    X(CashShopTable, CashShopTableFileName, cashShop, ReadCashShopRows, table.cashShopList)                           \
    X(GoldShopTable, GoldShopTableFileName, goldShop, ReadGoldShopRows, table.goldShopList)                           \
    X(PackageShopTable, PackageShopTableFileName, packageShop, ReadPackageShopRows, table.packageShopList)            \
    X(ChestShopTable, ChestShopTableFileName, chestShop, ReadChestShopRows, table.chestShopList)                      \
    X(DailyShopTable, DailyShopTableFileName, dailyShop, ReadDailyShopRows, table.dailyShopList)                      \
    X(DailyRewardTable, DailyRewardTableFileName, dailyRewards, ReadDailyRewardRows, table.dailyRewardList)           \
    X(DailyMissionTable_P, DailyMissionTablePFileName, dailyMissions, ReadDailyMissionRows, table.deilyMissionList)   \
    X(PvPChannelTable, PvPChannelTableFileName, pvpChannels, ReadPvPChannelRows, table.pvpChannelList)                \
    X(PvPAutoPlayTable, PvPAutoTableFileName, pvpAutoPlay, ReadPvPAutoPlayRows, table.pvpAutoPlayList)
