/*
 * Works out the mana ceiling and the price of raising it, each as a table base plus a linear step,
 * changed by the player's research.
 */
#include "puzzle/puzzle_utils.h"

#include <algorithm>

#include "engine/base/math.h"
#include "tables/common_table.h"
#include "tables/lab_buff_table.h"
#include "tables/rows/named_research.h"

namespace velmora::PuzzleUtils {

int GetCurrentMaxMP(int level) {
    const CommonTable& table = *CommonTable::instance;
    const int research = ToInt(LabBuffTable::ValueOf(research::kMpMaxUp));
    return table.InitMaxMP + level * table.IncMaxMPUp + research;
}

int GetCurrentNeedMaxMP(int step) {
    const CommonTable& table = *CommonTable::instance;
    const int research = ToInt(LabBuffTable::ValueOf(research::kMpDecrease));
    // Base 30, step price 10 and research 45 at step 1 give -5, raised to 0.
    return std::max(table.InitMaxMPUp + step * table.IncMaxMPUp - research, 0);
}

}  // namespace velmora::PuzzleUtils
