/*
 * Dresses a battlefield with strips and decor from one background set. _StartUpdateBattleBg clears
 * the old pieces, moves the right marker, loads the set's bundle and then places the new pieces
 * from its atlas. The placing steps read the field's length from the markers, so the marker has to
 * move first. Pieces come from the battle pool and are remembered in _spawnedObjList until the
 * next update returns them.
 */
#include "battle/flow/battle_bg.h"

#include "battle/flow/battle_manager.h"
#include "battle/units/pool_battle.h"
#include "core/list_helper.h"
#include "core/my_asset_bundle_manager.h"
#include "engine/assets/atlas.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "player/game_data.h"
#include "tables/stage_table.h"

namespace velmora {
namespace {

constexpr int kSetCount = 10;
constexpr int kSetsPerBundle = 5;

/// World units for each unit of a sprite.
constexpr float kSpriteScale = 0.08f;
constexpr float kUsualLength = 144;
/// In the sprites' units, for a field of the usual length.
constexpr Vec2 kStripSize{4500, 830};
constexpr float kStripMargin = 100;

constexpr int kObjectOrder = -90;
constexpr int kAccentOrder = -91;
constexpr int kPictureOrder = -100;
constexpr int kTopOrder = -110;
constexpr int kBottomOrder = -120;

}  // namespace

VELMORA_COMPONENT(BattleBg, bottomLeftTr, topRightTr, bgTiledPrefab, bgObjectPrefab, bgPivotTr, bgTopPivotTr,
                  bgBottomPivotTr, bgObjStuffPivotTr);

int BattleBg::GetBgNumber() {
    if (BattleManager::instance->IsPvP()) return Random::Range(1, kSetCount);
    const int chapter = StageTable::instance->GetStageInfoSimple(GameData::instance->userInfo.CurrStage).Chapter;
    // Chapters wrap around the ten sets: chapter 1 gives (1 + 9) % 10 + 1 = 1, chapter 10 gives 10
    // and chapter 11 gives 1 again. The result is never 0 for chapters from 0 up.
    return (chapter + kSetCount - 1) % kSetCount + 1;
}

std::string BattleBg::GetBattleBgBundleFormat(int bgNumber) {
    // Sets 1 to 5 are in the first bundle and the rest in the second.
    return bgNumber <= kSetsPerBundle ? "battlebgtotal1sc" : "battlebgtotal2sc";
}

// Set 3 and "object1" make "bg3_object1". The atlas is searched by this name, so its sprites must
// follow the pattern.
std::string BattleBg::GetBattleBgTotalImageName(int bgNumber, std::string_view imageName) {
    return "bg" + std::to_string(bgNumber) + "_" + std::string(imageName);
}

Routine BattleBg::_StartUpdateBattleBg(float battleLength) {
    DespawnAllBgObj();
    topRightTr->SetLocalX(bottomLeftTr->LocalPosition().x + battleLength);

    const int number = GetBgNumber();
    const std::string bundle = GetBattleBgBundleFormat(number);
    co_await MyAssetBundleManager::_LoadAssetBundleBattleBg(bundle, bundle, MyAssetBundleManager::kVersion,
                                                            [this, number](std::shared_ptr<const Atlas> sprites) {
                                                                // Without an atlas the field stays bare, though its
                                                                // right marker has already moved to the new length.
                                                                if (!sprites) return;
                                                                PlaceStrips({sprites, number});
                                                                PlaceDecor({sprites, number});
                                                            });
}

void BattleBg::DespawnAllBgObj() {
    // The exchange empties the member before the first piece goes back, so no piece can be
    // returned to the pool twice.
    for (const Ref<Node>& piece : std::exchange(_spawnedObjList, {})) Pool_Battle::Get().Despawn(piece);
}

// A pooled piece may still carry its last use, so sprite, order and scale are set each time.
// Recording it in the list is what lets DespawnAllBgObj find it again.
Ref<Image> BattleBg::Place(const Template& prefab, Ref<Node> pivot, const Set& set, std::string_view part, int order) {
    const Ref<Image> piece = Pool_Battle::Get().Spawn<Image>(prefab.Name(), pivot);
    _spawnedObjList.push_back(piece->NodeRef());
    piece->SetSprite(set.sprites->Find(GetBattleBgTotalImageName(set.number, part)), set.sprites);
    piece->sortingOrder = order;
    piece->GetNode().SetLocalScale(kSpriteScale);
    return piece;
}

void BattleBg::PlaceStrips(const Set& set) {
    // Strips widen with the field but never shrink below the usual size. A field of 288 gives a
    // ratio of 2 and a width of 9000, which is 720 world units at the scale of 0.08. The height
    // stays the same.
    const float ratio = std::max(Field().Width() / kUsualLength, 1.0f);
    const auto placeStrip = [&](Ref<Node> pivot, std::string_view part, int order, Side anchor, ImageMode mode) {
        const Ref<Image> strip = Place(bgTiledPrefab, pivot, set, part, order);
        strip->mode = mode;
        strip->SetPivot(anchor);
        strip->SetSize({kStripSize.x * ratio, kStripSize.y});
        // The pivot is on the strip's left edge, so this starts the strip 100 units before its
        // parent and leaves the rest to run right.
        strip->GetNode().SetLocalX(-kStripMargin);
    };
    placeStrip(bgPivotTr, "bg", kPictureOrder, Side::BottomLeft, ImageMode::Tiled);
    placeStrip(bgTopPivotTr, "bg_top", kTopOrder, Side::BottomLeft, ImageMode::Plain);
    placeStrip(bgBottomPivotTr, "bg_bottom", kBottomOrder, Side::TopLeft, ImageMode::Plain);
}

void BattleBg::PlaceDecor(const Set& set) {
    const auto find = [&](std::string_view part) {
        return set.sprites->Find(GetBattleBgTotalImageName(set.number, part));
    };
    const auto shuffled = [&](std::vector<std::string_view> parts) {
        // Drops the parts that this set's atlas lacks. PlaceDecor relies on it below, where it
        // reads a sprite's size without a null check.
        parts = ListHelper::Where(parts, find);
        ListHelper::Shuffle(parts);
        return parts;
    };
    const auto objects = shuffled({"object1", "object2", "object3", "object4", "object5"});
    const auto accents = shuffled({"sp1", "sp2"});

    std::vector<float> widths;
    // Widths are in the shuffled order of objects, so that the index in a DecorPiece picks the
    // part whose width was measured. For accents only the count is passed.
    for (const std::string_view part : objects) widths.push_back(find(part)->size.x * kSpriteScale);
    for (const DecorPiece& piece : LayOutDecor(widths, static_cast<int>(accents.size()), Field().Width())) {
        const std::string_view part = (piece.isAccent ? accents : objects)[piece.index];
        const int order = piece.isAccent ? kAccentOrder : kObjectOrder;
        Place(bgObjectPrefab, bgObjStuffPivotTr, set, part, order)->GetNode().SetLocalX(piece.x);
    }
}

}  // namespace velmora
