// What ties the game to its publisher: the short forms of the device's id, and the publisher's and the store's pages.
// All but the ids is defined in shop/publisher_links.cpp and shop/publisher_links_unused.cpp.
#pragma once

#include <functional>
#include <string>

#include "core/singleton.h"

namespace velmora {

class MyTarvonelUtils : public Singleton<MyTarvonelUtils> {
public:
    /// Its last twelve characters, in upper case: the local user id.
    static std::string GetTarvonel12UUID();
    /// Its last eight, for a guest's name.
    static std::string GetTarvonel8UUID();

    /// The studio's fan page, and the game's trailer.
    static void OpenFacebookPage();
    static void OpenYouTubePage();
    /// The game's page in the store.
    static std::string GetMarketAppUrl();
    static std::string GetShareAppUrl() { return GetMarketAppUrl(); }
    static void OpenReviewPage();
    static void OpenShareSheet();
    /// There is only a Korean one; in other languages this does nothing.
    static void OpenShopRefundPolicyPage();
    static void SetIsAppFirstRun(int isFirstRun);
    /// Nothing to do on this platform.
    static void SetiCloudNoBackupFlag() {}
    static void OpenMoreGameURL() {}

    // Nothing that a player can reach calls the rest.
    static bool IsAppFirstRun();
    static void OpenMarketPage();
    static void OpenHelpCentrePage();
    /// Opens that application in the store's own.
    static std::string GetMarketUrl(const std::string& packageId);
    static std::string GetTarvonelCrossPromotionUrl();
    static bool IsAppInstalled(const std::string& packageId);
    static bool IsCrossPromotionAppInstalled();
    static void OnGoToCrossPromotionAppStoreButtonClick();
    /// Answers the support reward that waits, or 0.
    static void InqueryTarvonelDoor(const std::string& id, const std::string& gameId,
                                    std::function<void(int)> callback);

private:
    static constexpr char kFirstRunKey[] = "IsAppFirstRun";
};

}  // namespace velmora
