/*
 * Holds further helpers around the publisher's services: the first-run flag, market and help
 * addresses, the cross-promotion app, and a number asked of the game server. The cross-promotion
 * methods share one package id from the settings, so the installed check and the store button
 * speak of the same app.
 */
#include "core/my_debug.h"
#include "core/utils/my_utils.h"
#include "engine/base/strings.h"
#include "engine/text/format.h"
#include "online/my_tarvonel_utils.h"
#include "online/server_protocol.h"
#include "platform/services.h"
#include "player/my_plugin_manager.h"

namespace velmora {
namespace {

constexpr int kTimeoutSeconds = 10;

std::string CrossPromotionAppBundle() {
    return platform::Current().settings.Text("links.cross_promotion_package_id");
}

}  // namespace

bool MyTarvonelUtils::IsAppFirstRun() {
    // Asking also writes: a missing flag is stored as 1 first. The answer therefore stays true on
    // later calls too, until SetIsAppFirstRun stores another value.
    if (!platform::Current().preferences.HasKey(kFirstRunKey)) SetIsAppFirstRun(1);
    return platform::Current().preferences.GetInt(kFirstRunKey) == 1;
}

void MyTarvonelUtils::OpenMarketPage() {
    MyUtils::MoveToUrl(GetShareAppUrl());
}

void MyTarvonelUtils::OpenHelpCentrePage() {
    const std::string host = platform::Current().settings.Text("links.help_centre_host");
    MyUtils::MoveToUrl(host + (MyUtils::IsKoreaLanguage() ? "/hc/ko" : "/hc/en-us"));
}

std::string MyTarvonelUtils::GetMarketUrl(const std::string& packageId) {
    // This is a market address, which needs an app that handles that scheme, unlike the web
    // address of GetMarketAppUrl.
    return "market://details?id=" + UrlEscape(packageId);
}

std::string MyTarvonelUtils::GetTarvonelCrossPromotionUrl() {
    const platform::Services& services = platform::Current();
    return Format("{0}/TarvExtNotify/ExtNotify.aspx?os=aos&id={1}&country={2}&screen=row",
                  services.settings.Text("links.notify_host"), UrlEscape(services.device.PackageId()),
                  UrlEscape(MyPluginManager::GetCountryCode()));
}

bool MyTarvonelUtils::IsAppInstalled(const std::string& packageId) {
    // An exception from the platform counts as not installed, so callers need no handling of their
    // own.
    try {
        return platform::Current().device.IsAppInstalled(packageId);
    } catch (const std::exception& error) {
        MyDebug::Log(std::string("IsAppInstalled try catch exception ") + error.what());
        return false;
    }
}

bool MyTarvonelUtils::IsCrossPromotionAppInstalled() {
    return IsAppInstalled(CrossPromotionAppBundle());
}

void MyTarvonelUtils::OnGoToCrossPromotionAppStoreButtonClick() {
    MyUtils::MoveToUrl(GetMarketUrl(CrossPromotionAppBundle()));
}

void MyTarvonelUtils::InqueryTarvonelDoor(const std::string& id, const std::string& gameId,
                                          std::function<void(int)> callback) {
    // The reply arrives through the callback, which is called for failures as well and so must not
    // be empty.
    platform::Http& http = platform::Current().http;
    http.PostForm(http.GameServerUrl() + kBatchPath, {{"idx", id}, {"gameId", gameId}}, kTimeoutSeconds,
                  [callback = std::move(callback)](const platform::HttpResponse& response) {
                      if (!response.Ok()) MyDebug::LogError(response.error);
                      // The callback gets a number from 0 up: "12" gives 12, while "-3", text that
                      // is no number and a failed request all give 0. The caller can't tell a
                      // failure from a real 0.
                      callback(response.Ok() ? std::max(0, TryParseInt(response.body).value_or(0)) : 0);
                  });
}

}  // namespace velmora
