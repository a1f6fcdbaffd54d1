/*
 * Flies a capsule's icon to a target node and, when it lands, returns it to the UI pool and passes
 * its type to PuzzleManager. Init records the type and the current stage before the flight, and
 * DestroyMe checks that stage again on landing.
 */
#include "shop/capsule_item.h"

#include "battle/units/pool_ui.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/text/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "player/game_data.h"
#include "puzzle/puzzle_manager.h"

namespace velmora {

namespace {

constexpr float kFlightSeconds = 2;

}  // namespace

VELMORA_COMPONENT(CapsuleItem, capsuleIcon);

void CapsuleItem::Init(CapsuleType_P type, Ref<Node> target) {
    _saveCapsuleType_p = type;
    // For None the icon keeps the sprite it already has.
    if (type != CapsuleType_P::None) capsuleIcon->SetSprite(Format("img_capsule1_0{0}_n", static_cast<int>(type)));
    _getCapsuleStage = GameData::instance->userInfo.CurrStage;
    Scheduler::Run(_StartMove(target));
}

Routine CapsuleItem::_StartMove(Ref<Node> target) {
    co_await NextFrame();
    Tween::Move(NodeRef(), target->Position(), kFlightSeconds).With(Ease::InOutQuart).OnComplete([this] {
        DestroyMe();
    });
}

void CapsuleItem::DestroyMe() {
    Pool_UI::Get().Despawn(NodeRef());
    // A capsule that lands after the stage has changed only goes back to the pool, with no click
    // and no AddCapsule.
    if (GameData::instance->userInfo.CurrStage != _getCapsuleStage) return;
    PlayClick();
    PuzzleManager::instance->AddCapsule(_saveCapsuleType_p);
}

}  // namespace velmora
