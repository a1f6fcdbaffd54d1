/*
 * Shows a tooltip while an icon is pressed and hides it on release. The pressed item settles which
 * type it stands for, and the one shared notice turns that type's name into text keys and its
 * number into a sprite.
 */
#include "lobby/help_notice.h"

#include "core/texts.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velmora {

namespace {

/// By HelpNoticeType, from PhyAtk on.
constexpr const char* kIcons[] = {"ico_stat_atk",
                                  "ico_stat_magic_atk",
                                  "ico_stat_stamina",
                                  "ico_stat_defense",
                                  "ico_stat_magic_defense",
                                  "ico_stat_critical_chance",
                                  "ico_stat_critical_damage",
                                  "ico_stat_dodge",
                                  "ico_stat_speed",
                                  "ico_stat_atk_speed",
                                  "ico_stat_atk_space",
                                  "img_treasure_minibox_01",
                                  "img_treasure_minibox_02",
                                  "img_treasure_minibox_03",
                                  "img_treasure_minibox_04"};

}  // namespace

VELMORA_COMPONENT(HelpNotice, pivot, iconImage, desc);
VELMORA_COMPONENT(HelpIconItem, type, isStat, OnPress);

void HelpNotice::ShowHelpNotice(HelpNoticeType type, bool isStat) {
    // None has no entry among the icons: its index below would be -1.
    if (type == HelpNoticeType::None) return;
    const std::string name = EnumName(type);
    // The value's name is part of the key, so renaming a HelpNoticeType value also changes which
    // texts are looked up.
    const std::string text = Tr("UICommon/MS_HELO_INFO_" + name);
    desc->SetText(isStat ? Format("[FFE612FF][{0}][-] [FFFFFFFF]{1}[-]", Tr("Stat/" + name), text) : text);
    // PhyAtk is 1 and takes entry 0; LegendTreasureChest is 15 and takes entry 14. A type added to
    // the enum needs its icon at the matching place in the list.
    iconImage->SetSprite(kIcons[static_cast<int>(type) - 1]);
    pivot->SetActive(true);
}

void HelpNotice::HideHelpNotice() {
    pivot->SetActive(false);
}

void HelpIconItem::OnPress(bool isPressed) {
    if (!isPressed) return HelpNotice::instance->HideHelpNotice();
    HelpNoticeType shown = type;
    // Asked at every press, because the same icon serves one hero after another.
    if (shown == HelpNoticeType::None && isStat) {
        // Magic stands unless one of the images under this node shows the physical attack sprite.
        shown = HelpNoticeType::MagAtk;
        for (const auto& image : GetNode().GetAllInChildren<Image>()) {
            if (image->SpriteName() == "ico_stat_atk") shown = HelpNoticeType::PhyAtk;
        }
    }
    HelpNotice::instance->ShowHelpNotice(shown, isStat);
}

}  // namespace velmora
