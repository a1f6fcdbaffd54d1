// Small components that no scene uses. Scene files find them by name, so they need no header.
#include "core/my_debug.h"
#include "engine/assets/atlas.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

namespace velmora {

class MyAnchorManager : public Component {
    void OnStart() override { GetNode().SetLocalPosition(Vec3(0)); }
};

/// Quits without asking, so it must stand in no scene that has a back key.
class Exit : public Component {
    void OnUpdate() override {
        if (Input::KeyHeld(Key::Escape)) World::Get().RequestQuit();
    }
};

/// For developers: logs the images below it that lie on the same texture as the sprite `targetAtlas`.
class SpriteAtlasCheck : public Component {
    void OnStart() override {
        const SpriteFrame* target = FindSprite(targetAtlas);
        for (const Ref<Image>& image : GetNode().GetAllInChildren<Image>(true)) {
            if (!target || !image->Frame() || image->Frame()->page != target->page) continue;
            const Ref<Node> parent = image->GetNode().Parent();
            MyDebug::LogError((parent ? parent->name : "") + " - " + image->GetNode().name);
        }
    }

    std::string targetAtlas;
};

class LandscapePos : public Component {};
class MyStartUpInitializer : public Component {};
class PPEManager {};

VELMORA_COMPONENT(MyAnchorManager);
VELMORA_COMPONENT(Exit);
VELMORA_COMPONENT(SpriteAtlasCheck, targetAtlas);
VELMORA_COMPONENT(LandscapePos);
VELMORA_COMPONENT(MyStartUpInitializer);

}  // namespace velmora
