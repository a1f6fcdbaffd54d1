/*
 * Opens the gem offer's popup when the button is pressed and a rewarded video is ready.
 */
#include "shop/ad_cash_manager.h"

#include "core/popups/popup_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shop/my_ads_manager.h"

namespace velmora {

VELMORA_COMPONENT(AdCashManager, coolTimeLabel, cashValueLabel, adCashButton, adImgSprite, cashSprite, OnGetAdCash);

void AdCashManager::OnGetAdCash() {
    // Tested before the click sound, so a press without a video is silent.
    if (!MyAdsManager::Instance()->IsRewardVideoAdLoaded()) return;
    PlayClick();
    PopupManager::instance->ShowPopupAdCash();
}

}  // namespace velmora
