/*
 * Moves interface nodes inwards on very wide or very tall screens, and enlarges a picture on tall
 * ones. The watcher compares the screen's size with the last one it saw at each update, and calls
 * its subscribers when the two differ. An offset component saves its laid-out position first, then
 * places the node at that position plus a shift, so the saving must come before any placing. The
 * landscape component subscribes and places its node again at each change.
 */
#include "player/screen_fit.h"

#include "core/utils/my_utils.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/ui/anchor.h"

namespace velmora {
namespace {

constexpr float kWideShare = 0.7f;
constexpr float kTallShare = 0.5f;

}  // namespace

VELMORA_COMPONENT(MyScreenSizeManager);
VELMORA_COMPONENT(IPhoneXLandscapeRatio, useTopOffset, useBottomOffset, useLeftOffset, useRightOffset, topOffsetValue,
                  bottomOffsetValue, leftOffsetValue, rightOffsetValue);
VELMORA_COMPONENT(IPhoneXRatio, useTopOffset, useBottomOffset, useLeftOffset, useRightOffset, topOffsetValue,
                  bottomOffsetValue, leftOffsetValue, rightOffsetValue);
VELMORA_COMPONENT(TitleIPhoneXHeight, addSize);

void MyScreenSizeManager::OnCreate() {
    // Starting from the present size means that the first update reports no change, so a
    // subscriber has to place itself once on its own.
    lastScreenSize = Screen::Size();
    instance = this;
}

void MyScreenSizeManager::OnUpdate() {
    if (Screen::Size() == lastScreenSize) return;
    lastScreenSize = Screen::Size();
    OnScreenSizeChange(Screen::Width(), Screen::Height());
}

void MyScreenSizeManager::Subscribe(Ref<Component> owner, Handler handler) {
    // Entries whose owner is gone are removed only here; until then `OnScreenSizeChange` passes
    // over them.
    std::erase_if(ScreenSizeChangeEvent, [](const auto& subscriber) { return !subscriber.first; });
    ScreenSizeChangeEvent.emplace_back(owner, std::move(handler));
}

void MyScreenSizeManager::OnScreenSizeChange(int width, int height) {
    // The loop runs over a copy because a handler may call `Subscribe`, which erases from and
    // appends to the list.
    const auto subscribers = ScreenSizeChangeEvent;
    for (const auto& [owner, handler] : subscribers) {
        if (owner) handler(width, height);
    }
}

void EdgeOffsets::SaveOrgValue() {
    const Ref<Anchor> anchor = GetNode().Get<Anchor>();
    // `Place` chooses between anchor and node in the same way, so what is saved here is in the
    // coordinates that it writes back.
    _laidOutAt = anchor ? anchor->Offset() : Vec2(GetNode().LocalPosition());
}

void EdgeOffsets::Place(float share) {
    const Vec2 position = _laidOutAt + Shift(share);
    if (const Ref<Anchor> anchor = GetNode().Get<Anchor>()) return anchor->SetOffset(position);
    GetNode().SetLocalPosition({position, GetNode().LocalPosition().z});
}

// A widget moves inwards from each side. A bare anchor takes the values with their own signs, one for each axis.
Vec2 EdgeOffsets::Shift(float share) const {
    const auto offset = [share](bool isUsed, int value) { return isUsed ? ToInt(value * share) : 0; };
    const int top = offset(useTopOffset, topOffsetValue), bottom = offset(useBottomOffset, bottomOffsetValue);
    const int left = offset(useLeftOffset, leftOffsetValue), right = offset(useRightOffset, rightOffsetValue);
    // With left 40 and right 10 at a share of 0.5, x becomes 20 - 5 = 15. A node with both a
    // widget and an anchor takes this line too, and `Place` then writes the result to the anchor.
    if (GetNode().Get<Widget>()) return Vec2(left - right, bottom - top);
    // With both sides of an axis in use, right wins over left and bottom over top.
    if (GetNode().Get<Anchor>()) return Vec2(useRightOffset ? right : left, useBottomOffset ? bottom : top);
    return Vec2(0);
}

void IPhoneXLandscapeRatio::OnStart() {
    SaveOrgValue();
    UpdateOffset();
    Scheduler::Run(FollowScreenSize());
}

Routine IPhoneXLandscapeRatio::FollowScreenSize() {
    // The watcher may be created after this component, so the subscription waits for it.
    co_await Until([] { return static_cast<bool>(MyScreenSizeManager::instance); });
    MyScreenSizeManager::instance->Subscribe(this, [this](int, int) { UpdateOffset(); });
}

void IPhoneXLandscapeRatio::UpdateOffset() {
    // A share of 0 makes every shift zero, which returns the node to its laid-out place when the
    // window stops being wide.
    if (IsActiveAndEnabled()) Place(MyUtils::IsLikeIPhoneXLandscapeRatio() ? kWideShare : 0);
}

void IPhoneXRatio::OnCreate() {
    SaveOrgValue();
    UpdateOffset();
}

void IPhoneXRatio::UpdateOffset() {
    if (MyUtils::IsLikeIPhoneXRatio() && GetNode().Get<Widget>()) Place(kTallShare);
}

void TitleIPhoneXHeight::OnCreate() {
    if (!MyUtils::IsLikeIPhoneXRatio()) return;
    const Ref<Widget> picture = GetNode().Get<Widget>();
    picture->SetSize(picture->Size() + Vec2(addSize));
}

}  // namespace velmora
