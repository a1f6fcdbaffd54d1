/*
 * Writes the battle's numbers to labels, a bar and stars, and makes icons pop. `Reset` sets the
 * whole display for a new battle, after which the other methods overwrite single readings. Block
 * points and capsules are only queued when they are added; the two routines that `StartPops`
 * begins take them out at fixed intervals, so a burst shows as a row of single pops. The gold and
 * cash labels belong to `PuzzleTopMenuInfo`, whose instance must exist before `Reset` or the
 * counters are called.
 */
#include "puzzle/battle_hud.h"

#include "battle/flow/battle_manager.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/widget_tween.h"
#include "player/game_data.h"
#include "puzzle/battle_clock.h"
#include "puzzle/puzzle_manager.h"
#include "puzzle/puzzle_top_menu_info.h"
#include "puzzle/puzzle_utils.h"
#include "tables/common_table.h"

namespace velmora {
namespace {

constexpr float kLostStarAlpha = 0.3f;
constexpr float kPopSeconds = 0.08f;
constexpr float kPopSize = 1.7f;
constexpr double kSecondsBetweenIconPops = 0.07;
// Reads as "05:00" on the timer.
constexpr int kIdleTimerSeconds = 300;
constexpr double kSecondsBetweenCapsulePops = 0.1;

}  // namespace

VELMORA_COMPONENT(PuzzleTopMenuInfo, LabelGoldValue, LabelCashValue);
VELMORA_COMPONENT(BattleHud, LabelCntMP, LabelCntAP, LabelCntMaxAP, LabelCntSP, puzzleAtkBuffLabel,
                  normalCapsuleCntLabel, LabelStage, timerLabel, waveLabel, mpCntSlider, starSprites, MPCntImgObj,
                  APCntImgObj, SPCntImgObj, waveLabelObj, _stageMark, _pvpMarks, topBarUnderside);

void BattleHud::Reset(BattleType type) {
    const CommonTable& table = *CommonTable::instance;
    const bool isPvP = type == BattleType::PvP;
    BattleManager::instance->numberCeiling = topBarUnderside;
    _stageMark->SetActive(!isPvP);
    for (const Ref<Node>& mark : _pvpMarks) mark->SetActive(isPvP);
    waveLabelObj->SetActive(!isPvP);
    UpdateStageInfo();
    UpdateCapsuleLabel();
    // The starting amounts come from the table, so they do not depend on what the profile holds at
    // this moment.
    ShowResources(table.InitMP, PuzzleUtils::GetCurrentMaxMP(0), table.InitAP, table.InitSP);
    ShowGold(0);
    ShowAtkBonus(0);
    // `PutClockAway` hides this parent at the end of a battle, so each new battle has to show it
    // again.
    timerLabel->GetNode().Parent()->SetActive(true);
    ShowTimeLeft(isPvP ? table.PvPBattleTime : table.StageBattleTime);
    ShowStars(kMostStars);
    // Points of the last battle that have not popped yet must not pop in this one.
    _puzzlePointInfoQueue.clear();
}

void BattleHud::ShowCounters(int maxMP) {
    const GD_UserInfo& user = GameData::instance->userInfo;
    ShowResources(ToInt(user.MP), maxMP, user.AP, ToInt(user.SP));
}

void BattleHud::ShowResources(int mp, int maxMP, int ap, int sp) {
    LabelCntMP->SetText(Format("{0}/{1}", mp, maxMP));
    // Without the cast the integer division would give 0 for any mana below the maximum; 30 of 120
    // gives 0.25. `maxMP` must not be 0.
    mpCntSlider->SetValue(static_cast<float>(mp) / maxMP);
    LabelCntAP->SetText(ToText(ap));
    LabelCntMaxAP->SetText(Format("/{0}", CommonTable::instance->InitMaxAP));
    LabelCntSP->SetText(ToText(sp));
    PuzzleTopMenuInfo::instance->LabelCashValue->SetText(ToText(GameData::instance->GetTotalCash()));
}

void BattleHud::ShowGold(int gold) {
    PuzzleTopMenuInfo::instance->LabelGoldValue->SetText(ToText(gold));
}

void BattleHud::ShowAtkBonus(double percent) {
    puzzleAtkBuffLabel->SetText(Format("+{0}%", ToInt(percent)));
}

void BattleHud::ShowTimeLeft(int seconds) {
    // 125 seconds give 2 and 5, shown as "02:05". There is no hour part, so 3600 seconds show as
    // "60:00".
    timerLabel->SetText(Format("{0:D2}:{1:D2}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute));
}

void BattleHud::PutClockAway() {
    ShowTimeLeft(kIdleTimerSeconds);
    timerLabel->GetNode().Parent()->SetActive(false);
}

void BattleHud::ShowStars(int stars) {
    // With 2 stars the first two sprites are opaque and the third is dimmed to 0.3. `starSprites`
    // has three places, so `kMostStars` cannot grow without it.
    for (int star = 0; star < kMostStars; ++star) starSprites[star]->SetAlpha(star < stars ? 1 : kLostStarAlpha);
}

void BattleHud::ShowWave(int number, int count) {
    waveLabel->SetText(Format("{0}/{1}", number, count));
    // The tweens have to be started again for each wave, or only the text would change.
    WidgetTween::RestartAll(*waveLabelObj);
}

void BattleHud::UpdateStageInfo() {
    LabelStage->SetText(ToText(GameData::instance->userInfo.CurrStage));
}

void BattleHud::UpdateCapsuleLabel() {
    const HaveCapsule& held = GameData::instance->userInfo.HaveCapsuleCnt;
    normalCapsuleCntLabel->SetText(
        ToText(held.NormalCapsuleCnt + held.RareCapsuleCnt + held.SRareCapsuleCnt + held.URareCapsuleCnt));
}

void BattleHud::StartPops() {
    // A retry begins before the last battle's routines have noticed its end.
    StopAllRoutines();
    StartRoutine(PopIcons());
    StartRoutine(PopCapsules());
}

Ref<Node> BattleHud::IconOf(PuzzlePointType kind) const {
    switch (kind) {
        case PuzzlePointType::MP: return MPCntImgObj;
        case PuzzlePointType::AP: return APCntImgObj;
        case PuzzlePointType::SP: return SPCntImgObj;
        // A kind without an icon yields an empty reference; `PopIcons` still takes it off the
        // queue and waits its interval, but nothing pops.
        default: return {};
    }
}

Routine BattleHud::PopIcons() {
    // Points still queued when the battle ends stay there until `Reset` clears them.
    while (PuzzleManager::instance->IsActive && !BattleManager::instance->IsBattleDone) {
        if (_puzzlePointInfoQueue.empty()) {
            // An empty queue is looked at again on the next frame, so the first point after a lull
            // pops without waiting out the interval.
            co_await NextFrame();
            continue;
        }
        if (const auto icon = IconOf(_puzzlePointInfoQueue.front())) MyUtils::ButtonScale(icon, kPopSeconds, kPopSize);
        _puzzlePointInfoQueue.pop_front();
        // Ten queued points take about 0.7 seconds to play.
        co_await Seconds(kSecondsBetweenIconPops);
    }
}

Routine BattleHud::PopCapsules() {
    // Unlike `PopIcons`, this does not stop at `IsBattleDone`, so capsules that arrive as the
    // battle ends still pop while the puzzle is active.
    while (PuzzleManager::instance->IsActive) {
        if (!_capsulePointInfoQueue.empty()) {
            // A `None` entry makes no pop, but it is still removed and still refreshes the label.
            if (_capsulePointInfoQueue.front() != CapsuleType_P::None) {
                MyUtils::ButtonScale(PuzzleManager::instance->normalCapsuleObj, kPopSeconds, kPopSize);
            }
            _capsulePointInfoQueue.pop_front();
            // The label shows the profile's total, not a count of pops, so the first pop may
            // already show capsules that are still queued.
            UpdateCapsuleLabel();
        }
        // The wait stands outside the test because the loop must yield even when the queue is
        // empty.
        co_await Seconds(kSecondsBetweenCapsulePops);
    }
}

}  // namespace velmora
