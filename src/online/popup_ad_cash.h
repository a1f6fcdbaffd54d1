// Gems for watching videos, with a rest after every few. Below, four milestones count every rewarded video of the
// game; claiming the last starts that count again.
#pragma once

#include <array>

#include "core/popups/popup.h"

namespace velmora {

class Label;

/// The gems of the next video, for a roll from 1 to 100: ten more for each running sum of `rates` that it reaches.
int NextAdGems(int baseGems, const std::vector<int>& rates, int roll);

class AdRewardItem : public Component {
public:
    void Init(int index);
    void OnGetButtonClick();
    /// No button has it.
    void OnShowChestBoxInfo();

private:
    void UpdateInfo();

    Ref<Label> adCountLabel, gemsLabel;
    Ref<Node> getButtonObj, notGetButtonObj, checkObj;
    int _adRewardNum = 0;
    bool _isGet = false;
};

class PopupAdCash : public Popup<PopupAdCash> {
public:
    void Init(CloseCallback callback);
    /// Counts one video that has paid its reward, wherever it was watched.
    void UpdateAdRewardCount();
    /// Refreshes the milestones, and shows that count above them.
    void UpdateAdReward(int shownCount);
    void OnAdCashRewardButtonClick();
    void OnCloseButtonClick() { EndPopup(); }

private:
    void OnStart() override;
    Routine _StartCheckAdCashRemainTime();
    void PayForVideo();
    void SetRewardValue(int gems);
    void ShowOnlyButton(Ref<Node> button);

    Ref<Label> currAdCountLabel, valueLabel, timeLabel;
    Ref<Node> adCashrewardButtonObj, NotAdCashrewardButtonObj, NotLoadedButtonObj;
    std::array<Ref<AdRewardItem>, 4> adRewardItems;
    int _rewardValue = 0;
};

}  // namespace velmora
