/*
 * Writes one line per star rating, with the latest time at which a win still earns it. Stages and
 * PvP share the loop and differ in their texts, star times and battle length, which are chosen by
 * the type. LatestWinFor does the calculation in seconds, and the popup only splits the result
 * into minutes and seconds.
 */
#include "lobby/popup_star_info.h"

#include "core/my_strings.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "puzzle/battle_clock.h"
#include "tables/common_table.h"

namespace velmora {

namespace {

// From three stars down to one.
constexpr const char* kStageRules[] = {"UICommon/MS_3STAR_INFO", "UICommon/MS_2STAR_INFO", "UICommon/MS_1STAR_INFO"};
// Must run in the same order as the stage texts, because Init uses one index for the text and for
// the star count.
constexpr const char* kPvPRules[] = {"UIEtc/PvP_3STAR_INFO", "UIEtc/PvP_2STAR_INFO", "UIEtc/PvP_1STAR_INFO"};

}  // namespace

VELMORA_COMPONENT(PopupStarInfo, starInfoLabels, OnCloseButtonClick);

void PopupStarInfo::Init(StarTimeRewardType type, CloseCallback callback) {
    BeginPopup(std::move(callback));
    const CommonTable& table = *CommonTable::instance;
    const bool isStage = type == StarTimeRewardType::Stage;
    const auto& rules = isStage ? kStageRules : kPvPRules;
    for (size_t line = 0; line < starInfoLabels.size(); ++line) {
        // The first line takes kMostStars and each further line one fewer.
        const int stars = kMostStars - static_cast<int>(line);
        const int seconds = isStage ? LatestWinFor(stars, table.StarTime, table.StageBattleTime)
                                    : LatestWinFor(stars, table.PvPStarTime, table.PvPBattleTime);
        // 95 seconds are passed on as 1 and 35.
        starInfoLabels[line]->SetText(Tr(rules[line], Format(MyStrings::DurationTimeFormat, seconds / kSecondsPerMinute,
                                                             seconds % kSecondsPerMinute)));
    }
}

}  // namespace velmora
