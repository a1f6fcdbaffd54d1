/*
 * Opens the publisher's pages, the store page and the share sheet. Addresses are put together from
 * the platform settings at each call, so nothing is cached here, and the review page is simply the
 * store page of this app.
 */
#include "core/utils/my_utils.h"
#include "engine/base/strings.h"
#include "online/my_tarvonel_utils.h"
#include "platform/services.h"

namespace velmora {

void MyTarvonelUtils::OpenFacebookPage() {
    MyUtils::MoveToUrl(platform::Current().settings.Text("links.fan_page"));
}

void MyTarvonelUtils::OpenYouTubePage() {
    MyUtils::MoveToUrl(platform::Current().settings.Text("links.video_page"));
}

std::string MyTarvonelUtils::GetMarketAppUrl() {
    const platform::Services& services = platform::Current();
    // The package id becomes a query value and is escaped; the host is used as it stands.
    return services.settings.Text("links.store_host") +
           "/store/apps/details?id=" + UrlEscape(services.device.PackageId());
}

void MyTarvonelUtils::OpenReviewPage() {
    MyUtils::MoveToUrl(GetMarketAppUrl());
}

void MyTarvonelUtils::OpenShareSheet() {
    // The text is made now, but the platform services are looked up when the posted task runs.
    World::Post([text = GetShareAppUrl()] { platform::Current().links.Share(text); });
}

void MyTarvonelUtils::OpenShopRefundPolicyPage() {
    // In other languages the call does nothing.
    if (!MyUtils::IsKoreaLanguage()) return;
    MyUtils::MoveToUrl(platform::Current().settings.Text("links.studio_host") + "/refund/");
}

void MyTarvonelUtils::SetIsAppFirstRun(int isFirstRun) {
    platform::Current().preferences.SetInt(kFirstRunKey, isFirstRun);
}

}  // namespace velmora
