// Hero widgets that no screen of the game uses.
#pragma once

#include "engine/scene/component.h"
#include "player/gd_char.h"
#include "player/sort_type.h"
#include "tables/rows/char_info.h"

namespace velmora {

class CharItem;
class Image;
class Label;
class ScrollView;

struct SortCharButton : Component {
    SortType sortType{};

    void SortChar() {}
};

struct ChestCharItem : Component {
    Ref<CharItem> charItem;
};

/// A card face with the row's raw id and numbers.
struct GachaChar : Component {
    Ref<Image> charSprite;
    Ref<Label> nameLabel, AtkLabel, hpLabel, gradeLabel;
    GD_Char GD_Char_r;
    CharInfo CharInfo_r;

    void SetGacharChar(const GD_Char& hero);
};

/// For developers: a hero's stats as the screens and as a stage battle compute them.
struct DetailDeckChar : Component {
    Ref<Label> detailLabel1, detailLabel2;
    Ref<ScrollView> detailScrollViewPanel;

    void SetDetailDechChar(const GD_Char& hero);
    void CloseDetailDeckChar() { SetActive(false); }
};

}  // namespace velmora
