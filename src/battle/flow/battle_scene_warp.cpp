/*
 * Shows a curtain with a tip from a list shuffled at load, and fades it out on request. Init needs
 * the list that OnLoad fills; Stop returns at once and leaves the wait, the fade and the hiding to
 * the Close routine.
 */
#include "battle/flow/battle_scene_warp.h"

#include "core/list_helper.h"
#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/widget_tween.h"

namespace velmora {
namespace {

constexpr int kFirstTip = 10001;
constexpr int kLastTip = 10007;
constexpr float kLingerTime = 1;
constexpr float kClosingTime = 0.4f;

}  // namespace

VELMORA_COMPONENT(BattleSceneWarp, descLabel, curtain);

void BattleSceneWarp::OnLoad() {
    for (int tip = kFirstTip; tip <= kLastTip; ++tip) _tipList.push_back(Tr("Tip/" + std::to_string(tip)));
    ListHelper::Shuffle(_tipList);
}

void BattleSceneWarp::Init() {
    SetActive(true);
    descLabel->SetText(_tipList[_tipIndex]);
    // With seven tips, index 6 is followed by 0, so a tip comes back only after the other six.
    _tipIndex = (_tipIndex + 1) % _tipList.size();
    WidgetTween::RestartAll(*curtain);
}

void BattleSceneWarp::Stop() {
    Scheduler::Run(Close());
}

Routine BattleSceneWarp::Close() {
    // The exchange clears the flag as it reads it, so only the first call skips the wait.
    if (!std::exchange(_isFirstLoading, false)) co_await Seconds(kLingerTime);
    const Ref<Widget> cloth = curtain->Get<Widget>();
    Tween::Value(curtain, 1, 0, kClosingTime, [cloth](float alpha) { cloth->SetAlpha(alpha); }).With(Ease::InQuad);
    // Waits as long as the tween runs; hiding the node earlier would cut the fade short.
    co_await Seconds(kClosingTime);
    SetActive(false);
}

}  // namespace velmora
