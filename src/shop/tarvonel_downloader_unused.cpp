/*
 * Fetches a JSON document, keeps it parsed in a field, and then gets the pictures that it names,
 * from the file cache or else from the web. The picture methods do nothing until their document is
 * there; Init chains the two steps for the more-games list, while for the cross-promotions the
 * caller has to do so. Answers come later through callbacks, which check a Ref before they touch
 * the object. The two IsReady methods compare what has arrived with what the document lists, so a
 * missing picture holds them back.
 */
#include "shop/tarvonel_downloader_unused.h"

#include "core/my_debug.h"
#include "engine/assets/picture.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "online/my_tarvonel_utils.h"
#include "platform/services.h"

namespace velmora {
namespace {

constexpr int kTimeoutSeconds = 10;
constexpr size_t kLongestName = 128;

/// Nothing for a name that is more than a plain file name, since it comes from a downloaded address.
std::optional<std::string> CachePath(const std::string& name) {
    // The comparison with UrlEscape turns away any name with a character that would need escaping,
    // such as a slash or a space. Dots pass it, so a leading one is tested separately, which also
    // rules out "..". The name "icon01" becomes "moregame/icon01", while "a b" gives nothing.
    const bool isPlain =
        !name.empty() && name.size() <= kLongestName && !name.starts_with('.') && UrlEscape(name) == name;
    return isPlain ? std::optional("moregame/" + name) : std::nullopt;
}

}  // namespace

void TarvonelDownloader::Init() {
    // The order matters: without a network the exchange is not reached, so _isInit stays false and
    // a later call can still start the download.
    if (!platform::Current().device.IsNetworkReachable() || std::exchange(_isInit, true)) return;
    LoadMoreGamesResultFromWeb([self = Ref(this)](bool isLoaded) {
        // Needs no test of self, because LoadDocument reports true only after it has found the
        // object alive.
        if (isLoaded) self->LoadAllMoreGameImages();
    });
}

// Serves both documents; the member pointer says which field receives the result. The callback is
// called once on every path after the response, with true only when the document was parsed and
// stored.
template <class Document>
void TarvonelDownloader::LoadDocument(const std::string& url, std::optional<Document> TarvonelDownloader::* field,
                                      Callback callback) {
    const auto read = [self = Ref(this), url, field, callback = std::move(callback)](const auto& response) {
        if (!response.Ok() || !self) {
            MyDebug::LogError(response.error);
            return callback(false);
        }
        MyDebug::Log("LoadTextFromWeb result: " + response.body);
        const std::optional<Document> document = TryFromJson<Document>(response.body);
        // A body that cannot be parsed leaves an earlier document in place.
        if (document) *self.*field = document;
        if (!document) MyDebug::LogError("Error try catch LoadTextFromWeb url: " + url);
        callback(document.has_value());
    };
    platform::Current().http.Get(url, kTimeoutSeconds, read);
}

void TarvonelDownloader::LoadMoreGamesResultFromWeb(Callback callback) {
    LoadDocument(platform::Current().settings.Text("links.content_host") + "/new_morelist/hard/morelist.json",
                 &TarvonelDownloader::_moreGameTotalJson, std::move(callback));
}

void TarvonelDownloader::LoadCrossPromotionFromWeb(Callback callback) {
    LoadDocument(MyTarvonelUtils::GetTarvonelCrossPromotionUrl(), &TarvonelDownloader::_crossPromotionTotalJson,
                 std::move(callback));
}

void TarvonelDownloader::LoadAllMoreGameImages() {
    if (!_moreGameTotalJson) return;
    const MoreGameTotalJson& list = *_moreGameTotalJson;
    size_t slot = 0;
    // These addresses must stay in the order of MoreGameTotalImgType, because the position becomes
    // the index into moreGameCommonImages: GOTIT_IMG_URL is third and so fills slot 2.
    for (const std::string& url : {list.BG_IMG_URL_ROW, list.BG_IMG_URL_COL, list.GOTIT_IMG_URL, list.ICONBACK_IMG_URL,
                                   list.MORE_IMG_URL, list.START_IMG_URL, list.X_IMG_URL}) {
        // The slot is captured by value, so a picture that arrives late still lands in its own
        // place.
        LoadImage(url, "LoadMoreGameCommonTextureFromWeb",
                  [this, slot](Texture texture) { moreGameCommonImages[slot] = std::move(texture); });
        ++slot;
    }
    for (const MoreGamePackageJson& package : list.PACKAGE) {
        // The package is copied into the callback, since the document may have been replaced by
        // the time the picture arrives.
        LoadImage(package.IMG_URL, "LoadPackageTextureFromWeb",
                  [this, package](Texture texture) { moreGamePackageList.push_back({package, std::move(texture)}); });
    }
}

void TarvonelDownloader::LoadAllCrossPromotionImages() {
    if (!_crossPromotionTotalJson) return;
    for (const CrossPromotionItem& item : _crossPromotionTotalJson->notilist) {
        LoadImage(item.url, "LoadCrossPromotionTextureFromWeb", [this, id = item.id](Texture texture) {
            crossPromotionItemList.push_back({id, std::move(texture)});
        });
    }
}

bool TarvonelDownloader::IsReadyMoreGame(bool isCheckRate) const {
    // A slot still holding a null texture means that its picture has not arrived or has failed.
    if (!_moreGameTotalJson || std::ranges::count(moreGameCommonImages, Texture()) > 0) return false;
    if (moreGamePackageList.size() < _moreGameTotalJson->PACKAGE.size()) return false;
    const platform::Services& services = platform::Current();
    // The ids of this platform and of the other one are both looked up, so a denial of either
    // hides the list.
    for (const std::string& id : {services.device.PackageId(), services.settings.Text("app.other_platform_store_id")}) {
        if (Contains(_moreGameTotalJson->DENY_APPID, id)) return false;
    }
    // The draw comes last, and only when the caller asks for it, so that everything else has
    // passed by then.
    return !isCheckRate || _moreGameTotalJson->RATE >= Random::Range(0, 100);
}

bool TarvonelDownloader::IsReadyCrossPromotion() const {
    // Without the test for empty, a document that lists nothing would count as ready, since 0 >=
    // 0.
    return _crossPromotionTotalJson && !crossPromotionItemList.empty() &&
           crossPromotionItemList.size() >= _crossPromotionTotalJson->notilist.size();
}

void TarvonelDownloader::SaveMoreGameImage(const std::string& name, std::string_view png) {
    platform::Files& files = platform::Current().files;
    const std::optional<std::string> path = CachePath(name);
    // A file that exists is left as it is. A failed write is only logged: LoadImage has already
    // handed the picture on, and the cost is another download later.
    if (path && !files.Exists(*path) && !files.Write(*path, png)) MyDebug::LogWarning("Cannot write " + *path);
}

Texture TarvonelDownloader::LoadMoreGameImage(const std::string& name) {
    platform::Files& files = platform::Current().files;
    const std::optional<std::string> path = CachePath(name);
    const std::optional<std::string> png = path ? files.Read(*path) : std::nullopt;
    if (!png) return nullptr;
    const Texture texture = Picture::FromPng(*png);
    // Deleting it lets LoadImage store a fresh copy, because SaveMoreGameImage does not overwrite.
    if (!texture) files.Delete(*path);
    return texture;
}

void TarvonelDownloader::LoadImage(const std::string& url, std::string logName, std::function<void(Texture)> keep) {
    // From "host/img/a1" this takes "a1". Without any slash, rfind gives npos, which wraps to 0
    // when 1 is added, so the whole address is the name.
    const std::string name = url.substr(url.rfind('/') + 1);
    // On this path keep runs before LoadImage returns, not later as after a download.
    if (const Texture cached = LoadMoreGameImage(name)) return keep(cached);

    platform::Current().http.Get(url + ".png", kTimeoutSeconds, [=, self = Ref(this)](const auto& response) {
        if (!response.Ok() || !self) return MyDebug::LogError(response.error);
        // Decoded before anything is stored, so a reply that is no picture never reaches the
        // cache.
        const Texture texture = Picture::FromPng(response.body);
        if (!texture) return MyDebug::LogError("Error try catch " + logName + " url: " + url);
        MyDebug::Log(logName + " OK url: " + url);
        keep(texture);
        SaveMoreGameImage(name, response.body);
    });
}

}  // namespace velmora
