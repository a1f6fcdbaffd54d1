/*
 * Opens asset bundles, keeps them in a registry shared through World, and passes their texts,
 * templates and sprites to callbacks. Loaders with a leading underscore read the bundles found by
 * GetLocalBundleUrl, the others those in the player's data folder. DownloadAssetBundle adds
 * bundles from the web, cached on disk and registered under their web url. The registry owns only
 * a share of each bundle, so unloading forgets it there, while others who hold it can go on using
 * it.
 */
#include "core/my_asset_bundle_manager.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/bundle.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "platform/services.h"

namespace velmora {
namespace {

constexpr int kDownloadTimeoutSeconds = 60;
constexpr char kDeveloperBundleUrl[] = "http://127.0.0.1/AssetBundles/test";
constexpr char kDeveloperBundleFile[] = "Assets/AssetBundles/test";

// The type stays None for a bundle that was downloaded or added by hand, until a loader or
// SetAssetBundleType names one.
struct AssetBundleRef {
    std::shared_ptr<Bundle> assetBundle;
    AssetType assetType = AssetType::None;
};

/// The open bundles, by path and version.
struct Registry : std::map<std::string, AssetBundleRef> {};

Registry& OpenBundles() {
    return World::Get().Shared<Registry>();
}

// Url "bg" with version 3 gives "bg3". Adding, finding and erasing must all build their key here,
// or they miss each other.
std::string KeyOf(const std::string& url, int version) {
    return url + std::to_string(version);
}

// The pointer holds until that entry is erased; adding other bundles to the map does not move it.
AssetBundleRef* FindRef(const std::string& url, int version) {
    const auto found = OpenBundles().find(KeyOf(url, version));
    return found == OpenBundles().end() ? nullptr : &found->second;
}

/// Null when it cannot be opened. A bundle keeps the type of the latest request.
std::shared_ptr<Bundle> Acquire(const std::string& url, int version, AssetType type) {
    const AssetBundleRef* open = FindRef(url, version);
    const std::shared_ptr<Bundle> bundle = open ? open->assetBundle : Bundle::Open(url);
    // A failed opening leaves no entry, so the next request tries the disk again.
    if (bundle) OpenBundles()[KeyOf(url, version)] = {bundle, type};
    return bundle;
}

std::shared_ptr<Bundle> AcquireShipped(const std::string& bundleName, const std::string& assetName, int version,
                                       AssetType type) {
    // The registry key is built from the lower-case name, whatever case the caller used.
    const std::string name = ToLower(bundleName);
    const std::string url = MyAssetBundleManager::GetLocalBundleUrl(name);
    if (auto bundle = Acquire(url, version, type)) return bundle;
    // Named from the data folder: where the game is installed is nothing that the player needs to be shown.
    throw Error(fmt::format("Failed to load AssetBundle! assetBundleName: {}, assetName: {}, url: {}/{}", name,
                            assetName, Bundle::kFolder, name));
}

/// The sprites that the named template of a background bundle carries: the bundle's own. Without that template the
/// bundle is not kept.
std::shared_ptr<const Atlas> AcquireSprites(const std::string& url, const std::string& assetName, int version) {
    // Opens the bundle anew even if the registry has it, and then replaces that entry.
    const std::shared_ptr<Bundle> bundle = Bundle::Open(url);
    if (!bundle || !bundle->FindTemplate(assetName)) return nullptr;
    OpenBundles()[KeyOf(url, version)] = {bundle, AssetType::Bg};
    // Points at the atlas but shares ownership of the bundle, so the sprites stay valid after the
    // bundle is unloaded, for as long as someone holds them.
    return {bundle, &bundle->Sprites()};
}

std::string WritableUrl(const std::string& bundleName) {
    return MyAssetBundleManager::GetAssetBundlePath(ToLower(bundleName));
}

/// Fetches into a file of the player's data folder.
Routine Download(std::string url, std::string fileName) {
    // Shared with the callback, which may run after this call has suspended and so must not refer
    // to its locals.
    const auto answer = std::make_shared<std::optional<platform::HttpResponse>>();
    platform::Current().http.Get(url, kDownloadTimeoutSeconds, [answer](const auto& response) { *answer = response; });
    co_await Until([answer] { return answer->has_value(); });

    // Thrown before anything is written, so a failed request leaves no file that could pass for a
    // cached bundle.
    if (!(*answer)->Ok()) throw Error("Download:" + (*answer)->error);
    if (!platform::Current().files.Write(fileName, (*answer)->body)) throw Error("Download:cannot write " + fileName);
}

}  // namespace

Routine MyAssetBundleManager::_LoadAssetBundleDB(std::string bundleName, std::string assetName, int version,
                                                 TextCallback callback) {
    // When the bundle cannot be opened, AcquireShipped throws and the callback is never called.
    callback(AcquireShipped(bundleName, assetName, version, AssetType::DB)->FindText(assetName));
    co_await NextFrame();
}

Routine MyAssetBundleManager::_LoadAssetBundleCharSkeleton(std::string bundleName, std::string assetName, int version,
                                                           AssetType type, TemplateCallback callback) {
    // The caller chooses the type, which later decides whether unloading by type drops this
    // bundle.
    callback(AcquireShipped(bundleName, assetName, version, type)->FindTemplate(assetName));
    co_await NextFrame();
}

Routine MyAssetBundleManager::_LoadAssetBundleBattleBg(std::string bundleName, std::string assetName, int version,
                                                       SpritesCallback callback) {
    // Unlike the two loaders above, this one does not throw for a bundle that cannot be opened:
    // the callback gets null.
    callback(AcquireSprites(GetLocalBundleUrl(ToLower(bundleName)), assetName, version));
    co_await NextFrame();
}

void MyAssetBundleManager::UnloadAssetBundle(const std::string& bundleName, int version) {
    // Takes the name as it is, while the loaders lower-case theirs, so pass it in lower case.
    // Bundles loaded from the player's data folder have another url and stay open.
    OpenBundles().erase(KeyOf(GetLocalBundleUrl(bundleName), version));
}

Routine MyAssetBundleManager::StartUnloadAllAssetBundle() {
    OpenBundles().clear();
    co_await NextFrame();
}

// Looks only among the open bundles and never opens one.
std::shared_ptr<Bundle> MyAssetBundleManager::GetAssetBundle(const std::string& url, int version) {
    const AssetBundleRef* open = FindRef(url, version);
    return open ? open->assetBundle : nullptr;
}

AssetType MyAssetBundleManager::GetAssetBundleType(const std::string& url, int version) {
    const AssetBundleRef* open = FindRef(url, version);
    // None can mean either that the bundle is not open or that it has no type yet.
    return open ? open->assetType : AssetType::None;
}

void MyAssetBundleManager::SetAssetBundleType(const std::string& url, int version, AssetType type) {
    if (AssetBundleRef* open = FindRef(url, version)) open->assetType = type;
}

std::string MyAssetBundleManager::GetLocalBundleUrl(const std::string& bundleName) {
    return Bundle::PathOf(bundleName);
}

std::string MyAssetBundleManager::AppPersistentPath() {
    const std::string bundles = platform::Current().files.FullPath(Bundle::kFolder);
    // Cuts at the last occurrence, in case a parent folder has the same name. If kFolder were
    // "Bundles", "/data/Bundles" would give "/data/", with the slash that GetAssetBundlePath
    // counts on.
    return bundles.substr(0, bundles.rfind(Bundle::kFolder));
}

std::string MyAssetBundleManager::GetAssetBundlePath(const std::string& bundleName) {
    // An empty name gives the folder itself, without a slash at the end.
    return AppPersistentPath() + Bundle::kFolder + (bundleName.empty() ? "" : "/" + bundleName);
}

bool MyAssetBundleManager::IsExistPlatformManifest() {
    // The manifest is named after the last part of the folder: for a folder "a/b" the file is
    // "a/b/b".
    return IsExistAssetBundleFile(Split(Bundle::kFolder, '/').back());
}

bool MyAssetBundleManager::IsExistAssetBundleFile(const std::string& fileName) {
    return platform::Current().files.Exists(fmt::format("{}/{}", Bundle::kFolder, fileName));
}

Routine MyAssetBundleManager::LoadAssetBundleDB(std::string bundleName, std::string assetName, int version,
                                                TextCallback callback) {
    const auto bundle = Acquire(WritableUrl(bundleName), version, AssetType::DB);
    // A bundle that cannot be opened is no error here: the callback still runs, with nothing in
    // hand.
    callback(bundle ? bundle->FindText(assetName) : std::nullopt);
    co_await NextFrame();
}

Routine MyAssetBundleManager::LoadAssetBundleCharSkeleton(std::string bundleName, std::string assetName, int version,
                                                          AssetType type, TemplateCallback callback) {
    const auto bundle = Acquire(WritableUrl(bundleName), version, type);
    callback(bundle ? bundle->FindTemplate(assetName) : Template());
    co_await NextFrame();
}

Routine MyAssetBundleManager::LoadAssetBundleBattleBg(std::string bundleName, std::string assetName, int version,
                                                      SpritesCallback callback) {
    callback(AcquireSprites(WritableUrl(bundleName), assetName, version));
    co_await NextFrame();
}

Routine MyAssetBundleManager::DownloadAssetBundle(std::string url, int version) {
    // An open bundle is not fetched again, but the caller still waits a frame.
    if (FindRef(url, version)) {
        co_await NextFrame();
        co_return;
    }
    platform::Files& files = platform::Current().files;
    // Escaping keeps the slashes of the url from making folders, and the version in the name makes
    // a new version download afresh.
    const std::string cached = fmt::format("cache/bundles/{}-{}", UrlEscape(url), version);
    if (!files.Exists(cached)) co_await Download(url, cached);

    const std::shared_ptr<Bundle> bundle = Bundle::Open(files.FullPath(cached));
    if (!bundle) {
        // Without this the bad file would count as cached, and every later call would fail on it
        // instead of downloading again.
        files.Delete(cached);
        throw Error("Download:" + url + " is no bundle");
    }
    // Filed under the web url, not the cached path, so GetAssetBundle must be asked with the url
    // used here.
    OpenBundles()[KeyOf(url, version)] = {bundle};
}

Routine MyAssetBundleManager::SaveAssetBundleOnDisk() {
    return Download(kDeveloperBundleUrl, kDeveloperBundleFile);
}

void MyAssetBundleManager::DoAssetBundleAdd(const std::string& bundleName, std::shared_ptr<Bundle> bundle) {
    // If that key is already open, the old bundle stays and the one passed in is let go.
    OpenBundles().try_emplace(KeyOf(GetAssetBundlePath(bundleName), kVersion), AssetBundleRef{std::move(bundle)});
}

Routine MyAssetBundleManager::StartUnloadAllAssetBundle(AssetType type) {
    // Goes by the type of the latest request, so a bundle first loaded as one type and then as
    // another is dropped with the second. None drops those without a type.
    std::erase_if(OpenBundles(), [type](const auto& entry) { return entry.second.assetType == type; });
    co_await NextFrame();
}

Routine MyAssetBundleManager::StartUnloadAssetBundle(std::string /*bundleName*/, int /*version*/) {
    co_await NextFrame();
}

Routine MyAssetBundleManager::StartUnloadAssetBundleWithName(std::string /*bundleName*/, int /*version*/) {
    co_await NextFrame();
    co_await NextFrame();
}

}  // namespace velmora
