/*
 * Builds a minimal enemy record from an id and a level, and opens the information popup over a
 * paused puzzle. The popup's callback resumes the puzzle first and only then runs onResume, which
 * may be empty.
 */
#include "battle/flow/enemy_info.h"

#include "core/my_strings.h"
#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "puzzle/puzzle_manager.h"

namespace velmora {

GD_Char EnemyRecord(const std::string& charId, int level) {
    return {.objectId = MyStrings::None, .CharId = charId, .Level = level};
}

void PauseAndShowEnemyInfo(PopupCharInfoType type, const GD_Char& enemy, std::function<void()> onResume) {
    PlayClick();
    PuzzleManager::instance->PauseForInfo();
    PopupManager::instance->ShowCharInfoManager(type, enemy, [onResume = std::move(onResume)](bool) {
        PuzzleManager::instance->ResumeFromInfo();
        if (onResume) onResume();
    });
}

}  // namespace velmora
