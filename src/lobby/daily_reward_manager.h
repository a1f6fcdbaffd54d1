// The board of seven daily rewards. It saves when it closes.
#pragma once

#include <vector>

#include "core/popups/popup.h"
#include "tables/rows/daily_info.h"

namespace velmora {

class Image;
class Label;
class RewardIcon;
class TickerPlace;

/// One day. It shows as many of its rewards as it has icons, and grants them all.
class DailyRewardItem : public Component {
public:
    void SetDailyRewardItem(const DailyRewardInfo& row);

private:
    void OnGetButtonClick();

    Ref<Label> dayLabel;
    Ref<Image> bgSprite, flagSprite;
    Ref<Node> getButtonObj, glowObj, lockObj;
    /// Where the ticker's lines for what it pays rise from: clear of the other days.
    Ref<Node> tickerSpot;
    std::vector<Ref<RewardIcon>> rewardIcons;
    DailyRewardInfo _row;
};

class DailyRewardManager : public Popup<DailyRewardManager> {
public:
    /// On a new calendar day, unlocks that day's reward, saves, and answers true.
    static bool CalcDay();

    void InitDailyReward(CloseCallback callback);
    /// Grants the row, whose day's lines of the ticker rise from `tickerSpot`.
    void GetDailyRewardItem(const DailyRewardInfo& row, const Node& tickerSpot);
    void OnCloseButtonClick() { DestroyMe(); }
    void CloseDailyReward() { DestroyMe(); }

private:
    void ShowDailyReward();
    void DestroyMe();

    Ref<Label> rewardSetLabel;
    std::vector<Ref<DailyRewardItem>> dailyRewardItems;
    Ref<TickerPlace> tickerPlace;
};

}  // namespace velmora
