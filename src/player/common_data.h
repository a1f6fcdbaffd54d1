// The rules that every part of the game shares: saving, giving heroes, draws, mission and achievement counters, the
// lobby's red dots and label styles. They change GameData in place; only the saves and a new mission day write.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/reflect.h"
#include "engine/scene/ref.h"
#include "player/gd_char.h"

namespace velmora {

class Label;
enum class AchieveType : int;
enum class MissionType : int;
enum class PurchaseType : int;

VELMORA_ENUM(LabelSize, Small, Normal, Large, XLarge);
VELMORA_ENUM(LabelType, Normal, Point, Disable, TabNormal, TabPoint, Info, Title, Mana, Point2, Cost, Disable2);

namespace CommonData {

/// The save of every save point. False, and the player is told, when the write failed; also false, with nothing
/// written, while no player is loaded.
bool SaveUserInfoInLocal();
/// The same, with whatever `changes` stores: all of it reaches the device or none. With no player it is not run.
bool SaveUserInfoWith(const std::function<void()>& changes);
/// Saves locally, and then copies to the cloud if the player is signed in.
void AutoSave();
/// The heroes' level cap, which grows with the best stages.
int GetMaxLevelByStage();

/// Gives `cnt` copies of a random hero of the grade. The record holds the spare copies gained: one fewer for a hero
/// got for the first time, who also joins the new heroes of the stage result, or of the chest reveal.
GD_Char CreateCharByGrade_Capsule(int grade, int cnt);
GD_Char CreateCharByGrade_ChestBox(int grade, int cnt);
/// Nothing calls it.
GD_Char CreateCharByGrade_Admin(int grade, int cnt);
int GetBestChapter();
/// The index of the drawn bucket plus `plusNum`; 0 when the percents leave a gap and the roll falls in it.
int GetRandomGrade(const std::vector<int>& percents, int plusNum);
/// The legends whose unlocking heroes are all owned.
std::vector<std::string> GetableLegendCharList();
/// For upgrade previews: without equipment and piece levels.
GD_Char CopyGDChar(const GD_Char& hero);

/// True when the missions' day stamp is of another day.
bool CheckMissionDay();
void AllDailyMissionReset();
/// Counts one action, first starting a new day if one has come.
void CheckClearDailyMission(MissionType type);
void CheckClearAchieve(AchieveType type, int cnt);

// Each shows or hides its red dots in the lobby.
void CheckCharUpgradeable();
void CheckDailyReward();
void CheckFreeProducts();
void CheckAdReward();

/// Offers the way to the shop; only for gold and gems.
void ShowPopupNotEnoughMoney(PurchaseType type);
void ShowPopupNotEnoughMoneyByGold();
void ShowPopupNotEnoughMoneyByCash();

void ChangeLabel(Ref<Label> label, LabelSize size, LabelType type, bool isStroke);

}  // namespace CommonData
}  // namespace velmora
