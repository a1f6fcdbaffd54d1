// The notice ticker: short lines (gold gained, not enough gems, level up) that rise and fade by themselves, each
// worded, coloured and sounded by its kind.
#pragma once

#include <deque>
#include <optional>

#include "engine/base/reflect.h"
#include "engine/scene/instance.h"

namespace velmora {

class FloatingTextList;
enum class PurchaseType : int;
enum class RewardType : int;

VELMORA_ENUM(NoticeTickerType, None, Preparing, RewardGet, AdSkipApplied_1, AdSkipApplied_2, AdSkipApplied_3, CashUse,
             LanguageSetting, PurchaseLimit, DeckSetting, EnhanceNotEnough, GoldNotEnough, CashNotEnough, MpNotEnough,
             PopulationNotEnough, GiftTimeOver, AdCashTimeOver, CharNotEnough, LvUp, EnhanceUp, EvolveUp, TrancendUp,
             LabBuffUpGrade, GoldGet, CashGet, NormalCharChest, RareCharChest, EpicCharChest, LegendCharChest,
             NormalCapsule, RareCapsule, EpicCapsule, LegendCapsule, CharId);

/// `param1` is the amount, or for CharId the hero's id with the count in `param2`.
std::string ComposeNotice(NoticeTickerType type, const std::string& param1, const std::string& param2);
NoticeTickerType NoticeTypeOfReward(RewardType type);

/// Placed in a popup that has no room for the ticker's lines at their own place: while that popup is on top, the lines
/// rise from this node. One that `waits` fills the screen with what it shows, and the lines wait until it has closed.
class TickerPlace : public Component {
public:
    bool waits = false;
};

class SimpleNotice : public SingleInstance<SimpleNotice> {
public:
    void AddSimpleNotice(NoticeTickerType type, const std::string& param1 = {}, const std::string& param2 = {},
                         bool isWithSound = true);
    void AddSimpleNoticeWithRewardType(RewardType type, const std::string& param1, const std::string& param2 = {},
                                       bool isWithSound = true);
    void DelayedAddSimpleNotice(NoticeTickerType type, const std::string& param1 = {}, bool isWithSound = true);
    void DelayedAddSimpleNoticeWithRewardType(RewardType type, const std::string& param1, const std::string& param2,
                                              bool isWithSound, float delay);
    /// A line of the caller's own wording.
    void AddNotice(const std::string& message, NoticeTickerType type = NoticeTickerType::None, bool isWithSound = true);
    void AddNotEnoughMoneyWithPurchaseType(PurchaseType type);

private:
    struct WaitingLine {
        std::string message;
        NoticeTickerType type;
        bool isWithSound;
    };

    void OnUpdate() override;
    void ShowLine(const WaitingLine& line);
    /// The open popups' places decide where the lines rise, or that they wait.
    void MoveLines();

    Ref<FloatingTextList> textList;
    std::optional<Vec3> _home;
    std::deque<WaitingLine> _waiting;
    double _lastReleased = 0;
};

}  // namespace velmora
