// An enemy's information screen, opened over a battle that stands still meanwhile.
#pragma once

#include <functional>
#include <string>

#include "player/gd_char.h"

namespace velmora {

enum class PopupCharInfoType : int;

GD_Char EnemyRecord(const std::string& charId, int level);
void PauseAndShowEnemyInfo(PopupCharInfoType type, const GD_Char& enemy, std::function<void()> onResume = {});

}  // namespace velmora
