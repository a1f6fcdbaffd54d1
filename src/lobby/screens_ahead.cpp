#include "lobby/screens_ahead.h"

#include "engine/assets/atlas.h"
#include "engine/assets/bundle.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "heroes/char_setting_manager.h"
#include "heroes/hero_records.h"
#include "lobby/menu_manager.h"
#include "lobby/stage_info_manager.h"
#include "player/game_data.h"
#include "tables/char_texts.h"

namespace velmora {
namespace {

/// The team and the order of the heroes change only on other screens, so this is soon enough.
constexpr double kSecondsBetweenLooks = 1;

}  // namespace

VELMORA_COMPONENT(ScreensAhead);

void ScreensAhead::OnUpdate() {
    // A battle holds its own bundles, which the lobby must not keep open after it.
    if (MenuManager::instance && !MenuManager::instance->IsMenu) return SetSprites({});
    const bool isReady =
        GameData::instance && GameData::instance->isReady && CharSettingManager::instance && StageInfoManager::instance;
    if (!isReady || Time::UnscaledNow() < _nextLook) return;
    _nextLook = Time::UnscaledNow() + kSecondsBetweenLooks;

    std::shared_ptr<const Bundle> landscape;
    std::vector<const SpriteFrame*> sprites = StageInfoManager::instance->SpritesInFirstView(landscape);
    for (const GD_Char& hero : CharSettingManager::instance->HeroesInFirstView()) {
        sprites.push_back(FindSprite(PortraitSpriteName(RowOf(hero))));
    }
    SetSprites(std::move(sprites), {landscape});
}

}  // namespace velmora
