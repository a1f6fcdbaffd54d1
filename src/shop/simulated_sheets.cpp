/*
 * Answers the platform's store and video requests with two sheets on screen. OnLoad registers a
 * presenter for each; a request brings a callback, which waits in a field until Decide or EndVideo
 * hides the sheet and calls it. Both empty the field before the call, so each request is answered
 * at most once.
 */
#include "shop/simulated_sheets.h"

#include <cmath>

#include "core/popups/popup.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "platform/services.h"
#include "shop/shop_card.h"
#include "shop/shop_goods.h"
#include "tables/cash_shop_table.h"
#include "tables/package_shop_table.h"

namespace velmora {
namespace {

// Gem packs are searched before packages, and the first match of the store id wins. A product in
// neither table appears under its own title with a general picture.
GoodsLook LookOf(const platform::Product& product) {
    for (const CashShopInfo& pack : CashShopTable::instance->cashShopList) {
        if (pack.GoogleStoreId == product.id) return LookOf(pack);
    }
    for (const PackageShopInfo& package : PackageShopTable::instance->packageShopList) {
        if (package.GoogleStoreId == product.id) return LookOf(package);
    }
    return {product.title, "ico_shop_n"};
}

}  // namespace

VELMORA_COMPONENT(SimulatedSheets, storeSheet, videoSheet, productCard, productSprite, productLabel, priceLabel,
                  secondsLabel, videoBar, videoSeconds, Decide, EndVideo);

bool SimulatedSheets::TakeBackKey() {
    if (!storeSheet->ActiveSelf()) return videoSheet->ActiveSelf();
    Decide(false);
    return true;
}

// A choice that is dropped uncalled, as when this scene has gone, counts as a refusal.
void SimulatedSheets::OnLoad() {
    const Ref self(this);
    platform::Current().store.SetPresenter([self](const platform::Product& product, Choice decide) {
        if (self) self->OfferProduct(product, std::move(decide));
    });
    platform::Current().ads.SetPresenter([self](platform::AdKind, Choice finish) {
        // While one video still owes its answer, a second request is dropped, so the first
        // callback is not overwritten.
        if (!self || self->_finishVideo) return;
        self->_finishVideo = std::move(finish);
        self->_video = self->StartRoutine(self->PlayVideo());
    });
}

void SimulatedSheets::OfferProduct(const platform::Product& product, Choice decide) {
    _decide = std::move(decide);
    const GoodsLook look = LookOf(product);
    productCard->SetTier(look.cardTier);
    productSprite->SetSprite(look.picture);
    productLabel->SetText(look.name);
    priceLabel->SetText(product.priceText);
    storeSheet->SetActive(true);
    PopIn(storeSheet);
}

void SimulatedSheets::Decide(bool isBuying) {
    storeSheet->SetActive(false);
    // With the field already empty, a second press calls nothing, and the callback may itself
    // start a new offer.
    if (const Choice decide = std::exchange(_decide, nullptr)) decide(isBuying);
}

Routine SimulatedSheets::PlayVideo() {
    videoSheet->SetActive(true);
    // Unscaled time lets the video run on while the game's time is paused.
    for (float played = 0; played < videoSeconds; played += Time::UnscaledDelta()) {
        videoBar->SetValue(played / videoSeconds);
        // Rounded up, so with 3 seconds in all and 0.5 played it reads 3, and it never shows 0.
        secondsLabel->SetText(std::to_string(ToInt(std::ceil(videoSeconds - played))));
        co_await NextFrame();
    }
    EndVideo(true);
}

void SimulatedSheets::EndVideo(bool isWatched) {
    // Stopped first, so that a video ended early does not reach the EndVideo(true) at the end of
    // PlayVideo.
    _video.Stop();
    videoSheet->SetActive(false);
    if (const Choice finish = std::exchange(_finishVideo, nullptr)) finish(isWatched);
}

}  // namespace velmora
