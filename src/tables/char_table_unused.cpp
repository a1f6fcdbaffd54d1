// The operations of the character table that nothing in the game calls.
#include <array>

#include "battle/units/pool_char.h"
#include "core/list_helper.h"
#include "core/my_debug.h"
#include "core/my_strings.h"
#include "player/game_data.h"
#include "tables/char_table.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

constexpr int kLegendGrade = 6;
// The last stage that has materials and a level cap of its own; it also bounds the index into the
// evolved caps.
constexpr int kLastTranscend = 3;
// With a best base value of 100 the gauge ends at 220, which leaves room for stats raised above
// their base.
constexpr double kGaugeHeadroom = 2.2;

bool IsBelowLegend(const CharInfo& info) {
    return info.Grade < kLegendGrade;
}

// Stage 0 is included: an evolved fighter that has not transcended yet already has its own cap. A
// true result also guarantees an index from 0 to 3 for GetCharMaxLvWithTranscend.
bool HasEvolvedCap(const CharInfo& info, int transcend) {
    return info.IsEvolve && transcend >= 0 && transcend <= kLastTranscend;
}

}  // namespace

using namespace ListHelper;

std::vector<CharInfo> CharTable::GetCharListFromChapterExcludeLengend(int chapter) const {
    return Where(GetCharListFromChapter(chapter), IsBelowLegend);
}

std::vector<CharInfo> CharTable::GetCharListFromBelowBestChapterExcludeLengend(int chapter) const {
    return Where(GetCharListFromBelowChapter(chapter), IsBelowLegend);
}

std::vector<CharInfo> CharTable::GetCharListFromSoldier() const {
    return Where(tableList, [](const CharInfo& info) { return info.Chapter == 0; });
}

// Bosses and camps are left out so that their stats don't stretch the scale. Starting from 0 means
// that a type that is no stat, whose base is -1, yields 0 and not a negative top.
double CharTable::MaxBase(PieceType type) const {
    double top = 0;
    for (const CharInfo& info : tableList) {
        if (!info.IsBoss && !info.IsCamp) top = std::max(top, GetBaseStatWithPieceType(info, type) * kGaugeHeadroom);
    }
    return top;
}

float CharTable::GetPieceBaseStatRate(PieceType type, double currentStat) const {
    // Relies on the stat types standing together in the enum from Atk to Explore. Other types
    // leave here, since MaxBase would give 0 as their divisor.
    if (type < PieceType::Atk || type > PieceType::Explore) return 0;
    // Capped at a full gauge: with a top of 220, a stat of 110 gives 0.5 and one of 440 gives 1.
    return static_cast<float>(std::min(1.0, currentStat / MaxBase(type)));
}

// Two independent parts: the cap for the transcend stage, and the extra levels earned through the
// pieces.
int CharTable::GetCharMaxLv(const CharInfo& info, const GD_Char& hero) {
    return GetCharMaxLvWithTranscend(info, hero.Transcend) + GetPieceMaxLvToPlus(info, hero);
}

int CharTable::GetPieceMaxLvToPlus(const CharInfo& info, const GD_Char& hero) {
    const CommonConstants& constants = *CommonTable::instance;
    int steps = 0;
    for (double level :
         {hero.PieceAtkLv, hero.PieceHpLv, hero.PiecePhyDefLv, hero.PieceMagDefLv, hero.PieceExploreLv}) {
        // Each piece is turned into whole steps on its own before the steps are added. With an add
        // count of 10, levels 20, 10, 0, 0 and 0 make 3 steps; at 2 levels a step for the grade,
        // that adds 6.
        steps += ToInt(level / constants.PieceMaxLvAddCount);
    }
    return steps * constants.PieceMaxLvAddGrade.at(info.Grade - 1);
}

int CharTable::GetCharMaxLvWithTranscend(const CharInfo& info, int transcend) {
    const CommonConstants& constants = *CommonTable::instance;
    // The order is the index: place 0 is the evolved cap and places 1 to 3 are the transcend
    // stages. Pointers avoid copying the four lists.
    const std::array evolvedCaps{&constants.EvolveMaxLvGrade, &constants.TranscendMaxLvGrade1,
                                 &constants.TranscendMaxLvGrade2, &constants.TranscendMaxLvGrade3};
    return (HasEvolvedCap(info, transcend) ? *evolvedCaps[transcend] : constants.MaxLvGrade).at(info.Grade - 1);
}

int CharTable::GetCharDiffLvWithTranscend(const CharInfo& info, int transcend) {
    if (!HasEvolvedCap(info, transcend)) return 0;
    // At stage 0 the second call gets -1, which has no evolved cap and falls back to the plain
    // one. The result is then what evolving itself adds: caps of 60 and 80 give 20.
    return GetCharMaxLvWithTranscend(info, transcend) - GetCharMaxLvWithTranscend(info, transcend - 1);
}

std::string CharTable::GetEvolveCharId(std::string_view charId) {
    return MyStrings::Ev_ + std::string(charId);
}

// The pointer leads into the given row, so it is valid only as long as that row is.
const std::vector<std::string>* CharTable::GetTrancendMatList(int stage, const CharInfo& info) {
    switch (stage) {
        case 1: return &info.TranscendMat1List;
        case 2: return &info.TranscendMat2List;
        case 3: return &info.TranscendMat3List;
        default: MyDebug::LogError("GetTrancendMatList transcendNum: " + std::to_string(stage)); return nullptr;
    }
}

std::vector<GD_Char> CharTable::GetAvailableTranscendMatList(int stage, const CharInfo& info, bool& isAllFound,
                                                             const GD_Char& hero) const {
    const auto* materialIds = GetTrancendMatList(stage, info);
    // Set before the early return, so an unknown stage reports false along with its empty list.
    isAllFound = false;
    if (!materialIds) return {};

    std::vector<GD_Char> materials;
    for (const std::string& materialId : *materialIds) {
        const auto candidates = GetAvailableTranscendMat(materialId, hero.objectId);
        // The front candidate is the least enhanced one, thanks to the order
        // GetAvailableTranscendMat returns. A material without candidates adds nothing, which
        // leaves the list shorter than the ids and isAllFound false.
        if (!candidates.empty()) materials.push_back(candidates.front());
    }
    isAllFound = materials.size() == materialIds->size();
    return materials;
}

bool CharTable::IsExistAllTranscendMats(int stage, const CharInfo& info, const GD_Char& hero) const {
    bool isAllFound = false;
    GetAvailableTranscendMatList(stage, info, isAllFound, hero);
    return isAllFound;
}

// Returns copies, so changing one does not touch the player's heroes. The excepted id lets the
// caller keep the hero being transcended out of its own materials. Heroes of equal enhancement
// stay in the order of charList.
std::vector<GD_Char> CharTable::GetAvailableTranscendMat(std::string_view materialId,
                                                         std::string_view exceptObjectId) const {
    const GameData& data = *GameData::instance;
    auto candidates = Where(data.charList, [&](const GD_Char& hero) {
        return hero.CharId == materialId && hero.Transcend <= 0 && hero.objectId != exceptObjectId && !hero.Lock &&
               !data.IsCharInDeck(hero.objectId);
    });
    // They share one id, and so one grade and one name: only the enhancement is left to order them by.
    std::ranges::stable_sort(candidates, {}, &GD_Char::Enhance);
    return candidates;
}

void CharTable::VerifyCharTranscendMat() const {
    for (const CharInfo& info : tableList) {
        for (int stage = 1; stage <= kLastTranscend; ++stage) {
            // The stage runs only from 1 to 3, where GetTrancendMatList never returns null, so the
            // result is dereferenced directly.
            for (const std::string& materialId : *GetTrancendMatList(stage, info)) {
                if (IsExistChar(materialId)) continue;
                MyDebug::LogError("Bug! VerifyCharTranscendMat charId: " + info.CharId + ", matItem: " + materialId);
            }
        }
    }
}

void CharTable::VerifyBattleTemplates() const {
    for (const CharInfo& info : tableList) {
        // Skips an id with this word anywhere in it; the match is case-sensitive.
        if (info.CharId.find("totem") != std::string::npos) continue;
        Scheduler::Run(Pool_Char::instance->_PrepareBattleCharAllPrefab(info, 1), MyStrings::SpawnStage);
    }
}

}  // namespace velmora
