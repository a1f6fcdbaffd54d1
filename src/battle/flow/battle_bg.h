// Lays out the scenery of a battle from one of ten background sets, and moves the field's right marker to its length.
#pragma once

#include <memory>

#include "battle/flow/view_rules.h"
#include "engine/scene/instance.h"
#include "engine/scene/template.h"

namespace velmora {

class Atlas;
class Image;

class BattleBg : public SingleInstance<BattleBg> {
public:
    Ref<Node> bottomLeftTr, topRightTr;

    Routine _StartUpdateBattleBg(float battleLength);
    /// From one marker to the other.
    Span Field() const { return {bottomLeftTr->Position().x, topRightTr->Position().x}; }
    float GetBattleXCenter() const { return Field().Centre(); }

    /// A stage shows its chapter's set; PvP draws one of the first nine.
    static int GetBgNumber();
    static std::string GetBattleBgBundleFormat(int bgNumber);
    static std::string GetBattleBgTotalImageName(int bgNumber, std::string_view imageName);

private:
    struct Set {
        std::shared_ptr<const Atlas> sprites;
        int number = 0;
    };

    void DespawnAllBgObj();
    void PlaceStrips(const Set& set);
    void PlaceDecor(const Set& set);
    Ref<Image> Place(const Template& prefab, Ref<Node> pivot, const Set& set, std::string_view part, int order);

    Template bgTiledPrefab, bgObjectPrefab;
    Ref<Node> bgPivotTr, bgTopPivotTr, bgBottomPivotTr, bgObjStuffPivotTr;
    std::vector<Ref<Node>> _spawnedObjList;
};

}  // namespace velmora
