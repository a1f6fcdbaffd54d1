// Fetches the publisher's list of more games and its cross-promotions, with their pictures, which it caches in the
// data folder. Nothing in the game starts it. A download that fails is not tried again.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "core/singleton.h"
#include "engine/base/reflect.h"

namespace velmora {

struct Picture;
using Texture = std::shared_ptr<const Picture>;

/// In these documents, every picture's address lacks its ".png".
struct MoreGamePackageJson {
    std::string AOS_ALLOW_CONTRY_CODE, AOS_DENY_CONTRY_CODE, IOS_ALLOW_CONTRY_CODE, IOS_DENY_CONTRY_CODE;
    std::string AOS_PACKAGE, iOS_APPID, IMG_URL;

    VELMORA_RECORD(AOS_ALLOW_CONTRY_CODE, AOS_DENY_CONTRY_CODE, IOS_ALLOW_CONTRY_CODE, IOS_DENY_CONTRY_CODE,
                   AOS_PACKAGE, iOS_APPID, IMG_URL);
};

struct MoreGameTotalJson {
    std::string DENY_APPID;  ///< The applications that must not show the list.
    int RATE = 0;            ///< How often it shows, in percent.
    std::string BG_IMG_URL_ROW, BG_IMG_URL_COL, GOTIT_IMG_URL, ICONBACK_IMG_URL, MORE_IMG_URL, START_IMG_URL, X_IMG_URL;
    std::vector<MoreGamePackageJson> PACKAGE;

    VELMORA_RECORD(DENY_APPID, RATE, BG_IMG_URL_ROW, BG_IMG_URL_COL, GOTIT_IMG_URL, ICONBACK_IMG_URL, MORE_IMG_URL,
                   START_IMG_URL, X_IMG_URL, PACKAGE);
};

struct CrossPromotionItem {
    std::string id, url;

    VELMORA_RECORD(id, url);
};

struct CrossPromotionTotalJson {
    std::string notilistcnt;
    std::vector<CrossPromotionItem> notilist;

    VELMORA_RECORD(notilistcnt, notilist);
};

VELMORA_ENUM(MoreGameTotalImgType, BG_IMG_URL_ROW, BG_IMG_URL_COL, GOTIT_IMG_URL, ICONBACK_IMG_URL, MORE_IMG_URL,
             START_IMG_URL, X_IMG_URL);

struct MoreGamePackageInfo {
    MoreGamePackageJson packageJson;
    Texture texture;
};

struct CrossPromotionItemInfo {
    std::string id;
    Texture texture;
};

class TarvonelDownloader : public Singleton<TarvonelDownloader> {
public:
    using Callback = std::function<void(bool)>;

    /// By MoreGameTotalImgType.
    std::array<Texture, 7> moreGameCommonImages;
    /// In the order in which their pictures arrived.
    std::vector<MoreGamePackageInfo> moreGamePackageList;
    std::vector<CrossPromotionItemInfo> crossPromotionItemList;

    /// Fetches the more-games list and its pictures, once, if the network is reachable.
    void Init();
    void LoadMoreGamesResultFromWeb(Callback callback);
    void LoadCrossPromotionFromWeb(Callback callback);
    void LoadAllMoreGameImages();
    void LoadAllCrossPromotionImages();

    bool IsReadyMoreGame(bool isCheckRate) const;
    bool IsReadyCrossPromotion() const;

    /// The cache. A name that is no plain file name is never stored. A broken file is deleted when it is met.
    static void SaveMoreGameImage(const std::string& name, std::string_view png);
    static Texture LoadMoreGameImage(const std::string& name);
    static bool IsExitMoreGameImage(const std::string& name) { return LoadMoreGameImage(name) != nullptr; }

private:
    template <class Document>
    void LoadDocument(const std::string& url, std::optional<Document> TarvonelDownloader::* field, Callback callback);
    /// `keep` is called only with a picture, and only while this object lives.
    void LoadImage(const std::string& url, std::string logName, std::function<void(Texture)> keep);

    std::optional<MoreGameTotalJson> _moreGameTotalJson;
    std::optional<CrossPromotionTotalJson> _crossPromotionTotalJson;
    bool _isInit = false;
};

}  // namespace velmora
