// The tooltip that explains a stat or a chest for as long as its icon is held.
#pragma once

#include "engine/base/reflect.h"
#include "engine/scene/instance.h"

namespace velmora {

class Image;
class Label;

VELMORA_ENUM(HelpNoticeType, None, PhyAtk, MagAtk, Hp, PhyDef, MagDef, CriPercent, CriDamage, Evade, MoveSpeed,
             AtkSpeed, AtkRange, NormalTreasureChest, MagicTreasureChest, EpicTreasureChest, LegendTreasureChest);

class HelpNotice : public SingleInstance<HelpNotice> {
public:
    void ShowHelpNotice(HelpNoticeType type, bool isStat);
    void HideHelpNotice();

private:
    Ref<Node> pivot;
    Ref<Image> iconImage;
    Ref<Label> desc;
};

/// Put it on a widget with `with="HelpIconItem" type="Hp" press="OnPress"`.
class HelpIconItem : public Component {
public:
    /// A stat icon with None is the attack icon, and tells physical from magic by the sprite that it shows.
    HelpNoticeType type = HelpNoticeType::None;
    bool isStat = true;

    void OnPress(bool isPressed);
};

}  // namespace velmora
