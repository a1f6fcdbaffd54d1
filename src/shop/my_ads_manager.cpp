/*
 * Passes each call straight on to MyAdNetwork, which holds all the state, so that callers depend
 * on this class and its callback type and not on the slots behind them.
 */
#include "shop/my_ads_manager.h"

#include "shop/my_ad_network.h"

namespace velmora {

void MyAdsManager::Init() {
    MyAdNetwork::Instance()->Init();
}

bool MyAdsManager::IsRewardVideoAdLoaded() const {
    return MyAdNetwork::Instance()->IsRewardVideoAdLoaded();
}

void MyAdsManager::ShowRewardedVideo(AdCallback callback) {
    MyAdNetwork::Instance()->ShowRewardedVideo(std::move(callback));
}

bool MyAdsManager::IsInterstitialLoaded() const {
    return MyAdNetwork::Instance()->IsInterstitialLoaded();
}

void MyAdsManager::ShowInterstitialAds(AdCallback callback) {
    MyAdNetwork::Instance()->ShowInterstitial(std::move(callback));
}

}  // namespace velmora
