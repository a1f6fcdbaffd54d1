// The battle screen's counters: mana, skill points, action points, the attack bonus, money, capsules, the stage and its
// wave, the timer and the stars. Icons pop one after another as trails and capsules reach them.
#pragma once

#include <array>
#include <deque>

#include "battle/units/battle_type.h"
#include "engine/scene/component.h"
#include "puzzle/block_grid.h"
#include "puzzle/capsule_type.h"

namespace velmora {

class Image;
class Label;
class ProgressBar;

class BattleHud : public Component {
public:
    /// As a battle of that type begins.
    void Reset(BattleType type);

    /// Mana, action points, skill points and gems, from the profile.
    void ShowCounters(int maxMP);
    void ShowGold(int gold);
    void ShowAtkBonus(double percent);
    void ShowTimeLeft(int seconds);
    /// Until the next battle. Its idle reading would contradict the result screen's time.
    void PutClockAway();
    void ShowStars(int stars);
    void ShowWave(int number, int count);
    void UpdateStageInfo();
    void UpdateCapsuleLabel();

    /// The pops run until the battle has ended.
    void StartPops();
    void AddBlockPoint(PuzzlePointType kind) { _puzzlePointInfoQueue.push_back(kind); }
    void AddCapsule(CapsuleType_P type) { _capsulePointInfoQueue.push_back(type); }

private:
    void ShowResources(int mp, int maxMP, int ap, int sp);
    Ref<Node> IconOf(PuzzlePointType kind) const;
    Routine PopIcons();
    Routine PopCapsules();

    Ref<Label> LabelCntMP, LabelCntAP, LabelCntMaxAP, LabelCntSP, puzzleAtkBuffLabel, normalCapsuleCntLabel;
    Ref<Label> LabelStage, timerLabel, waveLabel;
    Ref<ProgressBar> mpCntSlider;
    std::array<Ref<Image>, 3> starSprites;
    Ref<Node> MPCntImgObj, APCntImgObj, SPCntImgObj, waveLabelObj, _stageMark, topBarUnderside;
    std::vector<Ref<Node>> _pvpMarks;

    std::deque<PuzzlePointType> _puzzlePointInfoQueue;
    std::deque<CapsuleType_P> _capsulePointInfoQueue;
};

}  // namespace velmora
