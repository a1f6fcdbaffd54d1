/*
 * Words a notice by its kind and hands it to the floating list, or holds it back while an open
 * popup blocks the ticker. The typed entry points compose their text and meet in `AddNotice`,
 * which either shows the line at once or queues it. `OnUpdate` then releases queued lines one at a
 * time. Before each line is shown, the list is moved to the place that the top popup offers, or
 * back to its own.
 */
#include "core/notice/simple_notice.h"

#include "core/notice/floating_text_list.h"
#include "core/popups/popup_manager.h"
#include "core/texts.h"
#include "core/utils/my_utils.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "tables/rows/reward.h"

namespace velmora {
namespace {

// Serves both as the default delay of `DelayedAddSimpleNotice` and as the gap between released
// lines, in seconds.
constexpr float kNoticeDelay = 0.3f;
constexpr std::string_view kWhiteLine = "[FFFFFFFF]{0}[-]";

/// The places of the popups that are open, the top one's first.
std::vector<Ref<TickerPlace>> OpenPlaces() {
    std::vector<Ref<TickerPlace>> places;
    if (!PopupManager::instance) return places;
    const std::vector<StackPopupItem>& stack = PopupManager::instance->GetPopupStack();
    for (auto item = stack.rbegin(); item != stack.rend(); ++item) {
        if (!item->go || !item->go->ActiveInHierarchy()) continue;
        // Pushed even when the popup has no place. The empty entry keeps the first slot for the
        // top popup, which `MoveLines` relies on.
        places.push_back(item->go->GetInChildren<TickerPlace>());
    }
    return places;
}

// A waiting place in any open popup holds the lines back, even when another popup lies on top of
// it.
bool LinesWait() {
    return std::ranges::any_of(OpenPlaces(), [](const Ref<TickerPlace>& place) { return place && place->waits; });
}

}  // namespace

VELMORA_COMPONENT(TickerPlace, waits);
VELMORA_COMPONENT(SimpleNotice, textList);

std::string ComposeNotice(NoticeTickerType type, const std::string& param1, const std::string& param2) {
    using enum NoticeTickerType;
    if (type >= NormalCharChest && type <= LegendCapsule) {
        // Chests and capsules each come in the same four ranks.
        constexpr const char* kRankColors[] = {"E89F57FF", "3385FFFF", "C757D4FF", "FF9B0DFF"};
        // Needs the four chests and four capsules to stay adjacent and in rank order in the enum.
        // `EpicCapsule` is 6 after `NormalCharChest`, and 6 % 4 = 2 picks C757D4FF, the same
        // colour as `EpicCharChest`.
        const int rank = (static_cast<int>(type) - static_cast<int>(NormalCharChest)) % 4;
        return Format("[{0}]{1} x{2}[-]", kRankColors[rank], Tr("UICommon/LBL_" + EnumName(type)), param1);
    }
    switch (type) {
        case GoldGet: return Format("[FFCA3BFF]{0} {1}[-]", Tr("UICommon/LBL_Gold"), param1);
        case CashGet: return Format("[00BAFFFF]{0} {1}[-]", Tr("UICommon/LBL_Cash"), param1);
        case CharId: return Format("[FFFFFFFF]{0} x{1}[-]", Tr("CharName/" + param1), param2);
        case CashUse: return Format(kWhiteLine, Tr("NoticeTicker/CashUse", param1));
        // The text key comes from the enumerator's name, so `LvUp` reads "NoticeTicker/LvUp", and
        // renaming an enumerator changes its key. The parameters are not used here.
        default: return Format(kWhiteLine, Tr("NoticeTicker/" + EnumName(type)));
    }
}

NoticeTickerType NoticeTypeOfReward(RewardType type) {
    switch (type) {
        case RewardType::Gold: return NoticeTickerType::GoldGet;
        case RewardType::Cash: return NoticeTickerType::CashGet;
        case RewardType::CharId: return NoticeTickerType::CharId;
        case RewardType::NormalCharChest: return NoticeTickerType::NormalCharChest;
        case RewardType::RareCharChest: return NoticeTickerType::RareCharChest;
        case RewardType::EpicCharChest: return NoticeTickerType::EpicCharChest;
        case RewardType::LegendCharChest: return NoticeTickerType::LegendCharChest;
        // Other rewards share one general line, which does not show the amount.
        default: return NoticeTickerType::RewardGet;
    }
}

void SimpleNotice::AddSimpleNotice(NoticeTickerType type, const std::string& param1, const std::string& param2,
                                   bool isWithSound) {
    AddNotice(ComposeNotice(type, param1, param2), type, isWithSound);
}

void SimpleNotice::AddSimpleNoticeWithRewardType(RewardType type, const std::string& param1, const std::string& param2,
                                                 bool isWithSound) {
    AddSimpleNotice(NoticeTypeOfReward(type), param1, param2, isWithSound);
}

void SimpleNotice::DelayedAddSimpleNotice(NoticeTickerType type, const std::string& param1, bool isWithSound) {
    // The lambda copies the strings, since the caller's may be gone when the delay ends. `self` is
    // tested at that moment, not now.
    MyUtils::WaitOneFrame(
        [=, self = Ref(this)] {
            if (self) self->AddSimpleNotice(type, param1, {}, isWithSound);
        },
        kNoticeDelay);
}

void SimpleNotice::DelayedAddSimpleNoticeWithRewardType(RewardType type, const std::string& param1,
                                                        const std::string& param2, bool isWithSound, float delay) {
    MyUtils::WaitOneFrame(
        [=, self = Ref(this)] {
            if (self) self->AddSimpleNoticeWithRewardType(type, param1, param2, isWithSound);
        },
        delay);
}

void SimpleNotice::AddNotice(const std::string& message, NoticeTickerType type, bool isWithSound) {
    // Without a list the notice is dropped, not queued.
    if (!textList) return;
    const WaitingLine line{message, type, isWithSound};
    // Behind any that still wait, so that the lines keep their order.
    if (LinesWait() || !_waiting.empty()) return _waiting.push_back(line);
    ShowLine(line);
}

// Lines that waited for a popup come out one after another, as they would have come.
void SimpleNotice::OnUpdate() {
    // Unscaled time keeps the queue moving while the game's time scale is zero. The popups are
    // checked again for each line, so one that opens midway holds back the rest.
    if (!textList || _waiting.empty() || LinesWait() || Time::UnscaledNow() < _lastReleased + kNoticeDelay) return;
    _lastReleased = Time::UnscaledNow();
    // The line is passed by reference into the queue, so it may be popped only after it has been
    // shown.
    ShowLine(_waiting.front());
    _waiting.pop_front();
}

void SimpleNotice::ShowLine(const WaitingLine& line) {
    MoveLines();
    textList->Add(line.message, Color(), FloatingTextList::kUsualStay, line.type, line.isWithSound);
}

void SimpleNotice::MoveLines() {
    Node& lines = textList->GetNode();
    // Remembered once, before the first move, because afterwards the node may stand at a popup's
    // place.
    if (!_home) _home = lines.LocalPosition();
    const std::vector<Ref<TickerPlace>> places = OpenPlaces();
    // Only the top popup counts: if it has no place, the lines rise from home even when a popup
    // below has one.
    if (places.empty() || !places.front()) return lines.SetLocalPosition(*_home);
    const Vec3 point = places.front()->GetNode().Position();
    // Takes the place's x and y in world space but keeps the list's own z.
    lines.SetPosition({point.x, point.y, lines.Position().z});
}

void SimpleNotice::AddNotEnoughMoneyWithPurchaseType(PurchaseType type) {
    if (type == PurchaseType::Cash) AddSimpleNotice(NoticeTickerType::CashNotEnough);
    if (type == PurchaseType::Gold) AddSimpleNotice(NoticeTickerType::GoldNotEnough);
}

}  // namespace velmora
