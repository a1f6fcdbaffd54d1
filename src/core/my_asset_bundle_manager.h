// Opens the bundles that ship with the game and keeps them open for the next request. Each loader is a routine that
// does all its work, the callback included, in its first step, and then ends a frame later. Bundle names are
// lower-cased.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "engine/base/reflect.h"
#include "engine/scene/template.h"

namespace velmora {

class Atlas;
class Bundle;

VELMORA_ENUM(AssetType, None, DB, UI, Char, Eff, Bg);

class MyAssetBundleManager : public Singleton<MyAssetBundleManager> {
public:
    /// The version of every shipped bundle.
    static constexpr int kVersion = 1;

    using TextCallback = std::function<void(const std::optional<std::string>&)>;
    using TemplateCallback = std::function<void(Template)>;
    using SpritesCallback = std::function<void(std::shared_ptr<const Atlas>)>;

    /// The bundles' folder is fixed, so there is nothing to prepare.
    void Init() {}

    /// These two throw when the bundle cannot be opened, and pass nothing on when it lacks the asset.
    static Routine _LoadAssetBundleDB(std::string bundleName, std::string assetName, int version,
                                      TextCallback callback);
    static Routine _LoadAssetBundleCharSkeleton(std::string bundleName, std::string assetName, int version,
                                                AssetType type, TemplateCallback callback);
    /// Passes null on in both cases.
    static Routine _LoadAssetBundleBattleBg(std::string bundleName, std::string assetName, int version,
                                            SpritesCallback callback);

    /// What was loaded from a bundle stays usable for as long as it is held.
    static void UnloadAssetBundle(const std::string& bundleName, int version);
    static Routine StartUnloadAllAssetBundle();

    /// Null, and AssetType::None, when it is not open.
    static std::shared_ptr<Bundle> GetAssetBundle(const std::string& url, int version);
    static AssetType GetAssetBundleType(const std::string& url, int version);
    static void SetAssetBundleType(const std::string& url, int version, AssetType type);
    static std::string GetLocalBundleUrl(const std::string& bundleName);

    // Nothing calls the rest, which works on copies in the player's data folder.

    static std::string AppPersistentPath();
    static std::string GetAssetBundlePath(const std::string& bundleName = {});
    static bool IsExistPlatformManifest();
    static bool IsExistAssetBundleFile(const std::string& fileName);

    /// Twins of the loaders above that never throw for a missing bundle.
    static Routine LoadAssetBundleDB(std::string bundleName, std::string assetName, int version, TextCallback callback);
    static Routine LoadAssetBundleCharSkeleton(std::string bundleName, std::string assetName, int version,
                                               AssetType type, TemplateCallback callback);
    static Routine LoadAssetBundleBattleBg(std::string bundleName, std::string assetName, int version,
                                           SpritesCallback callback);

    static Routine DownloadAssetBundle(std::string url, int version);
    static Routine SaveAssetBundleOnDisk();
    static void DoAssetBundleAdd(const std::string& bundleName, std::shared_ptr<Bundle> bundle);
    static Routine StartUnloadAllAssetBundle(AssetType type);
    /// These only wait, for one frame and for two.
    static Routine StartUnloadAssetBundle(std::string bundleName, int version);
    static Routine StartUnloadAssetBundleWithName(std::string bundleName, int version);
};

}  // namespace velmora
