// The scene that a restart passes through on its way to the logo. Scene files find its components by name.
#include "core/my_asset_bundle_manager.h"
#include "core/my_font_manager.h"
#include "core/my_strings.h"
#include "engine/base/strings.h"
#include "engine/scene/instance.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

namespace velmora {

/// Tears down what the game master built. The Singleton services carry over.
class RestartSceneManager : public Component {
public:
    static void DestroyDefalut() {
        std::vector<Ref<Node>> doomed;
        Node::Root().Walk(false, [&doomed](Node& node) {
            for (const char* mark : {"(Clone)", "SoundManager", "GameMaster"}) {
                if (Contains(node.name, mark)) doomed.emplace_back(&node);
            }
        });
        for (const Ref<Node>& node : doomed) {
            if (node) node->Destroy();
        }
    }

private:
    void OnCreate() override { StartRoutine(CleanUp()); }

    Routine CleanUp() {
        co_await NextFrame();
        MyFontManager::Instance()->ResetFont();
        DestroyDefalut();
        co_await NextFrame();
        Tween::CancelAll();
        co_await NextFrame();
        co_await MyAssetBundleManager::StartUnloadAllAssetBundle();
        World::Get().LoadScene(MyStrings::scLogo);
    }
};

/// Exists from the first restart of a run on.
class RestartSceneCalled : public Persistent<RestartSceneCalled> {};

VELMORA_COMPONENT(RestartSceneManager);
VELMORA_COMPONENT(RestartSceneCalled);

}  // namespace velmora
